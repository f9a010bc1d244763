// What the station writes under our operators' locales, es_AR and es_ES,
// whose decimal mark is a comma: every file reads back as it was written,
// and frames, wxnow.txt and the CSV hold the same bytes as under C. The
// library runs here without the program's own return to a C LC_NUMERIC,
// as it would in any other host.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "report/frame_forms.h"
#include "report/weather_report.h"
#include "station/core/history_csv.h"
#include "station/core/links_file.h"
#include "station/core/settings_file.h"
#include "station/core/wxnow_link.h"
#include "station/core/beacon_schedule.h"
#include "support/csv_records.h"
#include "support/qt_application.h"
#include "support/scoped_locale.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "text/regular_file.h"

namespace cirrolink {
namespace {

using testing::ScopedLocale;

constexpr const char* kCommaLocales[] = {"es_AR.UTF-8", "es_ES.UTF-8"};

// Everything a cycle writes for one set of readings with fractions.
struct Written {
  std::string frame, completeReport, weatherPart, wxNow, csv;
  bool operator==(const Written&) const = default;
};

Written writeEverything() {
  Measurements m;
  m.wind = {WindMeasurement::Kind::FromDirection, 225, Reading{12.6, Unit::KilometresPerHour, {}},
            Reading{31.4, Unit::KilometresPerHour, {}}};
  m.temperature = Reading{21.5, Unit::Celsius, {}};
  m.humidity = Reading{63.5, Unit::Percent, {}};
  m.pressure = Reading{1013.7, Unit::Hectopascals, {}};
  const auto now = std::chrono::system_clock::now();
  const WeatherReport report = MakeReport(m, {"C\xF3rdoba", "3125.00S/06411.00W_", {}}, now);
  EXPECT_EQ(report.ending, WeatherReport::Ending::Frame) << report.whyNoFrame;

  HistoryRow row;
  row.city = "C\xF3rdoba";
  row.country = "Argentina";
  row.source = "metar";
  row.temperatureC = 21.5;
  row.dewPointC = -3.4;
  row.humidityPct = 63.5;
  row.pressureHpa = 1013.7;
  row.windDirDeg = 225;
  row.windSpeedKmh = 12.6;
  row.windGustKmh = 31.4;
  row.rainMmH = 0.8;
  row.frame = report.frame;
  return {report.frame, directFrame(report, GeoPosition{-31.41, -64.18}), weatherPart(report),
          wxNowText(weatherPart(report), QDateTime(QDate(2026, 12, 18), QTime(14, 35))), historyCsv({row})};
}

std::string weatherPartUnderC() {
  ScopedLocale c("C");
  return writeEverything().weatherPart;
}

TEST(CommaLocale, FramesWxNowAndTheCsvAreTheBytesTheyAreUnderC) {
  const Written underC = writeEverything();
  for (const char* name : kCommaLocales) {
    SCOPED_TRACE(name);
    ScopedLocale locale(name);
    ASSERT_TRUE(locale.active()) << name << " is not installed: scripts/install-deps.sh generates it";
    ASSERT_EQ(ScopedLocale::decimalMark(), ",");
    EXPECT_EQ(writeEverything(), underC);
  }
  EXPECT_NE(underC.completeReport.find("3124.60S/06410.80W_"), std::string::npos) << underC.completeReport;
}

TEST(CommaLocale, TheHistoryCsvHasAFieldPerColumnAndPointsInNumbers) {
  for (const char* name : kCommaLocales) {
    SCOPED_TRACE(name);
    ScopedLocale locale(name);
    ASSERT_TRUE(locale.active()) << name << " is not installed";
    const auto records = testing::readCsvRecords(writeEverything().csv);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    const std::vector<std::string>& header = (*records)[0];
    const std::vector<std::string>& row = (*records)[1];
    ASSERT_EQ(row.size(), header.size());
    const auto field = [&](std::string_view column) {
      return row[std::find(header.begin(), header.end(), column) - header.begin()];
    };
    EXPECT_EQ(field("temperature_c"), "21.5");
    EXPECT_EQ(field("dew_point_c"), "-3.4");
    EXPECT_EQ(field("pressure_hpa"), "1013.7");
    EXPECT_EQ(field("rain_mm_h"), "0.8");
  }
}

// Each file written to disk through the station's own writer, and read
// back through its own reader, under each locale.
TEST(CommaLocale, LinksIniCirroIniAndWxNowAreReadBackAsTheyWereWritten) {
  ensureQCoreApplication();
  LinkSettings links;
  links.callSign = "N0CALL-13";
  links.kiss = true;
  links.aprsIs = true;
  links.passcode = 13023;
  links.position = GeoPosition{-31.41, -64.18};
  links.wxNowFile = "/tmp/wxnow.txt";
  StationSettings settings;
  settings.city = "C\xF3rdoba";
  settings.country = "Argentina";
  settings.unproto = "WIDE2-2";
  const std::string weather = weatherPartUnderC();
  for (const char* name : kCommaLocales) {
    SCOPED_TRACE(name);
    ScopedLocale locale(name);
    ASSERT_TRUE(locale.active()) << name << " is not installed";
    const testing::TempDir dir;

    std::string error;
    ASSERT_TRUE(saveLinksFile(dir / "Links.ini", links, &error)) << error;
    EXPECT_NE(readFileBytes(dir / "Links.ini").value_or("").find("\r\nPosition=-31.41,-64.18\r\n"),
              std::string::npos);
    const LinksLoad readLinks = loadLinksFile(dir / "Links.ini");
    EXPECT_TRUE(readLinks.problems.empty()) << readLinks.problems.front();
    EXPECT_EQ(readLinks.settings, links);  // every link still on

    // The interval as the box leaves it: a fraction keeps its point.
    settings.every = normaliseInterval(1.5);
    EXPECT_EQ(settings.every, "1.5");
    ASSERT_TRUE(replaceFileBytes(dir / "Cirro.ini", composeSettingsFile(settings), &error)) << error;
    const SettingsLoad cirro = applySettingsFile(readRegularFile(dir / "Cirro.ini").bytes, StationSettings{});
    EXPECT_TRUE(cirro.complete) << cirro.stoppedAt;
    EXPECT_EQ(cirro.settings, settings);

    WxNowLink wxNow(dir / "wxnow.txt", [] { return QDateTime(QDate(2026, 12, 18), QTime(14, 35)); });
    QSignalSpy answered(&wxNow, &FrameLink::finished);
    wxNow.send(OutgoingFrame{"N0CALL-13", "WIDE2-1", weather, 1});
    ASSERT_TRUE(answered.wait(5000));
    EXPECT_EQ(readFileBytes(dir / "wxnow.txt"), "Dec 18 2026 14:35\r\n" + weather + "\r\n");
  }
}

// A Links.ini that an earlier version wrote under such a locale is read as
// it was meant, so the links its operator switched on come back.
TEST(CommaLocale, APositionWrittenWithDecimalCommasIsReadAsMeant) {
  const LinksLoad read = parseLinksFile("Cirrolink Links 1.0\r\nCall=N0CALL-13\r\nKISS=1\r\nPosition=-31,41,-64,18\r\n");
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  EXPECT_TRUE(read.settings.kiss);
  EXPECT_EQ(read.settings.position, (GeoPosition{-31.41, -64.18}));
}

}  // namespace
}  // namespace cirrolink
