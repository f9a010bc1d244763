// `cirrolink --service` left running through everything a season brings,
// with its timers scaled so that a minute passes in a moment: a weather
// site that fails and comes back, a UISS stand-in killed and started
// again, a TNC and an APRS-IS server that drop the station now and then,
// and reloads (SIGHUP) along the way. Checked cycle by cycle: each cycle
// has exactly one log line and one history row, which agree; each frame's
// row has every link's result; and every frame a link claims as sent is
// found at its peer (the site makes every frame different, so each is
// found as itself). The service's resident memory at the start and the
// end is reported, and its growth held under a bound.
//
// CIRROLINK_SERVICE_SOAK_CYCLES sets the number of cycles (default 60).

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "soak_peers.h"
#include "station/core/history_store.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "text/utc_time.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using Stream = ChildProcess::Stream;

// From the fifth cycle to the last, whatever the number of cycles: what
// the service keeps for the run (its notes, the frames awaited) is bounded.
constexpr std::int64_t kGrowthBoundKib = 4 * 1024;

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

// The weather part of a frame, from the weather symbol on: the same in
// UISS's form and in the one KISS and APRS-IS take, which carry other
// positions before it.
std::string weatherOf(const std::string& frame) {
  const std::size_t symbol = frame.find('_');
  return symbol == std::string::npos ? frame : frame.substr(symbol);
}

// How a log line says a link's result, from the history's words for it.
std::string saidOf(const std::string& column) {
  return column.starts_with("failed: ") ? column.substr(8) : column;
}

struct Soak {
  testing::TempDir dir;
  std::filesystem::path dataDir = dir / "data";
  std::string registry = (dir / "registry.sqlite3").string();
  std::unique_ptr<ChildProcess> standIn;

  void startStandIn() {
    standIn = std::make_unique<ChildProcess>(
        std::vector<std::string>{CIRROLINK_STANDIN, "--call", "LU1ABC-13", "--position", "=3257.00S/06039.00W_",
                                 "--folder", (dir / "uiss").string(), "--log", (dir / "monitor.log").string()},
        std::vector<std::string>{"CIRROLINK_REGISTRY=" + registry});
    standIn->waitForLine(Stream::kErr, "ready", 10s);
  }
  // The frames UISS put on the air, as the stand-in logged them (CR LF).
  std::set<std::string> aired() const {
    std::set<std::string> frames;
    std::ifstream monitor(dir / "monitor.log");
    for (std::string line; std::getline(monitor, line);) {
      if (line.ends_with('\r')) line.pop_back();
      if (const std::size_t colon = line.find(':'); colon != std::string::npos) frames.insert(line.substr(colon + 1));
    }
    return frames;
  }
};

// What was wrong, cycle by cycle; the first few are shown.
struct Findings {
  std::vector<std::string> problems;
  void add(const std::string& problem) { problems.push_back(problem); }
  std::string first() const {
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < 5; ++i) text += (i ? "; " : "") + problems[i];
    return text;
  }
};

// Every row against its one log line, its links' results and its peers.
Findings checkEachCycle(const std::string& log, const HistoryRead& history, const std::string& kissName,
                        const std::set<std::string>& aired, const std::set<std::string>& tnc,
                        const std::set<std::string>& aprsIs) {
  Findings found;
  // A log line by what it says before the links' results.
  std::map<std::string, std::vector<std::string>> lines;
  for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = log.substr(start, end - start);
    if (line.find(" Rosario: ") != std::string::npos) lines[line.substr(0, line.find(" | "))].push_back(line);
  }
  for (const HistoryRow& row : history.rows) {
    const std::string key = isoUtc(row.cycleUtc) + " Rosario: " + (row.frame.empty() ? row.message : row.frame);
    auto& matching = lines[key];
    if (matching.empty()) {
      found.add("no log line for the cycle " + key);
      continue;
    }
    const std::string line = matching.back();
    matching.pop_back();
    if (row.frame.empty()) continue;
    const HistoryLinks& links = row.links;
    if (links.uiss.empty() || links.kiss.empty() || links.aprsIs.empty()) found.add("a link's result missing: " + key);
    const std::string said = key + " | UISS: " + saidOf(links.uiss) + " | " + kissName + ": " + saidOf(links.kiss) +
                             " | APRS-IS: " + saidOf(links.aprsIs);
    if (line != said) found.add("the log says " + line + " where the history says " + said);
    if (links.uiss == "sent" && !aired.contains(row.frame)) found.add("UISS never aired " + row.frame);
    if (links.kiss == "sent" && !tnc.contains(weatherOf(row.frame))) found.add("the TNC never got " + row.frame);
    if (links.aprsIs == "sent" && !aprsIs.contains(weatherOf(row.frame))) found.add("APRS-IS never got " + row.frame);
  }
  for (const auto& [key, left] : lines) {
    for (const std::string& line : left) found.add("a log line without its row: " + line);
  }
  return found;
}

