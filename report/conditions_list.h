#pragma once
// The conditions list: the frame caption and one labelled line per
// observation text. The lines are in display order, which is not the order
// of extraction.

#include <array>
#include <string>
#include <string_view>

#include "weather/observation.h"

namespace cirrolink {

// "Condiciones en: " + city + " (" + country + ")"
std::string conditionsCaption(std::string_view city, std::string_view country);

// Label and text joined without a space: "Viento:" + viento, and so on.
std::array<std::string, 7> conditionsLines(const WeatherObservation& observation);

}  // namespace cirrolink
