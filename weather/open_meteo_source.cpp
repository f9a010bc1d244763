#include "weather/open_meteo_source.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/cp1252.h"
#include "weather/conditions_texts.h"
#include "weather/humidity.h"
#include "weather/json_reader.h"
#include "weather/units.h"
#include "weather/wmo_weather_code_text.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

struct UnitName {
  std::string_view name;
  Unit unit;
};

// The unit names Open-Meteo writes in "current_units" ("mp/h" is its own
// spelling of miles per hour).
constexpr std::array<UnitName, 11> kUnitNames{{
    {"\xC2\xB0" "C", Unit::Celsius},
    {"\xC2\xB0" "F", Unit::Fahrenheit},
    {"km/h", Unit::KilometresPerHour},
    {"m/s", Unit::MetresPerSecond},
    {"mp/h", Unit::MilesPerHour},
    {"mph", Unit::MilesPerHour},
    {"kn", Unit::Knots},
    {"hPa", Unit::Hectopascals},
    {"%", Unit::Percent},
    {"m", Unit::Metres},
    {"km", Unit::Kilometres},
}};

class CurrentBlock {
 public:
  CurrentBlock(const JsonValue& current, const JsonValue* units) : current_(current), units_(units) {}

  // A plain figure: nothing when absent, null or not a number.
  std::optional<double> number(std::string_view field) const {
    const JsonValue* value = current_.member(field);
    if (!value || !value->isNumber()) return std::nullopt;
    return value->number;
  }

  // A figure in the unit `current_units` names, or in Open-Meteo's default
  // unit when the answer names none. A unit this program does not know
  // makes the figure unusable rather than misread.
  std::optional<Reading> reading(std::string_view field, Unit defaultUnit) const {
    const auto value = number(field);
    if (!value) return std::nullopt;
    const JsonValue* unitName = units_ ? units_->member(field) : nullptr;
    if (!unitName || !unitName->isString()) return Reading{*value, defaultUnit, {}};
    for (const auto& known : kUnitNames) {
      if (known.name == unitName->text) return Reading{*value, known.unit, {}};
    }
    return std::nullopt;
  }

  const JsonValue* field(std::string_view name) const { return current_.member(name); }

 private:
  const JsonValue& current_;
  const JsonValue* units_;
};

// A negative speed is no measurement; taken as one it would read as calm.
bool isSpeed(const std::optional<Reading>& r) {
  const auto kmh = r ? kilometresPerHour(*r) : std::nullopt;
  return kmh && *kmh >= 0;
}
bool isTemperature(const std::optional<Reading>& r) { return r && celsius(*r).has_value(); }

int digitsAt(std::string_view text, std::size_t pos, std::size_t count, bool& ok) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') {
      ok = false;
      return 0;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "2026-12-16T15:00" (seconds optional) in the answer's time zone, whose
// offset from UTC the answer gives; or Unix seconds with timeformat=unixtime.
// Only times the system clock can hold (its span is a few centuries) count.
std::optional<system_clock::time_point> observationTime(const JsonValue& time, double utcOffset) {
  constexpr double kLatestUnixSeconds = 7e9;  // the year 2191
  if (time.isNumber()) {
    if (time.number < 0 || time.number > kLatestUnixSeconds) return std::nullopt;
    return system_clock::time_point{seconds{static_cast<long long>(time.number)}};
  }
  if (!time.isString()) return std::nullopt;
  const std::string_view t = time.text;
  if (t.size() < 16 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':') return std::nullopt;
  bool ok = true;
  const int y = digitsAt(t, 0, 4, ok);
  const int mo = digitsAt(t, 5, 2, ok);
  const int d = digitsAt(t, 8, 2, ok);
  const int h = digitsAt(t, 11, 2, ok);
  const int mi = digitsAt(t, 14, 2, ok);
  int s = 0;
  if (t.size() >= 19 && t[16] == ':') s = digitsAt(t, 17, 2, ok);
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ok || y < 1970 || y > 2190 || !date.ok() || h > 23 || mi > 59 || s > 59 || std::fabs(utcOffset) > 86400) {
    return std::nullopt;
  }
  return sys_days{date} + hours{h} + minutes{mi} + seconds{s} -
         seconds{static_cast<long long>(utcOffset)};
}

