// The History window over a station's history: its charts hold the rows'
// values in the window's units with gaps where cycles failed, its table
// follows new cycles newest first, "Export CSV…" writes what
// --history-csv prints; and a history that cannot be kept is a note that
// stops no frame.

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTableWidget>

#include "history_fixture.h"
#include "station/core/history_store.h"
#include "station/core/history.h"
#include "station/core/history_csv.h"
#include "station/core/file_parts.h"
#include "station/window/history_charts.h"
#include "station/window/history_window.h"
#include "station/window/widget_text.h"
#include "support/read_only_folder.h"
#include "tests/station/window/station_fixture.h"
#include "text/line_reader.h"
#include "weather/units.h"

namespace cirrolink::testing {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The helpers below split the work: writeFixture fills the history file on disk, openHistory puts
// the window over it, and points and tableRow flatten what the window shows so that it can be
// compared. Tests that want a filled history write it before they open the form.
class HistoryWindowTest : public StationFixture {
 protected:
  void SetUp() override {
    StationFixture::SetUp();
    // Two places, one for each way a cycle can end here: Rosario yields a frame, Perdido ends in
    // NoInfo. Tests pick the outcome by the name they pass to runCycle.
    writeCatalogue(
        ">Argentina\r\n"
        "Rosario,{site}/api/data/metar?ids=SAAR&format=raw\r\n"
        "Perdido,{site}/tiempo/atlantida.html\r\n"
        "*\r\n**\r\n");
    installUiss("LU1ABC", "1.5.3", "[APRS]\r\n 3257.00S 06039.00W\r\n");
    writeSettings("City=Rosario\r\nCountry=Argentina\r\n");
  }

  // Two days and a bit of cycles ten minutes apart, the newest five
  // minutes ago, so that none lies near the window's 48-hour edge.
  std::vector<HistoryRow> writeFixture() {
    // Taken at 12:07:42, this gives 12:02, so rows are 5, 15, 25… minutes older than 12:07. The
    // 48-hour edge, 2880 minutes, falls midway between the rows aged 2875 and 2885, and a test
    // that runs for a minute or two still sees the same rows.
    const auto end = floor<minutes>(system_clock::now()) - 5min;
    std::vector<HistoryRow> rows = fixtureHistory(end, 10min, 300);
    HistoryStore store(dataDir / kHistoryFileName);
    EXPECT_EQ(store.open(HistoryStore::Access::Write), std::nullopt);
    for (const HistoryRow& row : rows) EXPECT_EQ(store.insert(row).failure, std::nullopt);
    // The file keeps all 300 rows; the returned copy loses those too old for the window to show.
    // Callers can therefore compare its size with the window's rows: 300 written, 288 returned.
    std::erase_if(rows, [&](const HistoryRow& r) { return r.cycleUtc < end + 5min - kHistoryShown; });
    return rows;
  }

  // The returned pointer is borrowed: the window is found among the form's children, so it must
  // not be deleted here or used once the form is gone.
  HistoryWindow* openHistory(Form1& form) {
    HistoryWindow* window =
        showHistoryWindow(form.station(), form.config().chooseSaveFile, form.config().makeHistoryPlot, &form);
    // Loading finishes some time after the window is shown. Without this wait a test could read
    // rows or charts that are still empty.
    EXPECT_TRUE(waitFor([&] { return window->isLoaded(); }));
    return window;
  }

  // The fixture's window makes its charts directly, not from the module.
  static HistoryCharts& charts(HistoryWindow& window) { return static_cast<HistoryCharts&>(window.plot()); }

  // One line is drawn as several series, broken at the gaps. Joining them in order gives a single
  // list that can be matched index by index with the rows, but it hides where the breaks are.
  static QList<QPointF> points(HistoryWindow& window, const char* line) {
    QList<QPointF> all;
    for (QXYSeries* series : charts(window).lineSeries(QString::fromLatin1(line))) all += series->points();
    return all;
  }

  // A cell without an item reads as an empty string, so a missing item and an empty text look the
  // same to the caller.
  static QStringList tableRow(HistoryWindow& window, int row) {
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("historyTable"));
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    }
    return cells;
  }
};

// 20 °C gives 20 * 9 / 5 + 32 = 68 °F. The multiplication comes first and is done in double, so
// nothing is cut off.
double celsiusToFahrenheit(double c) { return c * 9 / 5 + 32; }
double kmhToMph(double kmh) { return kmh / 1.609344; }

