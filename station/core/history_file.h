#pragma once
// The history file as the station uses it: one connection to
// history.sqlite; HistoryStore is the one on SQLite.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "station/core/history_row.h"

namespace cirrolink {

inline constexpr std::string_view kHistoryFileName = "history.sqlite";

// Why the history could not be read or written, in SQLite's words.
struct HistoryFailure {
  std::string what;
  bool damaged = false;  // not a database, or a damaged one
  bool busy = false;     // another connection held the lock past the wait
};

struct HistoryRead {
  std::vector<HistoryRow> rows;  // oldest first
  std::optional<HistoryFailure> failure;
};

// Takes one row of a read; false stops the read.
using HistoryRowSink = std::function<bool(const HistoryRow& row)>;

struct HistoryInsert {
  std::int64_t id = 0;
  std::optional<HistoryFailure> failure;
};

class HistoryFile {
 public:
  enum class Access { Write, Read };
  virtual ~HistoryFile() = default;

  // Write: opens the file, creating it and its table when they are not
  // there. Read: opens an existing file read-only.
  virtual std::optional<HistoryFailure> open(Access access) = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  virtual const std::filesystem::path& file() const = 0;

  virtual std::optional<HistoryFailure> removeOlderThan(std::chrono::sys_seconds cutoff) = 0;
  virtual HistoryInsert insert(const HistoryRow& row) = 0;
  virtual std::optional<HistoryFailure> setLinks(std::int64_t id, const HistoryLinks& links) = 0;
  // Rows whose cycle time is at or after `since` (all without it).
  virtual HistoryRead rows(std::optional<std::chrono::sys_seconds> since) = 0;
  virtual HistoryRead row(std::int64_t id) = 0;
  // Looks for damage anywhere in the open file, for at most `budget`: a
  // damaged failure when some is found, nothing when none is (or the
  // budget ran out first; the first read of a damaged part finds it then).
  virtual std::optional<HistoryFailure> checkForDamage(std::chrono::milliseconds budget) = 0;
  // Copies the rows of a damaged file that can still be read into this
  // one, open for writing, each under its own id; gives how many.
  virtual std::size_t keepReadableRows(const std::filesystem::path& damaged) = 0;
};

// Moves a damaged history file, with its journal, aside as
// FILE.corrupt-YYYYMMDD-HHMMSS (UTC); the new name, or nothing with the
// reason in `problem`.
std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point now,
                                                      std::string* problem);

}  // namespace cirrolink
