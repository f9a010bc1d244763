// The report in the direct links' form (a Complete Weather Report with the
// station's own position) and as the weather part alone.
#include "report/frame_forms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/report/expected_frames.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;

// Fills a report by hand instead of running MakeReport. The frame text is the same for every
// entry, whatever its readings, so a form that merely passed `frame` through would not match the
// expected frames.
WeatherReport reportOf(const ExpectedDirectFrame& e) {
  WeatherReport r;
  r.ending = WeatherReport::Ending::Frame;
  r.frame = "_12161530c022s008g...t057r...p...P...h45b10140<Rosario>";
  r.readings = e.readings;
  r.frameTime = e.utc;
  r.city = e.city;
  return r;
}

TEST(DirectFrame, CarriesTheStationsPositionInDegreesAndHundredthsOfMinutes) {
  for (const ExpectedDirectFrame& e : expectedDirectFrames()) {
    // Goes through the same text reading as a configured position. A failed ASSERT ends the whole
    // test, since the later lines need a position.
    const PositionReading position = readPosition(e.position);
    ASSERT_TRUE(position.position) << e.what << ": " << position.problem;
    EXPECT_EQ(directFrame(reportOf(e), position.position), e.frame) << e.what;
  }
}

TEST(DirectFrame, WithoutAUsablePositionIsTheFrameUissTakes) {
  const ExpectedDirectFrame& e = expectedDirectFrames().front();
  const WeatherReport report = reportOf(e);
  // The two finite cases lie a hundredth of a degree beyond the limits of 90 and 180. NaN compares
  // false with every bound, so a check that only asks "below the minimum or above the maximum"
  // would let it through.
  const std::optional<GeoPosition> positions[] = {
      std::nullopt, GeoPosition{90.01, 0}, GeoPosition{0, -180.01}, GeoPosition{NAN, 0},
      GeoPosition{0, INFINITY}};
  for (const auto& position : positions) {
    EXPECT_EQ(directFrame(report, position), report.frame)
        << (position ? formatPosition(*position) : "no position");
  }
}

TEST(FrameForms, AReportWithoutAFrameHasNoOtherForm) {
  for (const auto ending : {WeatherReport::Ending::WindNotAvailable, WeatherReport::Ending::TooOld,
                            WeatherReport::Ending::Fault}) {
    // Readings, time, city and even the frame text stay filled in; only `ending` says that there
    // is no frame. Both forms therefore have to look at `ending`, not at whether `frame` is empty.
    WeatherReport report = reportOf(expectedDirectFrames().front());
    report.ending = ending;
    EXPECT_EQ(directFrame(report, GeoPosition{-32.95, -60.66}), "");
    EXPECT_EQ(weatherPart(report), "");
  }
}

// The forms are made of what the report made its frame of: the same
// fields, the same time stamp (the observation's, or the report's time
// when the source gives none) and the same city.
TEST(FrameForms, TakeTheFramesReadingsTimeAndCity) {
  struct Case {
    std::string what;
    Measurements measurements;
    std::string uissFrame, directFrame, weatherPart;
  };
  Measurements observed;
  // 15:30 less 40 minutes gives the 161450z stamp.
  observed.observedAt = sampleUtc() - 40min;
  // The frame has miles per hour: 15 kt is 17.3, sent as 017, and 25 kt is 28.8, sent as 029.
  // Likewise 14.2 °C is 57.6 °F (t058), 0.12 in goes out in hundredths (r012) and 1015 hPa in
  // tenths (b10150).
  observed.wind = {WindMeasurement::Kind::FromDirection, 270, Reading{15, Unit::Knots, {}},
                   Reading{25, Unit::Knots, {}}};
  observed.temperature = Reading{14.2, Unit::Celsius, {}};
  observed.humidity = Reading{45, Unit::Percent, {}};
  observed.pressure = Reading{1015, Unit::Hectopascals, {}};
  observed.rainLastHour = Reading{0.12, Unit::Inches, {}};
  Measurements untimed;
  // A variable wind has no direction to send, so dots stand for it while the speed stays: 3 m/s is
  // 6.7 mph, or 007. The -20 °C below is -4 °F, whose minus takes one of the three places: t-04.
  untimed.wind = {WindMeasurement::Kind::Variable, std::nullopt, Reading{3, Unit::MetresPerSecond, {}},
                  std::nullopt};
  untimed.temperature = Reading{-20, Unit::Celsius, {}};
  const Case cases[] = {
      {"the observation's own time", observed,
       "@161450z3500.00S/05800.00W_270/017g029t058r012p...P...h45b10150<Rosario>",
       "/161450z3257.00S/06039.60W_270/017g029t058r012p...P...h45b10150<Rosario>",
       "270/017g029t058r012p...P...h45b10150"},
      {"no time from the source", untimed,
       "@161530z3500.00S/05800.00W_.../007g...t-04r...p...P...h..b.....<Rosario>",
       "/161530z3257.00S/06039.60W_.../007g...t-04r...p...P...h..b.....<Rosario>",
       ".../007g...t-04r...p...P...h..b....."},
  };
  for (const Case& c : cases) {
    const WeatherReport report =
        MakeReport(c.measurements, {"Rosario", "3500.00S/05800.00W_", {}}, sampleUtc());
    ASSERT_EQ(report.ending, WeatherReport::Ending::Frame) << c.what << ": " << report.whyNoFrame;
    EXPECT_EQ(report.frame, c.uissFrame) << c.what;
    // The direct form replaces the position the report was made with: 32.95 south is 32 degrees
    // 57.00 minutes, 60.66 west is 60 degrees 39.60 minutes.
    EXPECT_EQ(directFrame(report, GeoPosition{-32.95, -60.66}), c.directFrame) << c.what;
    EXPECT_EQ(weatherPart(report), c.weatherPart) << c.what;
  }
}

}  // namespace
}  // namespace cirrolink
