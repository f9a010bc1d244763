#pragma once
// Cirro.ini, the operator's settings between runs: a title line, an empty
// line and nine "Key=value" lines. Reading and writing are pure here; the
// station holds the settings and the window shows them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "report/readings.h"
#include "station/core/beacon_schedule.h"
#include "text/regular_file.h"

namespace cirrolink {

inline constexpr std::string_view kSettingsFileName = "Cirro.ini";

// The nine values the file keeps, as the operator left them (single-byte
// Windows-1252 text).
struct StationSettings {
  std::string path;      // the save location
  std::string every;     // the beacon interval in minutes, as typed
  std::string city;
  std::string country;
  Beaconing beaconing = Beaconing::On;
  std::string unproto;   // the unproto path
  DisplayUnits units;    // Unit1= temperature, Unit2= wind speed, Unit3= visibility

  bool operator==(const StationSettings&) const = default;
};

struct SettingsLoad {
  StationSettings settings;  // the starting values with every applied line
  bool complete = false;     // false: the file was missing, or reading stopped
  std::string stoppedAt;     // the line where reading stopped, when it did
};

// Applies the file's lines to `current`, key by key, in the order of the
// file. Reading stops at an "Enabled=" value that cannot be applied; the
// values applied before it stay. A missing file (nullopt) applies nothing.
SettingsLoad applySettingsFile(const std::optional<std::string>& fileBytes,
                               StationSettings current);

// Why a settings file that is there must not be replaced unasked: it could
// not be read (an unreadable file, not a regular file, too large), or its
// owner made it read-only. Nothing for a file that is missing or writable.
// `read` is what reading the file at `path` gave.
std::optional<std::string> settingsFileProtection(const std::filesystem::path& path,
                                                  const FileBytes& read);

// The eleven lines of the file, each ended with CR LF.
std::string composeSettingsFile(const StationSettings& settings);

// The beaconing state as the file stores it: a number rounded to a whole
// one that must be 0 (off), 1 (on) or 2 (neither); anything else cannot be
// applied.
std::optional<Beaconing> readEnabledValue(std::string_view value);

}  // namespace cirrolink
