// The history: what each cycle leaves in it, read back as CSV, and how it
// fares when its file cannot be written, is damaged, is locked by another
// program, or its writer is killed in the middle of a row.
#include "station/core/history.h"
#include "station/core/history_store.h"

#include <QCoreApplication>
#include <QTest>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <regex>

#include "station/core/history_csv.h"
#include "station/core/file_parts.h"
#include "support/child_process.h"
#include "support/qt_application.h"
#include "support/read_only_folder.h"
#include "support/sqlite_write_lock.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "text/utc_time.h"

namespace cirrolink {

// A failed comparison shows the links' words.
void PrintTo(const HistoryLinks& links, std::ostream* out) {
  *out << "{" << links.uiss << " | " << links.kiss << " | " << links.aprsIs << "}";
}

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The parsed time is dereferenced unchecked, so the text must be a valid UTC time with seconds.
std::chrono::sys_seconds utc(const char* text) { return *parseIsoUtc(text); }

Reading reading(double value, Unit unit) { return Reading{value, unit, ""}; }

// The result carries frame number 7 whatever outcome it is put in. The tests place it in outcomes
// numbered 3, 7, 8 and 9, so the expected rows depend on the outcome's own number and not on this
// one.
LinkOutcome answered(LinkKind kind, const char* link, bool sent, const char* reason = "") {
  return {kind, link, LinkResult{sent, reason, 7, false}};
}

// Each case: a cycle as the weather cycle ends it, what the dispatch had
// of its frame (nothing: not sent), and the row it leaves.
struct RowCase {
  // Names the case in the trace of a failed comparison.
  const char* what;
  CycleResult cycle;
  std::optional<FrameOutcome> sent;
  // Expected with id 0, since a row has no id of its own until the store has inserted it.
  HistoryRow row;
};

// Tests further down pick cases by position: 0 is the METAR cycle, 1 Open-Meteo, 2 the links still
// sending, 3 the timeout. A new case therefore belongs at the end. The list is built anew on each
// call, so a caller may change its copy.
std::vector<RowCase> rowCases() {
  std::vector<RowCase> cases;
  {
    RowCase c{"METAR in knots, inches of mercury and inches of rain; one link failed, one not set up", {}, {}, {}};
    c.cycle.outcome = CycleResult::Outcome::Frame;
    // The fraction of a second must not reach the row, which holds 14:35:00.
    c.cycle.at = utc("2026-12-17T14:35:00Z") + 400ms;
    c.cycle.city = "Rosario";
    c.cycle.country = "Argentina";
    c.cycle.source = SourceKind::Metar;
    Measurements m;
    m.observedAt = utc("2026-12-17T14:00:00Z");
    m.temperature = reading(21.5, Unit::Celsius);
    m.dewPoint = reading(12, Unit::Celsius);
    m.pressure = reading(29.92, Unit::InchesOfMercury);
    // A wind from 0 degrees is stored as 360, so north does not look like a missing or calm
    // direction. Speeds become km/h with one decimal: 10 knots are 18.52, stored as 18.5, and the
    // gust of 20 knots is 37.04, stored as 37.0.
    m.wind = {WindMeasurement::Kind::FromDirection, 0.0, reading(10, Unit::Knots), reading(20, Unit::Knots)};
    m.rainLastHour = reading(0.05, Unit::Inches);
    c.cycle.measurements = m;
    c.cycle.frame = "@171435z3257.00S/06039.00W_360/012g023t071b10132";
    c.sent = FrameOutcome{7, c.cycle.frame, {answered(LinkKind::Uiss, "UISS", true), answered(LinkKind::Kiss, "KISS 127.0.0.1:8001", false, "refused")}};
    // The other units are converted as well: 29.92 inches of mercury give 1013.2 hPa, and 0.05
    // inches of rain are 1.27 mm, stored as 1.3. APRS-IS does not appear in the outcome at all,
    // which is why its column says "off".
    c.row = {0, utc("2026-12-17T14:35:00Z"), "Rosario", "Argentina", "metar", utc("2026-12-17T14:00:00Z"),
             21.5, 12.0, std::nullopt, 1013.2, 360.0, 18.5, 37.0, 1.3,
             c.cycle.frame, "", {"sent", "failed: refused", "off"}};
    cases.push_back(c);
  }
  {
    RowCase c{"Open-Meteo in Fahrenheit with a calm wind, beaconing off", {}, {}, {}};
    c.cycle.outcome = CycleResult::Outcome::Frame;
    c.cycle.at = utc("2026-12-17T15:00:00Z");
    c.cycle.city = "C\xF3rdoba";  // Windows-1252, as the catalogue has it
    c.cycle.country = "Argentina";
    c.cycle.source = SourceKind::OpenMeteo;
    Measurements m;
    m.observedAt = utc("2026-12-17T14:45:00Z");
    m.temperature = reading(68, Unit::Fahrenheit);
    m.humidity = reading(55, Unit::Percent);
    m.pressure = reading(1009.84, Unit::Hectopascals);
    m.wind.kind = WindMeasurement::Kind::Calm;
    m.rainLastHour = reading(0, Unit::Millimetres);
    c.cycle.measurements = m;
    c.cycle.frame = "_c...s000t068<C\xF3rdoba>";
    // 68 degrees Fahrenheit are (68 - 32) * 5 / 9 = 20.0 Celsius. A calm wind has speed 0.0 but no
    // direction and no gust, where an unread wind would have no speed either. City and frame both
    // change from Windows-1252 to UTF-8: the byte F3 becomes C3 B3. A frame without an outcome was
    // not sent, so the three links are "off".
    c.row = {0, utc("2026-12-17T15:00:00Z"), "C\xC3\xB3rdoba", "Argentina", "open-meteo", utc("2026-12-17T14:45:00Z"),
             20.0, std::nullopt, 55.0, 1009.8, std::nullopt, 0.0, std::nullopt, 0.0,
             "_c...s000t068<C\xC3\xB3rdoba>", "", {"off", "off", "off"}};
    cases.push_back(c);
  }
  {
    RowCase c{"the page: variable wind in m/s, no time of its own, links still sending", {}, {}, {}};
    c.cycle.outcome = CycleResult::Outcome::Frame;
    c.cycle.at = utc("2026-12-17T15:10:00Z");
    c.cycle.city = "Rosario";
    c.cycle.country = "Argentina";
    c.cycle.source = SourceKind::Page;
    Measurements m;
    // A variable wind keeps its speed, 5 m/s * 3.6 = 18.0 km/h, and leaves the direction empty.
    m.wind = {WindMeasurement::Kind::Variable, std::nullopt, reading(5, Unit::MetresPerSecond), std::nullopt};
    c.cycle.measurements = m;
    c.cycle.frame = "@frame";
    // A link that is in the outcome but has no result yet gives an empty column, to be filled when
    // it answers. KISS is missing from the outcome and gives "off", so the two states stay apart.
    c.sent = FrameOutcome{8, c.cycle.frame, {{LinkKind::Uiss, "UISS", std::nullopt}, {LinkKind::AprsIs, "APRS-IS", std::nullopt}}};
    c.row = {0, utc("2026-12-17T15:10:00Z"), "Rosario", "Argentina", "page", std::nullopt,
             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 18.0, std::nullopt, std::nullopt,
             "@frame", "", {"", "off", ""}};
    cases.push_back(c);
  }
  {
    RowCase c{"timed out: no readings, no frame, no link", {}, {}, {}};
    c.cycle.outcome = CycleResult::Outcome::TimedOut;
    c.cycle.at = utc("2026-12-17T15:20:00Z");
    c.cycle.city = "Rosario";
    c.cycle.country = "Argentina";
    c.cycle.source = SourceKind::Metar;
    c.cycle.shown = "Inetrnet timeout!";
    c.cycle.reason = "no answer within 60 s";
    // The shown text and the reason are joined as "shown (reason)", with the shown text taken
    // letter for letter. Without a frame the link columns are empty, not "off".
    c.row = {0, utc("2026-12-17T15:20:00Z"), "Rosario", "Argentina", "metar", std::nullopt,
             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
             std::nullopt, "", "Inetrnet timeout! (no answer within 60 s)", {}};
    cases.push_back(c);
  }
  {
    RowCase c{"a city the catalogue has no address for: no source", {}, {}, {}};
    c.cycle.outcome = CycleResult::Outcome::NoInfo;
    c.cycle.at = utc("2026-12-17T15:30:00Z");
    c.cycle.city = "Atlantis";
    c.cycle.country = "Argentina";
    c.cycle.shown = "There isn't info for Atlantis!";
    // With no reason set, the shown text stands alone, without brackets.
    c.row = {0, utc("2026-12-17T15:30:00Z"), "Atlantis", "Argentina", "", std::nullopt,
             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
             std::nullopt, "", "There isn't info for Atlantis!", {}};
    cases.push_back(c);
  }
  {
    RowCase c{"an old observation: what it read, and why nothing was sent", {}, {}, {}};
    c.cycle.outcome = CycleResult::Outcome::TooOld;
    c.cycle.at = utc("2026-12-17T15:40:00Z");
    c.cycle.city = "Rosario";
    c.cycle.country = "Argentina";
    c.cycle.source = SourceKind::Metar;
    Measurements m;
    m.observedAt = utc("2026-12-17T12:00:00Z");
    // Rounding to one decimal turns -0.04 into 0.0. The direction on the next line goes to whole
    // degrees, and 22.5 is expected as 22, not 23.
    m.temperature = reading(-0.04, Unit::Celsius);
    m.wind = {WindMeasurement::Kind::FromDirection, 22.5, reading(3, Unit::KilometresPerHour), std::nullopt};
    c.cycle.measurements = m;
    c.cycle.shown = "The observation for Rosario is 3 h 40 min old: no frame sent";
    // When reason and shown text are the same, the row says it once instead of repeating it in
    // brackets. The readings are kept although no frame went out.
    c.cycle.reason = c.cycle.shown;
    c.row = {0, utc("2026-12-17T15:40:00Z"), "Rosario", "Argentina", "metar", utc("2026-12-17T12:00:00Z"),
             0.0, std::nullopt, std::nullopt, std::nullopt, 22.0, 3.0, std::nullopt, std::nullopt,
             "", c.cycle.shown, {}};
    cases.push_back(c);
  }
  {
    RowCase c{"a page without a wind reading", {}, {}, {}};
    c.cycle.outcome = CycleResult::Outcome::NoWind;
    c.cycle.at = utc("2026-12-17T15:50:00Z");
    c.cycle.city = "Rosario";
    c.cycle.country = "Argentina";
    c.cycle.source = SourceKind::Page;
    c.cycle.measurements = Measurements{};
    // Nothing was shown for this outcome, so the row's text is the reason behind "No frame: ". The
    // measurements are present but hold no reading, which leaves the columns as empty as having
    // none.
    c.cycle.reason = "the wind is N/D";
    c.row = {0, utc("2026-12-17T15:50:00Z"), "Rosario", "Argentina", "page", std::nullopt,
             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
             std::nullopt, "", "No frame: the wind is N/D", {}};
    cases.push_back(c);
  }
  return cases;
}

TEST(HistoryRows, EachCycleLeavesItsRowInFixedUnits) {
  for (const RowCase& c : rowCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(historyRow(c.cycle, c.sent), c.row);
  }
}

TEST(HistoryRows, AFrameOutcomeFillsTheLinkColumns) {
  const FrameOutcome outcome{3, "@f", {answered(LinkKind::Uiss, "UISS", false, "UISS did not take the frame"), answered(LinkKind::AprsIs, "APRS-IS", true)}};
  EXPECT_EQ(historyLinks(outcome), (HistoryLinks{"failed: UISS did not take the frame", "off", "sent"}));
}

class HistoryFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQCoreApplication(); }

  // Writes the rows as a station does, one by one.
  void writeRows(const std::vector<HistoryRow>& rows) {
    // Opens the store directly, without a History around it, so old rows are not pruned here and
    // tests can plant them. Calling it again appends to the same file, and an empty list just
    // creates the file. The ASSERT macros need a function returning void, and a failure ends this
    // helper only, not the test that called it.
    HistoryStore store(file);
    ASSERT_EQ(store.open(HistoryStore::Access::Write), std::nullopt);
    for (const HistoryRow& row : rows) ASSERT_EQ(store.insert(row).failure, std::nullopt);
  }

  std::vector<std::string> csvLines(std::optional<std::chrono::sys_seconds> since = std::nullopt) {
    // Goes through the CSV export for the whole file and splits its text at each CR LF. The header
    // is the first line returned, so a history of two rows gives three lines.
    const HistoryCsv csv = historyCsvOfFile(directFileParts(), file, since);
    EXPECT_EQ(csv.error, std::nullopt);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = csv.text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(csv.text.substr(start, end - start));
    }
    // After the last CR LF `start` must stand at the end of the text; a last line without its
    // ending would leave it short of that.
    EXPECT_EQ(start, csv.text.size()) << "every line ends with CR LF";
    return lines;
  }

  testing::TempDir dir;
  fs::path file = dir / "history.sqlite";
};

