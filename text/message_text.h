#pragma once
// Texts from outside (an address, a city, a file name) quoted in a message
// are cut, so that one absurd line of a file cannot flood the operator's
// screen or a log.

#include <string>
#include <string_view>

namespace cirrolink {

inline constexpr std::size_t kQuotedTextLimit = 200;

// The text itself when it has at most `limit` characters; else its first
// `limit` characters, "...", and how long it really was.
inline std::string cutForMessage(std::string_view text, std::size_t limit = kQuotedTextLimit) {
  if (text.size() <= limit) return std::string(text);
  return std::string(text.substr(0, limit)) + "... (" + std::to_string(text.size()) + " characters)";
}

}  // namespace cirrolink