TEST_F(HistoryWindowTest, TheChartsHoldTheRowsValuesInTheWindowsUnitsWithGapsWhereCyclesFailed) {
  const std::vector<HistoryRow> rows = writeFixture();
  auto form = openQuietWindow();
  // The unit buttons switch only once a cycle has shown its readings.
  ASSERT_EQ(runCycle(*form, "Argentina", "Rosario").outcome, CycleResult::Outcome::Frame);
  HistoryWindow* window = openHistory(*form);
  // One more than the fixture's rows, because the Rosario cycle run above has added its own.
  ASSERT_TRUE(waitFor([&] { return window->rows().size() == rows.size() + 1; }));

  struct Line {
    const char* name;
    // A pointer to member lets one loop read a different reading from the same row; the optional
    // is empty where the cycle had no such reading.
    std::optional<double> HistoryRow::*field;
    // A null function means the value is drawn as stored. Pressure has null for both units, so it
    // must stay the same when the buttons switch the others.
    double (*inFirstUnit)(double);
    double (*inSecondUnit)(double);
  };
  const Line lines[] = {
      {"Temperature", &HistoryRow::temperatureC, nullptr, celsiusToFahrenheit},
      {"Dew point", &HistoryRow::dewPointC, nullptr, celsiusToFahrenheit},
      {"Wind", &HistoryRow::windSpeedKmh, nullptr, kmhToMph},
      {"Gust", &HistoryRow::windGustKmh, nullptr, kmhToMph},
      {"Pressure", &HistoryRow::pressureHpa, nullptr, nullptr},
  };
  const std::vector<HistoryRow>& shown = window->rows();
  // The order matters: the buttons are clicked on the second pass and not switched back, so the
  // first units have to be checked first.
  for (const bool secondUnits : {false, true}) {
    if (secondUnits) {
      form->Command8_Click();  // °F
      form->Command9_Click();  // mi/h
    }
    for (const Line& line : lines) {
      SCOPED_TRACE(std::string(line.name) + (secondUnits ? " in °F and mi/h" : " in °C and km/h"));
      const auto convert = secondUnits ? line.inSecondUnit : line.inFirstUnit;
      QList<QPointF> expected;
      for (const HistoryRow& row : shown) {
        // A message marks a failed cycle. Such a row gives no point, nor does a good row that
        // lacks this one reading.
        if (!row.message.empty() || !(row.*line.field)) continue;
        const double value = *(row.*line.field);
        expected.append({static_cast<double>(duration_cast<milliseconds>(row.cycleUtc.time_since_epoch()).count()),
                         convert ? convert(value) : value});
      }
      const QList<QPointF> drawn = points(*window, line.name);
      // Stops the test on a mismatch, since the loop below indexes both lists by the same number.
      ASSERT_EQ(drawn.size(), expected.size());
      for (qsizetype i = 0; i < drawn.size(); ++i) {
        // Times are whole milliseconds, which a double holds exactly, so they are compared for
        // equality; the values have gone through a unit conversion and get a tolerance.
        EXPECT_EQ(drawn[i].x(), expected[i].x()) << i;
        EXPECT_NEAR(drawn[i].y(), expected[i].y(), 1e-9) << i;
      }
      // No line runs across a failed cycle.
      for (const HistoryRow& row : shown) {
        if (row.message.empty()) continue;
        const double failedAt = static_cast<double>(duration_cast<milliseconds>(row.cycleUtc.time_since_epoch()).count());
        for (QXYSeries* series : charts(*window).lineSeries(QString::fromLatin1(line.name))) {
          // With points at 10:00 and 10:10, a failure at 10:20 and a point at 10:30, a single
          // series would span 10:00 to 10:30 and fail here; two series, split at the failure,
          // pass. first() and last() need a series with at least one point.
          EXPECT_FALSE(series->points().first().x() < failedAt && failedAt < series->points().last().x());
        }
      }
    }
  }
}

