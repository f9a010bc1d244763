#include "station/page_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "text/cp1252.h"
#include "text/message_text.h"

namespace cirrolink {
namespace {

// The errors Qt derives from an HTTP status (content 201-299, server
// 401-499, and 400's invalid operation): the site did answer, with a page.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
  return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
         error == QNetworkReply::ProtocolInvalidOperationError ||
         (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

FetchResult failure(FetchResult::Status status, std::string why) {
  FetchResult result;
  result.status = status;
  result.error = std::move(why);
  return result;
}

}  // namespace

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
  received_ = 0;
  body_.clear();
  // The catalogue holds the address in Windows-1252, like all our text.
  const QUrl url(QString::fromStdString(cp1252ToUtf8(address)), QUrl::StrictMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    // Report from the event loop, as a request that failed would.
    QMetaObject::invokeMethod(this, [this, address, generation = generation_] {
      if (generation != generation_) return;  // cancelled or started again since
      finish(failure(FetchResult::Status::Failed, "not a web address: \"" + cutForMessage(address) + "\""));
    }, Qt::QueuedConnection);
    return;
  }
  QNetworkRequest request(url);
  // Our own deadline covers the whole request; Qt's would only cover a
  // stall between two pieces of the answer.
  request.setTransferTimeout(0);
  reply_ = client_.get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &PageFetch::onMetaData);
  connect(reply_, &QNetworkReply::readyRead, this, &PageFetch::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &PageFetch::onFinished);
  deadline_.start(timeoutMs_);
}

void PageFetch::cancel() {
  ++generation_;
  deadline_.stop();
  done_ = nullptr;
  if (QNetworkReply* reply = reply_) {
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
}

void PageFetch::onMetaData() {
  if (!reply_) return;
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > sizeLimit_) {
    finish(failure(FetchResult::Status::Failed, "the page is larger than " + std::to_string(sizeLimit_) + " bytes"));
  }
}

void PageFetch::onReadyRead() {
  if (!reply_) return;
  const QByteArray piece = reply_->readAll();
  received_ += piece.size();
  if (received_ > sizeLimit_) {
    finish(failure(FetchResult::Status::Failed, "the page is larger than " + std::to_string(sizeLimit_) + " bytes"));
    return;
  }
  if (keepBody_) body_ += piece;
}

void PageFetch::onFinished() {
  if (!reply_) return;
  onReadyRead();
  if (!reply_) return;  // over the limit
  // A site's error page is still a page that arrived: the cycle keeps it in
  // the scratch file and fails where it lacks the observation. Only a
  // request that got no answer from the site fails here.
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const bool answered = status.isValid();
  // The site said all was well, so what failed is the answer itself: a
  // compressed page that does not decompress. Its empty remains are no page.
  if (reply_->error() != QNetworkReply::NoError && status.toInt() >= 200 && status.toInt() < 300) {
    finish(failure(FetchResult::Status::Failed,
                   "the page could not be decoded (" + reply_->errorString().toStdString() + ")"));
    return;
  }
  if (reply_->error() != QNetworkReply::NoError && !(answered && isHttpStatusError(reply_->error()))) {
    finish(failure(FetchResult::Status::Failed, reply_->errorString().toStdString()));
    return;
  }
  FetchResult result{FetchResult::Status::Ok, std::move(body_), false, {}, {}};
  result.declaredUtf8 = declaresUtf8(reply_->rawHeader("Content-Type"));
  if (reply_->error() != QNetworkReply::NoError) result.httpError = reply_->errorString().toStdString();
  finish(std::move(result));
}

void PageFetch::finish(FetchResult result) {
  Done done = std::move(done_);
  cancel();
  if (done) done(result);
}

}  // namespace cirrolink
