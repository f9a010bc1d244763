#include "report/readings.h"

#include <cmath>

#include "report/aprs_fields.h"
#include "report/numbers.h"

namespace cirrolink {
namespace {

constexpr char kCapitalAAcute = '\xC1';
constexpr std::string_view kDegreesCelsius = "\xB0" "C";
constexpr std::string_view kMillibarsWord = " milibares";

// Kilometres per mile, taken as the exact decimal 1.609: dividing by 1609
// and then multiplying by 1000 keeps exact multiples exact (1609 km/h is
// 1000), and dividing first keeps every finite figure finite.
double kilometresToMilesTruncated(double kilometres) {
  return std::trunc(kilometres / 1609.0 * 1000.0);
}

std::string removeAll(std::string_view text, std::string_view piece) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(piece, from)) != std::string_view::npos;
       from = at + piece.size()) {
    out.append(text, from, at - from);
  }
  out.append(text.substr(from));
  return out;
}

ConvertedReadings faulted(ConvertedReadings& r, std::string_view reading) {
  r.fault = "arithmetic fault: the " + std::string(reading) + " figure is too large";
  return r;
}

std::string firstUnitText(UnitRow row, const StoredReadings& s) {
  switch (row) {
    case UnitRow::WindSpeed: return plainNumber(s.vel_en_kmh);
    case UnitRow::Temperature: return s.temp_en_gC;
    case UnitRow::Visibility: return s.vis_en_km;
  }
  return {};
}

std::string secondUnitText(UnitRow row, const StoredReadings& s) {
  switch (row) {
    case UnitRow::WindSpeed: return plainNumber(s.vel_en_mi);
    case UnitRow::Temperature: return plainNumber(s.temp_en_gF);
    case UnitRow::Visibility: return plainNumber(s.vis_en_mi);
  }
  return {};
}

std::string shownText(UnitRow row, std::string_view caption, const StoredReadings& s) {
  return caption == unitPair(row).first ? firstUnitText(row, s) : secondUnitText(row, s);
}

}  // namespace

UnitPair unitPair(UnitRow row) {
  switch (row) {
    case UnitRow::WindSpeed: return {"km/h", "mi/h"};
    case UnitRow::Temperature: return {"\xB0" "C", "\xB0" "F"};
    case UnitRow::Visibility: return {"km", "mi"};
  }
  return {};
}

ConvertedReadings ConvertReadings(const WeatherObservation& o, const UnitCaptions& captions) {
  ConvertedReadings r;
  StoredReadings& s = r.stored;

  // Wind speed: the first figure after the first "Á" (or in the whole text),
  // without its fraction. Joining every digit would turn "a 14,5 km/h" into
  // 145 and "a 14 km/h, ráfagas 30" into 1430.
  std::string_view source = o.viento;
  if (const std::size_t a = source.find(kCapitalAAcute); a != std::string_view::npos) {
    source.remove_prefix(a + 1);
  }
  s.vel_en_kmh = readFirstWholeNumber(source);
  if (!std::isfinite(s.vel_en_kmh)) return faulted(r, "wind speed");
  s.vel_en_mi = kilometresToMilesTruncated(s.vel_en_kmh);
  r.frame.speed = aprsWindSpeedField(s.vel_en_mi);
  r.panel.text3 = shownText(UnitRow::WindSpeed, captions.windSpeed, s);

  // Temperature.
  s.temp_en_gC = removeAll(o.temperatura, kDegreesCelsius);
  const double celsius = readPageNumber(o.temperatura).value;
  const double fahrenheit = celsius * 9.0 / 5.0 + 32.0;
  if (!std::isfinite(fahrenheit)) return faulted(r, "temperature");
  r.frame.temperature = aprsTemperatureField(fahrenheit);
  s.temp_en_gF = std::round(fahrenheit);
  r.panel.text5 = shownText(UnitRow::Temperature, captions.temperature, s);

  // Humidity: the panel shows the figure as read, the frame in its width.
  const LeadingNumber humidity = readPageNumber(o.humedad);
  if (!std::isfinite(humidity.value)) return faulted(r, "humidity");
  r.frame.humidity =
      aprsHumidityField(humidity.hasDigits ? std::optional(humidity.value) : std::nullopt);
  r.panel.text7 = FormatDigits(humidity.value, 2);

  // Pressure: shown as the page writes it, decimal comma included.
  r.panel.text6 = removeAll(o.presion, kMillibarsWord);
  const double tenths = readPageNumber(o.presion).value * 10.0;
  if (!std::isfinite(tenths)) return faulted(r, "pressure");
  r.frame.pressure = aprsPressureField(tenths);

  // Visibility (not sent, only shown).
  const double kilometres = readPageNumber(o.visibilidad).value;
  if (!std::isfinite(kilometres)) return faulted(r, "visibility");
  s.vis_en_km = FormatDigits(kilometres, 2);
  s.vis_en_mi = kilometresToMilesTruncated(std::round(kilometres));
  r.panel.text8 = shownText(UnitRow::Visibility, captions.visibility, s);

  return r;
}

std::optional<UnitClick> clickUnitButton(UnitRow row, std::string_view caption,
                                         std::string_view textBox,
                                         const StoredReadings& stored) {
  if (textBox.empty()) return std::nullopt;
  const UnitPair units = unitPair(row);
  const std::string_view next = caption == units.first ? units.second : units.first;
  return UnitClick{std::string(next), shownText(row, next, stored)};
}

}  // namespace cirrolink
