#pragma once
// The APRS weather report the station transmits, one line of text:
//
//   @DDHHMMz<position>_DDD/SSSgGGGtTTTr000p000P000hHHbBBBBB<city>
//   _MMDDHHMMcDDDsSSSgGGGtTTTr000p000P000hHHbBBBBB<city>   (no position)
//
// Receivers need a time stamp after "@". Without a usable position (see
// isUsableAprsPosition) the positionless weather report is sent instead:
// any other text after "@" would be read as a position somewhere.

#include <chrono>
#include <string>
#include <string_view>

#include "report/readings.h"

namespace cirrolink {

// `baliza_Wx` is the station's position and weather symbol as UISS.ini gave
// it (empty, short or malformed ones included); `utcTime` is the moment of
// composition, passed in so that the frame does not depend on the clock.
std::string ComposeWeatherFrame(const FrameReadings& readings, std::string_view baliza_Wx,
                                std::string_view city,
                                std::chrono::system_clock::time_point utcTime);

}  // namespace cirrolink