TEST_F(HistoryFileTest, EveryRowReadsBackAsItWasWritten) {
  std::vector<HistoryRow> rows;
  for (const RowCase& c : rowCases()) rows.push_back(c.row);
  writeRows(rows);
  const HistoryRead read = readHistoryFile(file, std::nullopt);
  ASSERT_EQ(read.failure, std::nullopt);
  ASSERT_EQ(read.rows.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rowCases()[i].what);
    HistoryRow expected = rows[i];
    // The store gives out the ids, so the expected row borrows the one read back; all other fields
    // must match exactly.
    expected.id = read.rows[i].id;
    EXPECT_EQ(read.rows[i], expected);
  }
}

TEST_F(HistoryFileTest, TheCsvIsOldestFirstWithEmptyFieldsAndQuotedFrames) {
  std::vector<RowCase> cases = rowCases();
  HistoryRow quoted = cases[0].row;
  quoted.cycleUtc = utc("2026-12-17T14:36:00Z");
  // A comma or a quote forces the field into quotes, with inner quotes doubled: @x,"y" is written
  // as "@x,""y""".
  quoted.frame = "@x,\"y\"";
  // Written out of order: the later cycle first.
  writeRows({quoted, cases[0].row, cases[3].row, cases[1].row});
  // Rows are ordered by cycle time, not by insertion: the 14:35 row comes first though it was
  // written second. Temperatures, pressure, speeds and rain keep their one decimal even when it is
  // 0, as in 12.0, while direction and humidity are whole numbers. A value that was not read is an
  // empty field, so the columns stay in place.
  const std::vector<std::string> expected = {
      std::string(kHistoryCsvHeader),
      "2026-12-17T14:35:00Z,Rosario,Argentina,metar,2026-12-17T14:00:00Z,21.5,12.0,,1013.2,360,18.5,37.0,1.3,"
      "@171435z3257.00S/06039.00W_360/012g023t071b10132,sent,failed: refused,off,",
      "2026-12-17T14:36:00Z,Rosario,Argentina,metar,2026-12-17T14:00:00Z,21.5,12.0,,1013.2,360,18.5,37.0,1.3,"
      "\"@x,\"\"y\"\"\",sent,failed: refused,off,",
      "2026-12-17T15:00:00Z,C\xC3\xB3rdoba,Argentina,open-meteo,2026-12-17T14:45:00Z,20.0,,55,1009.8,,0.0,,0.0,"
      "_c...s000t068<C\xC3\xB3rdoba>,off,off,off,",
      // A failed cycle says why in its last column.
      "2026-12-17T15:20:00Z,Rosario,Argentina,metar,,,,,,,,,,,,,,Inetrnet timeout! (no answer within 60 s)",
  };
  EXPECT_EQ(csvLines(), expected);
}

