// `cirrolink --history-csv` as a script runs it after the station's own
// runs: every cycle a row, oldest first, in UTF-8; and the History
// window's picture for the README.

#include <gtest/gtest.h>

#include "programs.h"
#include "support/c_number.h"
#include "support/csv_records.h"
#include "text/line_reader.h"

namespace cirrolink::testing {
namespace {

// Eighteen columns, compared as exact text with the first line of the output; the tests also look
// up fields by these names, so renaming or reordering a column here changes what scripts are
// promised.
constexpr std::string_view kHeader =
    "cycle_utc,city,country,source,observed_utc,temperature_c,dew_point_c,humidity_pct,pressure_hpa,"
    "wind_dir_deg,wind_speed_kmh,wind_gust_kmh,rain_mm_h,frame,uiss,kiss,aprs_is,message";

class HistoryCsvRun : public StationPrograms {
 protected:
  ProgramRun historyCsv(std::vector<std::string> extraArgs = {}) {
    std::vector<std::string> argv = {CIRROLINK_PROGRAM, "--history-csv", "--data-dir", dataDir.string()};
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    // The platform and both display variables are passed empty, so the export has to manage with
    // no display to connect to.
    return runToEnd(std::move(argv), {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
  }

  // The CSV's records as a spreadsheet reads them.
  static std::vector<std::vector<std::string>> records(const std::string& csv) {
    // Empty output is let through because a refused --since prints nothing, and its caller then
    // expects zero records.
    EXPECT_TRUE(csv.empty() || csv.ends_with("\r\n")) << "every line ends with CR LF";
    const auto read = readCsvRecords(csv);
    EXPECT_TRUE(read) << "no well-formed CSV: " << csv;
    // ASSERT cannot be used in a function that returns a value, so bad CSV is reported by EXPECT
    // and gives an empty list, on which the caller's row count fails as well.
    return read.value_or(CsvRecords{});
  }
};

TEST_F(HistoryCsvRun, ThreeCyclesWithOnceAreThreeRowsAndTheFailedOneHasNoFrame) {
  startSite();
  // The settings hold Windows-1252, where ó is the single byte F3; the CSV must give the same name
  // in UTF-8, as the two bytes C3 B3.
  writeSettings("C\xF3rdoba", "Argentina", 0, "WIDE2-2");
  const ProgramRun first = runOnce();
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  writeSettings("Atl\xE1ntida", "Argentina", 0, "WIDE2-2");
  const ProgramRun failed = runOnce();
  ASSERT_EQ(failed.exitStatus, 1) << failed.err;
  // Beaconing on, UISS left out, and a KISS TNC that is not there.
  writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  const ProgramRun sent =
      runOnce({"--no-uiss", "--call", "N0CALL-13", "--kiss", "127.0.0.1:" + std::to_string(freeLoopbackPort())});
  // The run fails because no one listens on the KISS port, yet its weather was fetched and its
  // frame built, so the row differs from that of the failed cycle before it.
  ASSERT_EQ(sent.exitStatus, 1) << sent.err;

  const ProgramRun csv = historyCsv();
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  const auto rows = records(csv.out);
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")), kHeader);
  for (const auto& row : rows) ASSERT_EQ(row.size(), 18u) << csv.out;
  // Finds a column by its place in the header row. The name must be one of the header's: an
  // unknown one would give index 18, one past the end of a row.
  const auto field = [&](std::size_t row, std::string_view column) {
    const auto& header = rows[0];
    return rows[row][std::find(header.begin(), header.end(), column) - header.begin()];
  };
  // Equal stamps are allowed, as two quick runs may share one.
  EXPECT_LE(field(1, "cycle_utc"), field(2, "cycle_utc"));
  EXPECT_LE(field(2, "cycle_utc"), field(3, "cycle_utc"));

  EXPECT_EQ(field(1, "city"), "C\xC3\xB3rdoba");
  EXPECT_EQ(field(1, "source"), "page");
  // The search starts one character before the closing newline, so it stops at the newline that
  // ends the line before; what follows is the last printed line with its own newline, hence the
  // one added to the field.
  EXPECT_EQ(field(1, "frame") + "\n", first.out.substr(first.out.rfind('\n', first.out.size() - 2) + 1));
  EXPECT_NE(field(1, "temperature_c"), "");
  // Figures carry a point whatever the locale the test runs under.
  for (const char* figure : {"temperature_c", "humidity_pct", "pressure_hpa", "wind_speed_kmh"}) {
    EXPECT_TRUE(testing::readCNumber(field(1, figure))) << figure << ": " << field(1, figure);
  }
  EXPECT_NE(field(1, "pressure_hpa").find('.'), std::string::npos) << "the page gives 1012,0 hPa";
  EXPECT_EQ(field(1, "uiss") + field(1, "kiss") + field(1, "aprs_is"), "offoffoff");  // beaconing off

  EXPECT_EQ(field(2, "city"), "Atl\xC3\xA1ntida");
  // A cycle without a report never got as far as the links, so their columns are empty here, not
  // "off" as in the first row.
  for (const char* empty : {"frame", "temperature_c", "uiss", "kiss", "aprs_is"}) {
    EXPECT_EQ(field(2, empty), "") << empty;
  }
  // The failed cycle says why, as the window and --once did.
  EXPECT_TRUE(field(2, "message").starts_with("There isn't info for Atl\xC3\xA1ntida!")) << field(2, "message");
  // The third cycle's message is empty too: a link's failure is told in that link's own column.
  EXPECT_EQ(field(1, "message") + field(3, "message"), "");

  EXPECT_EQ(field(3, "city"), "Rosario");
  EXPECT_NE(field(3, "frame"), "");
  EXPECT_EQ(field(3, "uiss"), "off");
  EXPECT_TRUE(field(3, "kiss").starts_with("failed: ")) << field(3, "kiss");
  EXPECT_EQ(field(3, "aprs_is"), "off");
}

TEST_F(HistoryCsvRun, SinceKeepsLaterCyclesAndABadOneIsRefused) {
  // No history yet: the header alone, and no file made by reading.
  const ProgramRun none = historyCsv();
  EXPECT_EQ(none.exitStatus, 0) << none.err;
  EXPECT_EQ(none.out, std::string(kHeader) + "\r\n");
  EXPECT_FALSE(std::filesystem::exists(dataDir / "history.sqlite"));

  startSite();
  writeSettings("Rosario", "Argentina", 0, "");
  ASSERT_EQ(runOnce().exitStatus, 0);
  struct Case {
    const char* since;
    int exitStatus;
    // The header counts as a line: 2 is the header and the one cycle, 1 the header alone, 0 a
    // refused run.
    std::size_t lines;  // on standard output
  };
  // The last two have the right form but name no real time: February has no 30th, and the hours
  // end at 23.
  const Case cases[] = {
      {"2000-01-01T00:00", 0, 2},
      {"2999-12-31T23:59", 0, 1},
      {"yesterday", 2, 0},
      {"2026-02-30T12:00", 2, 0},
      {"2026-12-17T24:00", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    const ProgramRun run = historyCsv({"--since", c.since});
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    EXPECT_EQ(records(run.out).size(), c.lines) << run.out;
    if (c.exitStatus == 2) {
      EXPECT_NE(run.err.find("--since needs"), std::string::npos) << run.err;
    }
  }
}

TEST_F(HistoryCsvRun, TheHistoryWindowsPictureIsWritten) {
  std::filesystem::create_directories(dataDir);
  ChildProcess fixture({CIRROLINK_HISTORY_FIXTURE, (dataDir / "history.sqlite").string(), "2880", "1"});
  // The history must be complete on disk before the program opens it, so the fixture is waited
  // for.
  ASSERT_EQ(fixture.waitForExit(std::chrono::seconds(60)), 0) << fixture.output(Stream::kErr);
  const std::filesystem::path picture = dir / "history.png";
  // The offscreen platform lets Qt draw the window without a display.
  const ProgramRun run = runToEnd({CIRROLINK_PROGRAM, "--data-dir", dataDir.string(), "--screenshot", picture.string(),
                                   "--show", "history", "--screenshot-after", "100"},
                                  {"CIRROLINK_REGISTRY=" + registry, "QT_QPA_PLATFORM=offscreen"});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  const auto bytes = readFileBytes(picture);
  ASSERT_TRUE(bytes);
  // The eight bytes every PNG file starts with.
  EXPECT_TRUE(bytes->starts_with("\x89PNG\r\n\x1a\n"));
  EXPECT_GT(bytes->size(), 20000u) << "a picture with charts in it, not an empty window";
}

}  // namespace
}  // namespace cirrolink::testing
