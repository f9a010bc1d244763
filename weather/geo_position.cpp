#include "weather/geo_position.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/message_text.h"
#include "text/trim.h"

namespace cirrolink {
namespace {

std::optional<double> readDegrees(std::string_view text) {
  text = trimSpaces(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace

PositionReading readPosition(std::string_view text) {
  const std::size_t comma = text.find(',');
  const auto latitude = comma == std::string_view::npos ? std::nullopt : readDegrees(text.substr(0, comma));
  const auto longitude = comma == std::string_view::npos ? std::nullopt : readDegrees(text.substr(comma + 1));
  if (!latitude || !longitude) {
    return {std::nullopt, "\"" + cutForMessage(text) +
                              "\" is no position: give the latitude and the longitude in decimal degrees, "
                              "e.g. -32.95,-60.66"};
  }
  if (std::fabs(*latitude) > 90) {
    return {std::nullopt, "the latitude " + figure(*latitude) + " is outside -90 to 90"};
  }
  if (std::fabs(*longitude) > 180) {
    return {std::nullopt, "the longitude " + figure(*longitude) + " is outside -180 to 180"};
  }
  return {GeoPosition{*latitude, *longitude}, ""};
}

std::string formatPosition(const GeoPosition& position) {
  return figure(position.latitude) + "," + figure(position.longitude);
}

}  // namespace cirrolink
