// wxnow.txt: the weather part of each report with the local time it was
// written, for other APRS programs, replaced whole each time.
#include "station/core/wxnow_link.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <set>
#include <thread>

#include "report/frame_forms.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

// Runs the wxnow.txt link against a real file in a temporary folder and compares the file's bytes.
// Each test builds a WxNowLink from a path and a clock function, so the time line is fixed, and
// passes weather parts through the fixture's send(), which turns the link's finished signal into a
// returned LinkResult. The tests check the exact text, refusals that leave the old file alone, and
// a second thread that reads during rewrites.
QDateTime localTime(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

class WxNowLinkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQCoreApplication(); }

  // Sends one weather part and waits for the link's answer.
  LinkResult send(WxNowLink& link, const std::string& weather, std::uint64_t number = 1) {
    // Connected before the frame is sent, so that an answer given during the call is recorded too.
    QSignalSpy answers(&link, &FrameLink::finished);
    link.send(OutgoingFrame{"N0CALL-13", "WIDE2-1", weather, number});
    // wait() returns only on a new signal, so an answer already recorded has to be looked for
    // first. Silence for 5000 ms becomes a failed result with frame 0, and the test fails with a
    // reason instead of hanging.
    if (answers.isEmpty() && !answers.wait(5000)) return {false, "no answer", 0};
    return answers.takeFirst().at(0).value<LinkResult>();
  }

  testing::TempDir dir;
  // Built from dir, so it has to stay declared after it.
  std::filesystem::path file = dir / "wxnow.txt";
};

TEST_F(WxNowLinkTest, WritesTheLocalTimeAndTheReportsWeatherPart) {
  struct Case {
    std::string what;
    Measurements measurements;
    QDateTime written;
    std::string text;
  };
  Measurements every;
  every.wind = {WindMeasurement::Kind::FromDirection, 20, Reading{17, Unit::MilesPerHour, {}},
                Reading{31, Unit::MilesPerHour, {}}};
  every.temperature = Reading{75, Unit::Fahrenheit, {}};
  every.humidity = Reading{50, Unit::Percent, {}};
  every.pressure = Reading{1012, Unit::Hectopascals, {}};
  Measurements pressureOnly;
  pressureOnly.wind.kind = WindMeasurement::Kind::Missing;
  // The b field holds tenths of a hectopascal in five digits: 1008.4 becomes b10084, as 1012
  // becomes b10120 above.
  pressureOnly.pressure = Reading{1008.4, Unit::Hectopascals, {}};
  Measurements freezing;
  freezing.wind = {WindMeasurement::Kind::Calm, std::nullopt, Reading{0, Unit::Knots, {}}, std::nullopt};
  // -20 °C is -4 °F, written t-04 to fill three places. The humidity below has two digits, so 100
  // % is written h00.
  freezing.temperature = Reading{-20, Unit::Celsius, {}};
  freezing.humidity = Reading{100, Unit::Percent, {}};
  const Case cases[] = {
      {"every reading", every, localTime(2026, 12, 17, 14, 35),
       "Dec 17 2026 14:35\r\n020/017g031t075r...p...P...h50b10120\r\n"},
      {"readings the source did not give are dots", pressureOnly, localTime(2027, 1, 5, 9, 7),
       "Jan 05 2027 09:07\r\n.../...g...t...r...p...P...h..b10084\r\n"},
      {"calm below zero, saturated air", freezing, localTime(2026, 7, 1, 0, 0),
       "Jul 01 2026 00:00\r\n000/000g...t-04r...p...P...h00b.....\r\n"},
  };
  for (const Case& c : cases) {
    const WeatherReport report = MakeReport(c.measurements, {"Rosario", "", {}}, std::chrono::system_clock::now());
    ASSERT_EQ(report.ending, WeatherReport::Ending::Frame) << c.what << ": " << report.whyNoFrame;
    // The same path serves each case, so the comparison also shows that nothing of the longer or
    // shorter text before it stays behind.
    WxNowLink link(file, [&] { return c.written; });
    // 7 differs from send()'s default of 1, so the number checked below must come from this frame.
    const LinkResult result = send(link, weatherPart(report), 7);
    EXPECT_TRUE(result.sent) << c.what << ": " << result.reason;
    EXPECT_EQ(result.frame, 7u);
    EXPECT_EQ(readFileBytes(file), c.text) << c.what;
  }
}

TEST_F(WxNowLinkTest, AFileThatCannotBeWrittenIsTheLinksFailureAndLeavesTheOldOne) {
  const auto clock = [] { return localTime(2026, 12, 17, 14, 35); };
  WxNowLink missingFolder(dir / "no such folder" / "wxnow.txt", clock);
  const LinkResult lost = send(missingFolder, "020/017g031t075r...p...P...h50b10120");
  EXPECT_FALSE(lost.sent);
  EXPECT_NE(lost.reason.find("no such folder"), std::string::npos) << lost.reason;

  WxNowLink link(file, clock);
  ASSERT_TRUE(send(link, "020/017g031t075r...p...P...h50b10120").sent);
  // Taken after a write that succeeded; both refusals below are compared with it.
  const auto before = readFileBytes(file);
  const LinkResult empty = send(link, "");
  EXPECT_FALSE(empty.sent);
  EXPECT_EQ(empty.reason, "no weather to write");
  EXPECT_EQ(readFileBytes(file), before);

  // Made read-only by its owner: kept, whoever runs the station.
  ::chmod(file.c_str(), 0444);
  // Another report than the first, so a write that got through would change the bytes.
  const LinkResult readOnly = send(link, "180/005g010t060r...p...P...h50b10130");
  EXPECT_FALSE(readOnly.sent);
  EXPECT_EQ(readOnly.reason, "wxnow.txt is read-only; it is kept as it is");
  EXPECT_EQ(readFileBytes(file), before);
}

// A reader polling the file while the link rewrites it again and again
// only ever sees one whole text or another, never a mix or a part.
TEST_F(WxNowLinkTest, AReaderNeverSeesAHalfWrittenFile) {
  // Both parts are 36 characters long, so a mix of the two could not be told by its length, only
  // by its text.
  const std::string shortPart = ".../...g...t...r...p...P...h..b.....";
  const std::string longPart = "020/017g031t075r001p...P...h50b10120";
  const QDateTime written = localTime(2026, 12, 17, 14, 35);
  const std::set<std::string> whole = {wxNowText(shortPart, written), wxNowText(longPart, written)};
  WxNowLink link(file, [&] { return written; });
  // Written once before the reader starts, so a missing file later is a real gap and not the
  // starting state.
  ASSERT_TRUE(send(link, shortPart).sent);

  std::atomic<bool> writing = true;
  // Filled by the reader alone and looked at here only after join(), so it needs no lock.
  std::set<std::string> seen;
  std::thread reader([&] {
    while (writing) {
      seen.insert(readFileBytes(file).value_or("(no file)"));
    }
  });
  // Even numbers write longPart, the first of them over the shortPart already there, so each write
  // changes the text.
  for (int i = 0; i < 200; ++i) send(link, i % 2 ? shortPart : longPart, i);
  writing = false;
  reader.join();

  ASSERT_FALSE(seen.empty());
  for (const std::string& text : seen) EXPECT_TRUE(whole.contains(text)) << text;
  // Nothing is left beside it.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace cirrolink
