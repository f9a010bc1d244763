#pragma once
// The conditions list's "Cielo:" text for what a METAR report said of the
// sky, in plain Spanish: the present weather first, then the cloud cover
// ("Lluvia débil, nublado").

#include <string>

#include "weather/measurements.h"

namespace cirrolink {

std::string metarSkyText(const SkyMeasurement& sky);

}  // namespace cirrolink