TEST_F(HistoryFileTest, SinceKeepsTheCyclesAtOrAfterItsMinute) {
  HistoryRow row = rowCases()[0].row;
  for (const char* at : {"2026-12-17T14:34:59Z", "2026-12-17T14:35:00Z", "2026-12-17T14:36:00Z"}) {
    row.cycleUtc = utc(at);
    writeRows({row});
  }
  const std::vector<std::string> lines = csvLines(parseUtcMinute("2026-12-17T14:35"));
  // The header and two rows: 14:34:59 is one second too early, while 14:35:00 is exactly on the
  // limit and stays.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("2026-12-17T14:35:00Z,")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("2026-12-17T14:36:00Z,")) << lines[2];
}

TEST_F(HistoryFileTest, NoFileYetIsTheHeaderAlone) {
  EXPECT_EQ(csvLines(), std::vector<std::string>{std::string(kHistoryCsvHeader)});
  EXPECT_FALSE(fs::exists(file)) << "reading never creates the file";
}

TEST_F(HistoryFileTest, RowsOlderThanTheirKeepingAreRemovedWhenTheHistoryOpens) {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  HistoryRow row = rowCases()[3].row;
  std::vector<HistoryRow> rows;
  // One row a day past the limit and one a day short of it, so only the second may remain.
  for (const auto age : {kHistoryKeptFor + std::chrono::days(1), kHistoryKeptFor - std::chrono::days(1)}) {
    row.cycleUtc = now - age;
    rows.push_back(row);
  }
  writeRows(rows);
  History history(std::make_unique<HistoryStore>(file));
  std::optional<HistoryRead> read;
  // The answer comes later, through the callback, so the test has to run the event loop until it
  // is there. `read` is captured by reference and must outlive that wait.
  history.readSince({}, [&](const HistoryRead& r) { read = r; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, 5000));
  ASSERT_EQ(read->rows.size(), 1u);
  EXPECT_EQ(read->rows[0].cycleUtc, now - (kHistoryKeptFor - std::chrono::days(1)));
}

