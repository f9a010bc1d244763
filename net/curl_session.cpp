#include "net/curl_session.h"

#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <utility>

namespace cirrolink {
namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A notifier may be the one whose signal is being handled: it is switched
// off now and deleted once that is over.
void dropNotifier(QSocketNotifier*& notifier) {
  if (!notifier) return;
  notifier->setEnabled(false);
  notifier->deleteLater();
  notifier = nullptr;
}

}  // namespace

CurlSession::CurlSession(QObject* parent) : QObject(parent) {
  initCurlOnce();
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlSession::onSocket);
  curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlSession::onTimer);
  curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
  // The multi handle keeps the connections; names and TLS sessions are
  // kept here for every transfer too. One thread only: no locks.
  share_ = curl_share_init();
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlSession::~CurlSession() {
  while (!running_.empty()) remove(running_.begin()->first);
  curl_multi_cleanup(multi_);
  curl_share_cleanup(share_);
}

void CurlSession::add(CURL* easy, Finished finished) {
  // libcurl may take any kept connection for it: none is ours to watch now.
  while (!kept_.empty()) stopWatchingKept(kept_.begin()->first);
  curl_easy_setopt(easy, CURLOPT_SHARE, share_);
  curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &CurlSession::onOpenSocket);
  curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
  curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &CurlSession::onCloseSocket);
  curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
  running_[easy] = std::move(finished);
  // libcurl asks for a timeout of 0 from here, and the transfer begins
  // from the event loop.
  curl_multi_add_handle(multi_, easy);
}

void CurlSession::remove(CURL* easy) {
  if (running_.erase(easy) == 0) return;
  curl_multi_remove_handle(multi_, easy);
  // Not shared beyond the session: the handle may be used elsewhere after.
  curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
  if (running_.empty()) watchKeptConnections();
}

int CurlSession::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
  static_cast<CurlSession*>(self)->watch(socket, what);
  return 0;
}

int CurlSession::onTimer(CURLM*, long timeoutMs, void* self) {
  QTimer& timer = static_cast<CurlSession*>(self)->timer_;
  if (timeoutMs < 0) {
    timer.stop();
  } else {
    timer.start(static_cast<int>(timeoutMs));
  }
  return 0;
}

curl_socket_t CurlSession::onOpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
  // Close-on-exec, as libcurl's own would be: no program started later
  // inherits a connection of ours.
  const curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (socket != CURL_SOCKET_BAD) static_cast<CurlSession*>(self)->connections_.insert(socket);
  return socket;
}

int CurlSession::onCloseSocket(void* self, curl_socket_t socket) {
  auto& session = *static_cast<CurlSession*>(self);
  // Unwatched before the number can go to another socket.
  session.stopWatchingKept(socket);
  session.connections_.erase(socket);
  return ::close(socket);
}

// With no transfer running, every socket libcurl still holds belongs to a
// connection it keeps for later; nothing else reads them.
void CurlSession::watchKeptConnections() {
  for (const curl_socket_t socket : connections_) {
    if (kept_.contains(socket) || watches_.contains(socket)) continue;
    auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, socket] { onKeptReadable(socket); });
    kept_[socket] = notifier;
  }
}

void CurlSession::stopWatchingKept(curl_socket_t socket) {
  const auto found = kept_.find(socket);
  if (found == kept_.end()) return;
  dropNotifier(found->second);
  kept_.erase(found);
}

void CurlSession::onKeptReadable(curl_socket_t socket) {
  // The server closed its end: ours closes too, so the server sees it now;
  // libcurl finds the connection dead at the next request and lets the
  // descriptor go. Anything else it judges itself at that request.
  pollfd p{socket, POLLRDHUP, 0};
  if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) ::shutdown(socket, SHUT_RDWR);
  // Either way, a socket that stays readable is watched no longer.
  stopWatchingKept(socket);
}

void CurlSession::watch(curl_socket_t socket, int what) {
  if (what == CURL_POLL_REMOVE) {
    const auto found = watches_.find(socket);
    if (found == watches_.end()) return;
    dropNotifier(found->second.read);
    dropNotifier(found->second.write);
    watches_.erase(found);
    return;
  }
  Watch& w = watches_[socket];
  setWatched(w.read, socket, what & CURL_POLL_IN, true);
  setWatched(w.write, socket, what & CURL_POLL_OUT, false);
}

void CurlSession::setWatched(QSocketNotifier*& notifier, curl_socket_t socket, bool wanted, bool forReading) {
  if (!wanted) {
    if (notifier) notifier->setEnabled(false);
    return;
  }
  if (!notifier) {
    notifier = new QSocketNotifier(socket, forReading ? QSocketNotifier::Read : QSocketNotifier::Write, this);
    connect(notifier, &QSocketNotifier::activated, this,
            [this, socket, forReading] { act(socket, forReading ? CURL_CSELECT_IN : CURL_CSELECT_OUT); });
  }
  notifier->setEnabled(true);
}

void CurlSession::act(curl_socket_t socket, int events) {
  int running = 0;
  curl_multi_socket_action(multi_, socket, events, &running);
  reportFinished();
}

void CurlSession::reportFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message is gone once its transfer is removed.
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    const auto found = running_.find(easy);
    if (found == running_.end()) continue;
    Finished finished = std::move(found->second);
    remove(easy);
    // It may start or remove other transfers: libcurl allows that here,
    // outside its own callbacks.
    finished(result);
  }
}

}  // namespace cirrolink
