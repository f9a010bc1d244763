/*
 * Turns history rows into CSV text. One line builder serves the in-memory, streamed and exported
 * forms, so its column order must stay in step with kHistoryCsvHeader. For a file, the streamed
 * writer pulls rows through FileParts and hands pieces to a sink: a string for the in-memory form,
 * the target being replaced for the export. Read and write failures are kept apart on the way
 * back.
 */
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

// An absent value gives an empty field, not 0, and the comma before it keeps later columns in
// place.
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
  line += "," + field(row.message);
  return line + "\r\n";
}

}  // namespace

std::string historyCsv(const std::vector<HistoryRow>& rows) {
  std::string csv = std::string(kHistoryCsvHeader) + "\r\n";
  for (const HistoryRow& row : rows) csv += csvLine(row);
  return csv;
}

HistoryCsvWrite writeHistoryCsv(FileParts& files, const std::filesystem::path& file,
                                std::optional<std::chrono::sys_seconds> since, const ByteSink& write) {
  // Lines are gathered into pieces of this size: few writes, little memory.
  constexpr std::size_t kPiece = 64 * 1024;
  HistoryCsvWrite result;
  std::string piece = std::string(kHistoryCsvHeader) + "\r\n";
  const auto failed = files.eachHistoryRow(file, since, [&](const HistoryRow& row) {
    piece += csvLine(row);
    // Tested after a whole row is added, so a piece may run somewhat over kPiece but never ends
    // inside a row.
    if (piece.size() < kPiece) return true;
    result.writeFailed = !write(piece);
    piece.clear();
    return !result.writeFailed;
  });
  // Sends what is left under kPiece, which is the header alone when there were no rows. After a
  // failed read it still goes out; after a refused write nothing more is offered.
  if (!result.writeFailed && !piece.empty()) result.writeFailed = !write(piece);
  if (failed) result.readError = file.string() + ": " + failed->what;
  return result;
}

HistoryCsv historyCsvOfFile(FileParts& files, const std::filesystem::path& file,
                            std::optional<std::chrono::sys_seconds> since) {
  HistoryCsv csv;
  const HistoryCsvWrite written = writeHistoryCsv(files, file, since, [&](std::string_view piece) {
    csv.text += piece;
    return true;
  });
  // Drops the rows gathered before the failure, so a partial history is not taken for a whole one.
  if (written.readError) return {"", written.readError};
  return csv;
}

HistoryExport exportHistoryCsv(FileParts& files, const std::filesystem::path& file,
                               const std::filesystem::path& target) {
  HistoryExport result;
  std::string error;
  const bool replaced = replaceFileStreamed(
      target,
      [&](const ByteSink& write, std::string* why) {
        const HistoryCsvWrite written = writeHistoryCsv(files, file, std::nullopt, write);
        result.readError = written.readError;
        if (written.readError) *why = *written.readError;
        // A failed read counts as failure even if the sink took every piece.
        return !written.readError && !written.writeFailed;
      },
      &error);
  // The read error also went out through `why`; this test keeps it from being reported a second
  // time as a write error.
  if (!replaced && !result.readError) result.writeError = error;
  return result;
}

}  // namespace cirrolink
