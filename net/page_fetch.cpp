#include "net/page_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>

#include "net/http_answer.h"
#include "text/cp1252.h"
#include "text/message_text.h"

namespace cirrolink {
namespace {

// Redirects followed for one request, as browsers bound them too.
constexpr int kRedirectLimit = 5;
// What the socket may hold unread; the rest waits in the kernel.
constexpr qint64 kSocketBuffer = 64 * 1024;

FetchResult failure(FetchResult::Status status, std::string why) {
  FetchResult result;
  result.status = status;
  result.error = std::move(why);
  return result;
}

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray requestFor(const QUrl& url) {
  QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  // "http://host?ids=X" names the root path too; a request target always
  // starts with "/".
  if (!target.startsWith('/')) target.prepend('/');
  QByteArray host = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemovePath |
                                  QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (host.startsWith("//")) host.remove(0, 2);
  return "GET " + target + " HTTP/1.1\r\n" + "Host: " + host + "\r\n" +
         "User-Agent: " + QByteArray::fromStdString(userAgent()) + "\r\n" +
         "Accept: */*\r\n"
         "Accept-Encoding: gzip, deflate\r\n"
         "Connection: close\r\n\r\n";
}

}  // namespace

std::string userAgent() { return "Cirrolink/" CIRROLINK_NET_VERSION; }

bool declaresUtf8(const QByteArray& contentType) {
  for (QByteArray parameter : contentType.split(';')) {
    parameter = parameter.trimmed();
    if (!parameter.toLower().startsWith("charset=")) continue;
    QByteArray value = parameter.mid(8).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
    value = value.toLower();
    return value == "utf-8" || value == "utf8";
  }
  return false;
}

PageFetch::PageFetch(QNetworkAccessManager& client, int timeoutMs, qint64 sizeLimit, QObject* parent)
    : QObject(parent), client_(client), timeoutMs_(timeoutMs), sizeLimit_(sizeLimit) {
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    finish(failure(FetchResult::Status::TimedOut, "no answer within " + std::to_string(timeoutMs_) + " ms"));
  });
}

PageFetch::~PageFetch() { cancel(); }

void PageFetch::start(const std::string& address, bool keepBody, Done done) {
  cancel();
  done_ = std::move(done);
  keepBody_ = keepBody;
  redirects_ = 0;
  // The catalogue holds the address in Windows-1252, like all our text.
  const QUrl url(QString::fromStdString(cp1252ToUtf8(address)), QUrl::StrictMode);
  if (!isWebAddress(url)) {
    // Report from the event loop, as a request that failed would.
    QMetaObject::invokeMethod(this, [this, address, generation = generation_] {
      if (generation != generation_) return;  // cancelled or started again since
      finish(failure(FetchResult::Status::Failed, "not a web address: \"" + cutForMessage(address) + "\""));
    }, Qt::QueuedConnection);
    return;
  }
  // One deadline covers the whole request: connecting, the headers, the
  // body and any redirects.
  deadline_.start(timeoutMs_);
  connectTo(url);
}

void PageFetch::connectTo(const QUrl& url) {
  dropConnection();
  url_ = url;
  answer_ = std::make_unique<HttpAnswer>(sizeLimit_, keepBody_);
  const bool secure = url.scheme() == QLatin1String("https");
  socket_ = secure ? new QSslSocket(this) : new QTcpSocket(this);
  socket_->setProxy(client_.proxy());
  socket_->setReadBufferSize(kSocketBuffer);
  connect(socket_, &QAbstractSocket::readyRead, this, &PageFetch::onReadyRead);
  connect(socket_, &QAbstractSocket::disconnected, this, &PageFetch::onDisconnected);
  connect(socket_, &QAbstractSocket::errorOccurred, this, &PageFetch::onSocketError);
  const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
  if (secure) {
    auto* ssl = static_cast<QSslSocket*>(socket_);
    connect(ssl, &QSslSocket::encrypted, this, &PageFetch::onConnected);
    ssl->connectToHostEncrypted(url.host(), port);
  } else {
    connect(socket_, &QAbstractSocket::connected, this, &PageFetch::onConnected);
    socket_->connectToHost(url.host(), port);
  }
}

void PageFetch::cancel() {
  ++generation_;
  deadline_.stop();
  done_ = nullptr;
  dropConnection();
}

void PageFetch::dropConnection() {
  ++connection_;
  answer_.reset();
  if (QTcpSocket* socket = socket_) {
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    // Deleted later: this may run inside one of the socket's own signals.
    socket->deleteLater();
  }
}

void PageFetch::onConnected() {
  if (socket_) socket_->write(requestFor(url_));
}

void PageFetch::onReadyRead() {
  while (socket_ && answer_ && answer_->state() == HttpAnswer::State::Reading && socket_->bytesAvailable() > 0) {
    const QByteArray piece = socket_->read(kSocketBuffer);
    answer_->feed(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
  }
  if (answer_ && answer_->state() != HttpAnswer::State::Reading) onAnswer();
}

void PageFetch::onDisconnected() {
  const quint64 connection = connection_;
  const QPointer<PageFetch> alive(this);
  onReadyRead();
  // The answer may have ended the request, and its caller started another
  // or dropped this fetch altogether.
  if (!alive || connection != connection_ || !answer_) return;
  answer_->closed();
  onAnswer();
}

void PageFetch::onSocketError() {
  if (!socket_ || socket_->error() == QAbstractSocket::RemoteHostClosedError) return;  // the end of the answer
  finish(failure(FetchResult::Status::Failed, socket_->errorString().toStdString()));
}

void PageFetch::onAnswer() {
  HttpAnswer& answer = *answer_;
  if (answer.state() == HttpAnswer::State::Failed) {
    finish(failure(FetchResult::Status::Failed, answer.error()));
    return;
  }
  const auto location = answer.header("location");
  if (isRedirect(answer.status()) && location) {
    const QUrl next = url_.resolved(QUrl(QString::fromStdString(*location)));
    if (!isWebAddress(next)) {
      finish(failure(FetchResult::Status::Failed, "redirected to something that is not a web address"));
    } else if (url_.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
      finish(failure(FetchResult::Status::Failed, "redirected from https to plain http"));
    } else if (++redirects_ > kRedirectLimit) {
      finish(failure(FetchResult::Status::Failed, "too many redirects"));
    } else {
      connectTo(next);
    }
    return;
  }
  FetchResult result{FetchResult::Status::Ok, {}, false, {}, {}};
  result.body = QByteArray::fromStdString(answer.body());
  result.declaredUtf8 = declaresUtf8(QByteArray::fromStdString(answer.header("content-type").value_or("")));
  // A site's error page is still a page that arrived: the caller keeps it
  // and fails where it lacks the observation.
  if (answer.status() >= 400) {
    result.httpError = "server replied: " + std::to_string(answer.status()) + " " + answer.reason();
  }
  finish(std::move(result));
}

void PageFetch::finish(FetchResult result) {
  Done done = std::move(done_);
  cancel();
  if (done) done(result);
}

}  // namespace cirrolink
