#pragma once
// Relative humidity from temperature and dew point, for sources that report
// the dew point rather than the humidity.

namespace cirrolink {

// Magnus formula with the Alduchov-Eskridge constants:
// RH = 100 * exp(17.625*Td/(243.04+Td)) / exp(17.625*T/(243.04+T)), both in
// degrees Celsius. Not capped: a dew point above the temperature (a garbled
// report) gives more than 100, which the caller may reject.
double relativeHumidityPercent(double temperatureC, double dewPointC);

}  // namespace cirrolink
