#pragma once
// Cuts the seven observation texts out of the anchor line. There is no markup
// parsing: each value is found by a marker, a fixed count of characters and
// a closing delimiter that fit the weather site's page layout.

#include <optional>
#include <string>
#include <string_view>

#include "weather/observation.h"

namespace cirrolink {

struct Extraction {
  std::optional<WeatherObservation> observation;
  std::string failure;  // which value could not be cut, and why
};

// A skip past the end of the text or a missing closing delimiter fails the
// whole extraction; a missing marker does not (the search point stays put).
Extraction ExtractObservation(std::string_view anchorLine, std::string_view iconImageBase);

}  // namespace cirrolink
