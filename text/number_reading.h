#pragma once
// Reading numbers out of the texts a source writes ("14,5°C", "1014,9
// milibares", "a 14 km/h").

#include <string_view>

namespace cirrolink {

// Spaces, tabs and line feeds are skipped wherever they stand; one leading
// "+" or "-"; digits with at most one "." as decimal point. Anything else
// ends the number (so a decimal comma cuts the fraction off); no digit gives
// 0. Never fails: a figure too large for a double gives an infinity.
double ReadLeadingNumber(std::string_view text);

struct LeadingNumber {
  double value = 0;
  bool hasDigits = false;
};

// The page writes decimal commas ("1014,9 milibares", "14,5°C"): this reads
// like ReadLeadingNumber but takes "," as well as "." as the decimal point,
// and tells whether the text held a figure at all.
LeadingNumber readPageNumber(std::string_view text);

// The first run of digits in the text as a whole number (a fraction after
// it is dropped); nothing was there when `hasDigits` is false.
LeadingNumber readFirstWholeNumber(std::string_view text);

}  // namespace cirrolink
