#pragma once
// What a new station starts with when there is no Cirro.ini, or it names
// no city: a real city (the capital of the operator's country, as the
// system's locale gives it, when the catalogue lists that country), and
// beaconing off until the operator turns it on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "station/core/settings_file.h"

namespace cirrolink {

// The catalogue's name of the country of a locale such as "es_MX" or
// "es_AR.UTF-8" (Windows-1252), when the catalogue lists it.
std::optional<std::string> catalogueCountryOfLocale(std::string_view locale,
                                                    const std::vector<std::string>& countries);

// A new station's settings: quiet (beaconing off), every 10 minutes over
// WIDE2-1, the default units; the country and city are the caller's.
StationSettings newStationSettings();

}  // namespace cirrolink
