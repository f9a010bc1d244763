#pragma once
// `cirrolink --history-csv [--since TIME]`: the history as CSV on standard
// output, read without writing, so that it works beside a running station.

#include <chrono>
#include <filesystem>
#include <optional>

namespace cirrolink {

class FileParts;

// Prints the history of the data folder; 0, or 1 when it cannot be read.
int printHistoryCsv(FileParts& files, const std::filesystem::path& dataDir,
                    std::optional<std::chrono::sys_seconds> since);

}  // namespace cirrolink
