#include "weather/city_positions.h"

#include <charconv>
#include <cmath>

#include "text/line_reader.h"
#include "text/regular_file.h"
#include "text/trim.h"
#include "weather/catalogue.h"

namespace cirrolink {
namespace {

// A whole figure in degrees within ±limit, read without the C library's
// locale (the window may run under one whose decimal point is a comma).
std::optional<double> readDegrees(std::string_view text, double limit) {
  text = trimSpaces(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || std::abs(value) > limit) return std::nullopt;
  return value;
}

// "LATITUDE,LONGITUDE", the part of a city line after its name.
std::optional<GeoPosition> readPosition(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto latitude = readDegrees(text.substr(0, comma), 90);
  const auto longitude = readDegrees(text.substr(comma + 1), 180);
  if (!latitude || !longitude) return std::nullopt;
  return GeoPosition{*latitude, *longitude};
}

}  // namespace

std::optional<GeoPosition> cityPositionFromText(std::string text, std::string_view country, std::string_view city) {
  LineReader lines(std::move(text));
  std::optional<GeoPosition> found;
  // The scan's own complaint (no end line, an empty line) matters only when
  // it kept the city from being found.
  scanCountry(lines, country, [&](std::string_view name, std::string_view position) {
    if (name != city) return true;
    found = readPosition(position);
    return false;
  }, kCityPositionsFileName);
  return found;
}

std::optional<GeoPosition> FindCityPosition(const std::filesystem::path& table, std::string_view country,
                                            std::string_view city) {
  FileBytes text = readRegularFile(table);
  if (!text.bytes) return std::nullopt;
  return cityPositionFromText(std::move(*text.bytes), country, city);
}

}  // namespace cirrolink
