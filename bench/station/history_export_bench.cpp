// The history at its largest: 400 days at one cycle a minute, 576,000
// rows. What `cirrolink --history-csv` takes to print them, in time and in
// peak memory (the program run as a script runs it, its output thrown
// away), and the CSV written in the process, to a sink that keeps nothing.
//
// The history file is made once, in the build folder, and kept for later
// runs (it is about 110 MiB); CIRROLINK_HISTORY_ROWS sets another size.

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "history_fixture.h"
#include "station/core/file_parts.h"
#include "station/core/history.h"
#include "station/core/history_csv.h"
#include "station/core/history_store.h"

extern char** environ;

namespace cirrolink {
namespace {

int historyRows() {
  const char* rows = std::getenv("CIRROLINK_HISTORY_ROWS");
  return rows ? std::atoi(rows) : 400 * 24 * 60;
}

// The data folder with the history, written row by row as a station does.
const std::filesystem::path& historyFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path dir =
        std::filesystem::path(CIRROLINK_BINARY_DIR) / ("bench-history-" + std::to_string(historyRows()));
    const std::filesystem::path done = dir / "complete";
    if (std::filesystem::exists(done)) return dir;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    HistoryStore store(dir / kHistoryFileName);
    if (store.open(HistoryStore::Access::Write)) std::abort();
    const auto end = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    const int count = historyRows();
    for (int i = 0; i < count; ++i) {
      if (store.insert(testing::fixtureRow(end, std::chrono::minutes(1), count, i)).failure) std::abort();
    }
    store.close();
    std::FILE* mark = std::fopen(done.c_str(), "w");
    if (mark) std::fclose(mark);
    return dir;
  }();
  return folder;
}

// `cirrolink --history-csv` over the whole history, its standard output
// thrown away; the counters give its peak resident memory and the file's
// size.
void BM_HistoryCsvProgramOver400Days(benchmark::State& state) {
  const std::filesystem::path folder = historyFolder();
  long peakKib = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string program = CIRROLINK_PROGRAM;
    std::string option = "--history-csv", dirOption = "--data-dir", dir = folder.string();
    char* argv[] = {program.data(), option.data(), dirOption.data(), dir.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start cirrolink");
      break;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("--history-csv failed");
    peakKib = std::max(peakKib, usage.ru_maxrss);
  }
  state.counters["rows"] = historyRows();
  state.counters["peak_rss_MiB"] = static_cast<double>(peakKib) / 1024;
  state.counters["file_MiB"] =
      static_cast<double>(std::filesystem::file_size(folder / kHistoryFileName)) / (1024 * 1024);
}
BENCHMARK(BM_HistoryCsvProgramOver400Days)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CSV made in this process, handed to a sink that keeps nothing: what
// reading and formatting cost without the program's start.
void BM_WriteHistoryCsvOver400Days(benchmark::State& state) {
  const std::filesystem::path file = historyFolder() / kHistoryFileName;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    const HistoryCsvWrite written = writeHistoryCsv(directFileParts(), file, std::nullopt, [&](std::string_view piece) {
      bytes += piece.size();
      return true;
    });
    if (written.readError) state.SkipWithError(written.readError->c_str());
  }
  state.counters["csv_MiB"] = static_cast<double>(bytes) / (1024 * 1024);
}
BENCHMARK(BM_WriteHistoryCsvOver400Days)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The damage check the station runs when it first opens the history,
// within its budget: how long it takes over the whole file.
void BM_DamageCheckOver400Days(benchmark::State& state) {
  HistoryStore store(historyFolder() / kHistoryFileName);
  if (store.open(HistoryStore::Access::Read)) {
    state.SkipWithError("cannot open the history");
    return;
  }
  for (auto _ : state) {
    if (const auto failed = store.checkForDamage(kHistoryDamageCheckBudget)) state.SkipWithError(failed->what.c_str());
  }
  state.counters["budget_ms"] = static_cast<double>(kHistoryDamageCheckBudget.count());
}
BENCHMARK(BM_DamageCheckOver400Days)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cirrolink
