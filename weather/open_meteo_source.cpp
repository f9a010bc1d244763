#include "weather/open_meteo_source.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "text/cp1252.h"
#include "text/message_text.h"
#include "text/number_writing.h"
#include "weather/units.h"

namespace cirrolink {
namespace {

using namespace std::chrono;
using Json = nlohmann::json;

// Open-Meteo's time zones lie within these bounds; an offset beyond them is
// a garbled answer, whose time would be read hours wrong.
constexpr long long kLargestUtcOffsetSeconds = 14 * 3600;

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

bool isFigureCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// nlohmann-json refuses a whole document for one figure that a double cannot
// hold ("1e999"), where the answer should lose only that reading: such a
// figure becomes null, which the source reads as no reading. Strings are
// copied untouched; everything else is left for the parser to judge.
std::string withUnholdableFiguresAsNull(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString || c == '"') {
      out += c;
      ++i;
      if (inString && c == '\\' && i < text.size()) {
        out += text[i++];
      } else if (c == '"') {
        inString = !inString;
      }
      continue;
    }
    if (c != '-' && !(c >= '0' && c <= '9')) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && isFigureCharacter(text[end])) ++end;
    const std::string_view figure = text.substr(i, end - i);
    double value = 0;
    const auto [stop, error] = std::from_chars(figure.data(), figure.data() + figure.size(), value);
    const bool unholdable =
        error == std::errc::result_out_of_range && stop == figure.data() + figure.size();
    out += unholdable ? std::string_view("null") : figure;
    i = end;
  }
  return out;
}

const Json* member(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

class CurrentBlock {
 public:
  CurrentBlock(const Json& current, const Json* units) : current_(current), units_(units) {}

  // A plain figure: nothing when absent, null or not a number.
  std::optional<double> number(std::string_view field) const {
    const Json* value = member(current_, field);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
  }

  // A figure in the unit `current_units` names, or in Open-Meteo's default
  // unit when the answer names none. A unit this program does not know
  // makes the figure unusable rather than misread.
  std::optional<Reading> reading(std::string_view field, Unit defaultUnit) const {
    const auto value = number(field);
    if (!value) return std::nullopt;
    const Json* unitName = units_ ? member(*units_, field) : nullptr;
    if (!unitName || !unitName->is_string()) return Reading{*value, defaultUnit, {}};
    for (const auto& known : kUnitNames) {
      if (known.name == unitName->get_ref<const std::string&>()) return Reading{*value, known.unit, {}};
    }
    return std::nullopt;
  }

  const Json* field(std::string_view name) const { return member(current_, name); }

 private:
  const Json& current_;
  const Json* units_;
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
// offset from UTC the answer gives (a local time less the offset is UTC); or
// Unix seconds with timeformat=unixtime. Only times the system clock can
// hold (its span is a few centuries) count.
std::optional<system_clock::time_point> observationTime(const Json& time, long long utcOffset) {
  constexpr double kLatestUnixSeconds = 7e9;  // the year 2191
  if (time.is_number()) {
    const double unixSeconds = time.get<double>();
    if (!(unixSeconds >= 0 && unixSeconds <= kLatestUnixSeconds)) return std::nullopt;
    return system_clock::time_point{seconds{static_cast<long long>(unixSeconds)}};
  }
  if (!time.is_string()) return std::nullopt;
  const std::string_view t = time.get_ref<const std::string&>();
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
  if (!ok || y < kEarliestObservationYear || y > kLatestObservationYear || !date.ok() || h > 23 ||
      mi > 59 || s > 59) {
    return std::nullopt;
  }
  return sys_days{date} + hours{h} + minutes{mi} + seconds{s} - seconds{utcOffset};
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

Measurements measurementsOf(const CurrentBlock& current, long long utcOffset) {
  Measurements m;
  if (const Json* time = current.field("time")) m.observedAt = observationTime(*time, utcOffset);
  m.wind = windMeasurement(current);
  m.temperature = current.reading("temperature_2m", Unit::Celsius);
  if (!isTemperature(m.temperature)) m.temperature.reset();
  m.dewPoint = current.reading("dew_point_2m", Unit::Celsius);
  if (!isTemperature(m.dewPoint)) m.dewPoint.reset();
  m.humidity = current.reading("relative_humidity_2m", Unit::Percent);
  if (m.humidity && m.humidity->unit != Unit::Percent) m.humidity.reset();
  m.pressure = current.reading("pressure_msl", Unit::Hectopascals);
  if (m.pressure && !hectopascals(*m.pressure)) m.pressure.reset();
  m.visibility = current.reading("visibility", Unit::Metres);
  if (m.visibility && !kilometres(*m.visibility)) m.visibility.reset();
  m.apparentTemperature = current.reading("apparent_temperature", Unit::Celsius);
  if (!isTemperature(m.apparentTemperature)) m.apparentTemperature.reset();
  if (const auto code = current.number("weather_code"); code && *code >= 0 && *code < 100) {
    m.sky.weatherCode = static_cast<int>(*code);
  }
  m.sky.cloudCoverPercent = current.number("cloud_cover");
  return m;
}

}  // namespace

SourceResult MeasurementsFromOpenMeteo(std::string_view answer) {
  const Json document = Json::parse(withUnholdableFiguresAsNull(answer), nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    return {std::nullopt, "the Open-Meteo answer is not JSON"};
  }
  if (const Json* error = member(document, "error"); error && error->is_boolean() && error->get<bool>()) {
    const Json* reason = member(document, "reason");
    const std::string why = reason && reason->is_string()
                                ? cutForMessage(utf8ToCp1252(reason->get_ref<const std::string&>()))
                                : "no reason given";
    return {std::nullopt, "Open-Meteo refused the request: " + why};
  }
  const Json* current = member(document, "current");
  if (!current || !current->is_object()) {
    return {std::nullopt, "the Open-Meteo answer has no current conditions"};
  }
  long long utcOffset = 0;
  if (const Json* offset = member(document, "utc_offset_seconds"); offset && offset->is_number()) {
    const double seconds = offset->get<double>();
    if (std::fabs(seconds) > kLargestUtcOffsetSeconds) {
      return {std::nullopt, "the Open-Meteo answer gives a UTC offset of " + significantDigits(seconds, 6) +
                                " s, beyond \xB1" "14 h: its time cannot be read"};
    }
    utcOffset = static_cast<long long>(seconds);
  }
  const CurrentBlock block(*current, member(document, "current_units"));
  Measurements m = measurementsOf(block, utcOffset);
  if (!m.observedAt) return {std::nullopt, "the Open-Meteo answer has no valid observation time"};
  return {std::move(m), {}};
}

}  // namespace cirrolink
