#include "soak_peers.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "text/number_writing.h"
#include "tools/wxpage/bundled_pages.h"

namespace cirrolink {
namespace {

// Connections that the programs the benchmark starts meanwhile cannot
// inherit: a copy there would keep a connection open after it is dropped.
int acceptConnection(int listener) {
  for (;;) {
    const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    // The programs the benchmark runs end now and then (SIGCHLD).
    if (peer >= 0 || errno != EINTR) return peer;
  }
}

void sendAll(int peer, const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t n = ::send(peer, text.data() + at, text.size() - at, MSG_NOSIGNAL);
    if (n <= 0) return;
    at += static_cast<std::size_t>(n);
  }
}

// One piece of what a peer sends; 0 at its end, -1 on an error.
ssize_t receive(int peer, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::recv(peer, buffer, size, 0);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

LoopbackServer::LoopbackServer(int backlog, std::function<void(int listener)> serve)
    : listener_(testing::listenOnLoopback(backlog)) {
  thread_ = std::thread([this, serve = std::move(serve)] { serve(listener_.fd); });
}

LoopbackServer::~LoopbackServer() {
  ::shutdown(listener_.fd, SHUT_RDWR);
  thread_.join();
  ::close(listener_.fd);
}

VaryingSite::VaryingSite() : server_(8, [this](int listener) { serve(listener); }) {}

std::string VaryingSite::catalogue() const {
  return ">Argentina\r\nRosario,http://127.0.0.1:" + std::to_string(server_.port()) +
         "/tiempo/rosario.html\r\n*\r\n**\r\n";
}

void VaryingSite::serve(int listener) {
  for (;;) {
    const int peer = acceptConnection(listener);
    if (peer < 0) return;
    std::string request;
    char buffer[1024];
    for (ssize_t n; request.find("\r\n\r\n") == std::string::npos && (n = receive(peer, buffer, sizeof buffer)) > 0;) {
      request.append(buffer, static_cast<std::size_t>(n));
    }
    if (!failing_) {
      PageReadings readings = *findBundledCity("rosario");
      std::string pressure = fixedDecimals(950.0 + 0.1 * (requests_++ % 1400), 1);
      pressure.replace(pressure.find('.'), 1, ",");  // as the site writes it
      readings.presion = pressure + " milibares";
      const std::string page = renderConditionsPage(readings);
      sendAll(peer, "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=windows-1252\r\nContent-Length: " +
                        std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
    }
    ::close(peer);
  }
}

DroppingPeer::DroppingPeer(Kind kind, int dropAfter)
    : kind_(kind), dropAfter_(dropAfter), server_(4, [this](int listener) { serve(listener); }) {}

std::vector<std::string> DroppingPeer::received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

std::string DroppingPeer::textOf(const std::string& piece) const {
  if (kind_ == Kind::AprsIs) {
    // "N0CALL-13>APCL04,TCPIP*:text"; the login and comments carry none.
    if (piece.starts_with("user ") || piece.starts_with("#")) return "";
    const std::size_t colon = piece.find(':');
    return colon == std::string::npos ? "" : piece.substr(colon + 1);
  }
  // KISS: the port's byte, then the AX.25 header up to its control and
  // protocol bytes, then the text; FESC escapes undone.
  std::string frame;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == '\xDB' && i + 1 < piece.size()) frame += piece[++i] == '\xDC' ? '\xC0' : '\xDB';
    else frame += piece[i];
  }
  const std::size_t header = frame.find("\x03\xF0");
  return header == std::string::npos ? "" : frame.substr(header + 2);
}

void DroppingPeer::serve(int listener) {
  const std::string end = kind_ == Kind::Kiss ? std::string(1, '\xC0') : std::string("\r\n");
  for (;;) {
    const int peer = acceptConnection(listener);
    if (peer < 0) return;
    if (kind_ == Kind::AprsIs) sendAll(peer, "# soak server\r\n");
    int frames = 0;
    std::string pending;
    char buffer[1024];
    for (ssize_t n; frames < dropAfter_ && (n = receive(peer, buffer, sizeof buffer)) > 0;) {
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t at; (at = pending.find(end)) != std::string::npos;) {
        const std::string piece = pending.substr(0, at);
        pending.erase(0, at + end.size());
        if (kind_ == Kind::AprsIs && piece.starts_with("user ")) {
          const std::string call = piece.substr(5, piece.find(' ', 5) - 5);
          sendAll(peer, "# logresp " + call + " verified, server SOAK\r\n");
          continue;
        }
        std::string text = textOf(piece);
        if (text.empty()) continue;
        const std::lock_guard lock(mutex_);
        received_.push_back(std::move(text));
        ++frames;
      }
    }
    ::close(peer);
    ++drops_;
  }
}

}  // namespace cirrolink
