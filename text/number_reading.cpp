#include "text/number_reading.h"

#include <charconv>
#include <string>
#include <cmath>
#include <limits>

namespace cirrolink {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Digits as a double, without the C library's locale: the window may run
// under a locale whose decimal point is a comma.
double parseDecimal(const std::string& intDigits, const std::string& fracDigits) {
  std::string text = intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) text += "." + fracDigits;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: overflow only with a non-zero
    // whole part, otherwise the figure is vanishingly small.
    const bool wholePartNonZero = intDigits.find_first_not_of('0') != std::string::npos;
    return wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

LeadingNumber scanLeadingNumber(std::string_view text, bool commaIsDecimalPoint) {
  std::string intDigits;
  std::string fracDigits;
  bool negative = false;
  bool signSeen = false;
  bool pointSeen = false;
  bool anyDigit = false;
  for (char c : text) {
    if (isSkipped(c)) continue;
    if (!signSeen && !anyDigit && !pointSeen && (c == '+' || c == '-')) {
      signSeen = true;
      negative = c == '-';
      continue;
    }
    signSeen = true;  // a sign is only accepted first
    if (isDigit(c)) {
      (pointSeen ? fracDigits : intDigits) += c;
      anyDigit = true;
      continue;
    }
    if (!pointSeen && (c == '.' || (commaIsDecimalPoint && c == ','))) {
      pointSeen = true;
      continue;
    }
    break;
  }
  if (!anyDigit) return {};
  const double magnitude = parseDecimal(intDigits, fracDigits);
  return {negative ? -magnitude : magnitude, true};
}

}  // namespace

double ReadLeadingNumber(std::string_view text) { return scanLeadingNumber(text, false).value; }

LeadingNumber readPageNumber(std::string_view text) { return scanLeadingNumber(text, true); }

LeadingNumber readFirstWholeNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !isDigit(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && isDigit(text[end])) ++end;
  if (start == end) return {};
  return {parseDecimal(std::string(text.substr(start, end - start)), {}), true};
}

}  // namespace cirrolink
