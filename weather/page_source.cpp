#include "weather/page_source.h"

#include <optional>
#include <string>
#include <string_view>

#include "text/cp1252.h"
#include "text/message_text.h"
#include "text/number_reading.h"
#include "text/trim.h"
#include "weather/compass_points.h"

namespace cirrolink {
namespace {

constexpr char kCapitalAAcute = '\xC1';
constexpr std::string_view kMillibarsWord = " milibares";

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

std::optional<Reading> figure(std::string_view text, Unit unit, std::string written = {}) {
  const LeadingNumber n = readPageNumber(text);
  if (!n.hasDigits) return std::nullopt;
  return Reading{n.value, unit, std::move(written)};
}

// The speed is the first figure after the first "Á" (or in the whole text),
// without its fraction: joining every digit would turn "a 14,5 km/h" into
// 145 and "a 14 km/h, ráfagas 30" into 1430.
std::optional<Reading> windSpeed(std::string_view viento) {
  if (const std::size_t a = viento.find(kCapitalAAcute); a != std::string_view::npos) {
    viento.remove_prefix(a + 1);
  }
  const LeadingNumber n = readFirstWholeNumber(viento);
  if (!n.hasDigits) return std::nullopt;
  return Reading{n.value, Unit::KilometresPerHour, {}};
}

// "Calma", in any letter case, alone or before a speed text.
bool isCalm(std::string_view viento) {
  const std::string upper = cp1252ToUpper(std::string(trimSpaces(viento)));
  if (!upper.starts_with("CALMA")) return false;
  if (upper.size() == 5) return true;
  const char next = upper[5];
  return !(next >= 'A' && next <= 'Z');
}

enum class PhraseCut { Phrase, Variable, Unreadable };

// The wind text reads "<word> <phrase> a <speed>", e.g. "Del NORTE NORESTE
// a 14 km/h": the phrase lies between the first four characters and the
// first lower-case "a" after them. "Variable a 5 km/h" has no phrase.
PhraseCut cutPhrase(std::string_view viento, std::string& phrase) {
  if (viento.size() < 5) return PhraseCut::Unreadable;
  const std::string_view middle = viento.substr(4, viento.size() - 5);
  if (middle.starts_with("able")) return PhraseCut::Variable;
  std::string joined;
  for (char c : middle) {
    if (c != '\n') joined += c;
  }
  const std::size_t a = joined.find('a');
  if (a == std::string::npos) return PhraseCut::Unreadable;
  phrase = std::string(trimSpaces(cp1252ToUpper(joined.substr(0, a))));
  return PhraseCut::Phrase;
}

WindMeasurement wind(std::string_view viento, PageConventions& page) {
  WindMeasurement w;
  w.speed = windSpeed(viento);
  if (cp1252ToUpper(std::string(viento.substr(0, 3))) == "N/D") {
    w.kind = WindMeasurement::Kind::NotAvailable;
    return w;
  }
  if (isCalm(viento)) {
    w.kind = WindMeasurement::Kind::Calm;
    w.speed = Reading{0, Unit::KilometresPerHour, {}};
    return w;
  }
  std::string phrase;
  switch (cutPhrase(viento, phrase)) {
    case PhraseCut::Unreadable:
      w.kind = WindMeasurement::Kind::Missing;
      page.unreadableWind = "no wind direction in \"" + cutForMessage(viento) + "\"";
      return w;
    case PhraseCut::Variable:
      w.kind = WindMeasurement::Kind::Variable;
      return w;
    case PhraseCut::Phrase:
      break;
  }
  w.kind = WindMeasurement::Kind::UnknownDirection;
  for (std::size_t row = 0; row < kCompassPoints.size(); ++row) {
    if (kCompassPoints[row].phrase == phrase) {
      w.kind = WindMeasurement::Kind::FromDirection;
      w.degrees = static_cast<double>(row) * 22.5;
      break;
    }
  }
  return w;
}

}  // namespace

Measurements MeasurementsFromPage(const WeatherObservation& o) {
  Measurements m;
  PageConventions page;
  m.wind = wind(o.viento, page);

  const std::string celsiusText = removeAll(o.temperatura, kCp1252DegreesCelsius);
  m.temperature = figure(o.temperatura, Unit::Celsius, celsiusText);
  if (!m.temperature) page.temperatureWithoutFigure = celsiusText;

  m.humidity = figure(o.humedad, Unit::Percent);

  // Shown as the page writes it, decimal comma included.
  const std::string millibarsText = removeAll(o.presion, kMillibarsWord);
  m.pressure = figure(o.presion, Unit::Hectopascals, millibarsText);
  if (!m.pressure) page.pressureWithoutFigure = millibarsText;

  m.visibility = figure(o.visibilidad, Unit::Kilometres);
  m.apparentTemperature = figure(o.sensacion_termica, Unit::Celsius);
  m.texts = o;
  m.page = std::move(page);
  return m;
}

}  // namespace cirrolink
