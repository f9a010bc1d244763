/*
 * Looks a locale's territory code up in a fixed table and gives the country's name only if the
 * caller's list holds it; separately, it builds the starting settings.
 */
#include "station/core/first_run.h"

#include <algorithm>
#include <utility>


namespace cirrolink {
namespace {

// The catalogue's countries by their ISO 3166 code, as the catalogue spells
// them (Windows-1252).
constexpr std::pair<std::string_view, std::string_view> kCountriesByCode[] = {
    {"AR", "Argentina"},   {"BO", "Bolivia"},           {"CL", "Chile"},
    {"CO", "Colombia"},    {"CR", "Costa Rica"},        {"CU", "Cuba"},
    {"EC", "Ecuador"},     {"SV", "El Salvador"},       {"ES", "Espa\xF1" "a"},
    {"GT", "Guatemala"},   {"GQ", "Guinea Ecuatorial"}, {"HN", "Honduras"},
    {"MX", "M\xE9" "xico"}, {"NI", "Nicaragua"},        {"PA", "Panam\xE1"},
    {"PY", "Paraguay"},    {"PE", "Per\xFA"},           {"PR", "Puerto Rico"},
    {"DO", "Rep\xFA" "blica Dominicana"}, {"UY", "Uruguay"}, {"VE", "Venezuela"},
};

// "es_MX.UTF-8@euro" gives "MX".
std::string_view territoryCode(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  // A locale without a territory, such as "C" or "es", gives an empty code, which matches no table
  // entry and ends as nullopt.
  if (underscore == std::string_view::npos) return {};
  std::string_view rest = locale.substr(underscore + 1);
  // Without a suffix, as in "es_MX", find_first_of gives npos and substr keeps all of "MX".
  return rest.substr(0, rest.find_first_of(".@"));
}

}  // namespace

std::optional<std::string> catalogueCountryOfLocale(std::string_view locale,
                                                    const std::vector<std::string>& countries) {
  const std::string_view code = territoryCode(locale);
  for (const auto& [iso, name] : kCountriesByCode) {
    if (iso != code) continue;
    // Compared byte for byte, so `countries` must be Windows-1252 too: a UTF-8 "México" would not
    // match.
    if (std::find(countries.begin(), countries.end(), name) != countries.end()) return std::string(name);
  }
  return std::nullopt;
}

StationSettings newStationSettings() {
  // Fields not assigned below keep the defaults of StationSettings.
  StationSettings settings;
  settings.every = "10";
  settings.beaconing = Beaconing::Off;
  settings.unproto = "WIDE2-1";
  return settings;
}

}  // namespace cirrolink
