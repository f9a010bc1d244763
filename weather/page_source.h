#pragma once
// The page source: the seven texts cut from a current-conditions page into
// measurements. The page writes decimal commas, km/h, degrees Celsius and
// millibars, and names the wind direction by a Spanish compass phrase.

#include "weather/measurements.h"
#include "weather/observation.h"

namespace cirrolink {

// Never fails: a text without a figure is a missing reading, and a wind text
// without a direction phrase is noted in `page->unreadableWind`.
Measurements MeasurementsFromPage(const WeatherObservation& observation);

}  // namespace cirrolink
