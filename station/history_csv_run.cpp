#include "station/history_csv_run.h"

#include <cstdio>

#include "station/core/history_csv.h"
#include "station/core/file_parts.h"

namespace cirrolink {

int printHistoryCsv(FileParts& files, const std::filesystem::path& dataDir,
                    std::optional<std::chrono::sys_seconds> since) {
  const HistoryCsv csv = historyCsvOfFile(files, dataDir / kHistoryFileName, since);
  if (csv.error) {
    std::fprintf(stderr, "cirrolink: the history cannot be read: %s\n", csv.error->c_str());
    return 1;
  }
  std::fwrite(csv.text.data(), 1, csv.text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace cirrolink
