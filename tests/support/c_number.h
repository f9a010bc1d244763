#pragma once
// A number written with a point, as files, frames and the programs' output
// write it, read the same under any locale: std::stod and strtod follow the
// C library's, which a test may have set to one that writes a comma.

#include <charconv>
#include <optional>
#include <string_view>

namespace cirrolink::testing {

// The whole text as a number; nothing when anything else is there.
inline std::optional<double> readCNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// For figures the test itself made or matched: a text that is no number
// gives NaN, which fails any comparison.
inline double cNumber(std::string_view text) { return readCNumber(text).value_or(__builtin_nan("")); }

}  // namespace cirrolink::testing
