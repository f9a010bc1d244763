#pragma once
// What the interval box ("Every:") lets in. The operator can only ever type
// one or two digits; a settings file may have put something else there,
// which the box shows as it was read and lets the operator shorten, but
// nothing pasted or dropped may grow it.

#include <cstddef>
#include <string_view>

namespace cirrolink {

inline constexpr std::size_t kIntervalTypedLimit = 2;

enum class IntervalInput {
  Acceptable,  // one or two digits
  Unfinished,  // empty, or what the box held from the settings file, shortened
  Refused,
};

// `held` is the text the box last received from the settings file or from
// leaving the box; edits are checked against it, not against each other.
IntervalInput checkIntervalInput(std::string_view text, std::string_view held);

}  // namespace cirrolink
