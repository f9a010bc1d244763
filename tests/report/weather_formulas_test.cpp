/*
 * Checks the humidity, wind chill and heat index formulas against worked figures, then the Celsius
 * function that chooses between them. An empty wind chill means that the formula does not apply.
 */
#include <gtest/gtest.h>

#include "report/feels_like.h"
#include "report/humidity.h"

namespace cirrolink {
namespace {

TEST(WeatherFormulas, MagnusHumidity) {
  EXPECT_NEAR(relativeHumidityPercent(20, 10), 52.54, 0.01);
  EXPECT_NEAR(relativeHumidityPercent(-2.8, -5.0), 84.81, 0.01);
  EXPECT_DOUBLE_EQ(relativeHumidityPercent(15, 15), 100.0);
}

// Values from the NWS wind chill chart and heat index table.
TEST(WeatherFormulas, NwsWindChillAndHeatIndex) {
  EXPECT_NEAR(*windChillF(5, 25), -17.4, 0.05);
  EXPECT_NEAR(*windChillF(40, 10), 33.6, 0.05);
  EXPECT_FALSE(windChillF(51, 25)) << "no wind chill above 50 °F";
  EXPECT_FALSE(windChillF(20, 3)) << "no wind chill in 3 mph or less";
  EXPECT_NEAR(heatIndexF(90, 70), 105.9, 0.05);
  EXPECT_NEAR(heatIndexF(96, 10), 90.36, 0.01) << "dry-heat adjustment";
  EXPECT_NEAR(heatIndexF(82, 95), 93.97, 0.01) << "humid-heat adjustment";

  // The arguments are °C, km/h and percent. -15 °C is 5 °F and 40 km/h is 24.9 mph, so about -17.4
  // °F comes back as -27.42 °C.
  EXPECT_NEAR(feelsLikeC(-15, 40, 50), -27.42, 0.01);
  EXPECT_NEAR(feelsLikeC(32.2, 10, 70), 41.00, 0.01);
  EXPECT_DOUBLE_EQ(feelsLikeC(18, 20, 50), 18) << "neither cold nor hot: the temperature";
  EXPECT_DOUBLE_EQ(feelsLikeC(-5, std::nullopt, 50), -5) << "no wind known: no wind chill";
}

}  // namespace
}  // namespace cirrolink
