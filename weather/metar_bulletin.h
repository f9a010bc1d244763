#pragma once
// A METAR service's answer as a whole: the reports it holds, and the date
// line an NWS station file starts with. Each report is then read by
// DecodeMetar.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink {

// The first line of an NWS station file, "2026/12/16 15:00": the date and
// time (UTC) of the report below it, as written; not checked for a real date.
struct StationFileDate {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  std::string written;
};

// Nothing when the answer's first line that is not blank is no such line.
std::optional<StationFileDate> ReadStationFileDate(std::string_view answer);

// Splits one service answer into its reports: one per line (a line that
// starts with a space continues the one before), "=" ends a report, and the
// NWS station file's "YYYY/MM/DD HH:MM" line is left out.
std::vector<std::string> SplitMetarReports(std::string_view answer);

}  // namespace cirrolink
