#pragma once
// The history as CSV (RFC 4180: CR LF line ends, fields with a comma, a
// quote or a line break quoted), UTF-8, oldest first: what
// `cirrolink --history-csv` prints and the History window exports.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "station/core/file_parts.h"
#include "station/core/history_row.h"
#include "text/line_reader.h"

namespace cirrolink {

inline constexpr std::string_view kHistoryCsvHeader =
    "cycle_utc,city,country,source,observed_utc,temperature_c,dew_point_c,humidity_pct,pressure_hpa,"
    "wind_dir_deg,wind_speed_kmh,wind_gust_kmh,rain_mm_h,frame,uiss,kiss,aprs_is,message";

// The header line, then a line for each row.
std::string historyCsv(const std::vector<HistoryRow>& rows);

struct HistoryCsv {
  std::string text;
  std::optional<std::string> error;  // the history could not be read
};

// The history file's rows at or after `since` (all without it), read
// without writing anything; no file yet gives the header alone.
HistoryCsv historyCsvOfFile(FileParts& files, const std::filesystem::path& file,
                            std::optional<std::chrono::sys_seconds> since);

struct HistoryCsvWrite {
  std::optional<std::string> readError;  // the rows before it were written
  bool writeFailed = false;              // `write` said no
};

// The same, handed to `write` in pieces as the rows are read, so that
// memory stays flat whatever the history's size.
HistoryCsvWrite writeHistoryCsv(FileParts& files, const std::filesystem::path& file,
                                std::optional<std::chrono::sys_seconds> since, const ByteSink& write);

struct HistoryExport {
  std::optional<std::string> readError;   // the history could not be read: nothing exported
  std::optional<std::string> writeError;  // the target could not be written
};

// The whole history as a CSV file at `target`, replaced only once every
// row is written.
HistoryExport exportHistoryCsv(FileParts& files, const std::filesystem::path& file,
                               const std::filesystem::path& target);

}  // namespace cirrolink