// One number a PRAGMA gives about the file.
std::int64_t pragmaOf(const fs::path& file, const char* pragma) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, (std::string("PRAGMA ") + pragma).c_str(), -1, &stmt, nullptr);
  const std::int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

TEST_F(HistoryFileTest, PruningGivesTheSpaceBackAlsoInAFileMadeBeforeItDid) {
  // A file as earlier versions made it: no vacuum at all.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // SQLite lets auto_vacuum be switched on freely only while a database has no tables; after that
  // the change takes a full VACUUM. Creating a table here puts the file past that point, so the
  // store has to do the conversion.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA auto_vacuum=NONE; CREATE TABLE other(x)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  HistoryRow row = rowCases()[0].row;
  row.frame = std::string(400, 'x');
  std::vector<HistoryRow> rows(2000, row);
  for (HistoryRow& old : rows) old.cycleUtc = now - kHistoryKeptFor - std::chrono::days(1);
  // Of the 2000 bulky rows, 1999 are now past their keeping and a single one is current, so
  // pruning must free nearly the whole file.
  rows.back().cycleUtc = now;
  writeRows(rows);
  // The conversion has already happened when writeRows() opened the store, before any History
  // pruned the file.
  EXPECT_EQ(pragmaOf(file, "auto_vacuum"), 2) << "incremental";
  const std::int64_t pagesBefore = pragmaOf(file, "page_count");
  {
    // The block ends the History before the file is measured, so its connection is closed by then.
    History history(std::make_unique<HistoryStore>(file));
    std::optional<HistoryRead> read;
    history.readSince({}, [&](const HistoryRead& r) { read = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, 5000));
    ASSERT_EQ(read->rows.size(), 1u);
  }
  // The file must shrink to under a tenth of its pages. Deleting rows alone would only move pages
  // to SQLite's free list and leave the file as large as before; the empty free list on the next
  // line shows they were handed back.
  EXPECT_LT(pragmaOf(file, "page_count") * 10, pagesBefore);
  EXPECT_EQ(pragmaOf(file, "freelist_count"), 0);
}

