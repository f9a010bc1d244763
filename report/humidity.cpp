/*
 * Derives relative humidity from two temperatures, converting both to Celsius first and giving
 * nothing if either is unavailable.
 */
#include "report/humidity.h"

#include <algorithm>
#include <cmath>

#include "weather/units.h"

namespace cirrolink {

double relativeHumidityPercent(double temperatureC, double dewPointC) {
  constexpr double b = 17.625;
  constexpr double c = 243.04;
  // The quotient of exponentials is taken as one exponential of a difference: 20 °C with a dew
  // point of 10 °C gives about 52.5.
  return 100.0 * std::exp(b * dewPointC / (c + dewPointC) - b * temperatureC / (c + temperatureC));
}

std::optional<Reading> humidityFromDewPoint(const std::optional<Reading>& temperature,
                                            const std::optional<Reading>& dewPoint) {
  const auto t = temperature ? celsius(*temperature) : std::nullopt;
  const auto td = dewPoint ? celsius(*dewPoint) : std::nullopt;
  if (!t || !td) return std::nullopt;
  return Reading{std::min(100.0, relativeHumidityPercent(*t, *td)), Unit::Percent, {}};
}

}  // namespace cirrolink
