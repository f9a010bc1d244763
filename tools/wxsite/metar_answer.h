#pragma once
// METAR reports as the real services send them: one report line per
// station ("SAAR 161457Z 02008KT 9999 SCT030 14/02 Q1015"), and the NWS
// station file, whose first line is the observation time. Stations of the
// United States and its territories write their reports the US way: miles,
// an inHg altimeter and the remarks with the tenths of degrees.

#include <chrono>
#include <string>
#include <string_view>

#include "tools/wxsite/place_weather.h"

namespace cirrolink {

using SiteClock = std::chrono::system_clock;

std::string metarReport(std::string_view station, const PlaceWeather& weather, SiteClock::time_point observedAt);

// A report that says the station sent nothing: "SAAR 161457Z NIL".
std::string nilReport(std::string_view station, SiteClock::time_point observedAt);

// "2026/12/16 14:57", LF, the report, LF.
std::string nwsStationFile(std::string_view report, SiteClock::time_point observedAt);

}  // namespace cirrolink
