// `cirrolink --service` left running through everything a season brings,
// with its timers scaled so that a minute passes in a moment: a weather
// site that goes away and comes back, a UISS stand-in killed and started
// again, a TNC and an APRS-IS server that drop the station now and then,
// and reloads (SIGHUP) along the way. Reports, as counters, what the run
// kept: one log line per cycle, a history row per cycle with every link's
// result on each frame's row, no frame claimed as sent that its peer never
// got, and the service's resident memory at the start and the end.
//
// CIRROLINK_SERVICE_SOAK_CYCLES sets the number of cycles (default 60).

#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <thread>

#include "station/core/history_store.h"
#include "support/child_process.h"
#include "support/loopback_listener.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using Stream = ChildProcess::Stream;

int soakCycles() {
  const char* cycles = std::getenv("CIRROLINK_SERVICE_SOAK_CYCLES");
  return cycles ? std::max(20, std::atoi(cycles)) : 60;
}

std::int64_t residentKib(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
  }
  return 0;
}

// A peer that takes the station's connections one after the other, counts
// what arrives on them, and drops each after `dropAfter` pieces. KISS
// pieces end at FEND; APRS-IS lines are answered at the login.
class DroppingPeer {
 public:
  enum class Kind { Kiss, AprsIs };
  DroppingPeer(Kind kind, int dropAfter) : kind_(kind), dropAfter_(dropAfter), listener_(testing::listenOnLoopback(4)) {
    thread_ = std::thread([this] { serve(); });
  }
  ~DroppingPeer() {
    stopping_ = true;
    ::shutdown(listener_.fd, SHUT_RDWR);
    thread_.join();
    ::close(listener_.fd);
  }
  int port() const { return listener_.port; }
  int received() const { return received_; }
  int drops() const { return drops_; }

 private:
  void serve() {
    while (!stopping_) {
      // Never inherited by the programs this process starts meanwhile: a
      // copy there would keep the connection open after it is dropped here.
      const int peer = ::accept4(listener_.fd, nullptr, nullptr, SOCK_CLOEXEC);
      // The programs this process runs end now and then (SIGCHLD).
      if (peer < 0 && errno == EINTR) continue;
      if (peer < 0) return;
      if (kind_ == Kind::AprsIs) send(peer, "# soak server\r\n");
      int pieces = 0;
      std::string pending;
      char buffer[1024];
      for (ssize_t n; pieces < dropAfter_ && ((n = ::recv(peer, buffer, sizeof buffer, 0)) > 0 || (n < 0 && errno == EINTR));) {
        if (n < 0) continue;
        pending.append(buffer, static_cast<std::size_t>(n));
        const std::string end = kind_ == Kind::Kiss ? std::string(1, '\xC0') : std::string("\r\n");
        for (std::size_t at; (at = pending.find(end, kind_ == Kind::Kiss ? 1 : 0)) != std::string::npos;) {
          const std::string piece = pending.substr(0, at);
          pending.erase(0, at + end.size());
          if (kind_ == Kind::AprsIs && piece.starts_with("user ")) {
            const std::string call = piece.substr(5, piece.find(' ', 5) - 5);
            send(peer, "# logresp " + call + " verified, server SOAK\r\n");
            continue;
          }
          if (piece.empty() || piece == std::string(1, '\xC0')) continue;
          ++received_;
          ++pieces;
        }
      }
      ::close(peer);
      ++drops_;
    }
  }
  static void send(int peer, const std::string& text) { ::send(peer, text.data(), text.size(), MSG_NOSIGNAL); }

  Kind kind_;
  int dropAfter_;
  testing::LoopbackListener listener_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> received_ = 0;
  std::atomic<int> drops_ = 0;
  std::thread thread_;
};

struct Soak {
  testing::TempDir dir;
  std::filesystem::path dataDir = dir / "data";
  std::string registry = (dir / "registry.sqlite3").string();
  int sitePort = testing::freeLoopbackPort();
  std::unique_ptr<ChildProcess> site;
  std::unique_ptr<ChildProcess> standIn;

  void startSite() {
    site = std::make_unique<ChildProcess>(std::vector<std::string>{
        CIRROLINK_WXSITE, "--port", std::to_string(sitePort), "--fault", "none", "--slow-ms", "50"});
    site->waitForLine(Stream::kOut, "serving on", 10s);
  }
  void startStandIn() {
    standIn = std::make_unique<ChildProcess>(
        std::vector<std::string>{CIRROLINK_STANDIN, "--call", "LU1ABC-13", "--position", "=3257.00S/06039.00W_",
                                 "--folder", (dir / "uiss").string(), "--log", (dir / "monitor.log").string()},
        std::vector<std::string>{"CIRROLINK_REGISTRY=" + registry});
    standIn->waitForLine(Stream::kErr, "ready", 10s);
  }
};

