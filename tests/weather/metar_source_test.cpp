/*
 * Feeds raw METAR answers to MeasurementsFromMetar with a station and a fixed clock, then checks
 * the readings, the observation time or the reason for refusal. Readings are compared in the
 * report's own units; humidity and the Spanish texts are checked further on, after
 * JudgeMeasurements and conditionsTexts have worked on them. The clock matters because a report
 * names only day, hour and minute, so month and year are inferred from it unless a station file's
 * date line gives them. Where an answer holds several reports, the newest usable one for the
 * station wins.
 */
#include "weather/metar_source.h"

#include <gtest/gtest.h>

#include <chrono>

#include "report/conditions_texts.h"
#include "report/plausibility.h"

namespace cirrolink {
namespace {

using namespace std::chrono;
using Kind = WindMeasurement::Kind;

// 16 December 2026, 16:00 UTC: the reports below were made an hour before.
const system_clock::time_point kNow = sys_days{2026y / December / 16} + 16h;

// The third member, the figure as it was written, stays empty; expectReading does not compare it.
std::optional<Reading> R(double value, Unit unit) { return Reading{value, unit, {}}; }
constexpr auto none = std::nullopt;

// The readings as the report takes them (the humidity worked out from the
// dew point), and the conditions texts it words from them.
Measurements judged(const Measurements& m) { return JudgeMeasurements(m).readings; }
WeatherObservation textsOf(const Measurements& m) { return conditionsTexts(judged(m)); }

void expectReading(const std::optional<Reading>& actual, const std::optional<Reading>& expected,
                   const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (!expected) return;
  EXPECT_NEAR(actual->value, expected->value, 0.006);
  EXPECT_EQ(actual->unit, expected->unit);
}

// One report and what must come out of it. Speed, gust, pressure and visibility carry their unit
// because it differs between reports; the plain numbers get a fixed unit in the loop. An empty
// optional means the reading must be absent, not that it goes unchecked. The rows fill the members
// by position, so a new member needs a value at the same place in each row.
struct MetarCase {
  const char* what;
  std::string answer;
  std::string station;
  Kind windKind;
  // Empty for calm, variable, missing and unknown directions. North stays 360 or 0, as the report
  // wrote it.
  std::optional<double> degrees;
  std::optional<Reading> speed;
  // Checked as a reading only, since viento is worded from the steady speed: 04012G22KT gives 22
  // km/h from 12 kt times 1.852, whereas the gust of 22 kt would be 41 km/h.
  std::optional<Reading> gust;
  // Tenths in the remarks win over the whole degrees of the body: T10281050 is -2.8 and -5.0, the
  // leading 1 of each half being the minus sign, where the body says M03/M05.
  std::optional<double> temperature;  // °C
  std::optional<double> dewPoint;     // °C
  // Not in the report: judged() works it out from temperature and dew point, so 10/10 gives 100 %.
  std::optional<double> humidity;     // %
  std::optional<Reading> pressure;
  // An open-ended group is taken at its limit: P6SM as 6 miles, M1/4SM as 0.25 miles, and 9999 and
  // CAVOK as 10000 m.
  std::optional<Reading> visibility;
  // P0012 counts hundredths of an inch, which makes 0.12.
  std::optional<double> rainInches;
  std::string viento;
  std::string cielo;
};

// Lets an absent temperature stay absent instead of becoming a reading of 0 °C.
std::optional<Reading> C(std::optional<double> degrees) {
  return degrees ? R(*degrees, Unit::Celsius) : std::nullopt;
}

// Several rows guard the border of the observation: TEMPO, BECMG and FM open a forecast whose wind
// or pressure must not be taken, and a wind after RMK does not count, although the tenths and the
// hourly rain are read from there. Q wins over A where both appear, and wind, visibility, cloud
// and temperature may come in another order.
TEST(MetarSource, RealReportsFromSeveralCountries) {
  const Unit kt = Unit::Knots, mps = Unit::MetresPerSecond, kmh = Unit::KilometresPerHour;
  const Unit hpa = Unit::Hectopascals, inhg = Unit::InchesOfMercury;
  const Unit m = Unit::Metres, sm = Unit::StatuteMiles;
  const MetarCase cases[] = {
      {"US: A altimeter, remark tenths and hourly rain",
       "KSEA 161453Z 19012KT 3SM -RA BR OVC012 08/07 A2987 RMK AO2 SLP118 P0012 T00830072", "KSEA",
       Kind::FromDirection, 190, R(12, kt), none, 8.3, 7.2, 92.78, R(29.87, inhg), R(3, sm), 0.12,
       "Del SUR a 22 km/h", "Lluvia d\xE9" "bil, neblina, nublado"},
      {"US: gust, whole and fraction miles, below-zero tenths",
       "KORD 161451Z 04012G22KT 1 1/2SM -SN BR OVC008 M03/M05 A2996 RMK AO2 SLP155 P0003 T10281050",
       "KORD", Kind::FromDirection, 40, R(12, kt), R(22, kt), -2.8, -5.0, 84.81, R(29.96, inhg),
       R(1.5, sm), 0.03, "Del NORDESTE a 22 km/h", "Nieve d\xE9" "bil, neblina, nublado"},
      {"US: automatic station without wind or temperatures",
       "KBOS 161454Z AUTO /////KT P6SM CLR ///// A3001 RMK AO2", "KBOS", Kind::Missing, none, none,
       none, none, none, none, R(30.01, inhg), R(6, sm), none, "N/D", "Despejado"},
      {"US: calm in fog, less than a quarter mile",
       "KSFO 161456Z 00000KT M1/4SM FG VV001 10/10 A3002 RMK AO2 T01000100", "KSFO", Kind::Calm,
       none, R(0, kt), none, 10.0, 10.0, 100.0, R(30.02, inhg), R(0.25, sm), none, "Calma",
       "Niebla, cielo invisible"},
      {"Germany: CAVOK and Q", "EDDF 161450Z 24008KT CAVOK 12/03 Q1021 NOSIG", "EDDF",
       Kind::FromDirection, 240, R(8, kt), none, 12, 3, 54.10, R(1021, hpa), R(10000, m), none,
       "Del OESTE SUDOESTE a 15 km/h", "Despejado"},
      {"Spain: variable wind, dew point below zero",
       "LEMD 161500Z VRB03KT 9999 FEW040 18/M01 Q1024 NOSIG", "LEMD", Kind::Variable, none,
       R(3, kt), none, 18, -1, 27.58, R(1024, hpa), R(10000, m), none, "Variable a 6 km/h",
       "Algunas nubes"},
      {"UK: a wind in the trend is not the observation",
       "EGLL 161450Z AUTO 22015G28KT 190V250 9999 -SHRA BKN018 OVC030 10/08 Q1002 TEMPO 4000 SHRA "
       "30025KT",
       "EGLL", Kind::FromDirection, 220, R(15, kt), R(28, kt), 10, 8, 87.38, R(1002, hpa),
       R(10000, m), none, "Del SUDOESTE a 28 km/h", "Chubascos de lluvia d\xE9" "bil, nublado"},
      {"UK: an altimeter only in the trend is no pressure",
       "EGLL 161450Z 22015KT 9999 10/08 BECMG Q1010", "EGLL", Kind::FromDirection, 220, R(15, kt),
       none, 10, 8, 87.38, none, R(10000, m), none, "Del SUDOESTE a 28 km/h", ""},
      {"Argentina: wind from the north", "SAAR 161500Z 36010KT 9999 SCT030 24/18 Q1015", "SAAR",
       Kind::FromDirection, 360, R(10, kt), none, 24, 18, 69.16, R(1015, hpa), R(10000, m), none,
       "Del NORTE a 19 km/h", "Parcialmente nublado"},
      {"Chile: calm", "SCEL 161500Z 00000KT 9999 SKC 22/05 Q1017 NOSIG", "SCEL", Kind::Calm, none,
       R(0, kt), none, 22, 5, 33.03, R(1017, hpa), R(10000, m), none, "Calma", "Despejado"},
      {"Colombia: Q wins over A", "SKBO 161500Z 09006KT 9999 SCT020 14/09 Q1028 A3035", "SKBO",
       Kind::FromDirection, 90, R(6, kt), none, 14, 9, 71.85, R(1028, hpa), R(10000, m), none,
       "Del ESTE a 11 km/h", "Parcialmente nublado"},
      {"Russia: metres per second, runway visual range",
       "UUEE 161500Z 27005MPS 9999 OVC008 M05/M08 Q1019 R06L/290050 NOSIG", "UUEE",
       Kind::FromDirection, 270, R(5, mps), none, -5, -8, 79.48, R(1019, hpa), R(10000, m), none,
       "Del OESTE a 18 km/h", "Nublado"},
      {"China: metres per second with gust and variation",
       "ZBAA 161500Z 32004G10MPS 290V360 CAVOK M03/M18 Q1032 NOSIG", "ZBAA", Kind::FromDirection,
       320, R(4, mps), R(10, mps), -3, -18, 30.44, R(1032, hpa), R(10000, m), none,
       "Del NOROESTE a 14 km/h", "Despejado"},
      {"kilometres per hour", "UTTT 161500Z 18020KMH 8000 BKN020 02/M15 Q1030", "UTTT",
       Kind::FromDirection, 180, R(20, kmh), none, 2, -15, 27.17, R(1030, hpa), R(8000, m), none,
       "Del SUR a 20 km/h", "Mayormente nublado"},
      {"prefix, correction after the time, lower case, trailing =",
       "metar saez 161500z cor 18005kt 9999 few030 24/18 q1015=", "SAEZ", Kind::FromDirection, 180,
       R(5, kt), none, 24, 18, 69.16, R(1015, hpa), R(10000, m), none, "Del SUR a 9 km/h",
       "Algunas nubes"},
      {"groups out of order", "SAEZ 161500Z 9999 18005KT FEW030 Q1015 24/18", "SAEZ",
       Kind::FromDirection, 180, R(5, kt), none, 24, 18, 69.16, R(1015, hpa), R(10000, m), none,
       "Del SUR a 9 km/h", "Algunas nubes"},
      {"CCA after the time, a wind after FM is the forecast",
       "SAAR 161500Z CCA 36010KT 9999 SCT030 24/18 Q1015 FM1600 18020KT", "SAAR",
       Kind::FromDirection, 360, R(10, kt), none, 24, 18, 69.16, R(1015, hpa), R(10000, m), none,
       "Del NORTE a 19 km/h", "Parcialmente nublado"},
      {"RTD after the time, north written as 000",
       "SAAR 161500Z RTD 00010KT 9999 SCT030 24/18 Q1015", "SAAR", Kind::FromDirection, 0,
       R(10, kt), none, 24, 18, 69.16, R(1015, hpa), R(10000, m), none, "Del NORTE a 19 km/h",
       "Parcialmente nublado"},
      {"a wind only in the remarks is no wind", "SAAR 161500Z 9999 24/18 Q1015 RMK WIND 18005KT",
       "SAAR", Kind::Missing, none, none, none, 24, 18, 69.16, R(1015, hpa), R(10000, m), none,
       "N/D", ""},
      {"speed without a direction", "SBGR 161500Z ///05KT 4000 BR 20/19 Q1013", "SBGR",
       Kind::UnknownDirection, none, R(5, kt), none, 20, 19, 93.97, R(1013, hpa), R(4000, m), none,
       "Direcci\xF3n desconocida a 9 km/h", "Neblina"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceResult result = MeasurementsFromMetar(c.answer, c.station, kNow);
    // An unreadable report ends the whole test here, later rows included, because the next line
    // dereferences the measurements.
    ASSERT_TRUE(result.measurements) << result.failure;
    const Measurements& got = *result.measurements;
    EXPECT_EQ(got.wind.kind, c.windKind);
    EXPECT_EQ(got.wind.degrees, c.degrees);
    expectReading(got.wind.speed, c.speed, "speed");
    expectReading(got.wind.gust, c.gust, "gust");
    expectReading(got.temperature, C(c.temperature), "temperature");
    expectReading(got.dewPoint, C(c.dewPoint), "dew point");
    expectReading(judged(got).humidity, c.humidity ? R(*c.humidity, Unit::Percent) : none,
                  "humidity");
    expectReading(got.pressure, c.pressure, "pressure");
    expectReading(got.visibility, c.visibility, "visibility");
    expectReading(got.rainLastHour, c.rainInches ? R(*c.rainInches, Unit::Inches) : none, "rain");
    // The text gives whole km/h whatever the report's unit: 5 m/s is 18, 4 m/s is 14.4 and so 14,
    // and 10 kt is 18.52 and so 19.
    EXPECT_EQ(textsOf(got).viento, c.viento);
    EXPECT_EQ(textsOf(got).cielo, c.cielo);
  }
}

// The texts convert and round: 29.96 inHg is 1014.6 hPa and so 1015 milibares, 1.5 miles is 2,4
// km, and a humidity of 84.81 shows as 85%.
TEST(MetarSource, ConditionsTextsInThePageWording) {
  const auto us = MeasurementsFromMetar(
      "KORD 161451Z 04012G22KT 1 1/2SM -SN BR OVC008 M03/M05 A2996 RMK AO2 T10281050", "KORD", kNow);
  ASSERT_TRUE(us.measurements) << us.failure;
  const WeatherObservation expectedUs{
      "Del NORDESTE a 22 km/h", "-3\xB0" "C", "85%", "2,4 km", "1015 milibares",
      "Nieve d\xE9" "bil, neblina, nublado",
      "-9\xB0" "C",  // NWS wind chill of 27 °F in 13.8 mph
  };
  EXPECT_EQ(textsOf(*us.measurements), expectedUs);

  const auto europe = MeasurementsFromMetar("EDDF 161450Z 24008KT CAVOK 12/03 Q1021", "EDDF", kNow);
  ASSERT_TRUE(europe.measurements) << europe.failure;
  // The NWS wind chill is defined up to 50 °F, and 12 °C is 53.6 °F, so the last text repeats the
  // temperature.
  const WeatherObservation expectedEurope{"Del OESTE SUDOESTE a 15 km/h", "12\xB0" "C", "54%",
                                          "10 km", "1021 milibares", "Despejado", "12\xB0" "C"};
  EXPECT_EQ(textsOf(*europe.measurements), expectedEurope);
}

// The month is the latest one that has the report's day without putting it after today. Day 31
// read on 2 December cannot be in December yet, and November has only 30 days, so it becomes 31
// October.
TEST(MetarSource, ObservationTimeTakesMonthAndYearFromTheClock) {
  struct Case {
    const char* what;
    std::string report;
    system_clock::time_point now;
    system_clock::time_point expected;
  };
  const Case cases[] = {
      {"same day", "SAAR 161500Z 36010KT 24/18 Q1015", kNow, sys_days{2026y / December / 16} + 15h},
      {"a day after today is last month", "SAAR 302350Z 36010KT 24/18 Q1015",
       sys_days{2026y / December / 1} + 0h + 10min, sys_days{2026y / November / 30} + 23h + 50min},
      {"across the year", "SAAR 312355Z 36010KT 24/18 Q1015", sys_days{2027y / January / 1} + 5min,
       sys_days{2026y / December / 31} + 23h + 55min},
      {"a day that last month lacks goes further back", "SAAR 310000Z 36010KT 24/18 Q1015",
       sys_days{2026y / December / 2}, sys_days{2026y / October / 31}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = MeasurementsFromMetar(c.report, "SAAR", c.now);
    ASSERT_TRUE(result.measurements) << result.failure;
    EXPECT_EQ(result.measurements->observedAt, c.expected);
  }
}

// The station is asked for in lower case while the reports name it in capitals. Time decides, not
// position: in the first row SAEZ at 15:50 is newest but is another station, and the SAAR report
// of 14:20 comes last but is older, so SAAR at 15:00 with 24 °C is the answer.
TEST(MetarSource, SeveralReportsAndTheStationFileGiveTheNewestForTheStation) {
  struct Case {
    const char* what;
    std::string answer;
    system_clock::time_point expected;
    double temperature;
  };
  // Line ends alone cannot part the reports: one is wrapped onto an indented line, and two share a
  // line, parted by =. The NIL report of 15:00 is passed over for the readable one of 14:00.
  const Case cases[] = {
      {"service answer, older line last",
       "METAR SAAR 161500Z 36010KT 9999 24/18 Q1015\n"
       "METAR SAEZ 161550Z 18005KT 9999 30/18 Q1015\n"
       "SPECI SAAR 161420Z 36010KT 9999 21/18 Q1015\n",
       sys_days{2026y / December / 16} + 15h, 24},
      {"CR LF lines, report wrapped onto an indented line",
       "SAAR 161400Z 36010KT 9999 20/18 Q1015=\r\nSAAR 161530Z 36010KT 9999\r\n     25/18 Q1015=\r\n",
       sys_days{2026y / December / 16} + 15h + 30min, 25},
      {"NWS station file", "2026/12/16 15:00\nSAAR 161500Z 36010KT 9999 SCT030 23/18 Q1015\n",
       sys_days{2026y / December / 16} + 15h, 23},
      {"two reports on one line, each ended by =",
       "SAAR 161300Z 36010KT 9999 19/18 Q1015= SAAR 161330Z 36010KT 9999 22/18 Q1015=",
       sys_days{2026y / December / 16} + 13h + 30min, 22},
      {"a NIL report next to a good one",
       "SAAR 161500Z NIL=\nSAAR 161400Z 36010KT 9999 20/18 Q1015=",
       sys_days{2026y / December / 16} + 14h, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = MeasurementsFromMetar(c.answer, "saar", kNow);
    ASSERT_TRUE(result.measurements) << result.failure;
    EXPECT_EQ(result.measurements->observedAt, c.expected);
    ASSERT_TRUE(result.measurements->temperature);
    EXPECT_EQ(result.measurements->temperature->value, c.temperature);
  }
}

// The NWS station file's first line dates its report: the report's day and
// time must be the line's, and the line's month and year then stand, so
// that last month's file is old rather than today's.
TEST(MetarSource, TheStationFilesDateLineDatesItsReport) {
  struct Case {
    const char* what;
    std::string answer;
    std::optional<system_clock::time_point> observedAt;  // nothing: refused
    std::string failure;
  };
  // By the clock alone 161500Z would be 16 December 2026, so the rows of November and of 2025 show
  // that the date line decides. The year 6202 is refused for another reason than 30 February: a
  // system_clock that counts nanoseconds in 64 bits ends in 2262.
  const Case cases[] = {
      {"today's file", "2026/12/16 15:00\r\nSAAR 161500Z 36010KT 9999 24/18 Q1015\r\n",
       sys_days{2026y / December / 16} + 15h, ""},
      {"last month's file, the same day and time", "2026/11/16 15:00\nSAAR 161500Z 36010KT 24/18\n",
       sys_days{2026y / November / 16} + 15h, ""},
      {"last year's file", "\n2025/12/16 15:00\nSAAR 161500Z 36010KT 24/18\n",
       sys_days{2025y / December / 16} + 15h, ""},
      {"a report of another time", "2026/12/16 14:00\nSAAR 161500Z 36010KT 24/18\n", std::nullopt,
       "the station file is dated 2026/12/16 14:00 but its report of SAAR was made at 161500Z: "
       "no observation"},
      {"a date no calendar has", "2026/02/30 15:00\nSAAR 301500Z 36010KT 24/18\n", std::nullopt,
       "the station file is dated 2026/02/30 15:00, which is no date: no observation"},
      {"a year no clock holds", "6202/12/16 15:00\nSAAR 161500Z 36010KT 24/18\n", std::nullopt,
       "the station file is dated 6202/12/16 15:00, which is no date: no observation"},
      {"a date line below the report dates nothing",
       "SAAR 161500Z 36010KT 24/18\n2025/01/01 00:00\n", sys_days{2026y / December / 16} + 15h, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = MeasurementsFromMetar(c.answer, "SAAR", kNow);
    // Compared on success too, where the reason must be empty.
    EXPECT_EQ(result.failure, c.failure);
    ASSERT_EQ(result.measurements.has_value(), c.observedAt.has_value());
    if (c.observedAt) {
      EXPECT_EQ(result.measurements->observedAt, *c.observedAt);
    }
  }
}

// The reason tells at which step the answer failed. A lone prefix or a lone date line counts as
// empty, while 322500Z, day 32 at hour 25, is no observation time. A sound report of another
// station is refused by naming the station that was asked for.
TEST(MetarSource, AnswersWithoutAnObservationFailWithAClearReason) {
  struct Case {
    const char* what;
    std::string answer;
    std::string reasonPart;
  };
  const Case cases[] = {
      {"NIL report", "METAR SAAR 161500Z NIL=", "NIL"},
      {"empty answer", "", "empty"},
      {"blank answer", " \r\n\n  ", "empty"},
      {"only the station file's date line", "2026/12/16 15:00\n", "empty"},
      {"garbled text", "<html>Service unavailable</html>", "no station"},
      {"no time", "SAAR 36010KT 9999 24/18 Q1015", "no observation time"},
      {"impossible time", "SAAR 322500Z 36010KT 9999 24/18 Q1015", "no observation time"},
      {"only the prefix", "METAR", "empty"},
      {"nothing readable after the time", "SAAR 161500Z HELLO WORLD", "holds no observation"},
      {"another station only", "SAEZ 161500Z 18005KT 9999 24/18 Q1015", "no report for SAAR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = MeasurementsFromMetar(c.answer, "SAAR", kNow);
    EXPECT_FALSE(result.measurements);
    EXPECT_NE(result.failure.find(c.reasonPart), std::string::npos) << result.failure;
  }
}

}  // namespace
}  // namespace cirrolink
