#pragma once
// What each reading can physically be at the surface. A figure outside that
// (a garbled report, a misread page) is dropped, never sent: the frame sends
// dots for it, the panel leaves its box empty, and the report says once
// which readings went and why. Derived readings (humidity from the dew
// point, the feels-like temperature) come only from readings that passed.

#include <string>
#include <vector>

#include "weather/measurements.h"

namespace cirrolink {

enum class Quantity {
  Temperature,
  DewPoint,
  Humidity,
  Pressure,
  WindSpeed,
  Gust,
  WindDirection,
  FeelsLike,
};

struct JudgedMeasurements {
  // The source's readings that passed, the derived ones added where the
  // source gave none.
  Measurements readings;
  std::vector<Quantity> dropped;
  // One short note per reading dropped, e.g. "pressure 5000 hPa is not
  // plausible: not sent" (Windows-1252).
  std::vector<std::string> implausible;

  bool wasDropped(Quantity quantity) const;
};

JudgedMeasurements JudgeMeasurements(const Measurements& measurements);

}  // namespace cirrolink
