#include "report/plausibility.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "report/feels_like.h"
#include "report/humidity.h"
#include "text/number_writing.h"
#include "weather/units.h"

namespace cirrolink {
namespace {

using Kind = WindMeasurement::Kind;

// One reading's physical range, in the unit `measure` brings it to.
struct PlausibleRange {
  Quantity quantity;
  std::string_view name;
  std::optional<double> (*measure)(const Reading&);
  double lowest;
  double highest;
  std::string_view consequence;  // what becomes of a reading outside it
};

constexpr PlausibleRange kPlausibleRanges[] = {
    {Quantity::Temperature, "temperature", celsius, -90, 60, "not sent"},
    // And at most a degree above the temperature (see judgeDewPoint).
    {Quantity::DewPoint, "dew point", celsius, -90, 60, "not used"},
    {Quantity::Humidity, "humidity", percent, 0, 100, "not sent"},
    // Sea-level pressure or QNH, hPa.
    {Quantity::Pressure, "pressure", hectopascals, 850, 1090, "not sent"},
    {Quantity::WindSpeed, "wind speed", knots, 0, 250, "not sent"},
    {Quantity::Gust, "gust", knots, 0, 250, "not sent"},
    // Degrees; checked on WindMeasurement::degrees, which is no Reading.
    {Quantity::WindDirection, "wind direction", nullptr, 0, 360, "not sent"},
    // The highest heat index and the lowest wind chill ever met lie inside.
    {Quantity::FeelsLike, "feels-like temperature", celsius, -110, 85, "not shown"},
};

const PlausibleRange& rangeOf(Quantity quantity) {
  for (const PlausibleRange& row : kPlausibleRanges) {
    if (row.quantity == quantity) return row;
  }
  return kPlausibleRanges[0];  // every quantity has its row
}

std::string_view unitSymbol(Unit unit) {
  switch (unit) {
    case Unit::Celsius: return "\xB0" "C";
    case Unit::Fahrenheit: return "\xB0" "F";
    case Unit::KilometresPerHour: return "km/h";
    case Unit::MilesPerHour: return "mph";
    case Unit::Knots: return "kt";
    case Unit::MetresPerSecond: return "m/s";
    case Unit::Hectopascals: return "hPa";
    case Unit::InchesOfMercury: return "inHg";
    case Unit::Percent: return "%";
    case Unit::Kilometres: return "km";
    case Unit::Metres: return "m";
    case Unit::StatuteMiles: return "mi";
    case Unit::Millimetres: return "mm";
    case Unit::Inches: return "in";
  }
  return {};
}

// "5000 hPa": the figure as the source gave it, in its own unit.
std::string figure(double value, std::string_view unit) {
  std::string shown = significantDigits(value, 6);
  if (unit != "\xB0") shown += ' ';
  shown += unit;
  return shown;
}

std::string figure(const Reading& reading) { return figure(reading.value, unitSymbol(reading.unit)); }

class Judge {
 public:
  explicit Judge(JudgedMeasurements& judged) : judged_(judged) {}

  // Drops the reading when its figure lies outside its row's range.
  void range(std::optional<Reading>& reading, Quantity quantity) {
    if (!reading) return;
    const PlausibleRange& row = rangeOf(quantity);
    const std::optional<double> value = row.measure(*reading);
    if (value && *value >= row.lowest && *value <= row.highest) return;
    drop(reading, quantity, figure(*reading));
  }

  void direction(WindMeasurement& wind) {
    if (!wind.degrees) return;
    const PlausibleRange& row = rangeOf(Quantity::WindDirection);
    if (*wind.degrees >= row.lowest && *wind.degrees <= row.highest) return;
    note(Quantity::WindDirection, figure(*wind.degrees, "\xB0"));
    // No direction at all: the frame sends dots, as for a wind never measured.
    wind.degrees.reset();
    if (wind.kind == Kind::FromDirection) wind.kind = Kind::Missing;
  }

  // Dew point above the temperature is a garbled report; a degree of
  // rounding between them is allowed.
  void dewPoint(Measurements& m) {
    if (!m.temperature || !m.dewPoint) return;
    const double t = *celsius(*m.temperature);
    if (*celsius(*m.dewPoint) <= t + 1.0) return;
    drop(m.dewPoint, Quantity::DewPoint,
         figure(*m.dewPoint) + " above the temperature " + figure(*m.temperature));
  }

  // A gust is a peak over the mean wind: none in a calm, none below the mean.
  // A model's answer gives a gust in calm air too, so that one goes unsaid.
  void gust(WindMeasurement& wind) {
    if (!wind.gust) return;
    if (wind.kind == Kind::Calm) {
      wind.gust.reset();
    } else if (wind.speed && *knots(*wind.gust) < *knots(*wind.speed)) {
      drop(wind.gust, Quantity::Gust,
           figure(*wind.gust) + " below the mean wind " + figure(*wind.speed));
    }
  }

 private:
  void drop(std::optional<Reading>& reading, Quantity quantity, const std::string& what) {
    note(quantity, what);
    reading.reset();
  }

  void note(Quantity quantity, const std::string& what) {
    const PlausibleRange& row = rangeOf(quantity);
    judged_.dropped.push_back(quantity);
    judged_.implausible.push_back(std::string(row.name) + " " + what + " is not plausible: " +
                                  std::string(row.consequence));
  }

  JudgedMeasurements& judged_;
};

}  // namespace

bool JudgedMeasurements::wasDropped(Quantity quantity) const {
  return std::find(dropped.begin(), dropped.end(), quantity) != dropped.end();
}

JudgedMeasurements JudgeMeasurements(const Measurements& measurements) {
  JudgedMeasurements judged{measurements, {}, {}};
  Measurements& m = judged.readings;
  Judge judge(judged);
  judge.range(m.wind.speed, Quantity::WindSpeed);
  judge.range(m.wind.gust, Quantity::Gust);
  judge.gust(m.wind);
  judge.direction(m.wind);
  judge.range(m.temperature, Quantity::Temperature);
  judge.range(m.dewPoint, Quantity::DewPoint);
  judge.dewPoint(m);
  judge.range(m.humidity, Quantity::Humidity);
  judge.range(m.pressure, Quantity::Pressure);

  // Derived only from readings that passed, and judged in their turn, where
  // the source gave none; a figure dropped is not replaced, as its note
  // says. The page's feels-like is its own text, shown as the page gave it.
  if (!m.page) judge.range(m.apparentTemperature, Quantity::FeelsLike);
  if (!m.humidity && !judged.wasDropped(Quantity::Humidity)) {
    m.humidity = humidityFromDewPoint(m.temperature, m.dewPoint);
  }
  if (!m.page && !m.apparentTemperature && !judged.wasDropped(Quantity::FeelsLike)) {
    m.apparentTemperature = feelsLikeReading(m.temperature, m.wind, m.humidity);
    judge.range(m.apparentTemperature, Quantity::FeelsLike);
  }
  return judged;
}

}  // namespace cirrolink
