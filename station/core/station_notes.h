#pragma once
// The problems a station should tell its operator but that stop nothing
// (no catalogue, no UISS, a settings file not saved), each said once: a
// later note of the same kind takes the place of the earlier one.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink {

class StationNotes {
 public:
  // `detail` says more, for whoever asks (the note's tooltip).
  void add(std::string note, std::string detail = {}) {
    if (!detail.empty()) details_[note] = std::move(detail);
    if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) notes_.push_back(std::move(note));
  }
  // The detail of a note, or the note itself when it has none.
  const std::string& detail(const std::string& note) const {
    const auto found = details_.find(note);
    return found == details_.end() ? note : found->second;
  }
  // Puts `prefix` + `problem` in place of any note that starts with
  // `prefix`; with no problem, only takes the old note away.
  void replace(std::string_view prefix, const std::optional<std::string>& problem) {
    std::erase_if(notes_, [&](const std::string& note) { return note.starts_with(prefix); });
    if (problem) notes_.push_back(std::string(prefix) + *problem);
  }
  void removeEndingWith(std::string_view suffix) {
    std::erase_if(notes_, [&](const std::string& note) { return note.ends_with(suffix); });
  }
  const std::vector<std::string>& all() const { return notes_; }

 private:
  std::vector<std::string> notes_;
  std::map<std::string, std::string> details_;
};

}  // namespace cirrolink
