/*
 * Turns measured readings into the Spanish texts of the conditions list. Each reading is converted
 * to the display unit, filtered for figures that cannot be printed, rounded and given its unit. A
 * reading that is absent or fails the filter gives an empty text, except the wind, which falls
 * back to "N/D". conditionsTexts gathers the seven results, and no state is kept between calls.
 */
#include "report/conditions_texts.h"

#include <cmath>

#include "report/metar_sky_text.h"
#include "report/wmo_weather_code_text.h"
#include "weather/compass_points.h"
#include "weather/units.h"

namespace cirrolink {
namespace {

// Whole, halves away from zero, never "-0".
std::string wholeText(double value) {
  const long long whole = std::llround(value);
  return std::to_string(whole == 0 ? 0 : whole);
}

// The limit keeps std::llround within long long, also after the tenfold scaling in
// kilometresFigure; infinities and NaN fail as well.
bool isUsable(double value) { return std::isfinite(value) && std::fabs(value) < 1e9; }

std::optional<double> usable(std::optional<double> value) {
  if (value && !isUsable(*value)) return std::nullopt;
  return value;
}

// Carries its own leading space and is empty without a usable speed, so callers append it
// unconditionally: "Variable" stays whole by itself.
std::string speedPhrase(const std::optional<Reading>& speed) {
  const auto kmh = speed ? usable(kilometresPerHour(*speed)) : std::nullopt;
  return kmh ? " a " + wholeText(*kmh) + " km/h" : std::string();
}

}  // namespace

std::string windText(const WindMeasurement& wind) {
  using Kind = WindMeasurement::Kind;
  switch (wind.kind) {
    case Kind::Calm: return "Calma";
    case Kind::Variable: return "Variable" + speedPhrase(wind.speed);
    case Kind::FromDirection:
      if (wind.degrees && isUsable(*wind.degrees)) {
        return "Del " + std::string(compassPointForDegrees(*wind.degrees).phrase) +
               speedPhrase(wind.speed);
      }
      // A direction without usable degrees ends as "N/D", even when the speed is known.
      break;
    case Kind::UnknownDirection:
      if (wind.speed) return "Direcci\xF3n desconocida" + speedPhrase(wind.speed);
      break;
    case Kind::Missing:
    case Kind::NotAvailable: break;
  }
  return "N/D";
}

std::string temperatureText(const std::optional<Reading>& temperature) {
  const auto degrees = temperature ? usable(celsius(*temperature)) : std::nullopt;
  // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
  // the \xB0 escape.
  return degrees ? wholeText(*degrees) + "\xB0" "C" : std::string();
}

std::string humidityText(const std::optional<Reading>& humidity) {
  if (!humidity || humidity->unit != Unit::Percent || !isUsable(humidity->value)) return {};
  return wholeText(humidity->value) + "%";
}

std::string visibilityText(const std::optional<Reading>& visibility) {
  const auto km = visibility ? usable(kilometres(*visibility)) : std::nullopt;
  // Checked before the unit is added; an empty figure would otherwise come out as " km" alone.
  if (!km || *km < 0) return {};
  // Whole kilometres from 5 km on, with the page's decimal comma below.
  return kilometresFigure(*km, ',', 5.0) + " km";
}

std::string kilometresFigure(double km, char decimalMark, double wholeFrom) {
  if (!isUsable(km) || km < 0) return {};
  if (km >= wholeFrom) return wholeText(km);
  // Rounding to tenths comes before the split into whole and fraction, so a carry reaches the
  // whole part: 4.96 gives 50 tenths and prints "5", while 1.5 gives 15 and prints "1,5" with a
  // comma as the mark.
  const long long tenths = std::llround(km * 10.0);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += decimalMark + std::to_string(tenths % 10);
  return text;
}

std::string pressureText(const std::optional<Reading>& pressure) {
  const auto hpa = pressure ? usable(hectopascals(*pressure)) : std::nullopt;
  return hpa ? wholeText(*hpa) + " milibares" : std::string();
}

std::string skyText(const SkyMeasurement& sky) {
  std::string text = sky.weatherCode ? wmoWeatherCodeText(*sky.weatherCode) : std::string();
  // Emptiness is the test for moving on, so a weather code that yields no words still lets the
  // cloud cover speak.
  if (text.empty() && sky.cloudCoverPercent) text = cloudCoverText(*sky.cloudCoverPercent);
  if (text.empty()) text = metarSkyText(sky);
  return text;
}

WeatherObservation conditionsTexts(const Measurements& m) {
  WeatherObservation texts;
  texts.viento = windText(m.wind);
  texts.temperatura = temperatureText(m.temperature);
  texts.humedad = humidityText(m.humidity);
  texts.visibilidad = visibilityText(m.visibility);
  texts.presion = pressureText(m.pressure);
  texts.cielo = skyText(m.sky);
  texts.sensacion_termica = temperatureText(m.apparentTemperature);
  return texts;
}

}  // namespace cirrolink
