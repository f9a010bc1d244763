/*
 * Checks the Spanish sky text made from the two kinds of sky data: METAR weather and cloud groups,
 * which are combined into one phrase, and a numeric weather code with a cloud cover, of which only
 * one is used. Data that says nothing usable gives an empty text.
 */
#include "report/metar_sky_text.h"

#include <gtest/gtest.h>

#include <chrono>

#include "report/conditions_texts.h"
#include "weather/metar_source.h"

namespace cirrolink {
namespace {

TEST(MetarSkyText, WeatherAndCloudGroupsInPlainSpanish) {
  struct Case {
    std::string groups;  // what follows "SAAR 161500Z 36010KT 9999"
    std::string sky;
  };
  // Weather comes first, then a single cloud term for the greatest cover: FEW020 SCT040 BKN100
  // gives only "mayormente nublado". NCD overrides the FEW040 before it. Only the first letter of
  // the whole text is a capital.
  const Case cases[] = {
      {"+TSRA BKN010CB", "Tormenta con lluvia fuerte, mayormente nublado"},
      {"VCTS SCT030CB", "Tormenta en las cercan\xED" "as, parcialmente nublado"},
      {"FZFG VV002", "Niebla engelante, cielo invisible"},
      {"-FZDZ OVC004", "Llovizna engelante d\xE9" "bil, nublado"},
      {"RASN OVC010", "Lluvia y nieve, nublado"},
      {"BCFG MIFG FEW002", "Bancos de niebla, niebla baja, algunas nubes"},
      {"VCSH FEW020 SCT040 BKN100", "Chubascos en las cercan\xED" "as, mayormente nublado"},
      {"+FC", "Tornado"},
      {"HZ NSC", "Bruma, despejado"},
      {"FEW040 // NCD", "Despejado"},
      {"", ""},
  };
  using namespace std::chrono;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.groups);
    const auto read = MeasurementsFromMetar("SAAR 161500Z 36010KT 9999 " + c.groups, "SAAR",
                                            sys_days{2026y / December / 16} + 16h);
    ASSERT_TRUE(read.measurements) << read.failure;
    EXPECT_EQ(metarSkyText(read.measurements->sky), c.sky);
  }
}

TEST(SkyText, TheWeatherCodeWinsOverTheCloudCover) {
  struct Case {
    std::optional<int> code;
    std::optional<double> cover;
    std::string sky;
  };
  // Code 61 hides the cover of 100 completely, with no "nublado" added. A cover of 101 % is out of
  // range and gives no text rather than an overcast sky.
  const Case cases[] = {
      {61, 100, "Lluvia d\xE9" "bil"},
      {4, 50, "Parcialmente nublado"},  // a code outside the table: the cover speaks
      {std::nullopt, 3, "Despejado"},
      {std::nullopt, 101, ""},
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SkyMeasurement sky;
    sky.weatherCode = c.code;
    sky.cloudCoverPercent = c.cover;
    EXPECT_EQ(skyText(sky), c.sky) << c.sky;
  }
}

}  // namespace
}  // namespace cirrolink
