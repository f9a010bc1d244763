/*
 * Decodes METAR reports that differ only in their weather and cloud groups and compares the
 * Spanish sky text made from each. Weather comes first, then one cloud phrase for the thickest
 * cover: FEW020 SCT040 BKN100 gives only "mayormente nublado".
 */
#include "weather/metar_sky_text.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(MetarSkyText, WeatherAndCloudGroupsInPlainSpanish) {
  struct Case {
    std::string groups;  // what follows "SAAR 161500Z 36010KT 9999"
    std::string sky;
  };
  // The accented letters are Latin-1 bytes. A literal is split after the escape where a or b
  // follows, since either would be read as another hex digit.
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.groups);
    const auto decoding = DecodeMetar("SAAR 161500Z 36010KT 9999 " + c.groups);
    ASSERT_TRUE(decoding.report) << decoding.failure;
    EXPECT_EQ(metarSkyText(*decoding.report), c.sky);
  }
}

}  // namespace
}  // namespace cirrolink
