#include "report/aprs_fields.h"

#include <cmath>

#include "report/numbers.h"

namespace cirrolink {
namespace {

// One weather field: its width in characters and the whole values that fit.
struct FieldRange {
  int width;
  double lowest;
  double highest;
};

constexpr FieldRange kWindSpeed{3, 0, 999};
constexpr FieldRange kTemperature{3, -99, 999};
constexpr FieldRange kHumidity{2, 1, 100};
constexpr FieldRange kPressure{5, 0, 99999};

std::string noReading(const FieldRange& field) {
  return std::string(static_cast<std::size_t>(field.width), '.');
}

// The value rounded as FormatDigits rounds it, or dots when it does not fit.
// A negative value gives up one digit to its sign.
std::string fixedWidth(double value, const FieldRange& field) {
  const double rounded = std::round(value);
  if (!std::isfinite(rounded) || rounded < field.lowest || rounded > field.highest) {
    return noReading(field);
  }
  if (rounded < 0) return "-" + FormatDigits(-rounded, field.width - 1);
  return FormatDigits(rounded, field.width);
}

}  // namespace

std::string aprsWindSpeedField(double milesPerHour) { return fixedWidth(milesPerHour, kWindSpeed); }

std::string aprsTemperatureField(double fahrenheit) {
  return fixedWidth(fahrenheit, kTemperature);
}

std::string aprsHumidityField(std::optional<double> percent) {
  if (!percent) return noReading(kHumidity);
  const double rounded = std::round(*percent);
  // "h00" is how APRS writes 100 %.
  if (rounded == 100) return "00";
  return fixedWidth(rounded, kHumidity);
}

std::string aprsPressureField(double tenthsOfMillibars) {
  return fixedWidth(tenthsOfMillibars, kPressure);
}

}  // namespace cirrolink
