#include "weather/geo_position.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/message_text.h"
#include "text/number_writing.h"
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

// A figure with its decimal comma turned into a point; text with both
// marks, or several commas, stays as it is and is refused by the reader.
std::string withDecimalPoint(std::string_view text) {
  std::string figure(text);
  if (std::count(figure.begin(), figure.end(), ',') == 1 && figure.find('.') == std::string::npos) {
    figure[figure.find(',')] = '.';
  }
  return figure;
}

// Both coordinates read, then checked against the earth's ranges.
PositionReading checkedPosition(std::optional<double> latitude, std::optional<double> longitude) {
  if (std::fabs(*latitude) > 90) {
    return {std::nullopt, "the latitude " + formatDegrees(*latitude) + " is outside -90 to 90"};
  }
  if (std::fabs(*longitude) > 180) {
    return {std::nullopt, "the longitude " + formatDegrees(*longitude) + " is outside -180 to 180"};
  }
  return {GeoPosition{*latitude, *longitude}, ""};
}

}  // namespace

PositionReading readPosition(std::string_view text) {
  const bool decimalCommas = std::count(text.begin(), text.end(), ',') == 3 && text.find('.') == std::string_view::npos;
  // With decimal commas the second comma parts the two figures.
  std::size_t comma = text.find(',');
  if (decimalCommas) comma = text.find(',', comma + 1);
  const auto part = [&](std::string_view figure) {
    return decimalCommas ? readDegrees(withDecimalPoint(figure)) : readDegrees(figure);
  };
  const auto latitude = comma == std::string_view::npos ? std::nullopt : part(text.substr(0, comma));
  const auto longitude = comma == std::string_view::npos ? std::nullopt : part(text.substr(comma + 1));
  if (!latitude || !longitude) {
    return {std::nullopt, "\"" + cutForMessage(text) +
                              "\" is no position: give the latitude and the longitude in decimal degrees, "
                              "e.g. -32.95,-60.66"};
  }
  return checkedPosition(latitude, longitude);
}

PositionReading readTypedPosition(std::string_view latitude, std::string_view longitude) {
  const std::pair<std::string_view, std::string_view> fields[] = {{"latitude", latitude}, {"longitude", longitude}};
  std::optional<double> read[2];
  for (int i = 0; i < 2; ++i) {
    read[i] = readDegrees(withDecimalPoint(fields[i].second));
    if (!read[i]) {
      return {std::nullopt, "the " + std::string(fields[i].first) + " \"" + cutForMessage(fields[i].second) +
                                "\" is no number of degrees: e.g. -32.95 or -32,95"};
    }
  }
  return checkedPosition(read[0], read[1]);
}

std::string formatDegrees(double degrees) { return significantDigits(degrees, 10); }

std::string formatPosition(const GeoPosition& position) {
  return formatDegrees(position.latitude) + "," + formatDegrees(position.longitude);
}

}  // namespace cirrolink
