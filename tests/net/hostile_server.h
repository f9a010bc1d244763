#pragma once
// A loopback HTTP server on a thread of its own and on plain sockets, so
// that it goes on sending while the client's thread is busy. On each
// connection in turn it reads the request, sends a fixed beginning, then
// sends one piece over and over (or closes, when the piece is empty) until
// the client closes the connection or the server's own time runs out.
// Kept alive, it answers every request on a connection with the beginning
// and leaves the connection open for the next.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace cirrolink::testing {

// `body` in HTTP chunks of `size` bytes, without the last (empty) chunk.
std::string inChunks(const std::string& body, std::size_t size);

class HostileServer {
 public:
  HostileServer(std::string beginning, std::string piece, std::chrono::milliseconds pause = {});
  struct KeptAlive {};
  HostileServer(KeptAlive, std::string answer);
  ~HostileServer();
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;

  std::string address(const std::string& path = "/p.html") const;

  // The last request as it arrived (up to its blank line); empty when none
  // came.
  std::string request() const;
  // True once the client closed the connection (a send failed, or the
  // client's end of the connection was shut down), waiting up to timeout.
  bool waitForClientClose(std::chrono::milliseconds timeout) const;
  std::uint64_t bytesSent() const { return sent_; }
  // Connections accepted so far.
  int connections() const { return connections_; }
  // Requests read so far, on any connection.
  int requests() const { return requests_; }
  // Bytes the client sent after its request's blank line, on any
  // connection.
  std::uint64_t bytesAfterRequest() const { return afterRequest_; }

 private:
  HostileServer(std::string beginning, std::string piece, std::chrono::milliseconds pause, bool keptAlive);
  void serve();
  void serveOne(int client, std::chrono::steady_clock::time_point end);
  bool readRequest(int client, std::chrono::steady_clock::time_point end);
  bool sendAll(int client, const std::string& bytes, std::chrono::steady_clock::time_point end);
  bool pauseUnlessClosed(int client, std::chrono::steady_clock::time_point end);

  int listener_ = -1;
  int port_ = 0;
  std::string beginning_;
  std::string piece_;
  std::chrono::milliseconds pause_;
  bool keptAlive_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> clientClosed_{false};
  std::atomic<std::uint64_t> sent_{0};
  std::atomic<int> connections_{0};
  std::atomic<int> requests_{0};
  std::atomic<std::uint64_t> afterRequest_{0};
  mutable std::mutex mutex_;
  std::string request_;
  std::thread thread_;
};

}  // namespace cirrolink::testing