std::set<std::string> weatherOfEach(const std::vector<std::string>& frames) {
  std::set<std::string> parts;
  for (const std::string& frame : frames) parts.insert(weatherOf(frame));
  return parts;
}

void BM_ServiceSoakWithPeersThatFailAndReloads(benchmark::State& state) {
  for (auto _ : state) {
    Soak soak;
    std::filesystem::create_directories(soak.dataDir);
    VaryingSite site;
    writeFileBytes(soak.dataDir / "wx_web.txt", site.catalogue());
    writeFileBytes(soak.dataDir / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=1", "City=Rosario",
                                                         "Country=Argentina", "Enabled= 1", "UPath=WIDE2-2"}));
    DroppingPeer tnc(DroppingPeer::Kind::Kiss, 7);
    DroppingPeer aprsIs(DroppingPeer::Kind::AprsIs, 2);
    const std::string kissServer = "127.0.0.1:" + std::to_string(tnc.port());
    writeFileBytes(soak.dataDir / "Links.ini",
                   joinCrLf({"Cirrolink Links 1.0", "UISS=1", "Call=N0CALL-13", "KISS=1", "KISSServer=" + kissServer,
                             "APRSIS=1", "APRSISServer=127.0.0.1:" + std::to_string(aprsIs.port()),
                             "Position=-32.95,-60.66"}));
    soak.startStandIn();
    // A minute in 600 ms: the hand-over's pause is 12 ms, and UISS has
    // 400 ms to take each frame before the next cycle comes.
    ChildProcess service({CIRROLINK_PROGRAM, "--service", "--data-dir", soak.dataDir.string(), "--timer-scale",
                          "0.01", "--uiss-wait-ms", "400"},
                         {"CIRROLINK_REGISTRY=" + soak.registry, "QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
    const int cycles = soakCycles();
    std::int64_t rssStart = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
      if (!service.waitForLine(Stream::kOut, " Rosario: ", 20s, cycle)) {
        state.SkipWithError(("cycle " + std::to_string(cycle) + " never came").c_str());
        break;
      }
      if (cycle == 5) rssStart = residentKib(service.pid());
      if (cycle % 10 == 0) service.sendSignal(SIGHUP);
      if (cycle == cycles / 4) soak.standIn->kill();
      if (cycle == cycles / 4 + 5) soak.startStandIn();
      if (cycle == cycles / 2) site.setFailing(true);
      if (cycle == cycles / 2 + 5) site.setFailing(false);
    }
    const std::int64_t rssEnd = residentKib(service.pid());
    const auto stopped = service.stop();
    const std::string log = service.output(Stream::kOut);
    const HistoryRead history = readHistoryFile(soak.dataDir / kHistoryFileName, std::nullopt);
    const std::vector<std::string> tncFrames = tnc.received();
    const std::vector<std::string> aprsIsFrames = aprsIs.received();
    const Findings found = checkEachCycle(log, history, "KISS " + kissServer, soak.aired(), weatherOfEach(tncFrames),
                                          weatherOfEach(aprsIsFrames));

    int frames = 0, failed = 0, kissSent = 0, uissSent = 0, aprsIsSent = 0;
    for (const HistoryRow& row : history.rows) {
      if (row.frame.empty()) {
        ++failed;
        continue;
      }
      ++frames;
      kissSent += row.links.kiss == "sent";
      uissSent += row.links.uiss == "sent";
      aprsIsSent += row.links.aprsIs == "sent";
    }
    state.counters["cycles"] = cycles;
    state.counters["rows"] = static_cast<double>(history.rows.size());
    state.counters["frames"] = frames;
    state.counters["failed_cycles"] = failed;
    state.counters["uiss_sent"] = uissSent;
    state.counters["kiss_sent"] = kissSent;
    state.counters["tnc_drops"] = tnc.drops();
    state.counters["aprs_is_sent"] = aprsIsSent;
    state.counters["aprs_is_drops"] = aprsIs.drops();
    state.counters["problems"] = static_cast<double>(found.problems.size());
    state.counters["rss_start_MiB"] = static_cast<double>(rssStart) / 1024;
    state.counters["rss_end_MiB"] = static_cast<double>(rssEnd) / 1024;
    // The run's promises; a broken one fails the benchmark, with what broke.
    if (stopped != 0) state.SkipWithError("the service did not end cleanly");
    else if (history.failure) state.SkipWithError(history.failure->what.c_str());
    else if (static_cast<int>(history.rows.size()) < cycles) state.SkipWithError("fewer rows than cycles");
    else if (!found.problems.empty()) state.SkipWithError(found.first().c_str());
    else if (rssEnd - rssStart > kGrowthBoundKib)
      state.SkipWithError(("the service grew by " + std::to_string(rssEnd - rssStart) + " KiB").c_str());
  }
}
BENCHMARK(BM_ServiceSoakWithPeersThatFailAndReloads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace cirrolink
