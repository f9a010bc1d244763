#include "report/aprs_fields.h"

#include <cmath>

#include "report/numbers.h"
#include "weather/units.h"

namespace cirrolink {
namespace {

// One weather field: its width in characters and the whole values that fit.
struct FieldRange {
  AprsField field;
  int width;
  double lowest;
  double highest;
};

constexpr FieldRange kFields[] = {
    {AprsField::WindDirection, 3, 0, 360},
    {AprsField::WindSpeed, 3, 0, 999},
    {AprsField::Gust, 3, 0, 999},
    {AprsField::Temperature, 3, -99, 999},
    {AprsField::RainLastHour, 3, 0, 999},
    {AprsField::RainLast24Hours, 3, 0, 999},
    {AprsField::RainSinceMidnight, 3, 0, 999},
    {AprsField::Humidity, 2, 1, 100},
    {AprsField::Pressure, 5, 0, 99999},
};

const FieldRange& range(AprsField field) {
  for (const FieldRange& row : kFields) {
    if (row.field == field) return row;
  }
  return kFields[0];  // every field has its row
}

// The value rounded as FormatDigits rounds it, or dots when it does not fit.
// A negative value gives up one digit to its sign.
std::string fixedWidth(double value, AprsField field) {
  const FieldRange& r = range(field);
  const double rounded = std::round(value);
  if (!std::isfinite(rounded) || rounded < r.lowest || rounded > r.highest) {
    return aprsNoReading(field);
  }
  if (rounded < 0) return "-" + FormatDigits(-rounded, r.width - 1);
  return FormatDigits(rounded, r.width);
}

}  // namespace

std::string aprsNoReading(AprsField field) {
  return std::string(static_cast<std::size_t>(range(field).width), '.');
}

std::string aprsWindDirectionField(double degrees) {
  if (!std::isfinite(degrees)) return aprsNoReading(AprsField::WindDirection);
  // North is 360, because "000" means "unknown".
  const double whole = wholeDegrees(degrees);
  return fixedWidth(whole == 0 ? 360.0 : whole, AprsField::WindDirection);
}

std::string aprsWindSpeedField(double milesPerHour) {
  return fixedWidth(milesPerHour, AprsField::WindSpeed);
}

std::string aprsGustField(double milesPerHour) { return fixedWidth(milesPerHour, AprsField::Gust); }

std::string aprsTemperatureField(double fahrenheit) {
  return fixedWidth(fahrenheit, AprsField::Temperature);
}

std::string aprsRainLastHourField(double hundredthsOfInch) {
  return fixedWidth(hundredthsOfInch, AprsField::RainLastHour);
}

std::string aprsHumidityField(std::optional<double> percent) {
  if (!percent) return aprsNoReading(AprsField::Humidity);
  const double rounded = std::round(*percent);
  // "h00" is how APRS writes 100 %.
  if (rounded == 100) return "00";
  return fixedWidth(rounded, AprsField::Humidity);
}

std::string aprsPressureField(double tenthsOfMillibars) {
  return fixedWidth(tenthsOfMillibars, AprsField::Pressure);
}

}  // namespace cirrolink
