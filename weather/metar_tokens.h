#pragma once
// The pieces of a METAR text that both the report decoder and the splitting
// of a service's answer into reports read: blank-separated groups, digit
// groups, the report-type word.

#include <string_view>
#include <vector>

namespace cirrolink {

using Tokens = std::vector<std::string_view>;

// The groups of a text, split at blanks and line ends.
Tokens splitTokens(std::string_view text);

bool allDigits(std::string_view text);

// Callers check allDigits first and pass at most a few digits.
int digitsValue(std::string_view digits);

// "METAR" or "SPECI".
bool isReportType(std::string_view t);

}  // namespace cirrolink
