#include "link/kiss_client.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace cirrolink {
namespace {

constexpr int kConnectTimeoutMs = 3000;

// Connects with a time limit, so that an unreachable TNC costs a few
// seconds, not the system's minutes.
int connectWithTimeout(const addrinfo& address) {
  const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                          address.ai_protocol);
  if (fd < 0) return -1;
  if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
    if (errno != EINPROGRESS) {
      ::close(fd);
      return -1;
    }
    pollfd waiting{fd, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    if (::poll(&waiting, 1, kConnectTimeoutMs) != 1 ||
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
      ::close(fd);
      errno = error ? error : ETIMEDOUT;
      return -1;
    }
  }
  // Writes block from here on; frames are small and the TNC is near.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

KissClient::~KissClient() { disconnect(); }

void KissClient::disconnect() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool KissClient::connect(std::string* error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int rc = ::getaddrinfo(tnc_.host.c_str(), tnc_.port.c_str(), &hints, &found); rc != 0) {
    *error = "cannot find the TNC " + tnc_.host + ": " + ::gai_strerror(rc);
    return false;
  }
  for (addrinfo* a = found; a && fd_ < 0; a = a->ai_next) fd_ = connectWithTimeout(*a);
  ::freeaddrinfo(found);
  if (fd_ < 0) {
    *error = "cannot connect to the TNC at " + tnc_.host + ":" + tnc_.port + ": " +
             std::strerror(errno);
    return false;
  }
  return true;
}

bool KissClient::send(std::string_view kissFrame, std::string* error) {
  // A connection the TNC closed shows only when written to: try a fresh one
  // once before giving up on the frame.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (fd_ < 0 && !connect(error)) return false;
    std::size_t sent = 0;
    while (sent < kissFrame.size()) {
      const ssize_t n = ::send(fd_, kissFrame.data() + sent, kissFrame.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    if (sent == kissFrame.size()) return true;
    *error = "sending to the TNC failed: " + std::string(std::strerror(errno));
    disconnect();
  }
  return false;
}

void KissClient::drain() {
  if (fd_ < 0) return;
  char buffer[1024];
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) disconnect();
    return;
  }
}

}  // namespace cirrolink
