// A new station's country comes from the locale when the catalogue lists
// it; its settings are quiet until the operator turns beaconing on.
#include "station/core/first_run.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

const std::vector<std::string> kCountries = {"Argentina", "Chile", "Espa\xF1" "a", "M\xE9" "xico"};

TEST(FirstRun, TheLocalesCountryWhenTheCatalogueListsIt) {
  const struct {
    const char* locale;
    std::optional<std::string> country;
  } cases[] = {
      {"es_MX", "M\xE9" "xico"},
      {"es_AR.UTF-8", "Argentina"},
      {"es_ES.UTF-8@euro", "Espa\xF1" "a"},
      {"ca_ES", "Espa\xF1" "a"},    // the territory counts, not the language
      {"en_US", std::nullopt},       // not in the catalogue
      {"es_PE", std::nullopt},       // a country this catalogue leaves out
      {"C", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(catalogueCountryOfLocale(c.locale, kCountries), c.country) << c.locale;
  }
}

TEST(FirstRun, ANewStationIsQuietUntilAsked) {
  const StationSettings settings = newStationSettings();
  EXPECT_EQ(settings.beaconing, Beaconing::Off);
  EXPECT_EQ(settings.every, "10");
  EXPECT_EQ(settings.unproto, "WIDE2-1");
  EXPECT_EQ(settings.units, DisplayUnits{});
  EXPECT_TRUE(settings.city.empty());
}

}  // namespace
}  // namespace cirrolink
