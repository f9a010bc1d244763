// The station left running: the window, beaconing on its own minute timer
// (scaled so that a minute passes in a moment), fetches from the local
// weather site and hands each frame to the UISS stand-in, both run as
// programs of their own. Reports what a long run costs: resident memory
// growth per cycle, open files at the start and the end, and frames the
// station handed over that the stand-in never sent.
//
// CIRROLINK_SOAK_CYCLES sets the number of cycles (default 200),
// CIRROLINK_SOAK_TIMER_SCALE the timers' scale (default 0.002).

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "station/core/file_parts.h"
#include "station/core/online_parts.h"
#include "station/window/form1.h"
#include "support/c_number.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

// A minute of the station's timers lasts 120 ms: the two-second pause of
// the hand-over becomes 4 ms, and the stand-in (which looks every 50 ms)
// still has two looks at each frame before the next cycle.
constexpr double kDefaultTimerScale = 0.002;

std::int64_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

std::int64_t openFiles() {
  std::int64_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

std::int64_t linesIn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::int64_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

// A program of ours, started with its output going to files in the folder.
std::unique_ptr<QProcess> startProgram(const QString& program, const QStringList& arguments,
                                       const std::filesystem::path& folder, const QString& name) {
  auto process = std::make_unique<QProcess>();
  process->setStandardOutputFile(QString::fromStdString((folder / (name.toStdString() + ".out")).string()));
  process->setStandardErrorFile(QString::fromStdString((folder / (name.toStdString() + ".err")).string()));
  process->start(program, arguments);
  process->waitForStarted(10000);
  return process;
}

// Waits until the file holds a line matching the pattern; the match.
std::string waitForLine(const std::filesystem::path& file, const std::regex& pattern) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    std::ifstream in(file, std::ios::binary);
    std::smatch found;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, found, pattern)) return found.str();
    }
    ::usleep(20000);
  }
  return {};
}

void BM_StationSoak(benchmark::State& state) {
  ensureQApplication();
  const char* wanted = std::getenv("CIRROLINK_SOAK_CYCLES");
  const std::int64_t cycles = wanted ? std::max(10LL, std::atoll(wanted)) : 200;
  const std::int64_t warmUp = std::max<std::int64_t>(5, cycles / 20);

  const testing::TempDir scratch;
  const std::filesystem::path folder = scratch.path();
  const std::string registry = (folder / "registry.sqlite3").string();
  ::setenv("CIRROLINK_REGISTRY", registry.c_str(), 1);
  const std::filesystem::path monitorLog = folder / "monitor.log";

  auto site = startProgram(QStringLiteral(CIRROLINK_WXSITE), {"--port", "0"}, folder, "wxsite");
  const std::string base = waitForLine(folder / "wxsite.out", std::regex("http://127\\.0\\.0\\.1:[0-9]+"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CIRROLINK_REGISTRY", QString::fromStdString(registry));
  auto standIn = std::make_unique<QProcess>();
  standIn->setProcessEnvironment(environment);
  standIn->setStandardOutputFile(QProcess::nullDevice());
  standIn->setStandardErrorFile(QString::fromStdString((folder / "uiss.err").string()));
  standIn->start(QStringLiteral(CIRROLINK_STANDIN),
                 {"--call", "N0CALL", "--position", "3257.00S/06039.00W_", "--folder",
                  QString::fromStdString((folder / "uiss").string()), "--log",
                  QString::fromStdString(monitorLog.string())});
  if (base.empty() || waitForLine(folder / "uiss.err", std::regex("ready")).empty()) {
    state.SkipWithError("the local site or the UISS stand-in did not start");
    return;
  }

  writeFileBytes(folder / "wx_web.txt", ">Argentina\r\nRosario," + base + "/tiempo/rosario.html\r\n*\r\n**\r\n");
  writeFileBytes(folder / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=1", "City=Rosario",
                                                 "Country=Argentina", "Enabled= 1", "UPath=WIDE2-2"}));
  StationConfig config;
  config.dataDir = folder;
  config.siteBase = base;
  config.iconServer = std::string(kIconImageServer);
  const char* scale = std::getenv("CIRROLINK_SOAK_TIMER_SCALE");
  config.timerScale =
      std::clamp(testing::readCNumber(scale ? scale : "").value_or(kDefaultTimerScale), 0.0005, 1.0);
  config.requestTimeoutMs = 5000;
  config.trayAvailable = false;
  config.quit = [] {};
  config.online = &directOnlineParts();
  config.files = &directFileParts();

  std::int64_t ended = 0, frames = 0, handedOver = 0;
  std::int64_t memoryAtWarmUp = 0, filesAtWarmUp = 0, logAtWarmUp = 0, handedAtWarmUp = 0;
  double seconds = 0;
  for (auto _ : state) {
    auto form = std::make_unique<Form1>(config);
    QEventLoop loop;
    QObject::connect(form.get(), &Form1::cycleEnded, [&](const CycleResult& result) {
      ++ended;
      if (result.outcome == CycleResult::Outcome::Frame) ++frames;
    });
    // A frame is handed over once it is in UISS's slot, taken or not yet.
    QObject::connect(&form->station(), &Station::frameDone, [&](const FrameOutcome& outcome) {
      const auto& uiss = outcome.links.front().result;
      if (outcome.links.empty() || !(uiss->sent || uiss->unconfirmed)) return;
      ++handedOver;
      if (handedOver == warmUp) {
        // The stand-in needs a moment for the last frame before counting.
        QTimer::singleShot(100, [&] {
          memoryAtWarmUp = residentBytes();
          filesAtWarmUp = openFiles();
          logAtWarmUp = linesIn(monitorLog);
          handedAtWarmUp = handedOver;
        });
      }
      if (handedOver == cycles) loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    form->Form_Load();
    form->show();
    loop.exec();
    seconds = clock.elapsed() / 1000.0;
    form.reset();
    // The stand-in's last look.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  const std::int64_t memoryAtEnd = residentBytes();
  const std::int64_t filesAtEnd = openFiles();
  const std::int64_t sent = linesIn(monitorLog);
  const double counted = static_cast<double>(handedOver - handedAtWarmUp);
  state.counters["cycles"] = static_cast<double>(ended);
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["handed_over"] = static_cast<double>(handedOver);
  state.counters["frames_lost"] = static_cast<double>(handedOver - sent);
  state.counters["rss_growth_per_cycle_B"] = counted > 0 ? (memoryAtEnd - memoryAtWarmUp) / counted : 0;
  state.counters["rss_end_MB"] = memoryAtEnd / 1048576.0;
  state.counters["open_files_warm"] = static_cast<double>(filesAtWarmUp);
  state.counters["open_files_end"] = static_cast<double>(filesAtEnd);
  state.counters["log_lines_warm"] = static_cast<double>(logAtWarmUp);
  state.counters["timer_scale"] = config.timerScale;
  state.counters["cycles_per_s"] = seconds > 0 ? ended / seconds : 0;

  standIn->terminate();
  standIn->waitForFinished(5000);
  site->terminate();
  site->waitForFinished(5000);
}
BENCHMARK(BM_StationSoak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace cirrolink
