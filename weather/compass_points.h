#pragma once
// The sixteen points of the compass as the weather texts name them: the
// Spanish phrase a page writes, the degrees the panel shows and the label.
// Every source and the wind direction of the report use this one table.

#include <array>
#include <cmath>
#include <string_view>

namespace cirrolink {

struct CompassPoint {
  std::string_view phrase;   // as the page writes it, in capitals
  std::string_view degrees;  // the direction box and the frame
  std::string_view label;    // the compass label beside it
};

// Tested in order; the first row whose phrase equals the whole phrase wins.
inline constexpr std::array<CompassPoint, 16> kCompassPoints{{
    {"NORTE", "000", "N"},
    {"NORTE NORESTE", "022", "NNE"},
    {"NORDESTE", "045", "NE"},
    {"ESTE NORESTE", "067", "ENE"},
    {"ESTE", "090", "E"},
    {"ESTE SUDESTE", "112", "ESE"},
    {"SUDESTE", "135", "SE"},
    {"SUR SUDESTE", "157", "SSE"},
    {"SUR", "180", "S"},
    {"SUR SUDOESTE", "202", "SSW"},
    {"SUDOESTE", "225", "SW"},
    {"OESTE SUDOESTE", "247", "WSW"},
    {"OESTE", "270", "W"},
    {"OESTE NOROESTE", "292", "WNW"},
    {"NOROESTE", "315", "NW"},
    {"NORTE NOROESTE", "337", "NNW"},
}};

// The point whose 22.5-degree sector holds `degrees` (any value; 360 is north).
inline const CompassPoint& compassPointForDegrees(double degrees) {
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0) turn += 360.0;
  const auto sector = static_cast<std::size_t>(std::floor(turn / 22.5 + 0.5)) % kCompassPoints.size();
  return kCompassPoints[sector];
}

}  // namespace cirrolink
