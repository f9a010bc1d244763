/*
 * Turns a forecast request's query into a status and a JSON text. openMeteoAnswer checks the
 * parameters one after the other and returns the first fault as a 400 through failure; only a
 * request that passes them all gets weather. Asked names are resolved to rows of one static table,
 * whose functions turn a PlaceWeather and the chosen Units into a label and a value. The two
 * blocks of the answer are built side by side from those rows, so both carry the same keys in the
 * same order.
 */
#include "tools/wxsite/open_meteo_answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "text/number_writing.h"
#include "text/web_address.h"
#include "tools/wxsite/catalogue_places.h"
#include "tools/wxsite/place_weather.h"

namespace cirrolink {
namespace {

constexpr std::string_view kDegree = "\xC2\xB0";  // UTF-8, as the service sends it
// A catalogue city's coordinates, or its airport's, lie this close to the
// place a user asks for.
constexpr double kNearPlaceDegrees = 0.25;

struct SpeedUnit {
  std::string_view name;   // wind_speed_unit=
  std::string_view label;  // current_units
  // Multiplier from km/h: 18 km/h times 1/3.6 is 5 m/s.
  double perKmh;
};
// The first row is the default that Units starts with, so km/h must stay in front. The name is
// matched against the request and the label goes into the answer; they differ, as "mph" and "mp/h"
// do.
constexpr std::array<SpeedUnit, 4> kSpeedUnits{{
    {"kmh", "km/h", 1.0},
    {"ms", "m/s", 1 / 3.6},
    {"mph", "mp/h", 1 / 1.609344},
    {"kn", "kn", 1 / 1.852},
}};

struct Units {
  const SpeedUnit* speed = &kSpeedUnits[0];
  bool fahrenheit = false;
};

std::string number(double value, int decimals) { return fixedDecimals(value, decimals); }

// A JSON string; bytes outside ASCII are written as escapes, so that an
// echoed request never makes the answer invalid.
std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Through unsigned char, byte 0xE9 is 233 and prints as 00e9; a negative char would be widened
    // to eight hex digits and no longer fit the buffer.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", b);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Reasons echo text from the request, so they must go through jsonString: a quote in a parameter
// would otherwise end the string early.
OpenMeteoAnswer failure(std::string_view reason) {
  return {400, "{\"error\":true,\"reason\":" + jsonString(reason) + "}"};
}

// One row for each name that current= accepts. Both functions get the same Units, so the label
// cannot disagree with the figure.
struct Variable {
  std::string_view name;
  std::function<std::string(const Units&)> unit;
  // The value as JSON, or nothing for null.
  std::function<std::optional<std::string>(const PlaceWeather&, const Units&)> value;
  // Marks the rows that OpenMeteoForm::NoWind turns to null.
  bool wind;
};

std::string temperatureUnit(const Units& u) { return std::string(kDegree) + (u.fahrenheit ? "F" : "C"); }
// With fahrenheit set, 20 degrees becomes 20 * 9 / 5 + 32 = 68.
std::string temperature(double celsius, const Units& u) {
  return number(u.fahrenheit ? celsius * 9 / 5 + 32 : celsius, 1);
}
std::string speed(double kmh, const Units& u) { return number(kmh * u.speed->perKmh, 1); }

const std::vector<Variable>& variables() {
  using W = const PlaceWeather&;
  using U = const Units&;
  // The returned function keeps only a view of the label, so the label must outlive the table;
  // string literals and kDegree do.
  auto fixed = [](std::string_view label) { return [label](U) { return std::string(label); }; };
  auto speedUnit = [](U u) { return std::string(u.speed->label); };
  // Built on the first call and kept until the program ends, which lets variableNamed hand out
  // pointers to its rows. The rows that use the sky fall back to 0 or to no weather when the sky
  // pointer is null.
  static const std::vector<Variable> kVariables = {
      {"temperature_2m", temperatureUnit, [](W w, U u) { return std::optional(temperature(w.temperatureC, u)); }, false},
      {"relative_humidity_2m", fixed("%"),
       [](W w, U) {
         // The one row that can give null by itself, when the place has no humidity reading.
         return w.humidityPercent ? std::optional(number(*w.humidityPercent, 0)) : std::nullopt;
       },
       false},
      {"apparent_temperature", temperatureUnit, [](W w, U u) { return std::optional(temperature(w.apparentC, u)); },
       false},
      {"weather_code", fixed("wmo code"),
       [](W w, U) { return std::optional(std::to_string(w.sky ? w.sky->weatherCode : 0)); }, false},
      {"cloud_cover", fixed("%"), [](W w, U) { return std::optional(std::to_string(w.sky ? w.sky->cloudCover : 0)); },
       false},
      {"pressure_msl", fixed("hPa"), [](W w, U) { return std::optional(number(w.pressureHpa, 1)); }, false},
      {"wind_speed_10m", speedUnit, [](W w, U u) { return std::optional(speed(w.windKmh, u)); }, true},
      {"wind_direction_10m", fixed(kDegree),
       [](W w, U) { return std::optional(std::to_string(w.windFromDegrees)); }, true},
      // The model always gives a gust; where nothing stronger blows it is the wind itself.
      {"wind_gusts_10m", speedUnit, [](W w, U u) { return std::optional(speed(w.gustKmh.value_or(w.windKmh), u)); },
       true},
      {"precipitation", fixed("mm"),
       [](W w, U) { return std::optional(number(w.sky && !w.sky->metarWeather.empty() ? 0.4 : 0.0, 2)); }, false},
  };
  return kVariables;
}

const Variable* variableNamed(std::string_view name) {
  for (const Variable& v : variables()) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

std::optional<double> coordinate(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  double value = 0;
  const char* last = text->data() + text->size();
  const auto [end, ec] = std::from_chars(text->data(), last, value);
  // The number must fill the whole text, so "12.5x" is refused. from_chars also reads "nan" and
  // "inf", and isfinite keeps those away from the range checks, where a NaN would pass because
  // every comparison with it is false.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string modelTime(std::chrono::system_clock::time_point now) {
  const auto step = std::chrono::floor<std::chrono::minutes>(now);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(step);
  std::tm t{};
  gmtime_r(&seconds, &t);
  char text[64];
  // The minutes are cut to the quarter hour by integer division: 44 / 15 * 15 gives 30, so 14:44
  // is written 14:30. tm counts years from 1900 and months from 0, hence the additions.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min / 15 * 15);
  return text;
}

}  // namespace

OpenMeteoAnswer openMeteoAnswer(std::string_view target, std::chrono::system_clock::time_point now,
                                OpenMeteoForm form) {
  const std::string_view query = SplitWebAddress(target).query;
  const auto latitudeText = QueryValue(query, "latitude");
  const auto longitudeText = QueryValue(query, "longitude");
  // This catches only absent parameters. A value that is present but empty goes on to coordinate,
  // which gives nothing, and is reported as not a number.
  if (!latitudeText || !longitudeText) return failure("Parameter 'latitude' and 'longitude' are required");
  const auto latitude = coordinate(latitudeText);
  const auto longitude = coordinate(longitudeText);
  if (!latitude) return failure("Latitude is not a number: " + *latitudeText);
  if (!longitude) return failure("Longitude is not a number: " + *longitudeText);
  // The limits themselves are accepted: 90 and -90 pass, 90.01 does not.
  if (std::abs(*latitude) > 90) return failure("Latitude must be in range of -90 to 90 degrees. Given: " + *latitudeText + ".");
  if (std::abs(*longitude) > 180) {
    return failure("Longitude must be in range of -180 to 180 degrees. Given: " + *longitudeText + ".");
  }
  Units units;
  if (const auto name = QueryValue(query, "wind_speed_unit")) {
    // Null stands for "no match yet". Without it an unknown name would quietly keep the km/h
    // default instead of being refused below.
    units.speed = nullptr;
    for (const SpeedUnit& unit : kSpeedUnits) {
      if (unit.name == *name) units.speed = &unit;
    }
    if (!units.speed) return failure("Invalid value for wind_speed_unit: " + *name);
  }
  if (const auto name = QueryValue(query, "temperature_unit")) {
    if (*name != "celsius" && *name != "fahrenheit") return failure("Invalid value for temperature_unit: " + *name);
    units.fahrenheit = *name == "fahrenheit";
  }
  // The answer's time, offset and zone name are fixed to GMT, so any other zone is refused rather
  // than answered with the wrong clock.
  if (const auto zone = QueryValue(query, "timezone"); zone && *zone != "GMT" && *zone != "UTC") {
    return failure("The local weather site answers in GMT only, not in " + *zone);
  }
  // Rows in the order asked for; a name given twice is entered twice.
  std::vector<const Variable*> asked;
  if (const auto current = QueryValue(query, "current")) {
    std::string_view list = *current;
    while (!list.empty()) {
      // For the last name find gives npos, and substr then takes all that is left.
      const std::string_view name = list.substr(0, list.find(','));
      if (!name.empty()) {
        const Variable* variable = variableNamed(name);
        if (!variable) return failure("Cannot initialize ForecastVariable from invalid String value " + std::string(name));
        asked.push_back(variable);
      }
      // Drops the name and its comma. The last name has no comma, so the min keeps the count
      // within the list: for "a,b" the steps drop 2 characters, then 1.
      list.remove_prefix(std::min(list.size(), name.size() + 1));
    }
  }

  // Within reach of a catalogue place the request gets that place's weather; only without one are
  // readings made from the coordinates themselves.
  const CataloguePlace* place = placeNear(*latitude, *longitude, kNearPlaceDegrees);
  const PlaceWeather weather = place ? weatherForPlace(*place) : weatherAt(*latitude, *longitude);
  // The coordinates written back are those of the request, not those of the catalogue place that
  // supplied the weather.
  std::string json = "{\"latitude\":" + number(*latitude, 2) + ",\"longitude\":" + number(*longitude, 2) +
                     ",\"generationtime_ms\":0.05,\"utc_offset_seconds\":0,\"timezone\":\"GMT\","
                     "\"timezone_abbreviation\":\"GMT\",\"elevation\":25.0";
  // Without a current= list, or with one holding only commas, the answer has neither block.
  if (!asked.empty()) {
    std::string unitsBlock = "\"time\":\"iso8601\",\"interval\":\"seconds\"";
    // 900 seconds is the quarter-hour step that modelTime rounds to.
    std::string currentBlock = "\"time\":\"" + modelTime(now) + "\",\"interval\":900";
    for (const Variable* variable : asked) {
      // A nulled variable keeps its key and its unit; only the value becomes a bare JSON null.
      const bool nulled = form == OpenMeteoForm::NoReadings || (form == OpenMeteoForm::NoWind && variable->wind);
      const auto value = nulled ? std::nullopt : variable->value(weather, units);
      unitsBlock += ",\"" + std::string(variable->name) + "\":\"" + variable->unit(units) + "\"";
      currentBlock += ",\"" + std::string(variable->name) + "\":" + value.value_or("null");
    }
    json += ",\"current_units\":{" + unitsBlock + "},\"current\":{" + currentBlock + "}";
  }
  return {200, json + "}"};
}

}  // namespace cirrolink
