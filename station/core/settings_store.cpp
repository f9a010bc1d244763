/*
 * Loads the settings at start-up and on reload, and writes them back on save, reporting each
 * outcome through the shared notes. A load decides whether the file is held; if so, it keeps a
 * copy of the settings as a baseline, and save writes nothing while the settings still equal it.
 * Load must therefore run before save, or a protected file has no baseline to guard it.
 */
#include "station/core/settings_store.h"

#include "station/core/beacon_schedule.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

constexpr std::string_view kHeldNote = ": settings are not saved until you change one";

// Tidying the interval box's text is no change the operator made.
StationSettings intervalTidied(StationSettings settings) {
  settings.every = tidyInterval(settings.every);
  return settings;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, StationNotes& notes)
    : file_(std::move(file)), notes_(notes) {}

SettingsStore::Loaded SettingsStore::load(const StationSettings& current, const StationSettings& newStation) {
  const FileBytes read = readRegularFile(file_);
  SettingsLoad load = applySettingsFile(read.bytes, current);
  // No file, or one that names no city: a new station's values, and the
  // file's own lines over them.
  if (load.settings.city.empty()) load = applySettingsFile(read.bytes, newStation);
  // A file that is there but cannot be read also gives no bytes, so `missing` is needed to tell it
  // from a new station.
  firstRun_ = !read.bytes && read.missing;
  if (firstRun_) {
    notes_.add(NoteKind::NewStation, std::string(kNewStationNote),
               "This station has no settings yet, so it shows your country's capital and sends nothing. "
               "Pick your own city, set the call sign and the links with the Links\x85 button, and check "
               "Enabled to start beaconing.");
  } else {
    notes_.remove(NoteKind::NewStation);
  }
  held_.reset();
  notes_.remove(NoteKind::SettingsHeld);
  if (const auto protection = settingsFileProtection(file_, read)) {
    held_ = intervalTidied(load.settings);
    notes_.add(NoteKind::SettingsHeld, *protection + std::string(kHeldNote));
  }
  return {load.settings, load.complete};
}

StationSettings SettingsStore::reload(const StationSettings& inForce, const StationSettings& newStation) {
  std::error_code error;
  // A failed check is not taken as a removal: with `error` set, the reload goes on to load.
  const bool removed = !firstRun_ && !std::filesystem::exists(file_, error) && !error;
  notes_.set(NoteKind::SettingsRemoved,
             removed ? std::optional<std::string>("the settings in force are kept") : std::nullopt);
  if (removed) return inForce;
  return load(inForce, newStation).settings;
}

void SettingsStore::choseUnasked(const StationSettings& settings) {
  // Moving the baseline along makes the next save compare equal, so the station's own choice does
  // not overwrite the held file.
  if (held_) held_ = intervalTidied(settings);
}

bool SettingsStore::save(const StationSettings& settings) {
  // The operator's own file is replaced only for a change the operator made.
  if (held_ && intervalTidied(settings) == *held_) return false;
  // The hold ends before the write, so after a failed write the next save tries again even with
  // unchanged settings.
  held_.reset();
  notes_.remove(NoteKind::SettingsHeld);
  removeReplaceLeftovers(file_, startedAt_);
  std::string error;
  const bool saved = replaceFileBytes(file_, composeSettingsFile(settings), &error);
  notes_.set(NoteKind::SettingsNotSaved, saved ? std::nullopt : std::optional(error));
  if (saved) notes_.remove(NoteKind::SettingsRemoved);
  return saved;
}

}  // namespace cirrolink
