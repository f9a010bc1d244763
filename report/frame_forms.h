#pragma once
// The report in each form a link takes besides UISS's own frame: the
// frame for KISS and APRS-IS, and the weather part alone for wxnow.txt.

#include <optional>
#include <string>

#include "report/weather_report.h"
#include "weather/geo_position.h"

namespace cirrolink {

// A Complete Weather Report with the station's own position; without one
// (or with one outside ±90/±180), the frame UISS takes. Empty when the
// report has no frame.
std::string directFrame(const WeatherReport& report, const std::optional<GeoPosition>& stationPosition);

// "020/017g031t075r...p...P...h50b10120"; empty when the report has no frame.
std::string weatherPart(const WeatherReport& report);

}  // namespace cirrolink
