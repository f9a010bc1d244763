#pragma once
// The wind direction: the Spanish compass phrase in the wind text, looked up
// in the sixteen-point table and turned into the three digits APRS wants.

#include <array>
#include <string>
#include <string_view>

#include "weather/observation.h"

namespace cirrolink {

struct CompassPoint {
  std::string_view phrase;   // as the page writes it, in capitals
  std::string_view degrees;  // Text4 and the frame
  std::string_view label;    // Label16
};

// Tested in order; the first row whose phrase equals the whole phrase wins.
inline constexpr std::array<CompassPoint, 16> kCompassPoints{{
    {"NORTE", "000", "N"},
    {"NORTE NORESTE", "022", "NNE"},
    {"NORDESTE", "045", "NE"},
    {"ESTE NORESTE", "067", "ENE"},
    {"ESTE", "090", "E"},
    {"ESTE SUDESTE", "112", "ESE"},
    {"SUDESTE", "135", "SE"},
    {"SUR SUDESTE", "157", "SSE"},
    {"SUR", "180", "S"},
    {"SUR SUDOESTE", "202", "SSW"},
    {"SUDOESTE", "225", "SW"},
    {"OESTE SUDOESTE", "247", "WSW"},
    {"OESTE", "270", "W"},
    {"OESTE NOROESTE", "292", "WNW"},
    {"NOROESTE", "315", "NW"},
    {"NORTE NOROESTE", "337", "NNW"},
}};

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
