#pragma once
// What one weather cycle gives its faces (the window, --once, the service)
// and the history: one value when it starts, for the "Getting data from:"
// place, and one when it ends. The faces decide how to show them; the
// station decides what is sent.

#include <chrono>
#include <optional>
#include <string>

#include "report/weather_report.h"
#include "weather/measurements.h"
#include "weather/source_address.h"

namespace cirrolink {

// Where the cycle asks, once the city's address is known.
struct CycleStart {
  std::string city;
  std::string country;
  std::string conditionsCaption;         // the conditions list's caption
  std::optional<std::string> address;    // the city's address, when the catalogue has it
  std::optional<std::string> site;       // what is shown as the site being asked, when asked
};

struct CycleResult {
  // TooOld: the observation is not current; `shown` says how old or how
  // far ahead it is.
  enum class Outcome { Frame, NoWind, TimedOut, NoInfo, TooOld };
  Outcome outcome = Outcome::NoInfo;
  std::chrono::system_clock::time_point at;  // when the cycle ended
  std::string city;
  std::string country;
  std::optional<SourceKind> source;          // when the city's address was known
  std::optional<Measurements> measurements;  // when the source gave some
  std::optional<WeatherReport> report;       // made from them
  std::string frame;   // the frame to send; empty without one
  std::string shown;   // the frame label: the frame, empty, or the message
  std::string reason;  // for a failure, what went wrong (not in the label)
};

}  // namespace cirrolink
