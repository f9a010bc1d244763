/*
 * Feeds the whole text to libcsv, which calls back for each field and each record end. Both
 * callbacks share one Collected, passed as their data pointer: fields gather in its open record,
 * which then moves to the list.
 */
#include "support/csv_records.h"

#include <csv.h>

namespace cirrolink::testing {
namespace {

struct Collected {
  CsvRecords records;
  std::vector<std::string> record;
};

void onField(void* text, std::size_t size, void* data) {
  static_cast<Collected*>(data)->record.emplace_back(static_cast<const char*>(text), size);
}

void onRecordEnd(int, void* data) {
  auto* collected = static_cast<Collected*>(data);
  collected->records.push_back(std::move(collected->record));
  // A moved-from vector has unspecified contents, so it is emptied before the next record's fields
  // arrive.
  collected->record.clear();
}

}  // namespace

std::optional<CsvRecords> readCsvRecords(const std::string& csv) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return std::nullopt;
  Collected collected;
  // csv_fini delivers a last record that has no line end, so the records are complete only after
  // it.
  const bool read = csv_parse(&parser, csv.data(), csv.size(), onField, onRecordEnd, &collected) == csv.size() &&
                    csv_fini(&parser, onField, onRecordEnd, &collected) == 0;
  csv_free(&parser);
  if (!read) return std::nullopt;
  return collected.records;
}

}  // namespace cirrolink::testing
