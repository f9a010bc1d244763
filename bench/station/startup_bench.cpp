// Start-up: the station program from its start to its first painted window
// (offscreen), beside two bare Qt windows of its size (the plainest one a
// newcomer would write, and one with as many controls of each kind as the
// station's), run in turn in one benchmark. Reports the times, the peak
// memories and the station's ratios to each; the median over the
// repetitions is the figure to read.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

struct StartupRun {
  double shownSeconds = 0;  // from the start until "shown" was printed
  double peakMiB = 0;       // the program's peak resident memory
};

// Runs argv with QT_QPA_PLATFORM=offscreen and no display, until it ends.
std::optional<StartupRun> runToFirstPaint(const std::vector<std::string>& argv,
                                          const std::vector<std::string>& extraEnv) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDERR_FILENO);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const std::string& entry : extraEnv) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  std::string printed;
  std::optional<double> shown;
  char buffer[256];
  pollfd wait{out[0], POLLIN, 0};
  while (poll(&wait, 1, 20000) > 0) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    printed.append(buffer, static_cast<size_t>(n));
    if (!shown && printed.find("shown\n") != std::string::npos) {
      shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !shown) return std::nullopt;
  return StartupRun{*shown, usage.ru_maxrss / 1024.0};
}

void BM_StartupBesideBareWindow(benchmark::State& state) {
  // A data folder as an operator has it: the catalogue and settings that
  // beacon for a bundled city; a registry file of its own.
  cirrolink::testing::TempDir folder;
  std::filesystem::copy_file(std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "wx_web.txt",
                             folder / "wx_web.txt");
  {
    std::ofstream ini(folder / "Cirro.ini", std::ios::binary);
    for (const char* line : {"Cirrolink Station 1.0", "", "Path=", "Every=10", "City=Rosario",
                             "Country=Argentina", "Enabled= 1", "UPath=WIDE2-1"}) {
      ini << line << "\r\n";
    }
  }
  // CIRROLINK_STARTUP_PROGRAM names another build of the station to
  // measure, an older one for a before-and-after.
  const char* other = std::getenv("CIRROLINK_STARTUP_PROGRAM");
  const std::vector<std::string> station = {other ? other : CIRROLINK_BINARY_DIR "/cirrolink", "--exit-when-shown",
                                            "--data-dir", folder.path().string()};
  const std::vector<std::string> bare = {CIRROLINK_BARE_WINDOW};
  const std::vector<std::string> rich = {CIRROLINK_BARE_WINDOW, "--rich"};
  const std::vector<std::string> env = {"CIRROLINK_REGISTRY=" + (folder / "registry.sqlite3").string()};
  // Once each beforehand: the files in the page cache, the registry created.
  if (!runToFirstPaint(station, env) || !runToFirstPaint(bare, {}) || !runToFirstPaint(rich, {})) {
    state.SkipWithError("a program did not show its window");
    return;
  }

  StartupRun stationTotal, bareTotal, richTotal;
  const auto add = [](StartupRun& total, const StartupRun& run) {
    total.shownSeconds += run.shownSeconds;
    total.peakMiB += run.peakMiB;
  };
  for (auto _ : state) {
    const auto b = runToFirstPaint(bare, {});
    const auto s = runToFirstPaint(station, env);
    const auto r = runToFirstPaint(rich, {});
    if (!b || !s || !r) {
      state.SkipWithError("a program did not show its window");
      return;
    }
    state.SetIterationTime(s->shownSeconds);
    add(stationTotal, *s);
    add(bareTotal, *b);
    add(richTotal, *r);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["station_ms"] = stationTotal.shownSeconds / n * 1000;
  state.counters["bare_ms"] = bareTotal.shownSeconds / n * 1000;
  state.counters["rich_ms"] = richTotal.shownSeconds / n * 1000;
  state.counters["time_ratio"] = stationTotal.shownSeconds / bareTotal.shownSeconds;
  state.counters["rich_time_ratio"] = stationTotal.shownSeconds / richTotal.shownSeconds;
  state.counters["station_MiB"] = stationTotal.peakMiB / n;
  state.counters["bare_MiB"] = bareTotal.peakMiB / n;
  state.counters["memory_ratio"] = stationTotal.peakMiB / bareTotal.peakMiB;
  state.counters["rich_memory_ratio"] = stationTotal.peakMiB / richTotal.peakMiB;
}
BENCHMARK(BM_StartupBesideBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

}  // namespace