void BM_ServiceSoakWithPeersThatFailAndReloads(benchmark::State& state) {
  for (auto _ : state) {
    Soak soak;
    std::filesystem::create_directories(soak.dataDir);
    const std::string site = "http://127.0.0.1:" + std::to_string(soak.sitePort);
    writeFileBytes(soak.dataDir / "wx_web.txt", ">Argentina\r\nRosario," + site + "/tiempo/rosario.html\r\n*\r\n**\r\n");
    writeFileBytes(soak.dataDir / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=1", "City=Rosario",
                                                         "Country=Argentina", "Enabled= 1", "UPath=WIDE2-2"}));
    DroppingPeer tnc(DroppingPeer::Kind::Kiss, 7);
    DroppingPeer aprsIs(DroppingPeer::Kind::AprsIs, 2);
    writeFileBytes(soak.dataDir / "Links.ini",
                   joinCrLf({"Cirrolink Links 1.0", "UISS=1", "Call=N0CALL-13", "KISS=1",
                             "KISSServer=127.0.0.1:" + std::to_string(tnc.port()), "APRSIS=1",
                             "APRSISServer=127.0.0.1:" + std::to_string(aprsIs.port()), "Position=-32.95,-60.66"}));
    soak.startSite();
    soak.startStandIn();
    // A minute in 600 ms: the hand-over's pause is 12 ms, and UISS has a
    // second to take each frame before the next cycle comes.
    ChildProcess service({CIRROLINK_PROGRAM, "--service", "--data-dir", soak.dataDir.string(), "--timer-scale",
                          "0.01", "--uiss-wait-ms", "400"},
                         {"CIRROLINK_REGISTRY=" + soak.registry, "QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
    const int cycles = soakCycles();
    std::int64_t rssStart = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
      if (!service.waitForLine(Stream::kOut, "Rosario: ", 20s, cycle)) {
        state.SkipWithError(("cycle " + std::to_string(cycle) + " never came").c_str());
        break;
      }
      if (cycle == 5) rssStart = residentKib(service.pid());
      if (cycle % 10 == 0) service.sendSignal(SIGHUP);
      if (cycle == cycles / 4) soak.standIn->kill();
      if (cycle == cycles / 4 + 5) soak.startStandIn();
      if (cycle == cycles / 2) soak.site->kill();
      if (cycle == cycles / 2 + 5) soak.startSite();
    }
    const std::int64_t rssEnd = residentKib(service.pid());
    const auto stopped = service.stop();
    const std::string out = service.output(Stream::kOut);

    int lines = 0;
    for (std::size_t at = 0; (at = out.find("Rosario: ", at)) != std::string::npos; ++at) ++lines;
    const HistoryRead history = readHistoryFile(soak.dataDir / kHistoryFileName, std::nullopt);
    int frames = 0, rowsWithoutLinks = 0, kissSent = 0, uissSent = 0, aprsIsSent = 0;
    for (const HistoryRow& row : history.rows) {
      if (row.frame.empty()) continue;
      ++frames;
      if (row.links.uiss.empty() || row.links.kiss.empty() || row.links.aprsIs.empty()) ++rowsWithoutLinks;
      kissSent += row.links.kiss == "sent";
      uissSent += row.links.uiss == "sent";
      aprsIsSent += row.links.aprsIs == "sent";
    }
    std::int64_t aired = 0;
    std::ifstream monitor(soak.dir / "monitor.log");
    for (std::string line; std::getline(monitor, line);) aired += line.find("LU1ABC-13>") != std::string::npos;

    state.counters["cycles"] = cycles;
    state.counters["log_lines"] = lines;
    state.counters["rows"] = static_cast<double>(history.rows.size());
    state.counters["frames"] = frames;
    state.counters["rows_without_links"] = rowsWithoutLinks;
    state.counters["kiss_claimed"] = kissSent;
    state.counters["kiss_received"] = tnc.received();
    state.counters["tnc_drops"] = tnc.drops();
    state.counters["uiss_claimed"] = uissSent;
    state.counters["uiss_aired"] = static_cast<double>(aired);
    state.counters["aprs_is_claimed"] = aprsIsSent;
    state.counters["aprs_is_received"] = aprsIs.received();
    state.counters["rss_start_MiB"] = static_cast<double>(rssStart) / 1024;
    state.counters["rss_end_MiB"] = static_cast<double>(rssEnd) / 1024;
    // The run's promises; a broken one fails the benchmark, with the figures.
    std::string figures;
    for (const auto& [name, counter] : state.counters) figures += " " + name + "=" + std::to_string(static_cast<long>(counter.value));
    const auto fail = [&](const std::string& why) { state.SkipWithError((why + ":" + figures).c_str()); };
    if (stopped != 0) fail("the service did not end cleanly");
    else if (history.failure) fail(history.failure->what);
    else if (lines != static_cast<int>(history.rows.size())) fail("a cycle's line or row is missing");
    else if (rowsWithoutLinks != 0) fail("a frame's row lacks a link's result");
    else if (kissSent > tnc.received() || aprsIsSent > aprsIs.received() || uissSent > aired)
      fail("a frame was claimed as sent that its peer never got");
  }
}
BENCHMARK(BM_ServiceSoakWithPeersThatFailAndReloads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace cirrolink
