#pragma once
// What the interval box ("Every:") lets in. The operator can only ever type
// two characters: digits, with at most one decimal mark ("." or ","). A
// settings file may have put something else there, which the box shows as
// it was read and lets the operator shorten, but nothing pasted or dropped
// may grow it.

#include <cstddef>
#include <string_view>

namespace cirrolink {

inline constexpr std::size_t kIntervalTypedLimit = 2;

enum class IntervalInput {
  Acceptable,  // one or two digits, or a digit and a decimal mark
  Unfinished,  // empty, a lone mark, or the settings file's text shortened
  Refused,
};

// `held` is the text the box last received from the settings file or from
// leaving the box; edits are checked against it, not against each other.
IntervalInput checkIntervalInput(std::string_view text, std::string_view held);

}  // namespace cirrolink
