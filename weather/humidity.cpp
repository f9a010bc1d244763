#include "weather/humidity.h"

#include <cmath>

namespace cirrolink {

double relativeHumidityPercent(double temperatureC, double dewPointC) {
  constexpr double b = 17.625;
  constexpr double c = 243.04;
  return 100.0 * std::exp(b * dewPointC / (c + dewPointC) - b * temperatureC / (c + temperatureC));
}

}  // namespace cirrolink
