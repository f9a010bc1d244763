#include "net/page_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <optional>

#include "cirrolink_version.h"
#include "net/inflater.h"
#include "text/ascii_case.h"
#include "text/cp1252.h"
#include "text/message_text.h"

namespace cirrolink {
namespace {

// Redirects followed for one request, as browsers bound them too.
constexpr int kRedirectLimit = 5;
// What the reply may hold unread; the rest waits in the kernel.
constexpr qint64 kReadBuffer = 64 * 1024;

// The encodings we announce and inflate ourselves (see net/inflater.h);
// naming them in the request keeps Qt from decoding on its own.
constexpr char kAcceptEncoding[] = "gzip, deflate";
struct Encoding {
  std::string_view name;
  std::optional<Inflater::Format> format;  // none: the page as sent
};
constexpr Encoding kEncodings[] = {
    {"", std::nullopt},           {"identity", std::nullopt},
    {"gzip", Inflater::Format::Gzip}, {"x-gzip", Inflater::Format::Gzip},
    {"deflate", Inflater::Format::Zlib},
};

// Where Qt's own words do not tell the operator what went wrong.
struct Wording {
  QNetworkReply::NetworkError error;
  const char* text;
};
constexpr Wording kWordings[] = {
    {QNetworkReply::RemoteHostClosedError, "the connection closed before the answer was complete"},
    {QNetworkReply::InsecureRedirectError, "redirected from https to plain http"},
    {QNetworkReply::TooManyRedirectsError, "too many redirects"},
};

FetchResult failure(FetchResult::Status status, std::string why) {
  FetchResult result;
  result.status = status;
  result.error = std::move(why);
  return result;
}

std::string tooLargeMessage(qint64 sizeLimit) {
  return "the page is larger than " + std::to_string(sizeLimit) + " bytes";
}

std::string describe(const QNetworkReply& reply) {
  for (const Wording& w : kWordings) {
    if (w.error == reply.error()) return w.text;
  }
  // A connection that failed on the way through a proxy is the proxy's
  // failure: Qt's words do not name it, and the operator needs it to mend.
  if (reply.error() < QNetworkReply::ContentAccessDenied) {
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(reply.url()));
    if (!proxies.isEmpty() && proxies.front().type() != QNetworkProxy::NoProxy) {
      return "the proxy " + proxies.front().hostName().toStdString() + ":" +
             std::to_string(proxies.front().port()) + " failed: " + reply.errorString().toStdString();
    }
  }
  return reply.errorString().toStdString();
}

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The errors Qt derives from an HTTP status (content 201-299, server
// 401-499, and 400's invalid operation): the site did answer, with a page.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
  return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
         error == QNetworkReply::ProtocolInvalidOperationError ||
         (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

QNetworkRequest requestFor(const QUrl& url) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray::fromStdString(userAgent()));
  request.setRawHeader("Accept-Encoding", kAcceptEncoding);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kRedirectLimit);
  // Our own deadline covers the whole request; Qt's would only cover a
  // stall between two pieces of the answer.
  request.setTransferTimeout(0);
  return request;
}

}  // namespace

std::string userAgent() { return "Cirrolink/" CIRROLINK_VERSION; }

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
  reply_ = client_.get(requestFor(url));
  reply_->setReadBufferSize(kReadBuffer);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &PageFetch::onMetaData);
  connect(reply_, &QNetworkReply::readyRead, this, &PageFetch::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &PageFetch::onFinished);
}

void PageFetch::cancel() {
  ++generation_;
  deadline_.stop();
  done_ = nullptr;
  inflater_.reset();
  received_ = 0;
  body_.clear();
  if (QNetworkReply* reply = reply_) {
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    // Deleted later: this may run inside one of the reply's own signals.
    reply->deleteLater();
  }
}

void PageFetch::onMetaData() {
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > sizeLimit_) {
    finish(failure(FetchResult::Status::Failed, tooLargeMessage(sizeLimit_)));
    return;
  }
  const std::string coding = asciiLower(reply_->rawHeader("Content-Encoding").trimmed().toStdString());
  const auto known = std::find_if(std::begin(kEncodings), std::end(kEncodings),
                                  [&](const Encoding& e) { return e.name == coding; });
  if (known == std::end(kEncodings)) {
    finish(failure(FetchResult::Status::Failed, "an answer in an encoding we cannot read: " + cutForMessage(coding, 40)));
    return;
  }
  inflater_ = known->format ? std::make_unique<Inflater>(*known->format) : nullptr;
}

void PageFetch::onReadyRead() { readArrived(); }

bool PageFetch::readArrived() {
  while (reply_->bytesAvailable() > 0) {
    const QByteArray piece = reply_->read(kReadBuffer);
    const std::string_view sent(piece.constData(), static_cast<std::size_t>(piece.size()));
    const bool kept = inflater_ ? inflater_->push(sent, [this](std::string_view page) { return keep(page); })
                                : keep(sent);
    if (kept) continue;
    finish(failure(FetchResult::Status::Failed,
                   received_ > sizeLimit_
                       ? tooLargeMessage(sizeLimit_)
                       : "the page could not be decoded: a compressed answer that cannot be inflated"));
    return false;
  }
  return true;
}

bool PageFetch::keep(std::string_view page) {
  received_ += static_cast<qint64>(page.size());
  if (received_ > sizeLimit_) return false;
  if (keepBody_) body_.append(page.data(), static_cast<qsizetype>(page.size()));
  return true;
}

void PageFetch::onFinished() {
  // Reading may end the request, and its caller may drop this fetch.
  if (!readArrived()) return;
  const QNetworkReply::NetworkError error = reply_->error();
  if (error != QNetworkReply::NoError && !isHttpStatusError(error)) {
    finish(failure(FetchResult::Status::Failed, describe(*reply_)));
    return;
  }
  if (inflater_ && inflater_->cutShort()) {
    finish(failure(FetchResult::Status::Failed, "the page could not be decoded: the compressed answer is cut off"));
    return;
  }
  FetchResult result{FetchResult::Status::Ok, std::move(body_), declaresUtf8(reply_->rawHeader("Content-Type")), {}, {}};
  // A site's error page is still a page that arrived: the caller keeps it
  // and fails where it lacks the observation.
  if (error != QNetworkReply::NoError) {
    result.httpError = "server replied: " +
                       reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toString().toStdString() + " " +
                       reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
  }
  finish(std::move(result));
}

void PageFetch::finish(FetchResult result) {
  Done done = std::move(done_);
  cancel();
  if (done) done(result);
}

}  // namespace cirrolink