TEST_F(HistoryWindowTest, TheValueUnderTheMouseIsShownWithItsTimeAndUnit) {
  writeFixture();
  auto form = openQuietWindow();
  HistoryWindow* window = openHistory(*form);
  QXYSeries* series = charts(*window).lineSeries(QStringLiteral("Pressure")).front();
  const QPointF point = series->points().at(1);
  // The mouse is put a second and 0.3 hPa off the point. Over a point at 1013.2 the text must
  // still say 1013.2, not the 1013.5 under the mouse.
  charts(*window).hover(series, point + QPointF(1000, 0.3));
  // This conversion gives local time, so the hover text is expected in the machine's zone although
  // the rows hold UTC.
  const QString time = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x())).toString("HH:mm");
  EXPECT_TRUE(charts(*window).hoverText().contains(time)) << charts(*window).hoverText().toStdString();
  EXPECT_TRUE(charts(*window).hoverText().contains(QStringLiteral("Pressure: %1 hPa").arg(point.y(), 0, 'f', 1)))
      << charts(*window).hoverText().toStdString();
}

TEST_F(HistoryWindowTest, TheTableFollowsNewCyclesNewestFirstWithEachLinksResult) {
  StationConfig c = config();
  c.uissWaitMs = 200;  // nobody plays UISS here: the hand-over gives up soon
  auto form = openQuietWindow(c);
  HistoryWindow* window = openHistory(*form);
  EXPECT_TRUE(window->rows().empty());

  const CycleResult sent = runCycle(*form, "Argentina", "Rosario");
  ASSERT_EQ(sent.outcome, CycleResult::Outcome::Frame);
  // The row comes when the cycle ends; the UISS column when UISS has answered.
  ASSERT_TRUE(waitFor([&] { return window->rows().size() == 1 && !window->rows()[0].links.uiss.empty(); }));
  const CycleResult failed = runCycle(*form, "Argentina", "Perdido");
  ASSERT_EQ(failed.outcome, CycleResult::Outcome::NoInfo);
  ASSERT_TRUE(waitFor([&] { return window->rows().size() == 2; }));

  const QStringList newest = tableRow(*window, 0);
  // Column 0 is left out of the comparison. A failed cycle fills the place and the last column,
  // where the shown text and the reason are joined, and leaves the four between them empty.
  EXPECT_EQ(newest.mid(1), (QStringList{"Perdido", "", "", "", "", toWidgetText(failed.shown + " (" + failed.reason + ")")}));
  // The new cycle's readings went on the charts as it came.
  const QList<QPointF> temperature = points(*window, "Temperature");
  // Two cycles but one point: the failed one adds none. rows() runs oldest first, the reverse of
  // the table, so the good cycle is rows()[0] here and row 1 in the table.
  ASSERT_EQ(temperature.size(), 1);
  EXPECT_EQ(temperature[0].y(), window->rows()[0].temperatureC);
  const QStringList first = tableRow(*window, 1);
  EXPECT_EQ(first[1], "Rosario");
  EXPECT_EQ(first[2], toWidgetText(sent.frame));
  EXPECT_TRUE(first[3].startsWith("failed: ")) << first[3].toStdString();
  EXPECT_EQ(first.mid(4), (QStringList{"off", "off", ""}));
}

// Run at the screen's own scale and again at 1.5 (see CMakeLists.txt).
TEST_F(HistoryWindowTest, TheTablesColumnsFitOrScrollIntoSight) {
  std::vector<HistoryRow> rows = writeFixture();
  // A cycle whose message is longer than any screen is wide.
  HistoryRow failed = rows.back();
  // A minute after the newest fixture row, and still in the past, so this long message lands in
  // the table's row 0, the one measured below.
  failed.cycleUtc += 1min;
  failed.message = "There isn't info for Rosario! (" + std::string(400, 'x') + ")";
  {
    // The block ends this store's life before the form opens the same file.
    HistoryStore store(dataDir / kHistoryFileName);
    ASSERT_EQ(store.open(HistoryStore::Access::Write), std::nullopt);
    ASSERT_EQ(store.insert(failed).failure, std::nullopt);
  }
  auto form = openQuietWindow();
  form->show();
  HistoryWindow* window = openHistory(*form);
  QApplication::processEvents();
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("historyTable"));
  ASSERT_GT(table->rowCount(), 0);
  // Every column fits, or the scroll bar brings it whole into sight.
  EXPECT_NE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  for (int column = 0; column < table->columnCount(); ++column) {
    const QModelIndex cell = table->model()->index(0, column);
    table->scrollTo(cell);
    QApplication::processEvents();
    const QRect at = table->visualRect(cell);
    // The whole cell must lie inside the viewport, so a message column stretched to its 400
    // letters would fail even when scrolled to.
    EXPECT_TRUE(table->viewport()->rect().contains(at))
        << "column " << column << " at " << at.x() << "+" << at.width() << " in " << table->viewport()->width();
  }
  for (int column = 0; column < table->columnCount(); ++column) {
    const QString title = table->horizontalHeaderItem(column)->text();
    EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(title)) << title.toStdString();
  }
}

