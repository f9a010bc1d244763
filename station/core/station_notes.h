#pragma once
// The problems a station should tell its operator but that stop nothing
// (no catalogue, no UISS, a settings file not saved). Each note has a kind,
// by which the faces tell notes apart (the window's translation, the
// service's word that a problem is over), never by their words.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink {

enum class NoteKind {
  NewStation,         // no Cirro.ini yet
  SettingsHeld,       // Cirro.ini is kept as it is until a change
  SettingsNotSaved,
  SettingsRemoved,    // Cirro.ini was removed under a running station
  Catalogue,
  UissMissing,        // no UISS: frames go on the other links
  Uiss,               // UISS answered, with a problem
  UissPosition,       // UISS's position cannot go in a frame
  NoStationPosition,  // direct links on, no position of the station's own
  ReadingsDropped,
  HistoryNotKept,
  HistoryDamaged,
  LinksFile,          // a wrong value in Links.ini
};

// The words a note of this kind starts with, before what was found; empty
// for a note that is said whole.
constexpr std::string_view notePrefix(NoteKind kind) {
  switch (kind) {
    case NoteKind::SettingsNotSaved: return "Settings not saved: ";
    case NoteKind::SettingsRemoved: return "Cirro.ini was removed: ";
    case NoteKind::Catalogue: return "Catalogue: ";
    case NoteKind::Uiss: return "UISS: ";
    case NoteKind::NoStationPosition: return "No station position: ";
    case NoteKind::ReadingsDropped: return "Readings dropped: ";
    case NoteKind::HistoryNotKept: return "History not kept: ";
    default: return "";
  }
}

struct StationNote {
  NoteKind kind;
  std::string text;    // as --once and the service print it
  std::string detail;  // more, for whoever asks; empty: nothing more

  bool operator==(const StationNote&) const = default;
};

// The notes on show. Each part of the station sets and takes away the
// notes of its own kinds; whoever shows them hears of every change.
class StationNotes {
 public:
  // Called after every change.
  std::function<void()> changed;

  // Adds a note, unless one with the same words is there.
  void add(NoteKind kind, std::string text, std::string detail = {}) {
    if (std::none_of(notes_.begin(), notes_.end(), [&](const StationNote& n) { return n.text == text; }))
      notes_.push_back({kind, std::move(text), std::move(detail)});
    tell();
  }
  // The kind's prefix and `problem` in place of every note of that kind;
  // with no problem, only takes them away.
  void set(NoteKind kind, const std::optional<std::string>& problem) {
    erase(kind);
    if (problem) notes_.push_back({kind, std::string(notePrefix(kind)) + *problem, {}});
    tell();
  }
  void remove(NoteKind kind) {
    erase(kind);
    tell();
  }
  const std::vector<StationNote>& all() const { return notes_; }

 private:
  void erase(NoteKind kind) {
    std::erase_if(notes_, [&](const StationNote& n) { return n.kind == kind; });
  }
  void tell() {
    if (changed) changed();
  }

  std::vector<StationNote> notes_;
};

}  // namespace cirrolink
