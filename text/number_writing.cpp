/*
 * Formats doubles through one helper around std::to_chars; the two public functions differ only in
 * the format they pass.
 */
#include "text/number_writing.h"

#include <charconv>

namespace cirrolink {
namespace {

std::string written(double value, std::chars_format format, int precision) {
  char text[400];  // the largest double has 309 whole digits
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value, format, precision);
  // A figure too long for the buffer comes back empty, never cut: 1e308 leaves room for 90
  // decimals.
  if (ec != std::errc()) return {};
  return std::string(text, end);
}

}  // namespace

std::string fixedDecimals(double value, int decimals) {
  return written(value, std::chars_format::fixed, decimals);
}

std::string significantDigits(double value, int significant) {
  return written(value, std::chars_format::general, significant);
}

}  // namespace cirrolink
