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

#include "station/core/history_file.h"
#include "station/core/history_row.h"

struct sqlite3;

namespace cirrolink {

class HistoryStore : public HistoryFile {
 public:
  explicit HistoryStore(std::filesystem::path file);
  ~HistoryStore() override;
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  std::optional<HistoryFailure> open(Access access) override;
  bool isOpen() const override { return db_ != nullptr; }
  void close() override;
  const std::filesystem::path& file() const override { return file_; }

  std::optional<HistoryFailure> removeOlderThan(std::chrono::sys_seconds cutoff) override;
  HistoryInsert insert(const HistoryRow& row) override;
  std::optional<HistoryFailure> setLinks(std::int64_t id, const HistoryLinks& links) override;
  HistoryRead rows(std::optional<std::chrono::sys_seconds> since) override;
  HistoryRead row(std::int64_t id) override;
  std::optional<HistoryFailure> checkForDamage(std::chrono::milliseconds budget) override;
  std::size_t keepReadableRows(const std::filesystem::path& damaged) override;
  // The same rows as rows(), one at a time, never all held at once.
  std::optional<HistoryFailure> eachRow(std::optional<std::chrono::sys_seconds> since, const HistoryRowSink& take);

 private:
  std::optional<HistoryFailure> failure(int sqliteCode);
  std::optional<HistoryFailure> exec(const char* sql);
  bool hasTable();
  // A row under its own id when `id` is given, else under a new one.
  HistoryInsert add(const HistoryRow& row, std::optional<std::int64_t> id);
  std::optional<HistoryFailure> select(const std::string& where, std::optional<std::string> bound,
                                       const HistoryRowSink& take);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

// The history read-only, as --history-csv and the export read it while a
// station may be writing: no file yet is an empty history.
HistoryRead readHistoryFile(const std::filesystem::path& file, std::optional<std::chrono::sys_seconds> since);
// The same, a row at a time.
std::optional<HistoryFailure> eachHistoryFileRow(const std::filesystem::path& file,
                                                 std::optional<std::chrono::sys_seconds> since,
                                                 const HistoryRowSink& take);

}  // namespace cirrolink