// A History as the station holds it, with what it said. `damageCheck`:
// how long the check at the first open may take.
struct Watched {
  // The connected lambdas hold `this`, so a Watched has to stay where it was built. The signals
  // arrive while the test runs the event loop, which is why the tests wait with qWaitFor before
  // they look at the vectors.
  explicit Watched(const fs::path& file, std::chrono::milliseconds damageCheck = kHistoryDamageCheckBudget)
      : history(std::make_unique<HistoryStore>(file), nullptr, damageCheck) {
    QObject::connect(&history, &History::rowWritten, [this](const HistoryRow& row) { written.push_back(row); });
    QObject::connect(&history, &History::problemChanged,
                     [this](const std::optional<std::string>& p) { problems.push_back(p); });
    QObject::connect(&history, &History::damagedMovedAside, [this](const std::string& name, std::size_t rows) {
      aside = name;
      kept = rows;
    });
  }
  History history;
  std::vector<HistoryRow> written;
  // One entry for each change: the problem's text when it appears, and no value when it is over.
  std::vector<std::optional<std::string>> problems;
  // The moved file's bare name, without its folder; tests join it to `dir`.
  std::optional<std::string> aside;
  std::size_t kept = 0;
};

TEST_F(HistoryFileTest, TheLinksResultsFillTheRowOfTheCycleThatSentTheFrame) {
  Watched watched(file);
  const RowCase sent = rowCases()[2];  // links still sending
  watched.history.record(sent.row, 8);
  // A frame of Force Tx has no row of its own.
  watched.history.linksDone(FrameOutcome{9, "@frame", {answered(LinkKind::Uiss, "UISS", true)}});
  watched.history.linksDone(FrameOutcome{8, "@frame", {answered(LinkKind::Uiss, "UISS", true), answered(LinkKind::AprsIs, "APRS-IS", false, "login refused")}});
  // Two writings of one row: first as recorded, then with the links' results. Frame 9 was never
  // recorded with a row, so it adds none, and the equal ids below show that the second writing
  // updated the row instead of inserting another.
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched.written.size() == 2; }, 5000));
  EXPECT_EQ(watched.written[0].links, sent.row.links);
  EXPECT_EQ(watched.written[1].id, watched.written[0].id);
  EXPECT_EQ(watched.written[1].links, (HistoryLinks{"sent", "off", "failed: login refused"}));
  const HistoryRead read = readHistoryFile(file, std::nullopt);
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0], watched.written[1]);
  EXPECT_TRUE(watched.problems.empty());
}

