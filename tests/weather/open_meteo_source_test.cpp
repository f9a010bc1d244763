/*
 * Hands Open-Meteo JSON answers, most of them built by answer() from a units block and a current
 * block, to MeasurementsFromOpenMeteo and checks the readings, the time in UTC or the reason for
 * refusal. The units block decides how a figure is read, so the same number can give different
 * readings. An unusable figure costs only its own field, while an answer without current
 * conditions or a valid time is refused as a whole. textsOf() takes the readings on through
 * JudgeMeasurements to conditionsTexts, which shows how they end up in Spanish.
 */
#include "weather/open_meteo_source.h"

#include <gtest/gtest.h>

#include <chrono>

#include "report/conditions_texts.h"
#include "report/plausibility.h"

namespace cirrolink {
namespace {

using namespace std::chrono;
using Kind = WindMeasurement::Kind;

// The conditions texts the report words from the readings it takes.
WeatherObservation textsOf(const Measurements& m) {
  return conditionsTexts(JudgeMeasurements(m).readings);
}

// The answer of the forecast service for Rosario, as it comes.
std::string answer(std::string_view units, std::string_view current, std::string_view head = "") {
  // Both blocks are passed without their braces, and the caller writes the commas between members.
  // The offset is 0 here, so the times in the current block are UTC unless a test replaces that
  // member.
  return R"({"latitude":-32.875,"longitude":-60.625,"generationtime_ms":0.05,)"
         R"("utc_offset_seconds":0,"timezone":"GMT","timezone_abbreviation":"GMT","elevation":25.0,)" +
         std::string(head) + R"("current_units":{)" + std::string(units) + R"(},"current":{)" +
         std::string(current) + "}}";
}

constexpr std::string_view kMetricUnits =
    R"("time":"iso8601","interval":"seconds","temperature_2m":"°C","relative_humidity_2m":"%",)"
    R"("apparent_temperature":"°C","weather_code":"wmo code","cloud_cover":"%",)"
    R"("pressure_msl":"hPa","wind_speed_10m":"km/h","wind_direction_10m":"°","wind_gusts_10m":"km/h")";

TEST(OpenMeteoSource, NormalAnswerGivesEveryReadingWithItsUnit) {
  const auto result = MeasurementsFromOpenMeteo(answer(
      kMetricUnits,
      R"("time":"2026-12-16T15:00","interval":900,"temperature_2m":24.3,"relative_humidity_2m":62,)"
      R"("apparent_temperature":25.1,"weather_code":2,"cloud_cover":40,"pressure_msl":1014.6,)"
      R"("wind_speed_10m":15.1,"wind_direction_10m":23,"wind_gusts_10m":29.5)"));
  ASSERT_TRUE(result.measurements) << result.failure;
  const Measurements& m = *result.measurements;
  EXPECT_EQ(m.observedAt, sys_days{2026y / December / 16} + 15h);
  EXPECT_EQ(m.wind.kind, Kind::FromDirection);
  EXPECT_EQ(m.wind.degrees, 23);
  EXPECT_EQ(m.wind.speed, (Reading{15.1, Unit::KilometresPerHour, {}}));
  EXPECT_EQ(m.wind.gust, (Reading{29.5, Unit::KilometresPerHour, {}}));
  EXPECT_EQ(m.temperature, (Reading{24.3, Unit::Celsius, {}}));
  EXPECT_EQ(m.humidity, (Reading{62, Unit::Percent, {}}));
  EXPECT_EQ(m.pressure, (Reading{1014.6, Unit::Hectopascals, {}}));
  EXPECT_EQ(m.apparentTemperature, (Reading{25.1, Unit::Celsius, {}}));
  // The answer has no such fields, and their absence must not turn into a reading of 0.
  EXPECT_FALSE(m.visibility);
  EXPECT_FALSE(m.rainLastHour);
  // The direction of 23° goes to the nearest compass point, 22.5°, and the figures are rounded:
  // 15.1 to 15, 24.3 to 24 and 1014.6 to 1015.
  const WeatherObservation expected{"Del NORTE NORESTE a 15 km/h", "24\xB0" "C", "62%", "",
                                    "1015 milibares", "Parcialmente nublado", "25\xB0" "C"};
  EXPECT_EQ(textsOf(m), expected);
}

// A JSON null must not be read as 0, which for the wind speed would mean calm instead of missing.
// Only the wind text then says N/D; the other texts are empty.
TEST(OpenMeteoSource, NullValuesAreMissingReadings) {
  const auto result = MeasurementsFromOpenMeteo(answer(
      kMetricUnits,
      R"("time":"2026-12-16T15:00","temperature_2m":null,"relative_humidity_2m":null,)"
      R"("apparent_temperature":null,"weather_code":null,"cloud_cover":null,"pressure_msl":null,)"
      R"("wind_speed_10m":null,"wind_direction_10m":null,"wind_gusts_10m":null)"));
  ASSERT_TRUE(result.measurements) << result.failure;
  const Measurements& m = *result.measurements;
  EXPECT_EQ(m.wind.kind, Kind::Missing);
  EXPECT_FALSE(m.wind.speed);
  EXPECT_FALSE(m.wind.gust);
  EXPECT_FALSE(m.temperature);
  EXPECT_FALSE(m.humidity);
  EXPECT_FALSE(m.pressure);
  EXPECT_FALSE(m.apparentTemperature);
  EXPECT_EQ(textsOf(m), (WeatherObservation{"N/D", "", "", "", "", "", ""}));
}

// The same 10.0 is read under each unit. The reading keeps the unit the answer named, and the text
// converts it: 10 m/s is 36 km/h, 10 mph is 16.09 and so 16, 10 knots is 18.52 and so 19, and 10
// °F is -12.2 °C and so -12.
TEST(OpenMeteoSource, ReadsTheUnitsTheAnswerNames) {
  struct Case {
    const char* what;
    std::string speedUnit, temperatureUnit;
    Unit speed, temperature;
    std::string viento, temperatura;
  };
  // The degree sign in the expected texts is the single Latin-1 byte B0. It is split from the C,
  // which would otherwise be read as a further hex digit.
  const Case cases[] = {
      {"metres per second", "m/s", "°C", Unit::MetresPerSecond, Unit::Celsius,
       "Del NORTE NORESTE a 36 km/h", "10\xB0" "C"},
      {"miles per hour, Fahrenheit", "mp/h", "°F", Unit::MilesPerHour, Unit::Fahrenheit,
       "Del NORTE NORESTE a 16 km/h", "-12\xB0" "C"},
      {"knots", "kn", "°C", Unit::Knots, Unit::Celsius, "Del NORTE NORESTE a 19 km/h",
       "10\xB0" "C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string units = R"("temperature_2m":")" + c.temperatureUnit +
                              R"(","wind_speed_10m":")" + c.speedUnit + R"(")";
    const auto result = MeasurementsFromOpenMeteo(answer(
        units, R"("time":"2026-12-16T15:00","temperature_2m":10.0,"wind_speed_10m":10.0,)"
               R"("wind_direction_10m":20)"));
    ASSERT_TRUE(result.measurements) << result.failure;
    EXPECT_EQ(result.measurements->wind.speed, (Reading{10.0, c.speed, {}}));
    EXPECT_EQ(result.measurements->temperature, (Reading{10.0, c.temperature, {}}));
    EXPECT_EQ(textsOf(*result.measurements).viento, c.viento);
    EXPECT_EQ(textsOf(*result.measurements).temperatura, c.temperatura);
  }

  // Kelvin is not among the units that are read, and 283.1 must not pass as Celsius. The answer
  // itself is still accepted.
  const auto unknown = MeasurementsFromOpenMeteo(
      answer(R"("temperature_2m":"K")", R"("time":"2026-12-16T15:00","temperature_2m":283.1)"));
  ASSERT_TRUE(unknown.measurements) << unknown.failure;
  EXPECT_FALSE(unknown.measurements->temperature) << "a unit we cannot read is no reading";
}

// Speed and direction are judged separately. A speed of 0 means calm and drops the direction; a
// direction of null or 400 leaves the speed with an unknown direction; a speed of -3 is dropped
// while 100° stays, so the text names only the east. North is kept as 360 or 0, whichever was
// given.
TEST(OpenMeteoSource, WindKinds) {
  struct Case {
    const char* what;
    std::string fields;
    Kind kind;
    std::optional<double> degrees;
    std::string viento;
  };
  const Case cases[] = {
      {"north as 360", R"("wind_speed_10m":12,"wind_direction_10m":360)", Kind::FromDirection, 360,
       "Del NORTE a 12 km/h"},
      {"north as 0 with wind", R"("wind_speed_10m":12,"wind_direction_10m":0)",
       Kind::FromDirection, 0, "Del NORTE a 12 km/h"},
      {"calm", R"("wind_speed_10m":0.0,"wind_direction_10m":0)", Kind::Calm, std::nullopt, "Calma"},
      {"no direction", R"("wind_speed_10m":7,"wind_direction_10m":null)", Kind::UnknownDirection,
       std::nullopt, "Direcci\xF3n desconocida a 7 km/h"},
      {"negative speed", R"("wind_speed_10m":-3,"wind_direction_10m":100,"wind_gusts_10m":-1)",
       Kind::FromDirection, 100, "Del ESTE"},
      {"direction out of range", R"("wind_speed_10m":7,"wind_direction_10m":400)",
       Kind::UnknownDirection, std::nullopt, "Direcci\xF3n desconocida a 7 km/h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result =
        MeasurementsFromOpenMeteo(answer(kMetricUnits, R"("time":"2026-12-16T15:00",)" + c.fields));
    ASSERT_TRUE(result.measurements) << result.failure;
    EXPECT_EQ(result.measurements->wind.kind, c.kind);
    EXPECT_EQ(result.measurements->wind.degrees, c.degrees);
    EXPECT_EQ(textsOf(*result.measurements).viento, c.viento);
  }
}

// A local time less its offset is UTC; an offset no time zone has is a
// garbled answer, whose time would be read hours wrong.
TEST(OpenMeteoSource, LocalTimeIsTurnedIntoUtcByTheAnswersOffset) {
  struct Case {
    std::string offset;
    std::optional<system_clock::time_point> utc;  // nothing: the answer is refused
  };
  const auto day = sys_days{2026y / December / 16};
  // Taking away a negative offset moves the time on: 12:15 less -10800 s is 15:15, while less
  // 50400 s it is 22:15 the day before, written as day - 1h - 45min. Exactly 14 hours is accepted
  // on both sides, and 50401 is one second past it.
  const Case cases[] = {
      {"-10800", day + 15h + 15min},
      {"50400", day - 1h - 45min},  // +14 h, the easternmost zone
      {"-50400", day + 26h + 15min},
      {"50401", std::nullopt},
      {"-86400", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string local = answer(kMetricUnits, R"("time":"2026-12-16T12:15","temperature_2m":20)");
    // 22 is the length of the member being replaced, its 0 included, so it must change along with
    // the text searched for. That text must also match what answer() writes.
    local.replace(local.find(R"("utc_offset_seconds":0)"), 22, R"("utc_offset_seconds":)" + c.offset);
    const auto result = MeasurementsFromOpenMeteo(local);
    ASSERT_EQ(result.measurements.has_value(), c.utc.has_value()) << c.offset << result.failure;
    if (c.utc) {
      EXPECT_EQ(result.measurements->observedAt, *c.utc) << c.offset;
    } else {
      EXPECT_EQ(result.failure, "the Open-Meteo answer gives a UTC offset of " + c.offset +
                                    " s, beyond \xB1" "14 h: its time cannot be read");
    }
  }
}

// A figure a double cannot hold is no reading for its field; the rest of
// the answer stands, and the same text inside a string is left alone.
TEST(OpenMeteoSource, AFigureTooLargeForADoubleIsNoReadingForThatFieldOnly) {
  // 1e999 is valid JSON, but a double ends at about 1.8e308. Both signs are tried.
  const auto result = MeasurementsFromOpenMeteo(answer(
      kMetricUnits, R"("time":"2026-12-16T15:00","temperature_2m":1e999,"pressure_msl":-1e999,)"
                    R"("relative_humidity_2m":62,"wind_speed_10m":12,"wind_direction_10m":90)"));
  ASSERT_TRUE(result.measurements) << result.failure;
  EXPECT_FALSE(result.measurements->temperature);
  EXPECT_FALSE(result.measurements->pressure);
  EXPECT_EQ(result.measurements->humidity, (Reading{62, Unit::Percent, {}}));
  EXPECT_EQ(result.measurements->wind.degrees, 90);

  // The reason must come back with its escaped quotes and both figures intact, while the figure in
  // generationtime_ms, outside any string, must not make the answer unreadable.
  const auto refused = MeasurementsFromOpenMeteo(
      R"({"error":true,"reason":"1e999 \"in quotes\" -2e999","generationtime_ms":1e999})");
  EXPECT_EQ(refused.failure, "Open-Meteo refused the request: 1e999 \"in quotes\" -2e999");
}

TEST(OpenMeteoSource, AnswersWithoutConditionsFailWithTheReason) {
  struct Case {
    const char* what;
    std::string answer;
    std::string failure;
  };
  // A line break in the reason is shown as backslash and letter, which keeps the failure on one
  // line. The cut at 80 characters falls inside the name of the offset member, so the JSON is left
  // unclosed. The 100000 nested brackets are balanced, yet must be refused: a parser that recurses
  // for each level could run out of stack on them.
  const Case cases[] = {
      {"error answer",
       R"({"error":true,"reason":"Latitude must be in range of -90 to 90°. Given: 95.0."})",
       "Open-Meteo refused the request: Latitude must be in range of -90 to 90\xB0. Given: 95.0."},
      {"a reason on two lines, shown on one",
       "{\"error\":true,\"reason\":\"Bad request\\r\\nX-Injected: yes\"}",
       "Open-Meteo refused the request: Bad request\\r\\nX-Injected: yes"},
      {"not JSON", "<html>502 Bad Gateway</html>", "the Open-Meteo answer is not JSON"},
      {"cut short", answer(kMetricUnits, R"("time":"2026-12-16T15:00")").substr(0, 80),
       "the Open-Meteo answer is not JSON"},
      {"no current block", R"({"latitude":-32.875,"longitude":-60.625})",
       "the Open-Meteo answer has no current conditions"},
      {"no time", answer(kMetricUnits, R"("temperature_2m":20)"),
       "the Open-Meteo answer has no valid observation time"},
      {"impossible time", answer(kMetricUnits, R"("time":"2026-02-30T15:00")"),
       "the Open-Meteo answer has no valid observation time"},
      {"a time the clock cannot hold", answer(kMetricUnits, R"("time":"9999-12-31T23:00")"),
       "the Open-Meteo answer has no valid observation time"},
      {"nesting deeper than any answer", std::string(100000, '[') + std::string(100000, ']'),
       "the Open-Meteo answer is not JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = MeasurementsFromOpenMeteo(c.answer);
    EXPECT_FALSE(result.measurements);
    EXPECT_EQ(result.failure, c.failure);
  }
}

}  // namespace
}  // namespace cirrolink
