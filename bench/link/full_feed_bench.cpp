// What an APRS-IS server that sends a feed costs the station while the
// connection lasts: the share of one core the client's thread spends
// reading it, and the memory it holds. The server runs on loopback in a
// thread of its own, so its writing is not counted; the cut-off is set
// out of reach so that the whole run is reading.
//
// Arguments: the feed's lines a second; the run lasts three seconds.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

#include "link/aprs_is_client.h"
#include "support/loopback_listener.h"
#include "support/qt_application.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;

constexpr auto kRun = 3s;

double threadCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A server that answers the login and then sends packet lines at an even
// pace until it is stopped.
class FeedServer {
 public:
  explicit FeedServer(int linesPerSecond) {
    const testing::LoopbackListener listener = testing::listenOnLoopback(1);
    listener_ = listener.fd;
    port_ = listener.port;
    thread_ = std::thread([this, linesPerSecond] { serve(linesPerSecond); });
  }
  ~FeedServer() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  int port() const { return port_; }

 private:
  void serve(int linesPerSecond) {
    const int peer = ::accept(listener_, nullptr, nullptr);
    if (peer < 0) return;
    char c = 0;
    while (::recv(peer, &c, 1, 0) == 1 && c != '\n') {
    }
    const std::string answer = "# logresp N0CALL-13 verified, server T2TEST\r\n";
    ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
    const std::string line = "LU1ABC-9>APRS,TCPIP*,qAC,T2TEST:!3257.00S/06039.00W>088/036/A=000079 mobile\r\n";
    const auto period = std::chrono::nanoseconds(1s) / linesPerSecond;
    auto next = std::chrono::steady_clock::now();
    while (!stop_) {
      if (::send(peer, line.data(), line.size(), MSG_NOSIGNAL) < 0) break;
      next += period;
      std::this_thread::sleep_until(next);
    }
    ::close(peer);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void BM_AprsIsFeed(benchmark::State& state) {
  ensureQCoreApplication();
  for (auto _ : state) {
    FeedServer server(static_cast<int>(state.range(0)));
    AprsIsSettings settings;
    settings.server = {"127.0.0.1", std::to_string(server.port())};
    settings.version = "bench";
    settings.floodBytesPerSecond = std::numeric_limits<std::uint64_t>::max() / 1000;
    AprsIsClient client(settings);
    client.send(OutgoingFrame{"N0CALL-13", "", "@frame", 1});

    const double residentBefore = residentMegabytes();
    const double cpuBefore = threadCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(kRun, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    state.counters["core_percent"] = 100 * (threadCpuSeconds() - cpuBefore) / wall;
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["resident_growth_MB"] = residentMegabytes() - residentBefore;
    state.counters["logged_in"] = client.loggedIn() ? 1 : 0;
  }
}
BENCHMARK(BM_AprsIsFeed)->Arg(200)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cirrolink
