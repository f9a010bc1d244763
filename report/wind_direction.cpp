#include "report/wind_direction.h"

#include <optional>

#include "text/cp1252.h"
#include "text/trim.h"

namespace cirrolink {
namespace {

WindDirection unreadable(std::string failure) {
  WindDirection result;
  result.status = WindDirection::Status::Unreadable;
  result.failure = std::move(failure);
  return result;
}

// The wind text reads "<word> <phrase> a <speed>", e.g. "Del NORTE NORESTE
// a 14 km/h": the phrase lies between the first four characters and the
// first lower-case "a" after them. "Variable a 5 km/h" has no phrase.
std::optional<std::string> cutPhrase(std::string_view viento) {
  if (viento.size() < 5) return std::nullopt;
  const std::string_view middle = viento.substr(4, viento.size() - 5);
  if (middle.starts_with("able")) return "ABLE";
  std::string joined;
  for (char c : middle) {
    if (c != '\n') joined += c;
  }
  const std::size_t a = joined.find('a');
  if (a == std::string::npos) return std::nullopt;
  const std::string upper = cp1252ToUpper(joined.substr(0, a));
  return std::string(trimSpaces(upper));
}

}  // namespace

WindDirection ResolveWindDirection(const WeatherObservation& observation) {
  const std::string_view viento = observation.viento;
  if (cp1252ToUpper(std::string(viento.substr(0, 3))) == "N/D") {
    WindDirection result;
    result.status = WindDirection::Status::NotAvailable;
    return result;
  }
  const auto phrase = cutPhrase(viento);
  if (!phrase) return unreadable("no wind direction in \"" + std::string(viento) + "\"");

  WindDirection result;
  result.status = WindDirection::Status::Resolved;
  result.direction = "000";
  for (const CompassPoint& point : kCompassPoints) {
    if (point.phrase == *phrase) {
      result.text4 = point.degrees;
      result.label16 = point.label;
      result.direction = point.degrees;
      break;
    }
  }
  return result;
}

}  // namespace cirrolink
