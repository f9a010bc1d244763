#pragma once
// Whether UISS's position (cut by character positions from the line after
// "[APRS]" in UISS.ini) is a position that APRS receivers read as sent:
//
//   DDMM.mmH/DDDMM.mmH_     e.g. 3500.00S/05800.00W_
//
// latitude 00-90 degrees with N or S, the primary symbol table "/",
// longitude 000-180 degrees with E or W, and the weather station symbol "_".
// Minutes are under 60 (none past 90 or 180 degrees). Position ambiguity is
// allowed: spaces in place of the trailing minute digits, right to left.

#include <optional>
#include <string>
#include <string_view>

#include "weather/geo_position.h"

namespace cirrolink {

bool isUsableAprsPosition(std::string_view uissPosition);

// The station's own position in that form, to hundredths of a minute,
// with the weather station symbol: -32.95,-60.66 gives
// "3257.00S/06039.60W_". Nothing for a latitude outside ±90 or a
// longitude outside ±180.
std::optional<std::string> aprsWeatherStationPosition(const GeoPosition& position);

// The line the window shows in its status place when the frames go without
// a position, or nothing when uissPosition is usable.
std::optional<std::string> unusablePositionNotice(std::string_view uissPosition);

}  // namespace cirrolink
