/*
 * Rounds first and pads afterwards, so sign and padding both follow the rounded figure: at width
 * 3, -0.4 gives "000" and -7.6 gives "-008".
 */
#include "report/numbers.h"

#include <cmath>

#include "text/number_writing.h"

namespace cirrolink {

std::string FormatDigits(double number, int width) {
  const double rounded = std::round(number);
  std::string text = fixedDecimals(std::fabs(rounded), 0);
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  if (rounded < 0) text.insert(0, 1, '-');
  return text;
}

std::string plainNumber(double number) { return FormatDigits(number, 1); }

}  // namespace cirrolink
