/*
 * Takes the texts of a weather page, put into a WeatherObservation by hand, through
 * MeasurementsFromPage and checks the wind, the other readings and the notes kept in page. The
 * compass table is used both ways: a wind phrase is looked up to get degrees, and those degrees
 * must lead back to the same row. Figures may have a decimal comma, and a text without a figure
 * gives no reading.
 */
#include "weather/page_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "weather/compass_points.h"

namespace cirrolink {
namespace {

using Kind = WindMeasurement::Kind;

// Split so that the C is not read as a further hex digit of the escape.
const std::string kC = "\xB0" "C";

WindMeasurement windOf(const std::string& viento) {
  WeatherObservation o;
  o.viento = viento;
  return MeasurementsFromPage(o).wind;
}

TEST(PageSource, EveryRowOfTheCompassTableIsFoundByItsPhrase) {
  std::set<std::string_view> phrases;
  for (std::size_t i = 0; i < kCompassPoints.size(); ++i) {
    const CompassPoint& point = kCompassPoints[i];
    phrases.insert(point.phrase);
    // Sixteen points at 22.5 degree steps, fraction dropped.
    char degrees[4];
    // Row 1 gives 022 with its leading zero, and row 13 gives 13 * 225 / 10 = 292. The largest is
    // 337, so three digits and the closing null fill the four characters.
    std::snprintf(degrees, sizeof degrees, "%03d", static_cast<int>(i * 225 / 10));
    EXPECT_EQ(point.degrees, degrees) << point.phrase;
    const WindMeasurement w = windOf("Del " + std::string(point.phrase) + " a 14 km/h");
    EXPECT_EQ(w.kind, Kind::FromDirection) << point.phrase;
    EXPECT_EQ(w.degrees, static_cast<double>(i) * 22.5) << point.phrase;
    // Addresses are compared, so the result must be the table's own row and not an equal copy.
    EXPECT_EQ(&compassPointForDegrees(*w.degrees), &point) << point.phrase;
    EXPECT_EQ(w.speed, (Reading{14, Unit::KilometresPerHour, {}})) << point.phrase;
  }
  // A set drops duplicates, so equal counts show that no two rows share a phrase.
  EXPECT_EQ(phrases.size(), kCompassPoints.size());
  EXPECT_EQ(kCompassPoints[13].phrase, "OESTE NOROESTE");
  EXPECT_EQ(kCompassPoints[13].label, "WNW");
}

TEST(PageSource, WindPhraseIsCutUpperCasedAndComparedWhole) {
  struct Case {
    std::string viento;
    Kind kind;
    std::optional<double> degrees;
    std::optional<double> kmh;
  };
  // A lower-case a ends the phrase. In the row with a capital A the first one is in "ah", so the
  // phrase runs too far and is not in the table, though the speed of 5 is still read. Spaces
  // around a phrase are dropped, but those inside it count. Calm brings a speed of 0, and Variable
  // without a speed is an unknown direction.
  const Case cases[] = {
      {"Del NORTE NORESTE a 14 km/h", Kind::FromDirection, 22.5, 14},
      {"Del Norte a 5 km/h", Kind::FromDirection, 0, 5},
      {"Del   SUR   a 20 km/h", Kind::FromDirection, 180, 20},
      {"Del OESTE NOROESTE          a 31 km/h", Kind::FromDirection, 292.5, 31},
      {"Del sudeste a 5 km/h", Kind::FromDirection, 135, 5},
      {"Del SUR a km/h", Kind::FromDirection, 180, std::nullopt},  // no figure: no speed
      {"Del NORTE  NORESTE a 9 km/h", Kind::UnknownDirection, std::nullopt, 9},  // two spaces
      {"Del a 5 km/h", Kind::UnknownDirection, std::nullopt, 5},  // "a" first: empty phrase
      {"Del NORDESTE A 5 KM/H ah", Kind::UnknownDirection, std::nullopt, 5},  // capital A
      {"Variable", Kind::UnknownDirection, std::nullopt, std::nullopt},
      {"Variable a 5 km/h", Kind::Variable, std::nullopt, 5},
      {"Calma", Kind::Calm, std::nullopt, 0},
      {"calma", Kind::Calm, std::nullopt, 0},
      {" CALMA ", Kind::Calm, std::nullopt, 0},
      {"Calma 0 km/h", Kind::Calm, std::nullopt, 0},
      {"Calmado a 3 km/h", Kind::UnknownDirection, std::nullopt, 3},  // not the word Calma
      {"N/D", Kind::NotAvailable, std::nullopt, std::nullopt},
      {"n/d", Kind::NotAvailable, std::nullopt, std::nullopt},
      {"N/D km/h", Kind::NotAvailable, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    WeatherObservation o;
    o.viento = c.viento;
    const Measurements m = MeasurementsFromPage(o);
    EXPECT_EQ(m.wind.kind, c.kind) << c.viento;
    EXPECT_EQ(m.wind.degrees, c.degrees) << c.viento;
    EXPECT_EQ(m.wind.speed ? std::optional(m.wind.speed->value) : std::nullopt, c.kmh) << c.viento;
    EXPECT_EQ(m.wind.gust, std::nullopt) << c.viento;
    ASSERT_TRUE(m.page);
    EXPECT_EQ(m.page->unreadableWind, "") << c.viento;
  }
}

TEST(PageSource, AWindTextWithoutAPhraseIsNotedAsUnreadable) {
  // None of these texts has the lower-case a that would end the phrase.
  for (const std::string viento : {"Del", "", "Del NORTE 14 KM/H"}) {
    WeatherObservation o;
    o.viento = viento;
    const Measurements m = MeasurementsFromPage(o);
    ASSERT_TRUE(m.page);
    EXPECT_NE(m.page->unreadableWind, "") << viento;
  }
}

TEST(PageSource, FiguresKeepThePagesWritingAndTextsWithoutAFigureAreNoReading) {
  WeatherObservation o;
  o.viento = "Del SUR a 14,5 km/h";
  o.temperatura = "14,5" + kC;
  o.humedad = " 62,5%";
  o.visibilidad = "9,6 km";
  o.presion = "1014,9 milibares";
  o.sensacion_termica = "-2" + kC;
  Measurements m = MeasurementsFromPage(o);
  // The third member keeps the page's own writing for temperature and pressure; for humidity,
  // visibility and the apparent temperature it stays empty.
  EXPECT_EQ(m.temperature, (Reading{14.5, Unit::Celsius, "14,5"}));
  EXPECT_EQ(m.humidity, (Reading{62.5, Unit::Percent, ""}));
  EXPECT_EQ(m.visibility, (Reading{9.6, Unit::Kilometres, ""}));
  EXPECT_EQ(m.pressure, (Reading{1014.9, Unit::Hectopascals, "1014,9"}));
  EXPECT_EQ(m.apparentTemperature, (Reading{-2, Unit::Celsius, ""}));
  EXPECT_EQ(m.observedAt, std::nullopt);  // the page does not say when
  EXPECT_EQ(m.rainLastHour, std::nullopt);
  EXPECT_EQ(m.texts, o);
  EXPECT_EQ(m.page, PageConventions{});

  o.temperatura = "N/D" + kC;
  o.humedad = "N/D";
  o.visibilidad = "";
  o.presion = "N/D milibares";
  m = MeasurementsFromPage(o);
  EXPECT_EQ(m.temperature, std::nullopt);
  EXPECT_EQ(m.humidity, std::nullopt);
  EXPECT_EQ(m.visibility, std::nullopt);
  EXPECT_EQ(m.pressure, std::nullopt);
  // An N/D text gives no reading, but its writing is noted here. The wind text is unchanged and
  // readable, so its note stays empty.
  EXPECT_EQ(m.page, (PageConventions{"N/D", "N/D", ""}));
}

}  // namespace
}  // namespace cirrolink
