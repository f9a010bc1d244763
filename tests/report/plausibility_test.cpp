// Readings a receiver can believe: a figure no surface station can measure
// is dropped (dots in its field, an empty box, one note), the rest of the
// frame goes out, and derived readings come only from readings that passed.
#include "report/plausibility.h"

#include <gtest/gtest.h>

#include <functional>

#include "report/weather_report.h"
#include "tests/report/expected_frames.h"
#include "weather/metar_source.h"
#include "weather/open_meteo_source.h"
#include "weather/page_source.h"
#include "weather/source_address.h"

namespace cirrolink {
namespace {

using Kind = WindMeasurement::Kind;
using Ending = WeatherReport::Ending;

// Two literals, because a hex escape takes in every hex digit that follows and would swallow the
// C.
const std::string kC = "\xB0" "C";

// 200 degrees at 15 kt, 20 °C with a dew point of 10 °C (53 %), 1013 hPa.
Measurements base() {
  // Humidity and gust are left unset: the 53 % has to be worked out from the dew point, so a case
  // that spoils the temperature or the dew point loses the humidity too. With no observation time
  // set, the frame is stamped with the report's time.
  Measurements m;
  m.wind = {Kind::FromDirection, 200, Reading{15, Unit::Knots, {}}, std::nullopt};
  m.temperature = Reading{20, Unit::Celsius, {}};
  m.dewPoint = Reading{10, Unit::Celsius, {}};
  m.pressure = Reading{1013, Unit::Hectopascals, {}};
  return m;
}

// The empty position selects the frame without one: an underscore, then month, day, hour and
// minute, as in _12161530.
WeatherReport report(const Measurements& m) { return MakeReport(m, {"x", "", {}}, sampleUtc()); }

TEST(Plausibility, AReadingOutsideItsRangeIsDroppedAndSaidOnce) {
  struct Case {
    const char* what;
    // Edits a fresh base(). Going through `->value` is valid only for readings base() fills;
    // humidity and gust have to be assigned as a whole Reading.
    std::function<void(Measurements&)> change;
    std::string frame;
    PanelTexts panel;
    std::vector<std::string> notes;
  };
  const auto none = std::nullopt;
  // Limits are judged across units, while a note quotes the source's own: 130 m/s is about 253 kt,
  // over the 250 kt limit, and 25 inHg is about 847 hPa. A dew point of 21.5 over 20 °C is
  // dropped, but 21 is within the one degree allowed and counts as 100 %, which the two-digit
  // field sends as h00. A rejected humidity of 101 % is not replaced by the 53 % the dew point
  // would give. A rejected speed leaves the direction in place, and a rejected direction leaves
  // the speed.
  const Case cases[] = {
      {"every reading plausible", [](Measurements&) {},
       "_12161530c200s017g...t068r...p...P...h53b10130<x>", {"28", "20", "53", "1013", none}, {}},
      {"too hot: no temperature, and no humidity from it",
       [](Measurements& m) { m.temperature->value = 61; },
       "_12161530c200s017g...t...r...p...P...h..b10130<x>", {"28", none, none, "1013", none},
       {"temperature 61 \xB0" "C is not plausible: not sent"}},
      {"too cold", [](Measurements& m) { m.temperature->value = -91; },
       "_12161530c200s017g...t...r...p...P...h..b10130<x>", {"28", none, none, "1013", none},
       {"temperature -91 \xB0" "C is not plausible: not sent"}},
      {"140 \xB0" "F is 60 \xB0" "C: the hottest that is sent",
       [](Measurements& m) { m.temperature = Reading{140, Unit::Fahrenheit, {}}; },
       "_12161530c200s017g...t140r...p...P...h06b10130<x>", {"28", "60", "06", "1013", none}, {}},
      {"a dew point more than a degree above the temperature",
       [](Measurements& m) { m.dewPoint->value = 21.5; },
       "_12161530c200s017g...t068r...p...P...h..b10130<x>", {"28", "20", none, "1013", none},
       {"dew point 21.5 \xB0" "C above the temperature 20 \xB0" "C is not plausible: not used"}},
      {"a dew point a degree above is saturated air",
       [](Measurements& m) { m.dewPoint->value = 21; },
       "_12161530c200s017g...t068r...p...P...h00b10130<x>", {"28", "20", "100", "1013", none}, {}},
      {"humidity over 100 %", [](Measurements& m) { m.humidity = Reading{101, Unit::Percent, {}}; },
       "_12161530c200s017g...t068r...p...P...h..b10130<x>", {"28", "20", none, "1013", none},
       {"humidity 101 % is not plausible: not sent"}},
      {"pressure far too high", [](Measurements& m) { m.pressure->value = 5000; },
       "_12161530c200s017g...t068r...p...P...h53b.....<x>", {"28", "20", "53", none, none},
       {"pressure 5000 hPa is not plausible: not sent"}},
      {"pressure too low, in inches",
       [](Measurements& m) { m.pressure = Reading{25, Unit::InchesOfMercury, {}}; },
       "_12161530c200s017g...t068r...p...P...h53b.....<x>", {"28", "20", "53", none, none},
       {"pressure 25 inHg is not plausible: not sent"}},
      {"wind speed over 250 kt", [](Measurements& m) { m.wind.speed->value = 251; },
       "_12161530c200s...g...t068r...p...P...h53b10130<x>", {none, "20", "53", "1013", none},
       {"wind speed 251 kt is not plausible: not sent"}},
      {"a gust over 250 kt",
       [](Measurements& m) { m.wind.gust = Reading{130, Unit::MetresPerSecond, {}}; },
       "_12161530c200s017g...t068r...p...P...h53b10130<x>", {"28", "20", "53", "1013", none},
       {"gust 130 m/s is not plausible: not sent"}},
      {"a gust below the mean wind", [](Measurements& m) { m.wind.gust = Reading{10, Unit::Knots, {}}; },
       "_12161530c200s017g...t068r...p...P...h53b10130<x>", {"28", "20", "53", "1013", none},
       {"gust 10 kt below the mean wind 15 kt is not plausible: not sent"}},
      {"a gust as strong as the mean wind",
       [](Measurements& m) { m.wind.gust = Reading{15, Unit::Knots, {}}; },
       "_12161530c200s017g017t068r...p...P...h53b10130<x>", {"28", "20", "53", "1013", none}, {}},
      {"a gust with a calm, as a model gives one, goes unsaid",
       [](Measurements& m) {
         // The gust of 20 kt is above the mean of 0, so it breaks neither the upper limit nor the
         // rule against gusts below the mean. It is left out because the wind is calm, and
         // therefore without a note.
         m.wind = {Kind::Calm, std::nullopt, Reading{0, Unit::Knots, {}}, Reading{20, Unit::Knots, {}}};
       },
       "_12161530c000s000g...t068r...p...P...h53b10130<x>", {"0", "20", "53", "1013", none}, {}},
      {"a direction past 360 degrees", [](Measurements& m) { m.wind.degrees = 400; },
       "_12161530c...s017g...t068r...p...P...h53b10130<x>", {"28", "20", "53", "1013", none},
       {"wind direction 400\xB0 is not plausible: not sent"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Measurements m = base();
    c.change(m);
    const WeatherReport r = report(m);
    // The ending is Frame in every case: dropping a reading never holds back the rest.
    EXPECT_EQ(r.ending, Ending::Frame) << r.whyNoFrame;
    EXPECT_EQ(r.frame, c.frame);
    EXPECT_EQ(r.panel, c.panel);
    // Compares the whole list, so an extra or repeated note fails too. The "too hot" case loses
    // temperature and humidity but may give only the one note about the temperature.
    EXPECT_EQ(r.implausible, c.notes);
  }
}

// The smallest answers that once sent what no station measured.
TEST(Plausibility, GarbledReportsSendNoReadingInPlaceOfAWrongOne) {
  struct Case {
    const char* what;
    std::string metar;
    std::string frame;
    std::string humedad;  // the conditions line's text
    std::vector<std::string> notes;
  };
  // M marks a minus, so M99/M99 reads as -99 for both; taken at face value, equal temperature and
  // dew point would mean 100 % humidity. The remark's T-group holds tenths: T02830183 is 28.3 and
  // 18.3, which is 4.3 degrees from the body's 24, so the body stands and gives 75 °F. T02430183
  // is 24.3, close enough to be used, and 75.7 °F rounds to 76. The 99999KT wind leaves dots
  // without a note.
  const Case cases[] = {
      {"M99/M99 is no temperature and no saturated air", "SAAR 161500Z 36010KT M99/M99 Q1015",
       "_12161500c360s012g...t...r...p...P...h..b10150<x>", "",
       {"temperature -99 \xB0" "C is not plausible: not sent",
        "dew point -99 \xB0" "C is not plausible: not used"}},
      {"a dew point above the temperature is dropped, not 100 %",
       "SAAR 161500Z 36010KT 10/20 Q1015", "_12161500c360s012g...t050r...p...P...h..b10150<x>", "",
       {"dew point 20 \xB0" "C above the temperature 10 \xB0" "C is not plausible: not used"}},
      {"99999KT is no wind at all", "SAAR 161500Z 99999KT 24/18 Q1015",
       "_12161500c...s...g...t075r...p...P...h69b10150<x>", "69%", {}},
      {"a remark T-group 4 degrees from the body is not used",
       "SAAR 161500Z 36010KT 24/18 Q1015 RMK T02830183",
       "_12161500c360s012g...t075r...p...P...h69b10150<x>", "69%", {}},
      {"a remark T-group within a degree gives the tenths",
       "SAAR 161500Z 36010KT 24/18 Q1015 RMK T02430183",
       "_12161500c360s012g...t076r...p...P...h69b10150<x>", "69%", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The report gives only day, hour and minute (161500Z); the time passed in supplies what is
    // needed to place it in a month and year.
    const SourceResult read = MeasurementsFromMetar(c.metar, "SAAR", sampleUtc());
    ASSERT_TRUE(read.measurements) << read.failure;
    const WeatherReport r = report(*read.measurements);
    EXPECT_EQ(r.frame, c.frame);
    // The line keeps its label when there is no reading, so an empty `humedad` expects "Humedad:"
    // alone.
    EXPECT_EQ(r.conditions[2], "Humedad:" + c.humedad);
    EXPECT_EQ(r.implausible, c.notes);
  }
}

// The window never shows a feels-like of 1188 \xB0C or a humidity of 250 %:
// a source's own figure outside the range goes and is not replaced, and a
// figure worked out comes only from readings that passed.
TEST(Plausibility, DerivedReadingsComeOnlyFromReadingsThatPassed) {
  struct Case {
    const char* what;
    SourceKind source;
    std::string answer;
    std::string humedad, sensacion;  // the conditions lines' texts
    std::size_t notes;
  };
  // The first two answers share temperature, dew point and wind. Without figures of its own, the
  // second gets 53 % and 20 °C worked out; the first, whose own figures are rejected, must show
  // nothing although the same working out was possible. In the last case 30 kt is about 56 km/h,
  // which at -10 °C gives a wind chill of -22.
  const Case cases[] = {
      {"Open-Meteo's own figures out of range", SourceKind::OpenMeteo,
       R"({"current":{"time":"2024-12-16T15:15","temperature_2m":20,"dew_point_2m":10,)"
       R"("apparent_temperature":1188,"relative_humidity_2m":250,"wind_speed_10m":10}})",
       "", "", 2},
      {"Open-Meteo's figures in range", SourceKind::OpenMeteo,
       R"({"current":{"time":"2024-12-16T15:15","temperature_2m":20,"dew_point_2m":10,)"
       R"("wind_speed_10m":10}})",
       "53%", "20" + kC, 0},
      {"a METAR temperature out of range gives no feels-like", SourceKind::Metar,
       "SAAR 161500Z 36030KT M99/M99 Q1015", "", "", 2},
      {"a METAR wind chill from readings that passed", SourceKind::Metar,
       "SAAR 161500Z 36030KT M10/M12 Q1015", "85%", "-22" + kC, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Everything but Metar goes to the Open-Meteo reader, so a case for a page would need a branch
    // of its own.
    const SourceResult read = c.source == SourceKind::Metar
                                  ? MeasurementsFromMetar(c.answer, "SAAR", sampleUtc())
                                  : MeasurementsFromOpenMeteo(c.answer);
    ASSERT_TRUE(read.measurements) << read.failure;
    const WeatherReport r = report(*read.measurements);
    EXPECT_EQ(r.conditions[2], "Humedad:" + c.humedad);
    EXPECT_EQ(r.conditions[6], "Sensaci\xF3n T\xE9rmica:" + c.sensacion);
    // Only the number of notes is compared; the printed list shows their texts when it is wrong.
    EXPECT_EQ(r.implausible.size(), c.notes) << ::testing::PrintToString(r.implausible);
  }
}

// The page's texts are its own and stay on the conditions list; its
// figures are judged like any other source's.
TEST(Plausibility, APagesFiguresAreJudgedButItsTextsStay) {
  // Wind, temperature, humidity and pressure are each out of range: 1607 km/h is about 868 kt. The
  // visibility is the one figure that survives, and SUR still gives the direction 180.
  WeatherObservation o{"Del SUR a 1607 km/h", "538" + kC, "250%", "10 km", "5000 milibares",
                       "Despejado", "1188" + kC};
  const WeatherReport r = report(MeasurementsFromPage(o));
  EXPECT_EQ(r.ending, Ending::Frame) << r.whyNoFrame;
  EXPECT_EQ(r.frame, "_12161530c180s...g...t...r...p...P...h..b.....<x>");
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping and would
  // split the macro's arguments at these commas.
  EXPECT_EQ(r.panel, (PanelTexts{std::nullopt, std::nullopt, std::nullopt, std::nullopt, "10"}));
  EXPECT_EQ(r.conditions[2], "Humedad:250%");
  EXPECT_EQ(r.conditions[6], "Sensaci\xF3n T\xE9rmica:1188" + kC);
  // Four notes for five absurd figures: the feels-like of 1188 stays as page text and draws none.
  EXPECT_EQ(r.implausible.size(), 4u);
}

}  // namespace
}  // namespace cirrolink
