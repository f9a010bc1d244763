/*
 * Checks the lookup of a city's latitude and longitude in a table laid out like the catalogue,
 * with "latitude,longitude" after the city's name. Most cases search one table held in a string;
 * the last test goes through a file. In every case a lookup that can't give a valid position gives
 * nothing.
 */
#include "weather/city_positions.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

// The rows from "Words" to "Trailing text" each break one rule: not numbers, latitude above 90,
// longitude above 180, a missing longitude, or text after the number. "Padded" shows that spaces
// around a number are accepted.
const std::string kTable =
    ">Argentina\r\n"
    "Rosario,-32.95,-60.64\r\n"
    "San Juan,-31.54,-68.54\r\n"
    "C\xF3rdoba,-31.41,-64.18\r\n"
    "Padded, -1.5 , 2 \r\n"
    "Words,north,west\r\n"
    "Too far north,90.01,0\r\n"
    "Too far east,0,180.5\r\n"
    "No longitude,-32.95\r\n"
    "Trailing text,-32.95,-60.64 km\r\n"
    "*\r\n"
    ">Puerto Rico\r\n"
    "San Juan,18.47,-66.11\r\n"
    "*\r\n"
    "**\r\n";

TEST(CityPositions, FindsTheCityInItsCountryAndRefusesBadPositions) {
  struct Case {
    const char* country;
    const char* city;
    std::optional<GeoPosition> position;
  };
  const Case cases[] = {
      {"Argentina", "Rosario", GeoPosition{-32.95, -60.64}},
      {"Argentina", "C\xF3rdoba", GeoPosition{-31.41, -64.18}},
      // The same name in two countries.
      {"Argentina", "San Juan", GeoPosition{-31.54, -68.54}},
      {"Puerto Rico", "San Juan", GeoPosition{18.47, -66.11}},
      {"Argentina", "Padded", GeoPosition{-1.5, 2}},
      // Names as the catalogue spells them, nothing else.
      {"Argentina", "rosario", std::nullopt},
      {"Argentina", "Cordoba", std::nullopt},
      {"Chile", "Rosario", std::nullopt},
      {"Argentina", "Words", std::nullopt},
      {"Argentina", "Too far north", std::nullopt},
      {"Argentina", "Too far east", std::nullopt},
      {"Argentina", "No longitude", std::nullopt},
      {"Argentina", "Trailing text", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " / " + c.city);
    const auto found = cityPositionFromText(kTable, c.country, c.city);
    // Ends the test on a mismatch, so below it a found position means an expected one exists too.
    ASSERT_EQ(found.has_value(), c.position.has_value());
    if (found) {
      EXPECT_DOUBLE_EQ(found->latitude, c.position->latitude);
      EXPECT_DOUBLE_EQ(found->longitude, c.position->longitude);
    }
  }
}

TEST(CityPositions, ATableCutShortStillGivesTheCitiesBeforeTheCut) {
  // The empty line ends the reading: Rosario is found before it, while Salta, though well formed,
  // is never reached.
  const std::string cut = ">Argentina\r\nRosario,-32.95,-60.64\r\n\r\nSalta,-24.79,-65.41\r\n";
  EXPECT_TRUE(cityPositionFromText(cut, "Argentina", "Rosario"));
  EXPECT_FALSE(cityPositionFromText(cut, "Argentina", "Salta"));
}

TEST(CityPositions, ReadsTheTableFileAndGivesNothingWithoutOne) {
  testing::TempDir dir;
  const auto table = dir / std::string(kCityPositionsFileName);
  // Runs before the table is written, so the path doesn't exist yet.
  EXPECT_FALSE(FindCityPosition(table, "Argentina", "Rosario"));
  ASSERT_TRUE(writeFileBytes(table, kTable));
  const auto rosario = FindCityPosition(table, "Argentina", "Rosario");
  ASSERT_TRUE(rosario);
  EXPECT_DOUBLE_EQ(rosario->latitude, -32.95);
  EXPECT_FALSE(FindCityPosition(dir.path(), "Argentina", "Rosario"));  // a folder, not a file
}

}  // namespace
}  // namespace cirrolink
