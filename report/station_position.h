#pragma once
// The station's own place in decimal degrees, as the operator gives it
// ("-32.95,-60.66": latitude, then longitude), for the reports that carry
// a position on the direct links.

#include <optional>
#include <string>
#include <string_view>

#include "weather/geo_position.h"

namespace cirrolink {

struct PositionReading {
  std::optional<GeoPosition> position;
  std::string problem;  // why the text is no position, when it is not
};

// Reads "LAT,LON" (blanks around each figure allowed). A latitude outside
// ±90, a longitude outside ±180, or text that is no pair of numbers is
// refused with a sentence that says why.
PositionReading readPosition(std::string_view text);

// "-32.95,-60.66": the form the reader takes, as short as it can be written.
std::string formatPosition(const GeoPosition& position);

}  // namespace cirrolink
