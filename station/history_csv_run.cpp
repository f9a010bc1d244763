#include "station/history_csv_run.h"

#include <cstdio>

#include "station/core/history_csv.h"
#include "station/core/file_parts.h"

namespace cirrolink {

int printHistoryCsv(FileParts& files, const std::filesystem::path& dataDir,
                    std::optional<std::chrono::sys_seconds> since) {
  // Printed as it is read: a history of any size needs no more memory than
  // a small one, and a damaged part still leaves the rows before it.
  const HistoryCsvWrite written =
      writeHistoryCsv(files, dataDir / kHistoryFileName, since, [](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
      });
  const bool flushed = std::fflush(stdout) == 0;
  if (written.readError) {
    std::fprintf(stderr, "cirrolink: the history cannot be read: %s\n", written.readError->c_str());
    return 1;
  }
  return flushed && !written.writeFailed ? 0 : 1;
}

}  // namespace cirrolink
