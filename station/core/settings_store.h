#pragma once
// Cirro.ini between runs: read at start-up and at each reload, replaced
// when the operator changes a value. A file the station must not replace
// unasked (one it cannot read, one its owner made read-only) is held:
// nothing is written over it while the settings are what it said. The
// store says what the operator should know of its file through the notes
// of its kinds.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "station/core/settings_file.h"
#include "station/core/station_notes.h"

namespace cirrolink {

// Said once on a station that has no Cirro.ini yet.
inline constexpr std::string_view kNewStationNote = "New station: pick your city, set Links\x85 and turn beaconing on";

class SettingsStore {
 public:
  SettingsStore(std::filesystem::path file, StationNotes& notes);

  struct Loaded {
    StationSettings settings;
    // False when the file was missing or its reading stopped at a value
    // that could not be applied.
    bool complete = false;
  };
  // Reads the file over `current`. A file that names no city, or none at
  // all, is read over `newStation` instead: a new station's values.
  Loaded load(const StationSettings& current, const StationSettings& newStation);
  // Reads the file again over the settings in force. A file removed under
  // a running station is no new station: the settings go on, and are
  // written again at the next change.
  StationSettings reload(const StationSettings& inForce, const StationSettings& newStation);

  // A value the station chose itself, not the operator (a new station's
  // first city): no reason to replace a held file.
  void choseUnasked(const StationSettings& settings);

  // Replaces the file with the settings; false (and noted) when it could
  // not be written, or when it is held and nothing changed.
  bool save(const StationSettings& settings);

  // There was no Cirro.ini when the station started.
  bool firstRun() const { return firstRun_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  StationNotes& notes_;
  bool firstRun_ = false;
  // The settings as a file that must not be replaced unasked gave them.
  std::optional<StationSettings> held_;
  // Leftovers of saves cut short are those older than this run.
  std::filesystem::file_time_type startedAt_ = std::filesystem::file_time_type::clock::now();
};

}  // namespace cirrolink
