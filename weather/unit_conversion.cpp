/*
 * Converts a reading by a switch on its unit: a figure already in the target unit passes
 * unchanged, other units of the same quantity are scaled, and the rest give nothing. The four
 * functions share no state.
 */
#include "weather/unit_conversion.h"

namespace cirrolink {

std::optional<double> toKilometresPerHour(const Reading& speed) {
  switch (speed.unit) {
    case Unit::KilometresPerHour: return speed.value;
    case Unit::Knots: return speed.value * 1.852;
    case Unit::MetresPerSecond: return speed.value * 3.6;
    case Unit::MilesPerHour: return speed.value * 1.609344;
    default: return std::nullopt;
  }
}

std::optional<double> toCelsius(const Reading& temperature) {
  switch (temperature.unit) {
    case Unit::Celsius: return temperature.value;
    // The zero shift comes off before scaling: 50 °F is 18 above freezing, which makes 10 °C.
    case Unit::Fahrenheit: return (temperature.value - 32.0) * 5.0 / 9.0;
    default: return std::nullopt;
  }
}

std::optional<double> toHectopascals(const Reading& pressure) {
  switch (pressure.unit) {
    case Unit::Hectopascals: return pressure.value;
    // Slightly finer than the factor in units.cpp: 30 inches give 1015.9166 here and 1015.917
    // there.
    case Unit::InchesOfMercury: return pressure.value * 33.8638866667;
    default: return std::nullopt;
  }
}

std::optional<double> toKilometres(const Reading& distance) {
  switch (distance.unit) {
    case Unit::Kilometres: return distance.value;
    case Unit::Metres: return distance.value / 1000.0;
    case Unit::StatuteMiles: return distance.value * 1.609344;
    default: return std::nullopt;
  }
}

}  // namespace cirrolink
