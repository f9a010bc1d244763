#pragma once
// The conditions list's texts in the page's own Spanish wording, made from
// measured values, for the sources that give figures rather than a page:
// "Del NORTE NORESTE a 15 km/h", "14°C", "45%", "10 km", "1015 milibares".
// Windows-1252 throughout; empty where the source gave nothing.

#include <optional>
#include <string>

#include "weather/measurements.h"

namespace cirrolink {

// "Del <point> a N km/h", "Calma", "Variable a N km/h", "N/D" when nothing
// is known about the wind.
std::string windText(const WindMeasurement& wind);

std::string temperatureText(const std::optional<Reading>& temperature);  // "14°C"
std::string humidityText(const std::optional<Reading>& humidity);        // "45%"
std::string visibilityText(const std::optional<Reading>& visibility);    // "10 km", "1,5 km"
std::string pressureText(const std::optional<Reading>& pressure);        // "1015 milibares"

// The wind chill or heat index by the NWS formulas, from the measured
// temperature, wind and humidity; nothing without a temperature.
std::optional<Reading> feelsLikeReading(const Measurements& m);

}  // namespace cirrolink
