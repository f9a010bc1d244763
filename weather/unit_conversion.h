#pragma once
// A reading in the unit the conditions texts speak: km/h, °C, hPa, km.
// Nothing when the reading's unit is not one of that quantity.

#include <optional>

#include "weather/measurements.h"

namespace cirrolink {

std::optional<double> toKilometresPerHour(const Reading& speed);
std::optional<double> toCelsius(const Reading& temperature);
std::optional<double> toHectopascals(const Reading& pressure);
std::optional<double> toKilometres(const Reading& distance);

}  // namespace cirrolink
