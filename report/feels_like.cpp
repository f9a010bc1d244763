/*
 * Works out an apparent temperature from air temperature, wind and humidity. feelsLikeReading
 * brings the readings to Celsius, km/h and per cent, and feelsLikeC then chooses the formula. The
 * formulas themselves work in Fahrenheit and mph, so values are converted on the way in and the
 * result on the way out.
 */
#include "report/feels_like.h"

#include <cmath>

#include "weather/units.h"

namespace cirrolink {
namespace {

double celsiusToFahrenheit(double c) { return c * 9.0 / 5.0 + 32.0; }
double fahrenheitToCelsius(double f) { return (f - 32.0) * 5.0 / 9.0; }

}  // namespace

std::optional<double> windChillF(double t, double v) {
  // 50 °F itself is in range, 3 mph is not. At 30 °F and 10 mph the formula gives about 21.2 °F.
  if (t > 50.0 || v <= 3.0) return std::nullopt;
  const double p = std::pow(v, 0.16);
  return 35.74 + 0.6215 * t - 35.75 * p + 0.4275 * t * p;
}

double heatIndexF(double t, double rh) {
  // "The computation of the heat index is a refinement of a result obtained
  // by Steadman": first the simple formula, averaged with the temperature.
  const double simple = 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + rh * 0.094);
  // The average only decides whether the regression is needed. At 80 °F and 40 % the simple result
  // is 79.58 and the average 79.79, so 79.58 is returned; at 50 % the average is 80.025 and the
  // regression runs.
  if ((simple + t) / 2.0 < 80.0) return simple;
  double hi = -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh -
              0.00683783 * t * t - 0.05481717 * rh * rh + 0.00122874 * t * t * rh +
              0.00085282 * t * rh * rh - 0.00000199 * t * t * rh * rh;
  // Dry heat between 80 and 112 °F reads too high, humid heat between 80 and
  // 87 °F too low: the NWS adjustments.
  if (rh < 13.0 && t >= 80.0 && t <= 112.0) {
    // The temperature limits also keep the square root real: the distance from 95 is at most 17.
    // At 95 °F and 5 % this takes off 2 degrees.
    hi -= ((13.0 - rh) / 4.0) * std::sqrt((17.0 - std::fabs(t - 95.0)) / 17.0);
  } else if (rh > 85.0 && t >= 80.0 && t <= 87.0) {
    hi += ((rh - 85.0) / 10.0) * ((87.0 - t) / 5.0);
  }
  return hi;
}

double feelsLikeC(double temperatureC, std::optional<double> windKmh,
                  std::optional<double> humidityPercent) {
  const double t = celsiusToFahrenheit(temperatureC);
  if (windKmh) {
    // An empty result means the chill does not apply, and control goes on to the heat index. The
    // two ranges, up to 50 °F and from 80 °F, cannot overlap.
    if (const auto chill = windChillF(t, *windKmh / 1.609344)) return fahrenheitToCelsius(*chill);
  }
  if (humidityPercent && t >= 80.0) return fahrenheitToCelsius(heatIndexF(t, *humidityPercent));
  return temperatureC;
}

std::optional<Reading> feelsLikeReading(const std::optional<Reading>& temperature,
                                        const WindMeasurement& wind,
                                        const std::optional<Reading>& humidity) {
  const auto airCelsius = temperature ? celsius(*temperature) : std::nullopt;
  if (!airCelsius) return std::nullopt;
  std::optional<double> windKmh;
  // Calm is tested first, so any speed stored with it is ignored; zero wind then fails the chill's
  // 3 mph limit.
  if (wind.kind == WindMeasurement::Kind::Calm) windKmh = 0.0;
  else if (wind.speed) windKmh = kilometresPerHour(*wind.speed);
  std::optional<double> percent;
  // Humidity in another unit counts as unknown, which leaves out the heat index.
  if (humidity && humidity->unit == Unit::Percent) percent = humidity->value;
  return Reading{feelsLikeC(*airCelsius, windKmh, percent), Unit::Celsius, {}};
}

}  // namespace cirrolink
