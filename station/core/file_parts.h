#pragma once
// What the station keeps in SQLite files: the per-user registry it hands
// frames to UISS through, and its history. The program hands the station
// the real ones; tests may hand it their own.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "station/core/history_file.h"
#include "uiss/registry_store.h"

namespace cirrolink {

class FileParts {
 public:
  virtual ~FileParts() = default;
  // The per-user store UISS reads (userRegistry()).
  virtual RegistryStore& userRegistry() = 0;
  // A connection to a history file, not yet open.
  virtual std::unique_ptr<HistoryFile> historyFile(std::filesystem::path file) = 0;
  // The history read-only, a row at a time, as --history-csv and the
  // export read it while a station may be writing: no file yet is an empty
  // history.
  virtual std::optional<HistoryFailure> eachHistoryRow(const std::filesystem::path& file,
                                                       std::optional<std::chrono::sys_seconds> since,
                                                       const HistoryRowSink& take) = 0;
};

// The real parts: the SQLite code linked in, over the user's registry.
FileParts& directFileParts();

// The same over another registry store (a test's own file).
std::unique_ptr<FileParts> filePartsOver(RegistryStore& registry);

}  // namespace cirrolink
