// Every frame the tests expect goes through decode_aprs (Debian's direwolf
// package), which must read back the readings that went into it, and no
// reading where the frame sends dots.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/report/aprs_decoder.h"
#include "tests/report/expected_frames.h"
#include "weather/geo_position.h"
#include "support/c_number.h"

namespace cirrolink {
namespace {

std::optional<int> fieldValue(const std::string& field) {
  if (field.find('.') != std::string::npos) return std::nullopt;  // dots: no reading
  return std::stoi(field);
}

// Degrees from "DDMM.mmH" or "DDDMM.mmH"; spaces of position ambiguity read as 0.
double degrees(std::string text, std::size_t degreeDigits) {
  for (char& c : text) {
    if (c == ' ') c = '0';
  }
  const double value = testing::cNumber(text.substr(0, degreeDigits)) +
                       testing::cNumber(text.substr(degreeDigits, 5)) / 60;
  const char hemisphere = text.back();
  return hemisphere == 'S' || hemisphere == 'W' ? -value : value;
}

// Every weather field the frame carries, as the decoder read it; no
// reading where the frame sent dots.
void expectWeatherRead(const DecodedReport& d, const FrameReadings& r, bool positioned,
                       const std::string& city) {
  const auto speed = fieldValue(r.speed);
  // The decoder shows a direction only together with a speed.
  EXPECT_EQ(d.direction, speed ? fieldValue(r.direction) : std::nullopt);
  ASSERT_EQ(d.windMph.has_value(), speed.has_value());
  if (speed) {
    // After a position the decoder takes the speed for knots and shows mph.
    const double shown = positioned ? *speed * 1.15078 : *speed;
    EXPECT_NEAR(*d.windMph, shown, 0.051);
  }
  EXPECT_EQ(d.temperature, fieldValue(r.temperature));
  auto humidity = fieldValue(r.humidity);
  if (humidity == 0) humidity = 100;  // "h00" is saturated air
  EXPECT_EQ(d.humidity, humidity);
  const auto pressure = fieldValue(r.pressure);
  ASSERT_EQ(d.barometerInHg.has_value(), pressure.has_value());
  if (pressure) {
    EXPECT_NEAR(*d.barometerInHg, *pressure / 10.0 / 33.86, 0.006);
  }
  EXPECT_EQ(d.gustMph, fieldValue(r.gust));
  const auto rain = fieldValue(r.rainLastHour);
  ASSERT_EQ(d.rainLastHourInches.has_value(), rain.has_value());
  if (rain) {
    EXPECT_NEAR(*d.rainLastHourInches, *rain / 100.0, 0.001);
  }
  EXPECT_EQ(d.comment, "<" + aprsCommentText(city) + ">");
}

// Feeds every row's frame to the decoder in one run, then checks each: the
// decoder echoed it, had nothing to complain about, and read what `check` expects.
template <typename Row, typename Check>
void decodeEach(const std::vector<Row>& rows, Check check) {
  std::vector<std::string> frames;
  for (const Row& row : rows) frames.push_back(row.frame);
  std::string error;
  const auto decoded = decodeFrames(frames, error);
  ASSERT_TRUE(decoded) << error;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DecodedReport& d = (*decoded)[i];
    SCOPED_TRACE(rows[i].what + ": " + rows[i].frame);
    ASSERT_TRUE(d.seen);
    EXPECT_TRUE(d.complaints.empty()) << d.complaints.front();
    check(rows[i], d);
  }
}

TEST(DecodeAprs, ReadsBackEveryExpectedFrame) {
  decodeEach(expectedFrames(), [](const ExpectedFrame& e, const DecodedReport& d) {
    const bool positioned = e.frame.starts_with("@");
    EXPECT_TRUE(d.kind.starts_with(positioned ? "Weather Report" : "Positionless Weather Report"))
        << d.kind;
    if (positioned) {
      ASSERT_TRUE(d.latitude && d.longitude);
      EXPECT_NEAR(*d.latitude, degrees(e.uissPosition.substr(0, 8), 2), 1e-6);
      EXPECT_NEAR(*d.longitude, degrees(e.uissPosition.substr(9, 9), 3), 1e-6);
    } else {
      EXPECT_FALSE(d.latitude);
    }
    expectWeatherRead(d, e.readings, positioned, e.city);
  });
}

// The direct links' frames: the decoder must find the station's position,
// to half a hundredth of a minute, and every weather field.
TEST(DecodeAprs, ReadsBackEveryDirectFrame) {
  decodeEach(expectedDirectFrames(), [](const ExpectedDirectFrame& e, const DecodedReport& d) {
    constexpr double kHalfHundredthOfAMinute = 0.005 / 60 + 1e-9;
    EXPECT_TRUE(d.kind.starts_with("Weather Report")) << d.kind;
    const auto position = readPosition(e.position).position;
    ASSERT_TRUE(position);
    ASSERT_TRUE(d.latitude && d.longitude);
    EXPECT_NEAR(*d.latitude, position->latitude, kHalfHundredthOfAMinute);
    EXPECT_NEAR(*d.longitude, position->longitude, kHalfHundredthOfAMinute);
    expectWeatherRead(d, e.readings, true, e.city);
  });
}

}  // namespace
}  // namespace cirrolink
