#pragma once
// How the station's APRS-IS link logs in and paces itself.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "link/host_port.h"

namespace cirrolink {

struct AprsIsSettings {
  HostPort server{"rotate.aprs2.net", "14580"};
  std::optional<int> passcode;  // nothing: computed from the call sign
  std::string version;          // ours, for the login line
  // Time for the connection and the server's login answer together.
  std::chrono::milliseconds loginTimeout{15000};
  std::chrono::milliseconds minimumInterval{std::chrono::minutes(5)};
  // The pause before logging in again after a drop doubles from the first
  // to the longest.
  std::chrono::milliseconds firstRetry{std::chrono::seconds(5)};
  std::chrono::milliseconds longestRetry{std::chrono::minutes(5)};
  // A filtered port sends a few lines a minute; more than this for a whole
  // window is a full feed or a flood, and the connection is closed.
  std::uint64_t floodBytesPerSecond = 4096;
  std::chrono::milliseconds floodWindow{std::chrono::seconds(10)};
  std::function<std::chrono::steady_clock::time_point()> now = [] { return std::chrono::steady_clock::now(); };
};

}  // namespace cirrolink
