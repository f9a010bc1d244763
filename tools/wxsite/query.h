#pragma once
// The query of a request's target ("ids=SAAR&format=raw"), read the way the
// real services read it: names and values percent-decoded, "+" a space.

#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

// The first value of `name` in the target's query, or nothing.
std::optional<std::string> queryValue(std::string_view target, std::string_view name);

}  // namespace cirrolink
