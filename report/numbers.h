#pragma once
// Writing whole numbers with a fixed number of digits. The number reading
// that goes with it is in text/number_reading.h.

#include <string>

#include "text/number_reading.h"

namespace cirrolink {

// Rounded to a whole number (halves away from zero), zero-padded on the left
// to `width` digits, never cut; "-" goes before the digits and does not count
// towards the width. A value that rounds to zero has no sign.
std::string FormatDigits(double number, int width);

// A whole number as a text box shows it: no leading zeros, "-" if negative.
std::string plainNumber(double number);

}  // namespace cirrolink
