/*
 * Serves a single connection on its own thread, which the constructor starts once the port is
 * known; lines_ has no lock and is read only after that thread is joined, so lines() blocks until
 * the station closes its side.
 */
#include "one_shot_aprs_is.h"

#include <sys/socket.h>
#include <unistd.h>

#include "support/loopback_listener.h"

namespace cirrolink::testing {

OneShotAprsIs::OneShotAprsIs(std::string answer) : answer_(std::move(answer)) {
  const LoopbackListener listener = listenOnLoopback(1);
  listener_ = listener.fd;
  port_ = listener.port;
  thread_ = std::thread([this] { serve(); });
}

OneShotAprsIs::~OneShotAprsIs() {
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
  ::close(listener_);
}

std::vector<std::string> OneShotAprsIs::lines() {
  thread_.join();
  // An empty thread replaces the joined one, so the destructor or a second call can join again.
  thread_ = std::thread([] {});
  return lines_;
}

void OneShotAprsIs::serve() {
  const int peer = ::accept(listener_, nullptr, nullptr);
  if (peer < 0) return;
  const std::string banner = "# aprsc 2.1 loopback\r\n";
  ::send(peer, banner.data(), banner.size(), MSG_NOSIGNAL);
  std::string received;
  char buffer[512];
  for (ssize_t n; (n = ::recv(peer, buffer, sizeof buffer, 0)) > 0;) {
    received.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = received.find("\r\n")) != std::string::npos;) {
      lines_.push_back(received.substr(0, end));
      received.erase(0, end + 2);
      if (lines_.size() == 1) {
        // The call starts after the five characters of "user ": in "user N0CALL-13 pass" the next
        // space is at 14, giving 14 - 5 = 9 characters.
        const std::string call = lines_[0].substr(5, lines_[0].find(' ', 5) - 5);
        const std::string reply = "# logresp " + call + " " + answer_ + ", server T2LOOP\r\n";
        ::send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
    }
  }
  ::close(peer);
}

}  // namespace cirrolink::testing
