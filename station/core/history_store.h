#pragma once
// The history file, history.sqlite in the data folder: one SQLite database
// with one row per weather cycle. Its WAL journal lets a reader (the
// History window, --history-csv, another program) read while the station
// writes, and leaves every row written before a crash whole. Plain code:
// no Qt and no threads; History runs the writer on a worker thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "station/core/history_row.h"

struct sqlite3;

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

struct HistoryInsert {
  std::int64_t id = 0;
  std::optional<HistoryFailure> failure;
};

class HistoryStore {
 public:
  enum class Access { Write, Read };

  explicit HistoryStore(std::filesystem::path file);
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // Write: opens the file, creating it and its table when they are not
  // there. Read: opens an existing file read-only.
  std::optional<HistoryFailure> open(Access access);
  bool isOpen() const { return db_ != nullptr; }
  void close();
  const std::filesystem::path& file() const { return file_; }

  std::optional<HistoryFailure> removeOlderThan(std::chrono::sys_seconds cutoff);
  HistoryInsert insert(const HistoryRow& row);
  std::optional<HistoryFailure> setLinks(std::int64_t id, const HistoryLinks& links);
  // Rows whose cycle time is at or after `since` (all without it).
  HistoryRead rows(std::optional<std::chrono::sys_seconds> since);
  HistoryRead row(std::int64_t id);

 private:
  std::optional<HistoryFailure> failure(int sqliteCode);
  std::optional<HistoryFailure> exec(const char* sql);
  bool hasTable();
  HistoryRead select(const std::string& where, std::optional<std::string> bound);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

// The history read-only, as --history-csv and the export read it while a
// station may be writing: no file yet is an empty history.
HistoryRead readHistoryFile(const std::filesystem::path& file, std::optional<std::chrono::sys_seconds> since);

// Moves a damaged history file, with its journal, aside as
// FILE.corrupt-YYYYMMDD-HHMMSS (UTC); the new name, or nothing with the
// reason in `problem`.
std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point now,
                                                      std::string* problem);

}  // namespace cirrolink
