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

namespace cirrolink {

inline constexpr std::string_view kHistoryCsvHeader =
    "cycle_utc,city,country,source,observed_utc,temperature_c,dew_point_c,humidity_pct,pressure_hpa,"
    "wind_dir_deg,wind_speed_kmh,wind_gust_kmh,rain_mm_h,frame,uiss,kiss,aprs_is";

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

}  // namespace cirrolink
