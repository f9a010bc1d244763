#include "weather/metar_source.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "text/ascii_case.h"
#include "text/message_text.h"
#include "weather/metar_bulletin.h"
#include "weather/metar_decoder.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

// A report gives only day, hour and minute: the month and year are those of
// `now`, and a day after today's belongs to the month before. A day the
// month does not have (a garbled report) steps back further, so that the
// age check rejects it rather than the calendar being bent.
system_clock::time_point observationTime(const MetarReport& r, system_clock::time_point now) {
  const year_month_day today{floor<days>(now)};
  year_month month{today.year(), today.month()};
  if (static_cast<unsigned>(r.day) > static_cast<unsigned>(today.day())) month -= months{1};
  year_month_day date{month.year(), month.month(), day{static_cast<unsigned>(r.day)}};
  for (int step = 0; step < 12 && !date.ok(); ++step) {
    month -= months{1};
    date = year_month_day{month.year(), month.month(), day{static_cast<unsigned>(r.day)}};
  }
  return sys_days{date} + hours{r.hour} + minutes{r.minute};
}

// The NWS station file's first line dates its report: the report's own day
// and time must be the line's, and the line then gives the month and year
// that the clock would otherwise have to guess.
struct StationFile {
  std::optional<StationFileDate> date;

  std::optional<std::string> refusal(const MetarReport& r) const {
    if (!date || (r.day == date->day && r.hour == date->hour && r.minute == date->minute)) {
      return std::nullopt;
    }
    char reportTime[16];
    std::snprintf(reportTime, sizeof reportTime, "%02d%02d%02dZ", r.day, r.hour, r.minute);
    return "the station file is dated " + date->written + " but its report of " + r.station +
           " was made at " + reportTime + ": no observation";
  }

  system_clock::time_point timeOf(const MetarReport& r, system_clock::time_point now) const {
    if (!date) return observationTime(r, now);
    const year_month_day day{year{date->year}, month{static_cast<unsigned>(date->month)},
                             std::chrono::day{static_cast<unsigned>(date->day)}};
    return sys_days{day} + hours{date->hour} + minutes{date->minute};
  }
};

// A station file whose date is no date at all is refused as a whole.
std::optional<std::string> impossibleDate(const std::optional<StationFileDate>& date) {
  if (!date) return std::nullopt;
  const year_month_day day{year{date->year}, month{static_cast<unsigned>(date->month)},
                           std::chrono::day{static_cast<unsigned>(date->day)}};
  if (day.ok() && date->year >= kEarliestObservationYear && date->year <= kLatestObservationYear &&
      date->hour <= 23 && date->minute <= 59) {
    return std::nullopt;
  }
  return "the station file is dated " + date->written + ", which is no date: no observation";
}

// The tenths from the remarks are the better figure where a report has them,
// unless they lie more than a degree from the body's whole degrees: then one
// of the two is garbled, and the body, which every report has, stands.
struct Temperatures {
  std::optional<double> temperature;
  std::optional<double> dewPoint;
};

bool agrees(std::optional<double> tenths, std::optional<int> whole) {
  return !tenths || !whole || std::fabs(*tenths - *whole) <= 1.0;
}

Temperatures temperatures(const MetarReport& r) {
  auto whole = [](std::optional<int> degrees) {
    return degrees ? std::optional<double>(*degrees) : std::nullopt;
  };
  const bool remarksAgree = agrees(r.temperatureTenthsC, r.temperatureC) &&
                            agrees(r.dewPointTenthsC, r.dewPointC);
  if (!remarksAgree) return {whole(r.temperatureC), whole(r.dewPointC)};
  return {r.temperatureTenthsC ? r.temperatureTenthsC : whole(r.temperatureC),
          r.dewPointTenthsC ? r.dewPointTenthsC : whole(r.dewPointC)};
}

std::optional<Reading> celsius(std::optional<double> degrees) {
  if (!degrees) return std::nullopt;
  return Reading{*degrees, Unit::Celsius, {}};
}

std::optional<Reading> speedReading(std::optional<int> speed, Unit unit) {
  if (!speed) return std::nullopt;
  return Reading{static_cast<double>(*speed), unit, {}};
}