TEST_F(HistoryFileTest, ADamagedFileIsMovedAsideAndANewOneStarted) {
  // Text with no SQLite header, so the file is not a database at all and there are no rows to
  // rescue from it.
  const std::string garbage(8192, 'x');
  ASSERT_TRUE(writeFileBytes(file, garbage));
  {
    Watched watched(file);
    watched.history.record(rowCases()[0].row, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.written.empty(); }, 5000));
    ASSERT_TRUE(watched.aside);
    EXPECT_TRUE(std::regex_match(*watched.aside, std::regex(R"(history\.sqlite\.corrupt-\d{8}-\d{6})")))
        << *watched.aside;
    // The damaged file is renamed, not rewritten: its bytes are the same under the new name. The
    // move is reported by its own signal and does not count as a problem.
    EXPECT_EQ(readFileBytes(dir / *watched.aside), garbage);
    EXPECT_TRUE(watched.problems.empty());
  }
  EXPECT_EQ(readHistoryFile(file, std::nullopt).rows.size(), 1u);
}

// Pages well inside the file (rows and their index), overwritten as a
// failing card would.
void damageTheMiddle(const fs::path& file) {
  const auto size = fs::file_size(file);
  std::FILE* f = std::fopen(file.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  // Dividing and multiplying by 4096 rounds the middle down to a page boundary at that page size:
  // for 1,000,000 bytes, 500,000 / 4096 is 122, and 122 * 4096 = 499,712. Three whole pages from
  // there are overwritten, while the start of a large file, with its header, stays intact, so the
  // file still opens.
  std::fseek(f, static_cast<long>(size / 2 / 4096 * 4096), SEEK_SET);
  const std::string junk(3 * 4096, '\xA5');
  std::fwrite(junk.data(), 1, junk.size(), f);
  std::fclose(f);
}

// 3,000 rows of a cycle with a frame, as a large history holds them.
std::vector<HistoryRow> largeHistory() {
  HistoryRow row = rowCases()[0].row;
  row.frame = std::string(300, 'x');
  // The rows are equal but for the ids they get in the store, so the tests can judge a rescue only
  // by how many rows came through.
  return std::vector<HistoryRow>(3000, row);
}

// One damaged page in the middle of a large history: found when the
// station opens it, the file moved aside, and every row that can still be
// read goes on in the new one.
TEST_F(HistoryFileTest, ADamagedPageInTheMiddleIsFoundAtTheStartAndTheReadableRowsAreKept) {
  writeRows(largeHistory());
  damageTheMiddle(file);
  // A plain read reports the damage and leaves the file where it is; moving it aside is left to
  // the History below.
  EXPECT_TRUE(historyCsvOfFile(directFileParts(), file, std::nullopt).error) << "the damage shows at a full read";
  std::size_t kept = 0;
  {
    Watched watched(file);
    watched.history.record(rowCases()[3].row, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.written.empty(); }, 10000));
    ASSERT_TRUE(watched.aside);
    kept = watched.kept;
    // Some rows were on the overwritten pages, so fewer than 3000 can come back, but three pages
    // must cost less than 200 of them.
    EXPECT_GT(kept, 2800u);
    EXPECT_LT(kept, 3000u);
    EXPECT_TRUE(readHistoryFile(dir / *watched.aside, std::nullopt).failure) << "the damaged file is kept as it was";
  }
  const HistoryRead read = readHistoryFile(file, std::nullopt);
  EXPECT_EQ(read.failure, std::nullopt);
  // The rescued rows and the one recorded after the move.
  EXPECT_EQ(read.rows.size(), kept + 1);
}

