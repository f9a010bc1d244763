#pragma once
// The APRS weather report the station transmits, one line of text:
//
//   @DDHHMMz<position>_DDD/SSSgGGGtTTTrRRRp...P...hHHbBBBBB<city>
//   _MMDDHHMMcDDDsSSSgGGGtTTTrRRRp...P...hHHbBBBBB<city>   (no position)
//
// Receivers need a time stamp after "@". Without a usable position (see
// isUsableAprsPosition) the positionless weather report is sent instead:
// any other text after "@" would be read as a position somewhere.

#include <chrono>
#include <string>
#include <string_view>

#include "report/aprs_fields.h"

namespace cirrolink {

// The numeric fields of one frame, each already in its width (see
// aprs_fields.h); a field nobody measured holds its dots.
struct FrameReadings {
  std::string direction;
  std::string speed;        // mph
  std::string temperature;  // degrees Fahrenheit
  std::string humidity;     // per cent
  std::string pressure;     // tenths of millibars
  std::string gust = aprsNoReading(AprsField::Gust);                   // mph
  std::string rainLastHour = aprsNoReading(AprsField::RainLastHour);  // hundredths of an inch

  bool operator==(const FrameReadings&) const = default;
};

// `uissPosition` is the station's position and weather symbol as UISS.ini
// gave it (empty, short or malformed ones included); `utcTime` is the time the
// frame is stamped with, passed in so that the frame does not depend on the
// clock.
std::string ComposeWeatherFrame(const FrameReadings& readings, std::string_view uissPosition,
                                std::string_view city,
                                std::chrono::system_clock::time_point utcTime);

// The Complete Weather Report for the direct links, with the station's own
// position (from aprsWeatherStationPosition) and the frame's time stamp:
//
//   /DDHHMMz<position>_DDD/SSSgGGGtTTTrRRRp...P...hHHbBBBBB<city>
//
// "/" is a position with a time and without APRS messaging: an unattended
// station answers no messages.
std::string ComposeCompleteWeatherReport(const FrameReadings& readings, std::string_view stationPosition,
                                         std::string_view city,
                                         std::chrono::system_clock::time_point utcTime);

// The weather part alone, as other APRS programs read it from wxnow.txt:
// DDD/SSSgGGGtTTTrRRRp...P...hHHbBBBBB (no time, no position, no comment).
std::string ComposeWeatherPart(const FrameReadings& readings);

// The city as the frame's comment carries it: cut at the first control
// character, and "|" and "~", which APRS reserves, made spaces.
std::string aprsCommentText(std::string_view city);

}  // namespace cirrolink