WindMeasurement windMeasurement(const MetarReport& r) {
  using Kind = WindMeasurement::Kind;
  WindMeasurement wind;
  if (!r.hasWindGroup) return wind;
  switch (r.wind.kind) {
    case MetarWind::Kind::Missing: wind.kind = Kind::Missing; break;
    case MetarWind::Kind::Calm: wind.kind = Kind::Calm; break;
    case MetarWind::Kind::Variable: wind.kind = Kind::Variable; break;
    case MetarWind::Kind::FromDirection: wind.kind = Kind::FromDirection; break;
    case MetarWind::Kind::UnknownDirection: wind.kind = Kind::UnknownDirection; break;
  }
  if (r.wind.degrees) wind.degrees = *r.wind.degrees;
  wind.speed = speedReading(r.wind.speed, r.wind.unit);
  wind.gust = speedReading(r.wind.gust, r.wind.unit);
  return wind;
}

// "Q" (hPa) wins over "A" (inHg) where a report carries both.
std::optional<Reading> altimeter(const MetarReport& r) {
  if (r.qnhHectopascals) return Reading{static_cast<double>(*r.qnhHectopascals), Unit::Hectopascals, {}};
  if (r.altimeterInches) return Reading{*r.altimeterInches, Unit::InchesOfMercury, {}};
  return std::nullopt;
}

Measurements measurementsOf(const MetarReport& r, system_clock::time_point observedAt) {
  Measurements m;
  m.observedAt = observedAt;
  m.wind = windMeasurement(r);
  const Temperatures t = temperatures(r);
  m.temperature = celsius(t.temperature);
  m.dewPoint = celsius(t.dewPoint);
  m.pressure = altimeter(r);
  m.visibility = r.cavok ? std::optional<Reading>(Reading{10000, Unit::Metres, {}}) : r.visibility;
  if (r.precipitationLastHourInches) {
    m.rainLastHour = Reading{*r.precipitationLastHourInches, Unit::Inches, {}};
  }
  m.sky.presentWeather = r.weather;
  m.sky.clouds = r.clouds;
  m.sky.clear = r.cavok || r.skyClear;
  return m;
}

}  // namespace

SourceResult MeasurementsFromMetar(std::string_view answer, std::string_view station,
                                   system_clock::time_point now) {
  const std::string wanted = asciiUpper(station);
  const std::string name = wanted.empty() ? std::string("the station") : cutForMessage(wanted);
  const StationFile file{ReadStationFileDate(answer)};
  if (const auto refusal = impossibleDate(file.date)) return {std::nullopt, *refusal};

  std::optional<MetarReport> newest;
  system_clock::time_point newestTime{};
  std::string stationFailure;     // why the station's own report was refused
  std::string unreadableFailure;  // a report whose station could not be read
  bool otherStations = false;
  bool anyReport = false;
  for (const std::string& text : SplitMetarReports(answer)) {
    anyReport = true;
    MetarDecoding decoding = DecodeMetar(text);
    if (decoding.station.empty()) {
      if (unreadableFailure.empty()) unreadableFailure = decoding.failure;
      continue;
    }
    if (!wanted.empty() && decoding.station != wanted) {
      otherStations = true;
      continue;
    }
    if (decoding.report) {
      if (auto refusal = file.refusal(*decoding.report)) {
        decoding.failure = std::move(*refusal);
        decoding.report.reset();
      }
    }
    if (!decoding.report) {
      if (stationFailure.empty()) stationFailure = decoding.failure;
      continue;
    }
    const auto time = file.timeOf(*decoding.report, now);
    if (!newest || time > newestTime) {
      newest = std::move(decoding.report);
      newestTime = time;
    }
  }
  if (newest) return {measurementsOf(*newest, newestTime), {}};
  if (!stationFailure.empty()) return {std::nullopt, stationFailure};
  if (!anyReport) return {std::nullopt, "the METAR answer is empty: no report for " + name};
  if (!otherStations && !unreadableFailure.empty()) return {std::nullopt, unreadableFailure};
  return {std::nullopt, "the METAR answer holds no report for " + name};
}

}  // namespace cirrolink
