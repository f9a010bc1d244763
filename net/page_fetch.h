#pragma once
// One HTTP GET with a hard time limit and a size limit, for every weather
// source's request. The answer is kept only as far as the caller wants it;
// a page over the limit is dropped as it streams in, never held whole.
//
// The request runs on a socket of this thread, read as it arrives, so that
// whatever a server sends (endless headers, an endless body in tiny
// chunks, a compressed body that inflates without end) is counted byte by
// byte, and the connection is closed the moment the request ends: on its
// answer, its time limit, its size limit or cancel().

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QTcpSocket;

namespace cirrolink {

class HttpAnswer;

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

  // The client lends its proxy setting; the connection is our own.
  PageFetch(QNetworkAccessManager& client, int timeoutMs, qint64 sizeLimit, QObject* parent = nullptr);
  ~PageFetch() override;

  // Starts the request; `done` is called once, later, from the event loop
  // (also for an address that cannot be requested at all).
  void start(const std::string& address, bool keepBody, Done done);

  // Drops the request without calling `done`; its connection is closed.
  void cancel();

 private:
  void connectTo(const QUrl& url);
  void onConnected();
  void onReadyRead();
  void onDisconnected();
  void onSocketError();
  void onAnswer();
  void dropConnection();
  void finish(FetchResult result);

  QNetworkAccessManager& client_;
  int timeoutMs_;
  qint64 sizeLimit_;
  QTimer deadline_;
  Done done_;
  bool keepBody_ = false;
  quint64 generation_ = 0;
  QUrl url_;
  int redirects_ = 0;
  quint64 connection_ = 0;  // counts connections, to tell a stale signal
  QTcpSocket* socket_ = nullptr;
  std::unique_ptr<HttpAnswer> answer_;
};

// True when a Content-Type header value names the UTF-8 character set.
bool declaresUtf8(const QByteArray& contentType);

// "Cirrolink/<version>": what each request names itself.
std::string userAgent();

}  // namespace cirrolink
