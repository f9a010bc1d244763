#pragma once
// One HTTP GET with a hard time limit and a size limit, for the weather
// cycle. The answer is kept only as far as the caller wants it; a page over
// the limit is dropped as it streams in, never held whole.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace cirrolink {

struct FetchResult {
  enum class Status { Ok, TimedOut, Failed };
  Status status = Status::Failed;
  QByteArray body;           // only when kept and Ok
  bool declaredUtf8 = false; // the server's Content-Type names charset UTF-8
  std::string error;         // why it failed
  // Ok with an HTTP error status (404, 500 ...): the site's own error page,
  // which arrived and is used as a page. Empty otherwise.
  std::string httpError;
};

class PageFetch : public QObject {
  Q_OBJECT
 public:
  using Done = std::function<void(const FetchResult&)>;

  PageFetch(QNetworkAccessManager& client, int timeoutMs, qint64 sizeLimit, QObject* parent = nullptr);
  ~PageFetch() override;

  // Starts the request; `done` is called once, later, from the event loop
  // (also for an address that cannot be requested at all).
  void start(const std::string& address, bool keepBody, Done done);

  // Drops the request without calling `done`.
  void cancel();

 private:
  void onReadyRead();
  void onMetaData();
  void onFinished();
  void finish(FetchResult result);

  QNetworkAccessManager& client_;
  int timeoutMs_;
  qint64 sizeLimit_;
  QPointer<QNetworkReply> reply_;
  QTimer deadline_;
  Done done_;
  bool keepBody_ = false;
  quint64 generation_ = 0;
  qint64 received_ = 0;
  QByteArray body_;
};

// True when a Content-Type header value names the UTF-8 character set.
bool declaresUtf8(const QByteArray& contentType);

}  // namespace cirrolink
