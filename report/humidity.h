#pragma once
// Relative humidity from temperature and dew point, for sources that report
// the dew point rather than the humidity.

#include <optional>

#include "weather/measurements.h"

namespace cirrolink {

// Magnus formula with the Alduchov-Eskridge constants:
// RH = 100 * exp(17.625*Td/(243.04+Td)) / exp(17.625*T/(243.04+T)), both in
// degrees Celsius. Not capped: a dew point above the temperature gives more
// than 100.
double relativeHumidityPercent(double temperatureC, double dewPointC);

// The humidity of a temperature and dew point that are both known, at most
// 100 %: a dew point a little above the temperature is saturated air, not
// supersaturation, which no station measures.
std::optional<Reading> humidityFromDewPoint(const std::optional<Reading>& temperature,
                                            const std::optional<Reading>& dewPoint);

}  // namespace cirrolink
