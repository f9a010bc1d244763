#pragma once
// The cities' positions the program ships (wx_places.txt), written with the
// catalogue and in its layout, so that the station can take the picked
// city's position as its own:
//
//   >Argentina              country line
//   Rosario,-32.95,-60.64   city line: name, latitude, longitude (degrees,
//                           north and east positive, "." as decimal point)
//   *                       block end line
//   **                      end line
//
// Like the catalogue, the table is read from its first line at every
// look-up; nothing is cached.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "weather/geo_position.h"

namespace cirrolink {

inline constexpr std::string_view kCityPositionsFileName = "wx_places.txt";

// The position of `city` in `country` (Windows-1252, as the pickers hold
// them), or nothing: the table cannot be read, does not list the city, or
// gives it no valid position.
std::optional<GeoPosition> FindCityPosition(const std::filesystem::path& table, std::string_view country,
                                            std::string_view city);

// The same over the table's text already in memory.
std::optional<GeoPosition> cityPositionFromText(std::string text, std::string_view country, std::string_view city);

}  // namespace cirrolink
