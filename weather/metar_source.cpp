#include "weather/metar_source.h"

#include <algorithm>
#include <vector>

#include "text/ascii_case.h"
#include "weather/conditions_texts.h"
#include "weather/humidity.h"
#include "weather/metar_decoder.h"
#include "weather/metar_sky_text.h"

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

// The tenths from the remarks are the better figure where a report has them.
std::optional<double> bestDegrees(std::optional<double> tenths, std::optional<int> whole) {
  if (tenths) return tenths;
  if (whole) return static_cast<double>(*whole);
  return std::nullopt;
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

Measurements measurementsOf(const MetarReport& r, system_clock::time_point now) {
  Measurements m;
  m.observedAt = observationTime(r, now);
  m.wind = windMeasurement(r);
  const auto temperature = bestDegrees(r.temperatureTenthsC, r.temperatureC);
  const auto dewPoint = r.dewPointTenthsC ? r.dewPointTenthsC
                        : r.dewPointC     ? std::optional<double>(*r.dewPointC)
                                          : std::nullopt;
  m.temperature = celsius(temperature);
  m.dewPoint = celsius(dewPoint);
  if (temperature && dewPoint) {
    // A dew point above the temperature is a garbled report; supersaturation
    // is not what a station measures.
    const double humidity = std::min(100.0, relativeHumidityPercent(*temperature, *dewPoint));
    m.humidity = Reading{humidity, Unit::Percent, {}};
  }
  m.pressure = altimeter(r);
  m.visibility = r.cavok ? std::optional<Reading>(Reading{10000, Unit::Metres, {}}) : r.visibility;
  if (r.precipitationLastHourInches) {
    m.rainLastHour = Reading{*r.precipitationLastHourInches, Unit::Inches, {}};
  }
  m.apparentTemperature = feelsLikeReading(m);

  m.texts.viento = windText(m.wind);
  m.texts.temperatura = temperatureText(m.temperature);
  m.texts.humedad = humidityText(m.humidity);
  m.texts.visibilidad = visibilityText(m.visibility);
  m.texts.presion = pressureText(m.pressure);
  m.texts.cielo = metarSkyText(r);
  m.texts.sensacion_termica = temperatureText(m.apparentTemperature);
  return m;
}

}  // namespace

SourceResult MeasurementsFromMetar(std::string_view answer, std::string_view station,
                                   system_clock::time_point now) {
  const std::string wanted = asciiUpper(station);
  const std::string name = wanted.empty() ? std::string("the station") : wanted;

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
    if (!decoding.report) {
      if (stationFailure.empty()) stationFailure = decoding.failure;
      continue;
    }
    const auto time = observationTime(*decoding.report, now);
    if (!newest || time > newestTime) {
      newest = std::move(decoding.report);
      newestTime = time;
    }
  }
  if (newest) return {measurementsOf(*newest, now), {}};
  if (!stationFailure.empty()) return {std::nullopt, stationFailure};
  if (!anyReport) return {std::nullopt, "the METAR answer is empty: no report for " + name};
  if (!otherStations && !unreadableFailure.empty()) return {std::nullopt, unreadableFailure};
  return {std::nullopt, "the METAR answer holds no report for " + name};
}

}  // namespace cirrolink
