#pragma once
// A CSV text read by a real CSV reader (libcsv, strict RFC 4180): its
// records, each a list of fields, as a spreadsheet or a script sees them.

#include <optional>
#include <string>
#include <vector>

namespace cirrolink::testing {

using CsvRecords = std::vector<std::vector<std::string>>;

// Nothing when the text is no well-formed CSV.
std::optional<CsvRecords> readCsvRecords(const std::string& csv);

}  // namespace cirrolink::testing
