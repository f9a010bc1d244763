#pragma once
// Reading numbers out of page texts and writing whole numbers with a fixed
// number of digits.

#include <string>
#include <string_view>

namespace cirrolink {

// Spaces, tabs and line feeds are skipped wherever they stand; one leading
// "+" or "-"; digits with at most one "." as decimal point. Anything else
// ends the number (so a decimal comma cuts the fraction off); no digit gives
// 0. Never fails: a figure too large for a double gives an infinity.
double ReadLeadingNumber(std::string_view text);

// Rounded to a whole number (halves away from zero), zero-padded on the left
// to `width` digits, never cut; "-" goes before the digits and does not count
// towards the width. A value that rounds to zero has no sign.
std::string FormatDigits(double number, int width);

struct LeadingNumber {
  double value = 0;
  bool hasDigits = false;
};

// The page writes decimal commas ("1014,9 milibares", "14,5°C"): this reads
// like ReadLeadingNumber but takes "," as well as "." as the decimal point,
// and tells whether the text held a figure at all.
LeadingNumber readPageNumber(std::string_view text);

// The first run of digits in the text as a whole number (a fraction after
// it is dropped), 0 when there is none.
double readFirstWholeNumber(std::string_view text);

// A whole number as a text box shows it: no leading zeros, "-" if negative.
std::string plainNumber(double number);

}  // namespace cirrolink
