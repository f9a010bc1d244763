// What a request given up on a broken server leaves behind: the fetch
// runs to its limit against a server that never stops sending (or never
// finishes), then the event loop idles while that server goes on. Reports
// the resident memory before the request and after the idle time, the
// CPU the station's thread used while idle, and what the server could
// still send after the request ended (nothing, once the connection is
// closed).
//
// CIRROLINK_GIVEUP_IDLE_MS sets the idle time (default 10000).

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "net/compressed_body.h"
#include "net/curl_session.h"
#include "net/hostile_server.h"
#include "net/page_fetch.h"
#include "support/qt_application.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;
using testing::compressedBody;
using testing::HostileServer;

constexpr int kTimeLimitMs = 2000;
constexpr qint64 kSizeLimit = 4 * 1024 * 1024;

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU time of the calling thread (the event loop's), in milliseconds: the
// server's thread is not counted.
double threadCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_THREAD, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int idleMs() {
  const char* set = std::getenv("CIRROLINK_GIVEUP_IDLE_MS");
  return set ? std::atoi(set) : 10000;
}

FetchResult fetchOnce(CurlSession& session, const std::string& address) {
  PageFetch fetch(session, kTimeLimitMs, kSizeLimit);
  std::optional<FetchResult> result;
  QEventLoop loop;
  fetch.start(address, true, [&](const FetchResult& r) {
    result = r;
    loop.quit();
  });
  loop.exec();
  return *result;
}

// Runs the event loop with nothing of our own to do, as the station does
// between cycles.
void idle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void giveUp(benchmark::State& state, const std::string& beginning, const std::string& piece,
            std::chrono::milliseconds pause) {
  ensureQCoreApplication();
  CurlSession session;
  {
    // Libraries and first allocations in place before the count starts.
    HostileServer warm("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "");
    fetchOnce(session, warm.address());
  }
  for (auto _ : state) {
    HostileServer server(beginning, piece, pause);
    const double before = residentMb();
    const auto started = std::chrono::steady_clock::now();
    const FetchResult result = fetchOnce(session, server.address());
    const double tookMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const std::uint64_t sentAtEnd = server.bytesSent();
    const double cpuAtEnd = threadCpuMs();
    idle(idleMs());
    state.counters["request_ms"] = tookMs;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_idle_mb"] = residentMb();
    state.counters["idle_cpu_ms"] = threadCpuMs() - cpuAtEnd;
    state.counters["sent_after_end_kb"] = static_cast<double>(server.bytesSent() - sentAtEnd) / 1024.0;
    state.counters["closed"] = server.waitForClientClose(0ms) ? 1 : 0;
    state.SetLabel(result.error);
  }
}

const std::string kOk = "HTTP/1.1 200 OK\r\n";

// The floor: the same idle time after a request that went well.
void BM_AfterAnAnswer(benchmark::State& state) {
  giveUp(state, kOk + "Content-Length: 2\r\n\r\nok", "", 0ms);
}
void BM_EndlessHeaders(benchmark::State& state) {
  giveUp(state, kOk, "X-Filler: " + std::string(100, 'a') + "\r\n", 0ms);
}
void BM_OneEndlessHeaderLine(benchmark::State& state) { giveUp(state, kOk + "X-Filler: ", std::string(1024, 'a'), 0ms); }
void BM_HeaderByteEvery5s(benchmark::State& state) { giveUp(state, kOk, "X", 5s); }
void BM_BodyByteEvery5s(benchmark::State& state) {
  giveUp(state, kOk + "Content-Length: 100\r\n\r\n", "x", 5s);
}
void BM_Bomb(benchmark::State& state, const char* encoding) {
  // 64 MB of one letter once decoded, in small chunks.
  const std::string bomb = compressedBody(std::string(64 * 1024 * 1024, 'x'), encoding);
  giveUp(state, kOk + "Content-Encoding: " + encoding + "\r\nTransfer-Encoding: chunked\r\n\r\n" +
                    testing::inChunks(bomb, 512),
         "", 0ms);
}
void BM_CutOffThenSilence(benchmark::State& state, const char* encoding) {
  std::string page;
  for (int i = 0; i < 30000; ++i) page += "line " + std::to_string(i * 7919 % 10007) + "\n";
  const std::string zipped = compressedBody(page, encoding);
  // Half the stream, under a length for all of it; then the server says
  // nothing for a minute, keeping the connection open.
  giveUp(state,
         kOk + "Content-Encoding: " + encoding + "\r\nContent-Length: " + std::to_string(zipped.size()) + "\r\n\r\n",
         zipped.substr(0, zipped.size() / 2), 60s);
}

BENCHMARK(BM_AfterAnAnswer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EndlessHeaders)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneEndlessHeaderLine)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeaderByteEvery5s)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BodyByteEvery5s)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Bomb, gzip, "gzip")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Bomb, deflate, "deflate")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Bomb, br, "br")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CutOffThenSilence, gzip, "gzip")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CutOffThenSilence, deflate, "deflate")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CutOffThenSilence, br, "br")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cirrolink
