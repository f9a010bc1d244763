#pragma once
// The METAR source: one answer of a METAR service (one or more report lines,
// possibly after an NWS "YYYY/MM/DD HH:MM" line) into measurements.

#include <chrono>
#include <string_view>

#include "weather/measurements.h"

namespace cirrolink {

// `station` picks the newest report for that station when the answer holds
// several; `now` gives the month and year the report's day belongs to,
// unless an NWS station file's first line dates the report (a report whose
// day and time are not the line's is refused).
SourceResult MeasurementsFromMetar(std::string_view answer, std::string_view station,
                                   std::chrono::system_clock::time_point now);

}  // namespace cirrolink