// A file too large for the check at the start: its damage shows at the
// first read of it, which moves the file aside all the same and reads the
// rows that were kept.
TEST_F(HistoryFileTest, DamageTheStartCheckDidNotReachIsMovedAsideAtTheFirstRead) {
  writeRows(largeHistory());
  damageTheMiddle(file);
  // With no time allowed for the check at the open, the damage stays unnoticed until something
  // reads the rows.
  Watched watched(file, 0ms);
  std::optional<HistoryRead> read;
  watched.history.readSince({}, [&](const HistoryRead& r) { read = r; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, 10000));
  // The text after << is evaluated only if the comparison fails, and then `failure` does hold a
  // value.
  EXPECT_EQ(read->failure, std::nullopt) << read->failure->what;
  ASSERT_TRUE(watched.aside);
  EXPECT_GT(watched.kept, 2800u);
  // The read that ran into the damage is itself answered from the new file, with the rescued rows
  // and not with an error.
  EXPECT_EQ(read->rows.size(), watched.kept);
  EXPECT_TRUE(watched.problems.empty());
  // Later rows go on in the new file.
  watched.history.record(rowCases()[3].row, std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.written.empty(); }, 5000));
  EXPECT_EQ(readHistoryFile(file, std::nullopt).rows.size(), watched.kept + 1);
}

// A frame's row written before the damage was found is carried into the
// new file, and its links' results, when they come, fill that row.
TEST_F(HistoryFileTest, AFramesLinksFillItsOwnRowAfterTheFileWasMovedAside) {
  writeRows(largeHistory());
  Watched watched(file, 0ms);
  HistoryRow sent = rowCases()[2].row;  // links still sending
  // A frame text of its own lets the test find this row among the 3000 others.
  sent.frame = "@the frame awaited";
  watched.history.record(sent, 8);
  // The row has to be in the file before the damage is done, or the test would not show that it is
  // carried over.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.written.empty(); }, 5000));
  damageTheMiddle(file);
  std::optional<HistoryRead> read;
  // Three jobs are queued without waiting in between: a read that finds the damage, the links'
  // results, and a second read that must see them. Waiting for the last one is enough, as they are
  // done in order. The results must reach the row in the new file, even if the rescue gave it
  // another id.
  watched.history.readSince({}, [&](const HistoryRead& r) { read = r; });
  watched.history.linksDone(FrameOutcome{8, sent.frame, {answered(LinkKind::Uiss, "UISS", true), answered(LinkKind::AprsIs, "APRS-IS", false, "login refused")}});
  std::optional<HistoryRead> after;
  watched.history.readSince({}, [&](const HistoryRead& r) { after = r; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return after.has_value(); }, 10000));
  ASSERT_TRUE(watched.aside) << "the read found the damage";
  ASSERT_EQ(after->failure, std::nullopt);
  std::vector<HistoryRow> awaited;
  std::size_t withLinks = 0;
  for (const HistoryRow& row : after->rows) {
    if (row.frame == sent.frame) awaited.push_back(row);
    // The comparison adds 1 for each row whose links differ from those of largeHistory(). Only the
    // awaited row may differ, so results written to a wrong row would raise the sum or leave the
    // wanted row unfilled.
    withLinks += row.links != HistoryLinks{"sent", "failed: refused", "off"};
  }
  ASSERT_EQ(awaited.size(), 1u);
  EXPECT_EQ(awaited[0].links, (HistoryLinks{"sent", "off", "failed: login refused"}));
  EXPECT_EQ(withLinks, 1u) << "no other row took the frame's results";
}

