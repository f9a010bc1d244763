#pragma once
// The station's one libcurl multi handle, driven from Qt's event loop: the
// sockets libcurl asks about are watched with QSocketNotifier and its
// timeouts with one QTimer, so no request ever blocks the window. Being
// long-lived, it keeps TLS sessions from cycle to cycle and connections
// for the next request (libcurl takes one idle for up to 118 s). A kept
// connection that its server closes is closed at our end at once, not
// left half open until the next request.

#include <QObject>
#include <QTimer>

#include <curl/curl.h>

#include <functional>
#include <map>
#include <set>

class QSocketNotifier;

namespace cirrolink {

class CurlSession : public QObject {
  Q_OBJECT
 public:
  using Finished = std::function<void(CURLcode)>;

  explicit CurlSession(QObject* parent = nullptr);
  // Every transfer must have been removed by then.
  ~CurlSession() override;
  CurlSession(const CurlSession&) = delete;
  CurlSession& operator=(const CurlSession&) = delete;

  // Starts the transfer; `finished` is called once, from the event loop,
  // after the transfer has left the session (unless removed before).
  void add(CURL* easy, Finished finished);
  // Takes the transfer out at once; one still under way has its connection
  // closed, and nothing of it is read or sent any more.
  void remove(CURL* easy);
  // Transfers started and not yet finished or removed.
  std::size_t transfers() const { return running_.size(); }

 private:
  struct Watch {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
  };

  static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
  static int onTimer(CURLM* multi, long timeoutMs, void* self);
  static curl_socket_t onOpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address);
  static int onCloseSocket(void* self, curl_socket_t socket);
  void watch(curl_socket_t socket, int what);
  void setWatched(QSocketNotifier*& notifier, curl_socket_t socket, bool wanted, bool forReading);
  void act(curl_socket_t socket, int events);
  void reportFinished();
  void watchKeptConnections();
  void stopWatchingKept(curl_socket_t socket);
  void onKeptReadable(curl_socket_t socket);

  CURLM* multi_ = nullptr;
  CURLSH* share_ = nullptr;
  QTimer timer_;
  std::map<curl_socket_t, Watch> watches_;
  std::map<CURL*, Finished> running_;
  std::set<curl_socket_t> connections_;               // every socket libcurl opened and still holds
  std::map<curl_socket_t, QSocketNotifier*> kept_;    // idle ones, while no transfer runs
};

}  // namespace cirrolink
