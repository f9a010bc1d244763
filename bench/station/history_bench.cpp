// What the history costs the station. A row per cycle: what the window's
// thread spends handing it over, what the writer spends on it in WAL
// mode, and the whole way from hand-over to "written". And the History
// window's charts of 48 hours at one cycle a minute (2,880 cycles) drawn,
// and what one more cycle costs them.

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "history_fixture.h"
#include "station/core/history_store.h"
#include "station/core/history.h"
#include "station/window/history_charts.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

const std::vector<HistoryRow>& twoDays() {
  static const std::vector<HistoryRow> rows =
      testing::fixtureHistory(floor<minutes>(system_clock::now()), minutes(1), 2880);
  return rows;
}

// The window's side of a row: record() returns once the row is queued.
void BM_RecordRowOnTheWindowsThread(benchmark::State& state) {
  ensureQApplication();
  testing::TempDir dir;
  History history(std::make_unique<HistoryStore>(dir / "history.sqlite"));
  std::size_t i = 0;
  for (auto _ : state) history.record(twoDays()[i++ % twoDays().size()], std::nullopt);
}
// Bounded, so that the writer catches up before the next benchmark.
BENCHMARK(BM_RecordRowOnTheWindowsThread)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The writer's side: one row, one transaction, in WAL mode.
void BM_WriteRowInWal(benchmark::State& state) {
  testing::TempDir dir;
  HistoryStore store(dir / "history.sqlite");
  if (store.open(HistoryStore::Access::Write)) state.SkipWithError("cannot open the history");
  std::size_t i = 0;
  for (auto _ : state) {
    if (store.insert(twoDays()[i++ % twoDays().size()]).failure) state.SkipWithError("row not written");
  }
}
BENCHMARK(BM_WriteRowInWal)->Unit(benchmark::kMicrosecond);

// From the hand-over to the row's "written" signal on the window's thread.
void BM_RowRecordedUntilWritten(benchmark::State& state) {
  ensureQApplication();
  testing::TempDir dir;
  History history(std::make_unique<HistoryStore>(dir / "history.sqlite"));
  std::size_t written = 0;
  QObject::connect(&history, &History::rowWritten, [&] { ++written; });
  std::size_t i = 0;
  for (auto _ : state) {
    history.record(twoDays()[i++ % twoDays().size()], std::nullopt);
    while (written < i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}
BENCHMARK(BM_RowRecordedUntilWritten)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The History window's charts at its size, with the two days drawn, and a
// picture to paint them on.
struct ShownCharts {
  ShownCharts() {
    charts.resize(940, 560);
    charts.show();
    draw();
  }
  void draw() { charts.draw(twoDays(), to - hours(48), to, DisplayUnits{}); }
  void paint() { charts.render(&picture); }

  // The application object comes before the first widget.
  [[maybe_unused]] const bool applicationMade = (ensureQApplication(), true);
  HistoryCharts charts;
  QPixmap picture{940, 560};
  sys_seconds to = twoDays().back().cycleUtc;
};

// The History window's three charts: 2,880 cycles put in the series and
// painted at the window's size.
void BM_DrawChartsOf48HoursAtOneCycleAMinute(benchmark::State& state) {
  ShownCharts shown;
  for (auto _ : state) {
    shown.draw();
    shown.paint();
  }
}
BENCHMARK(BM_DrawChartsOf48HoursAtOneCycleAMinute)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a new cycle costs the open History window: one more point on each
// line, the span moved on a minute, and the charts painted again.
void BM_AppendOneCycleToThe48HourCharts(benchmark::State& state) {
  ShownCharts shown;
  HistoryRow next = twoDays()[twoDays().size() - 2];
  for (auto _ : state) {
    next.cycleUtc += minutes(1);
    shown.charts.append(next, next.cycleUtc - hours(48), next.cycleUtc);
    shown.paint();
  }
}
BENCHMARK(BM_AppendOneCycleToThe48HourCharts)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cirrolink
