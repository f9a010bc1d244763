#include "station/core/history_csv.h"

#include "text/number_writing.h"
#include "text/utc_time.h"

namespace cirrolink {
namespace {

// RFC 4180: a field with a comma, a quote or a line break goes in quotes,
// its quotes doubled.
std::string field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string number(const std::optional<double>& value, int decimals) {
  return value ? fixedDecimals(*value, decimals) : std::string();
}

std::string csvLine(const HistoryRow& row) {
  std::string line = isoUtc(row.cycleUtc);
  for (const std::string* text : {&row.city, &row.country, &row.source}) line += "," + field(*text);
  line += "," + (row.observedUtc ? isoUtc(*row.observedUtc) : std::string());
  for (const HistoryReading& r : kHistoryReadings) line += "," + number(row.*r.field, r.decimals);
  line += "," + field(row.frame);
  for (const HistoryLinkColumn& l : kHistoryLinkColumns) line += "," + field(row.links.*l.field);
  return line + "\r\n";
}

}  // namespace

std::string historyCsv(const std::vector<HistoryRow>& rows) {
  std::string csv = std::string(kHistoryCsvHeader) + "\r\n";
  for (const HistoryRow& row : rows) csv += csvLine(row);
  return csv;
}

HistoryCsv historyCsvOfFile(FileParts& files, const std::filesystem::path& file,
                            std::optional<std::chrono::sys_seconds> since) {
  const HistoryRead read = files.readHistoryFile(file, since);
  if (read.failure) return {"", file.string() + ": " + read.failure->what};
  return {historyCsv(read.rows), std::nullopt};
}

}  // namespace cirrolink
