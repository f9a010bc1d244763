#include "net/hostile_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "support/loopback_listener.h"

namespace cirrolink::testing {
namespace {

// The server gives up on its own after this, so that a client that never
// closes fails the test instead of hanging it.
constexpr auto kServerLifetime = std::chrono::seconds(30);

// Waits until the socket is ready for `events` or the server should stop;
// false when it should stop.
bool waitFor(int fd, short events, const std::atomic<bool>& stop, std::chrono::steady_clock::time_point end) {
  while (!stop && std::chrono::steady_clock::now() < end) {
    pollfd p{fd, events, 0};
    const int ready = ::poll(&p, 1, 20);
    if (ready > 0) return true;
  }
  return false;
}

}  // namespace

HostileServer::HostileServer(std::string beginning, std::string piece, std::chrono::milliseconds pause)
    : HostileServer(std::move(beginning), std::move(piece), pause, false) {}

HostileServer::HostileServer(KeptAlive, std::string answer) : HostileServer(std::move(answer), "", {}, true) {}

HostileServer::HostileServer(std::string beginning, std::string piece, std::chrono::milliseconds pause,
                             bool keptAlive)
    : beginning_(std::move(beginning)), piece_(std::move(piece)), pause_(pause), keptAlive_(keptAlive) {
  const LoopbackListener listener = listenOnLoopback(4);
  if (listener.fd < 0) return;
  listener_ = listener.fd;
  port_ = listener.port;
  thread_ = std::thread([this] { serve(); });
}

HostileServer::~HostileServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  ::close(listener_);
}

std::string HostileServer::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string HostileServer::request() const {
  std::lock_guard lock(mutex_);
  return request_;
}

bool HostileServer::waitForClientClose(std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!clientClosed_ && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return clientClosed_;
}

void HostileServer::serve() {
  const auto end = std::chrono::steady_clock::now() + kServerLifetime;
  // Each connection in turn, as a client may try again on a new one.
  while (waitFor(listener_, POLLIN, stop_, end)) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    ++connections_;
    serveOne(client, end);
    ::close(client);
  }
}

void HostileServer::serveOne(int client, std::chrono::steady_clock::time_point end) {
  if (keptAlive_) {
    while (readRequest(client, end) && sendAll(client, beginning_, end)) {
    }
    return;
  }
  readRequest(client, end);
  if (!sendAll(client, beginning_, end)) return;
  if (piece_.empty()) {
    ::shutdown(client, SHUT_WR);
    // Wait for the client to close its end too.
    char buffer[4096];
    while (waitFor(client, POLLIN, stop_, end)) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) {
        clientClosed_ = true;
        return;
      }
      afterRequest_ += static_cast<std::uint64_t>(got);
    }
    return;
  }
  while (sendAll(client, piece_, end) && pauseUnlessClosed(client, end)) {
  }
}

// Reads one request up to its blank line; false when the client closed
// (or the server should stop) before it was whole.
bool HostileServer::readRequest(int client, std::chrono::steady_clock::time_point end) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && waitFor(client, POLLIN, stop_, end)) {
    const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) {
      clientClosed_ = true;
      break;
    }
    request.append(buffer, static_cast<std::size_t>(got));
  }
  const std::size_t blankLine = request.find("\r\n\r\n");
  if (blankLine != std::string::npos) {
    afterRequest_ += request.size() - (blankLine + 4);
    request.resize(blankLine + 4);
    ++requests_;
  }
  if (!request.empty()) {
    std::lock_guard lock(mutex_);
    request_ = request;
  }
  return blankLine != std::string::npos;
}

// Sends all of `bytes`; false once the client has closed.
bool HostileServer::sendAll(int client, const std::string& bytes, std::chrono::steady_clock::time_point end) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (!waitFor(client, POLLOUT, stop_, end)) return false;
    const ssize_t put = ::send(client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (put < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
      clientClosed_ = true;
      return false;
    }
    done += static_cast<std::size_t>(put);
    sent_ += static_cast<std::uint64_t>(put);
  }
  return true;
}

// Waits out the pause between two pieces, watching for the client to
// close meanwhile; false once it has (or the server should stop).
bool HostileServer::pauseUnlessClosed(int client, std::chrono::steady_clock::time_point end) {
  const auto resume = std::min(end, std::chrono::steady_clock::now() + pause_);
  while (!stop_ && std::chrono::steady_clock::now() < resume) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    char byte;
    const ssize_t got = ::recv(client, &byte, 1, MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
      clientClosed_ = true;
      return false;
    }
    if (got > 0) ++afterRequest_;
  }
  return !stop_;
}

std::string inChunks(const std::string& body, std::size_t size) {
  std::string chunked;
  for (std::size_t at = 0; at < body.size(); at += size) {
    const std::string piece = body.substr(at, size);
    char length[24];
    std::snprintf(length, sizeof length, "%zx\r\n", piece.size());
    chunked += length + piece + "\r\n";
  }
  return chunked;
}

}  // namespace cirrolink::testing
