#include "station/core/file_parts.h"

#include "station/core/history_store.h"
#include "uiss/module1.h"

namespace cirrolink {
namespace {

class DirectFileParts : public FileParts {
 public:
  RegistryStore& userRegistry() override { return cirrolink::userRegistry(); }
  std::unique_ptr<HistoryFile> historyFile(std::filesystem::path file) override {
    return std::make_unique<HistoryStore>(std::move(file));
  }
  std::optional<HistoryFailure> eachHistoryRow(const std::filesystem::path& file,
                                               std::optional<std::chrono::sys_seconds> since,
                                               const HistoryRowSink& take) override {
    return eachHistoryFileRow(file, since, take);
  }
};

}  // namespace

FileParts& directFileParts() {
  static DirectFileParts parts;
  return parts;
}

}  // namespace cirrolink
