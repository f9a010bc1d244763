#pragma once
// The conditions list's texts in the page's own Spanish wording, made from
// measured values, for the sources that give figures rather than a page:
// "Del NORTE NORESTE a 15 km/h", "14°C", "45%", "10 km", "1015 milibares".
// Windows-1252 throughout; empty where there is no reading.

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

// A distance in kilometres: whole from `wholeFrom` on, tenths below ("2,4"
// or "2.4", by `decimalMark`); empty for a figure no text can hold.
std::string kilometresFigure(double km, char decimalMark, double wholeFrom);
std::string pressureText(const std::optional<Reading>& pressure);        // "1015 milibares"

// The weather code's words, else the cloud cover's, else the METAR groups'.
std::string skyText(const SkyMeasurement& sky);

// All seven from readings already judged, the humidity and feels-like
// temperature included.
WeatherObservation conditionsTexts(const Measurements& readings);

}  // namespace cirrolink
