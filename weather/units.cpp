/*
 * Brings readings to the units callers ask for. The functions that take a Reading look at its
 * unit, pass a figure already in the target unit through, and give nothing for a unit they don't
 * list. They hold no state, and only kilometresPerHour builds on another of them. The functions
 * that take a bare double can't check its unit, so the caller must know it.
 */
#include "weather/units.h"

#include <cmath>

namespace cirrolink {
namespace {

constexpr double kKilometresPerMile = 1.609344;
constexpr double kMphPerKnot = 1.15078;
constexpr double kKilometresPerHourPerKnot = 1.852;
constexpr double kMphPerMetrePerSecond = 2.23694;
constexpr double kHectopascalsPerInchOfMercury = 33.8639;
constexpr double kMillimetresPerInch = 25.4;

}  // namespace

std::optional<double> milesPerHour(const Reading& speed) {
  switch (speed.unit) {
    case Unit::MilesPerHour: return speed.value;
    case Unit::KilometresPerHour: return speed.value / kKilometresPerMile;
    case Unit::Knots: return speed.value * kMphPerKnot;
    case Unit::MetresPerSecond: return speed.value * kMphPerMetrePerSecond;
    default: return std::nullopt;
  }
}

// A knot is 1.852 km/h by definition; going through km/h keeps that exact.
std::optional<double> knots(const Reading& speed) {
  switch (speed.unit) {
    case Unit::Knots: return speed.value;
    case Unit::KilometresPerHour: return speed.value / kKilometresPerHourPerKnot;
    // 3.6 turns metres per second into km/h: 10 m/s is 36 km/h, about 19.44 knots.
    case Unit::MetresPerSecond: return speed.value * 3.6 / kKilometresPerHourPerKnot;
    case Unit::MilesPerHour: return speed.value * kKilometresPerMile / kKilometresPerHourPerKnot;
    default: return std::nullopt;
  }
}

std::optional<double> kilometresPerHour(const Reading& speed) {
  // Returned as it came, because dividing and multiplying by the same factor could disturb the
  // last digits.
  if (speed.unit == Unit::KilometresPerHour) return speed.value;
  // Other speeds pass through mph and its rounded factors: 10 knots become 11.5078 mph, then about
  // 18.520009 km/h, where toKilometresPerHour gives 18.52.
  const auto mph = milesPerHour(speed);
  if (!mph) return std::nullopt;
  return *mph * kKilometresPerMile;
}

std::optional<double> fahrenheit(const Reading& temperature) {
  switch (temperature.unit) {
    case Unit::Fahrenheit: return temperature.value;
    // Scale first, then shift the zero: 20 °C gives 36 + 32 = 68.
    case Unit::Celsius: return temperature.value * 9.0 / 5.0 + 32.0;
    default: return std::nullopt;
  }
}

std::optional<double> celsius(const Reading& temperature) {
  switch (temperature.unit) {
    case Unit::Celsius: return temperature.value;
    case Unit::Fahrenheit: return (temperature.value - 32.0) * 5.0 / 9.0;
    default: return std::nullopt;
  }
}

std::optional<double> hectopascals(const Reading& pressure) {
  switch (pressure.unit) {
    case Unit::Hectopascals: return pressure.value;
    case Unit::InchesOfMercury: return pressure.value * kHectopascalsPerInchOfMercury;
    default: return std::nullopt;
  }
}

std::optional<double> hundredthsOfInch(const Reading& rain) {
  switch (rain.unit) {
    case Unit::Inches: return rain.value * 100.0;
    // Goes through inches: 12.7 mm is 0.5 inch, so 50 hundredths. Fractions stay, as in 5 mm,
    // about 19.685.
    case Unit::Millimetres: return rain.value / kMillimetresPerInch * 100.0;
    default: return std::nullopt;
  }
}

std::optional<double> millimetres(const Reading& rain) {
  switch (rain.unit) {
    case Unit::Millimetres: return rain.value;
    case Unit::Inches: return rain.value * kMillimetresPerInch;
    default: return std::nullopt;
  }
}

std::optional<double> kilometres(const Reading& distance) {
  switch (distance.unit) {
    case Unit::Kilometres: return distance.value;
    case Unit::Metres: return distance.value / 1000.0;
    case Unit::StatuteMiles: return distance.value * kKilometresPerMile;
    default: return std::nullopt;
  }
}

std::optional<double> percent(const Reading& share) {
  // Only the unit is checked; the figure is not held to 0..100.
  if (share.unit != Unit::Percent) return std::nullopt;
  return share.value;
}

double wholeDegrees(double degrees) {
  // Truncating before the remainder keeps 359.9 at 359, while 360 becomes 0.
  double whole = std::fmod(std::trunc(degrees), 360.0);
  // fmod keeps the sign of its first argument, so a negative direction needs one more turn: -22.5
  // becomes -22, then 338.
  if (whole < 0) whole += 360.0;
  return whole;
}

// Dividing by 1609 and then multiplying by 1000 keeps exact multiples exact
// (1609 km/h is 1000), and dividing first keeps every finite figure finite.
double pageMilesTruncated(double kilometres) { return std::trunc(kilometres / 1609.0 * 1000.0); }

// Keeps the fraction: 100 km is about 62.137 miles here, where pageMilesTruncated gives 62.
double milesFromKilometres(double kilometres) { return kilometres / kKilometresPerMile; }

}  // namespace cirrolink
