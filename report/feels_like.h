#pragma once
// What the temperature feels like, by the US National Weather Service's
// formulas: wind chill in the cold and wind, heat index in the heat.

#include <optional>

#include "weather/measurements.h"

namespace cirrolink {

// NWS wind chill (2001): defined for 50 °F or less with more than 3 mph of
// wind; nothing outside that range.
std::optional<double> windChillF(double temperatureF, double windMph);

// NWS heat index (Rothfusz regression with its two adjustments, and the
// simple formula below 80 °F as the NWS computes it first).
double heatIndexF(double temperatureF, double humidityPercent);

// The wind chill where it applies, the heat index from 80 °F with a known
// humidity, else the temperature itself. Celsius in and out; the wind in km/h
// (nothing when unknown, which rules the wind chill out).
double feelsLikeC(double temperatureC, std::optional<double> windKmh,
                  std::optional<double> humidityPercent);

// The same from readings in any unit; nothing without a temperature. A calm
// is no wind; a wind without a speed rules the wind chill out.
std::optional<Reading> feelsLikeReading(const std::optional<Reading>& temperature,
                                        const WindMeasurement& wind,
                                        const std::optional<Reading>& humidity);

}  // namespace cirrolink
