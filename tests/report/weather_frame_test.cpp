/*
 * Compares ComposeWeatherFrame with complete expected frames, then checks the two time stamp
 * layouts and the clean-up of the city text by themselves. An empty position selects the
 * positionless layout.
 */
#include "report/weather_frame.h"

#include <gtest/gtest.h>

#include "tests/report/expected_frames.h"

namespace cirrolink {
namespace {

TEST(WeatherFrame, ComposesEveryExpectedFrame) {
  for (const ExpectedFrame& e : expectedFrames()) {
    EXPECT_EQ(ComposeWeatherFrame(e.readings, e.uissPosition, e.city, e.utc), e.frame) << e.what;
  }
}

TEST(WeatherFrame, TimeStampIsUtcDayHourMinuteOrMonthDayHourMinute) {
  // Gust and rain are left out, which is why the frames below go on with "g...".
  const FrameReadings r{"022", "008", "057", "45", "10140"};
  using namespace std::chrono;
  struct Case {
    system_clock::time_point utc;
    std::string withPosition, withoutPosition;
  };
  // Seconds are dropped, not rounded: 09:05:59 on 29 February gives "290905" or "02290905".
  const Case cases[] = {
      {sys_days{2024y / 2 / 29} + 9h + 5min + 59s, "@290905z", "_02290905"},
      {sys_days{1999y / 12 / 31} + 23h + 59min, "@312359z", "_12312359"},
      {sys_days{2031y / 10 / 1} + 0h, "@010000z", "_10010000"},
  };
  // Only the positionless stamp carries the month, and its wind is written c022s008 instead of
  // 022/008.
  for (const Case& c : cases) {
    EXPECT_TRUE(ComposeWeatherFrame(r, "3500.00S/05800.00W_", "x", c.utc)
                    .starts_with(c.withPosition + "3500.00S/05800.00W_022/008g..."));
    EXPECT_TRUE(ComposeWeatherFrame(r, "", "x", c.utc).starts_with(c.withoutPosition + "c022s008g..."));
  }
}

TEST(WeatherFrame, TheCityIsCutAtAControlCharacterAndReservedCharactersBecomeSpaces) {
  struct Case {
    std::string city, comment;
  };
  // Each reserved character becomes one space, so " | " turns into three. Bytes above 0x7F such as
  // \xE9 pass unchanged, while 0x7F itself cuts the text.
  const Case cases[] = {
      {"Rosario", "Rosario"},
      {"San Jos\xE9 | Norte~", "San Jos\xE9   Norte "},
      {"Rosario\r\nSanta Fe", "Rosario"},
      {"\tRosario", ""},
      {"Rosario\x7F", "Rosario"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(aprsCommentText(c.city), c.comment) << c.city;
}

}  // namespace
}  // namespace cirrolink
