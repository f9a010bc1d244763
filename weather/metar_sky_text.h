#pragma once
// The conditions list's "Cielo:" text for a METAR report, in plain Spanish:
// the present weather first, then the cloud cover ("Lluvia débil, nublado").

#include <string>

#include "weather/metar_decoder.h"

namespace cirrolink {

std::string metarSkyText(const MetarReport& report);

}  // namespace cirrolink
