// A position as the operator types it.
#include "weather/geo_position.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

// Tables of typed text go through readPosition, which takes one string, and readTypedPosition,
// which takes two fields; a row expects either a position or the start of a problem message. In
// one string the comma also parts latitude from longitude, so decimal commas are accepted only
// when four pieces pair up: "-32,95,-60,66" gives -32.95 and -60.66, while "-32,95,-60" is
// refused. The limits themselves are in range, as "+90,180" shows. The last test feeds
// formatPosition's output back into readPosition.
TEST(StationPosition, ReadsLatitudeThenLongitudeInDecimalDegrees) {
  const struct {
    const char* text;
    std::optional<GeoPosition> position;
    const char* problem;  // the start of the message
  } cases[] = {
      {"-32.95,-60.66", GeoPosition{-32.95, -60.66}, ""},
      {" 40.4 , -3.7 ", GeoPosition{40.4, -3.7}, ""},
      {"+90,180", GeoPosition{90, 180}, ""},
      {"0,0", GeoPosition{0, 0}, ""},
      {"91,0", std::nullopt, "the latitude 91 is outside -90 to 90"},
      {"-90.5,0", std::nullopt, "the latitude -90.5 is outside"},
      {"0,180.01", std::nullopt, "the longitude 180.01 is outside -180 to 180"},
      {"", std::nullopt, "\"\" is no position"},
      {"-32.95", std::nullopt, "\"-32.95\" is no position"},
      // Decimal commas, as earlier versions wrote the file under es_AR:
      // only the unambiguous form with three commas is read.
      {"-32,95,-60,66", GeoPosition{-32.95, -60.66}, ""},
      {"-32,95,-60", std::nullopt, "\"-32,95,-60\" is no position"},
      {"-32,95,-60.66", std::nullopt, "\"-32,95,-60.66\" is no position"},
      {"-32,95,-60,6,6", std::nullopt, "\"-32,95,-60,6,6\" is no position"},
      {"nan,0", std::nullopt, "\"nan,0\" is no position"},
      {"inf,0", std::nullopt, "\"inf,0\" is no position"},
      {"32.9S,60.6W", std::nullopt, "\"32.9S,60.6W\" is no position"},
  };
  for (const auto& c : cases) {
    const PositionReading read = readPosition(c.text);
    EXPECT_EQ(read.position, c.position) << c.text;
    EXPECT_TRUE(read.problem.starts_with(c.problem)) << c.text << ": " << read.problem;
  }
}

// With a field for each number a comma can only be a decimal mark, so "-32,95" is -32.95, and two
// marks, as in "-60,6.6", are refused. Text that is no number is quoted as typed, while a number
// out of range is shown as read: "-90,5" is reported as -90.5.
TEST(StationPosition, EachFieldTypedTakesAPointOrACommaAsItsDecimalMark) {
  const struct {
    const char* latitude;
    const char* longitude;
    std::optional<GeoPosition> position;
    const char* problem;
  } cases[] = {
      {"-32.95", "-60.66", GeoPosition{-32.95, -60.66}, ""},
      {"-32,95", " -60,66 ", GeoPosition{-32.95, -60.66}, ""},
      {"+5", "0", GeoPosition{5, 0}, ""},
      {"", "-60.66", std::nullopt, "the latitude \"\" is no number of degrees: e.g. -32.95 or -32,95"},
      {"-32.95", "-60,6.6", std::nullopt, "the longitude \"-60,6.6\" is no number"},
      {"-32,9,5", "0", std::nullopt, "the latitude \"-32,9,5\" is no number"},
      {"-90,5", "0", std::nullopt, "the latitude -90.5 is outside -90 to 90"},
  };
  for (const auto& c : cases) {
    const PositionReading read = readTypedPosition(c.latitude, c.longitude);
    EXPECT_EQ(read.position, c.position) << c.latitude << " " << c.longitude;
    EXPECT_TRUE(read.problem.starts_with(c.problem)) << read.problem;
  }
}

TEST(StationPosition, WritesWhatItReads) {
  for (const GeoPosition p : {GeoPosition{-32.95, -60.66}, GeoPosition{0, 0}, GeoPosition{89.99, -179.99}}) {
    EXPECT_EQ(readPosition(formatPosition(p)).position, p) << formatPosition(p);
  }
  // The round trip alone would not fix the format, since "-32,95,-60,66" also reads back as this
  // position.
  EXPECT_EQ(formatPosition({-32.95, -60.66}), "-32.95,-60.66");
}

}  // namespace
}  // namespace cirrolink
