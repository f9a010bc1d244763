#include "weather/city_positions.h"

#include "text/line_reader.h"
#include "text/regular_file.h"
#include "weather/catalogue.h"

namespace cirrolink {

std::optional<GeoPosition> cityPositionFromText(std::string text, std::string_view country, std::string_view city) {
  LineReader lines(std::move(text));
  std::optional<GeoPosition> found;
  // The scan's own complaint (no end line, an empty line) matters only when
  // it kept the city from being found.
  scanCountry(lines, country, [&](std::string_view name, std::string_view position) {
    if (name != city) return true;
    found = readPosition(position).position;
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
