#include "weather/extraction.h"

#include "text/cp1252.h"
#include "text/trim.h"

namespace cirrolink {
namespace {

// The working text W: each marker moves its start forward, never back, so a
// marker is only searched after the one before it.
class WorkingText {
 public:
  explicit WorkingText(std::string_view text) : text_(text) {}

  // Leaves W starting at the marker's second character; a marker that is not
  // there leaves W unchanged.
  void advancePast(std::string_view marker) {
    if (marker.empty()) return;
    const std::size_t at = text_.find(marker);
    if (at != std::string_view::npos) text_.remove_prefix(at + 1);
  }

  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

struct Cut {
  std::optional<std::string_view> value;
  std::string failure;
};

Cut skipThenCut(std::string_view w, std::size_t skip, char delimiter, std::string_view field) {
  if (w.size() < skip) {
    return {std::nullopt, std::string(field) + ": the text ends " +
                              std::to_string(skip - w.size()) + " characters before the value"};
  }
  std::string_view value = w.substr(skip);
  const std::size_t end = value.find(delimiter);
  if (end == std::string_view::npos) {
    return {std::nullopt, std::string(field) + ": no \"" + delimiter + "\" after the value"};
  }
  return {value.substr(0, end), {}};
}

std::string withoutLineFeeds(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '\n') out += c;
  }
  return out;
}

std::string celsius(std::string_view figure) {
  std::string text(figure);
  text += kCp1252DegreesCelsius;
  return text;
}

// The value counts of the page layout: the value starts `skip` characters
// after the marker's second character.
struct MarkedValue {
  std::string_view marker;
  std::size_t skip;
  char delimiter;
  std::string_view field;
};

constexpr MarkedValue kTemperature{"obsTempText", 31, '&', "temperatura"};
constexpr MarkedValue kApparent{"Sensaci", 31, '&', "sensacion_termica"};
constexpr MarkedValue kWind{"<B>Viento:</B></TD>", 243, '<', "viento"};
constexpr MarkedValue kHumidity{"<B>Humedad", 249, '<', "humedad"};
constexpr MarkedValue kVisibility{"<B>Visibilidad", 248, '<', "visibilidad"};
constexpr MarkedValue kPressure{"<B>Bar", 253, '<', "presion"};

}  // namespace

Extraction ExtractObservation(std::string_view anchorLine, std::string_view iconImageBase) {
  WorkingText w(anchorLine);
  WeatherObservation obs;
  std::string failure;

  // Cuts the value after `marked`'s marker; false (with `failure` set) when
  // the page does not hold it where the layout puts it.
  auto cut = [&](const MarkedValue& marked, std::string_view& value) {
    w.advancePast(marked.marker);
    Cut c = skipThenCut(w.text(), marked.skip, marked.delimiter, marked.field);
    if (!c.value) {
      failure = std::move(c.failure);
      return false;
    }
    value = *c.value;
    return true;
  };

  w.advancePast(iconImageBase);
  std::string_view value;

  if (!cut(kTemperature, value)) return {std::nullopt, failure};
  obs.temperatura = celsius(trimSpaces(value));

  w.advancePast("obsText");
  {
    std::string_view sky = w.text();
    const std::size_t open = sky.find('>');
    if (open != std::string_view::npos) sky.remove_prefix(open + 1);
    const std::size_t end = sky.find('<');
    if (end == std::string_view::npos) return {std::nullopt, "cielo: no \"<\" after the value"};
    obs.cielo = trimSpaces(sky.substr(0, end));
  }

  if (!cut(kApparent, value)) return {std::nullopt, failure};
  obs.sensacion_termica = celsius(trimSpaces(value));

  // Trimmed before the line feeds go, so spaces beside a line feed stay.
  if (!cut(kWind, value)) return {std::nullopt, failure};
  obs.viento = withoutLineFeeds(trimSpaces(value));

  if (!cut(kHumidity, value)) return {std::nullopt, failure};
  obs.humedad = value;

  if (!cut(kVisibility, value)) return {std::nullopt, failure};
  obs.visibilidad = value;

  if (!cut(kPressure, value)) return {std::nullopt, failure};
  obs.presion = value;

  return {std::move(obs), {}};
}

}  // namespace cirrolink