TEST_F(HistoryFileTest, AReadOnlyFolderIsSaidOnceAndNothingElseHappens) {
  const testing::ReadOnlyFolder readOnly(dir.path());
  if (!readOnly.made()) GTEST_SKIP() << "the folder cannot be made read-only here";
  Watched watched(file);
  for (int i = 0; i < 3; ++i) watched.history.record(rowCases()[i].row, std::nullopt);
  std::optional<HistoryRead> read;
  watched.history.readSince({}, [&](const HistoryRead& r) { read = r; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, 5000));
  // Three rows and a read all fail for the same reason, yet the problem is told once: the signal
  // stands for a change, not for each failure. The read is still answered, with the failure in it,
  // so its caller does not wait in vain.
  ASSERT_EQ(watched.problems.size(), 1u);
  EXPECT_EQ(watched.problems[0], "unable to open database file");
  EXPECT_TRUE(watched.written.empty());
  EXPECT_EQ(read->failure->what, "unable to open database file");
}

TEST_F(HistoryFileTest, ALockedFileHoldsNoRowUpAndLosesNone) {
  // Creates the file with no rows, so that there is a database to lock.
  writeRows({});
  Watched watched(file);
  {
    const testing::SqliteWriteLock lock(file);
    ASSERT_TRUE(lock.locked());
    // record() only queues: the caller's thread goes on while the writer
    // waits, and the wait ends while the lock is still held.
    watched.history.record(rowCases()[0].row, std::nullopt);
    // The lock outlasts the writer's own wait, so the problem must show while the lock is still
    // held. The row is then neither written nor dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.problems.empty(); }, 10000));
    EXPECT_EQ(watched.problems.back(), "database is locked");
    EXPECT_TRUE(watched.written.empty());
  }
  // The next row, once the lock is gone, takes the waiting one with it.
  watched.history.record(rowCases()[1].row, std::nullopt);
  // Both rows arrive although only one was recorded after the lock ended. The last problem entry
  // without a value says that the trouble is over.
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched.written.size() == 2; }, 10000));
  EXPECT_EQ(watched.problems.back(), std::nullopt);
  EXPECT_EQ(readHistoryFile(file, std::nullopt).rows.size(), 2u);
}

TEST_F(HistoryFileTest, AWriterKilledInTheMiddleOfARowLeavesAReadableHistory) {
  // Rows a minute apart, all younger than the history keeps them.
  testing::ChildProcess writer({CIRROLINK_HISTORY_FIXTURE, file.string(), "500000", "1"});
  ASSERT_TRUE(writer.waitForLine(testing::ChildProcess::Stream::kOut, "wrote 300", 20s))
      << writer.output(testing::ChildProcess::Stream::kErr);
  // The process gets no chance to finish a transaction or close the file, so the next open must
  // cope with whatever was half done.
  writer.kill();

  const HistoryRead read = readHistoryFile(file, std::nullopt);
  ASSERT_EQ(read.failure, std::nullopt) << read.failure->what;
  // The writer goes on between printing its line and being killed, so there may be more than 300
  // rows, but none of those it reported may be missing.
  ASSERT_GE(read.rows.size(), 300u);
  // Each row must follow the one before by exactly a minute. A gap or a repeat in the middle would
  // show here, so a row can be lost only at the end, where the writer was stopped.
  for (std::size_t i = 1; i < read.rows.size(); ++i) {
    ASSERT_EQ(read.rows[i].cycleUtc - read.rows[i - 1].cycleUtc, std::chrono::minutes(1)) << i;
  }
  // The station carries on in the same file.
  Watched watched(file);
  watched.history.record(rowCases()[0].row, std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.written.empty(); }, 5000));
  // Exactly one row more: the restart neither pruned the writer's rows nor began a new file.
  EXPECT_EQ(readHistoryFile(file, std::nullopt).rows.size(), read.rows.size() + 1);
}

}  // namespace
}  // namespace cirrolink
