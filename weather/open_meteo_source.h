#pragma once
// The Open-Meteo source: one JSON answer of its forecast service's "current"
// block into measurements.

#include <string_view>

#include "weather/measurements.h"

namespace cirrolink {

SourceResult MeasurementsFromOpenMeteo(std::string_view answer);

}  // namespace cirrolink