WindMeasurement windMeasurement(const CurrentBlock& current) {
  using Kind = WindMeasurement::Kind;
  WindMeasurement wind;
  wind.speed = current.reading("wind_speed_10m", Unit::KilometresPerHour);
  wind.gust = current.reading("wind_gusts_10m", Unit::KilometresPerHour);
  if (!isSpeed(wind.speed)) wind.speed.reset();
  if (!isSpeed(wind.gust)) wind.gust.reset();
  const auto direction = current.number("wind_direction_10m");
  if (!wind.speed) {
    wind.kind = direction ? Kind::FromDirection : Kind::Missing;
  } else if (wind.speed->value <= 0) {
    wind.kind = Kind::Calm;
    return wind;
  } else {
    wind.kind = direction ? Kind::FromDirection : Kind::UnknownDirection;
  }
  if (direction && (*direction < 0 || *direction > 360)) {
    wind.kind = wind.speed ? Kind::UnknownDirection : Kind::Missing;
  } else if (direction) {
    wind.degrees = *direction;
  }
  return wind;
}

Measurements measurementsOf(const CurrentBlock& current, double utcOffset) {
  Measurements m;
  if (const JsonValue* time = current.field("time")) m.observedAt = observationTime(*time, utcOffset);
  m.wind = windMeasurement(current);
  m.temperature = current.reading("temperature_2m", Unit::Celsius);
  if (!isTemperature(m.temperature)) m.temperature.reset();
  m.dewPoint = current.reading("dew_point_2m", Unit::Celsius);
  if (!isTemperature(m.dewPoint)) m.dewPoint.reset();
  m.humidity = current.reading("relative_humidity_2m", Unit::Percent);
  if (m.humidity && m.humidity->unit != Unit::Percent) m.humidity.reset();
  if (!m.humidity && m.temperature && m.dewPoint) {
    const double rh = relativeHumidityPercent(*celsius(*m.temperature), *celsius(*m.dewPoint));
    m.humidity = Reading{std::min(100.0, rh), Unit::Percent, {}};
  }
  m.pressure = current.reading("pressure_msl", Unit::Hectopascals);
  if (m.pressure && !hectopascals(*m.pressure)) m.pressure.reset();
  m.visibility = current.reading("visibility", Unit::Metres);
  if (m.visibility && !kilometres(*m.visibility)) m.visibility.reset();
  m.apparentTemperature = current.reading("apparent_temperature", Unit::Celsius);
  if (!isTemperature(m.apparentTemperature)) m.apparentTemperature = feelsLikeReading(m);

  m.texts.viento = windText(m.wind);
  m.texts.temperatura = temperatureText(m.temperature);
  m.texts.humedad = humidityText(m.humidity);
  m.texts.visibilidad = visibilityText(m.visibility);
  m.texts.presion = pressureText(m.pressure);
  if (const auto code = current.number("weather_code"); code && *code >= 0 && *code < 100) {
    m.texts.cielo = wmoWeatherCodeText(static_cast<int>(*code));
  }
  if (m.texts.cielo.empty()) {
    if (const auto cover = current.number("cloud_cover")) m.texts.cielo = cloudCoverText(*cover);
  }
  m.texts.sensacion_termica = temperatureText(m.apparentTemperature);
  return m;
}

}  // namespace

SourceResult MeasurementsFromOpenMeteo(std::string_view answer) {
  const auto document = ParseJson(answer);
  if (!document || !document->isObject()) return {std::nullopt, "the Open-Meteo answer is not JSON"};
  if (const JsonValue* error = document->member("error");
      error && error->type == JsonValue::Type::Bool && error->boolean) {
    const JsonValue* reason = document->member("reason");
    const std::string why = reason && reason->isString() ? utf8ToCp1252(reason->text) : "no reason given";
    return {std::nullopt, "Open-Meteo refused the request: " + why};
  }
  const JsonValue* current = document->member("current");
  if (!current || !current->isObject()) {
    return {std::nullopt, "the Open-Meteo answer has no current conditions"};
  }
  double utcOffset = 0;
  if (const JsonValue* offset = document->member("utc_offset_seconds"); offset && offset->isNumber()) {
    utcOffset = offset->number;
  }
  const CurrentBlock block(*current, document->member("current_units"));
  Measurements m = measurementsOf(block, utcOffset);
  if (!m.observedAt) return {std::nullopt, "the Open-Meteo answer has no valid observation time"};
  return {std::move(m), {}};
}

}  // namespace cirrolink
