#pragma once
// Texts from outside (an address, a city, a file name, a service's reason)
// quoted in a message are cut, so that one absurd line of a file cannot
// flood the operator's screen or a log, and their control characters are
// shown escaped, so that a quoted text can neither start a line of its own
// nor hide what follows it.

#include <algorithm>
#include <string>
#include <string_view>

namespace cirrolink {

inline constexpr std::size_t kQuotedTextLimit = 200;

// The control character as a message shows it: "\r", "\n", "\t", "\x00".
inline std::string escapedControl(char c) {
  switch (c) {
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\t': return "\\t";
    default: break;
  }
  constexpr char kHex[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0F]};
}

inline bool isControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The text itself when it has at most `limit` characters; else its first
// `limit` characters, "...", and how long it really was. Control characters
// come escaped either way.
inline std::string cutForMessage(std::string_view text, std::size_t limit = kQuotedTextLimit) {
  std::string shown;
  for (char c : text.substr(0, limit)) {
    if (isControlCharacter(c)) {
      shown += escapedControl(c);
    } else {
      shown += c;
    }
  }
  if (text.size() <= limit) return shown;
  return shown + "... (" + std::to_string(text.size()) + " characters)";
}

// A value read from a settings file, quoted in a message: only what comes
// before its first control character, so that a line end the reader did not
// take for one can never carry the next line (a passcode) into a log.
inline std::string cutValueForMessage(std::string_view value, std::size_t limit = kQuotedTextLimit) {
  const auto control = std::find_if(value.begin(), value.end(), isControlCharacter);
  if (control == value.end()) return cutForMessage(value, limit);
  return cutForMessage(value.substr(0, static_cast<std::size_t>(control - value.begin())), limit) + "...";
}

}  // namespace cirrolink
