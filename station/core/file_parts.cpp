/*
 * Binds the FileParts interface to the SQLite code: history calls go to HistoryStore and
 * eachHistoryFileRow, registry calls to the store given at construction.
 */
#include "station/core/file_parts.h"

#include "station/core/history_store.h"
#include "uiss/module1.h"

namespace cirrolink {
namespace {

class SqliteFileParts : public FileParts {
 public:
  explicit SqliteFileParts(RegistryStore& registry) : registry_(registry) {}
  RegistryStore& userRegistry() override { return registry_; }
  std::unique_ptr<HistoryFile> historyFile(std::filesystem::path file) override {
    // A new store on each call, owned by the caller.
    return std::make_unique<HistoryStore>(std::move(file));
  }
  std::optional<HistoryFailure> eachHistoryRow(const std::filesystem::path& file,
                                               std::optional<std::chrono::sys_seconds> since,
                                               const HistoryRowSink& take) override {
    return eachHistoryFileRow(file, since, take);
  }

 private:
  // Borrowed, not owned: the store must outlive these parts.
  RegistryStore& registry_;
};

}  // namespace

FileParts& directFileParts() {
  // Built on the first call and shared by every later one.
  static SqliteFileParts parts(userRegistry());
  return parts;
}

std::unique_ptr<FileParts> filePartsOver(RegistryStore& registry) {
  return std::make_unique<SqliteFileParts>(registry);
}

}  // namespace cirrolink