TEST_F(HistoryWindowTest, ExportCsvWritesWhatTheCommandLinePrints) {
  writeFixture();
  const TempDir elsewhere;
  std::optional<QString> chosen;
  StationConfig c = config();
  QString preset;
  // Captures by reference: the empty choice stands for a cancelled dialog, and setting chosen
  // later changes what the second click gets. Both variables are declared before the form, so they
  // outlive it.
  c.chooseSaveFile = [&](const QString& offered) {
    preset = offered;
    return chosen;
  };
  auto form = openQuietWindow(c);
  HistoryWindow* window = openHistory(*form);
  auto* exportButton = window->findChild<QPushButton*>(QStringLiteral("exportCsv"));
  exportButton->click();  // cancelled
  EXPECT_TRUE(preset.endsWith("cirrolink-history.csv")) << preset.toStdString();
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));

  chosen = QString::fromStdString((elsewhere / "week.csv").string());
  exportButton->click();
  // Compared byte for byte, so line ends count too; the expected text is made afresh from the
  // history file, not from the window.
  EXPECT_EQ(readFileBytes(elsewhere / "week.csv"),
            historyCsvOfFile(directFileParts(), dataDir / kHistoryFileName, std::nullopt).text);
}

TEST_F(HistoryWindowTest, TheTrayMenusEntryOpensOneHistoryWindow) {
  auto form = openQuietWindow();
  form->Command1_Click();
  auto* tray = form->findChild<QSystemTrayIcon*>(QStringLiteral("trayIcon"));
  ASSERT_NE(tray, nullptr);
  auto* entry = tray->contextMenu()->findChild<QAction*>(QStringLiteral("historyMenuEntry"));
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  entry->trigger();  // brings the open one forward
  EXPECT_EQ(form->findChildren<HistoryWindow*>().size(), 1);
}

TEST_F(HistoryWindowTest, AHistoryThatCannotBeKeptIsANoteAndTheFrameGoesAllTheSame) {
  struct Case {
    const char* what;
    // Spoils the folder and returns what keeps it spoiled, or null when there is nothing to undo.
    std::function<std::unique_ptr<ReadOnlyFolder>(const std::filesystem::path& dataDir)> spoil;
    const char* note;
  };
  const Case cases[] = {
      {"a read-only data folder",
       [](const std::filesystem::path& d) { return std::make_unique<ReadOnlyFolder>(d); },
       "History not kept: unable to open database file"},
      {"a damaged history file",
       [](const std::filesystem::path& d) {
         // These bytes lack the header a SQLite file starts with, so the file cannot be opened as
         // a database.
         EXPECT_TRUE(writeFileBytes(d / kHistoryFileName, std::string(4096, '\x7f')));
         return nullptr;
       },
       "Damaged history kept as history.sqlite.corrupt-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Held for the whole pass and declared before the form, so the folder stays read-only until
    // the form has closed.
    const auto readOnly = c.spoil(dataDir);
    if (readOnly && !readOnly->made()) {
      std::cerr << "skipped: the folder cannot be made read-only here\n";
      continue;
    }
    auto form = openQuietWindow();
    const CycleResult outcome = runCycle(*form, "Argentina", "Rosario");
    ASSERT_EQ(outcome.outcome, CycleResult::Outcome::Frame) << outcome.reason;
    // A partial match, because the damaged file's new name goes on after the part given in the
    // case.
    EXPECT_TRUE(waitFor([&] { return form->statusNote().contains(QString::fromLatin1(c.note)); }))
        << form->statusNote().toStdString();
    ASSERT_TRUE(form->links().lastOutcome());
    EXPECT_EQ(form->links().lastOutcome()->frame, outcome.frame);
  }
  // The damaged file's history starts again with the cycle that found it.
  EXPECT_EQ(readHistoryFile(dataDir / kHistoryFileName, std::nullopt).rows.size(), 1u);
}

}  // namespace
}  // namespace cirrolink::testing
