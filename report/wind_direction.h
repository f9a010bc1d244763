#pragma once
// The wind direction: the Spanish compass phrase in the wind text, looked up
// in the sixteen-point table and turned into the three digits APRS wants.

#include <string>
#include <string_view>

#include "weather/compass_points.h"
#include "weather/observation.h"

namespace cirrolink {

struct WindDirection {
  enum class Status {
    Resolved,      // the cycle goes on to the frame
    NotAvailable,  // "N/D": the cycle ends without a frame, not a failure
    Unreadable,    // no phrase can be cut: the cycle's failure path
  };
  Status status = Status::Unreadable;
  std::string text4;      // degrees, empty when no row matched
  std::string label16;    // compass label, empty when no row matched
  std::string direction;  // frame field: degrees, "000" when no row matched
  std::string failure;    // why the wind text is unreadable
};

WindDirection ResolveWindDirection(const WeatherObservation& observation);

}  // namespace cirrolink
