/*
 * Cuts an address into its parts and looks up values in a query. Splitting takes off the origin,
 * then the fragment, then divides the rest at the first "?", decoding nothing. The lookup decodes
 * names and values only after cutting at "&" and "=", so an encoded separator stays part of its
 * text. The parts point into the caller's characters, which must outlive them; a looked-up value
 * is a string of its own.
 */
#include "text/web_address.h"

namespace cirrolink {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Length of "scheme://" at the start of `address`, or 0 when it has none.
std::size_t schemeLength(std::string_view address) {
  const std::size_t separator = address.find("://");
  // An empty address has no separator, so address[0] is read only when it exists.
  if (separator == 0 || separator == std::string_view::npos || !isAsciiLetter(address[0])) return 0;
  for (char c : address.substr(0, separator)) {
    if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') return 0;
  }
  return separator + 3;
}

int hexDigit(char c) {
  if (isAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%41" is "A" and "+" a space; a "%" without two hex digits stays as it is.
std::string decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
               hexDigit(text[i + 2]) >= 0) {
      // For "%41" this is 4 * 16 + 1 = 65, the code of "A".
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

WebAddress SplitWebAddress(std::string_view address) {
  WebAddress parts;
  if (const std::size_t scheme = schemeLength(address); scheme > 0) {
    // The authority runs up to the path, the query or the fragment.
    parts.origin = address.substr(0, address.find_first_of("/?#", scheme));
    address.remove_prefix(parts.origin.size());
  }
  // The fragment goes before the query is looked for: in "a#b?c" the "?" belongs to the fragment.
  if (const std::size_t hash = address.find('#'); hash != std::string_view::npos) {
    parts.fragment = address.substr(hash + 1);
    address = address.substr(0, hash);
  }
  const std::size_t mark = address.find('?');
  parts.path = address.substr(0, mark);
  if (mark != std::string_view::npos) parts.query = address.substr(mark + 1);
  return parts;
}

std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view item = query.substr(0, end);
    const std::size_t equals = item.find('=');
    if (decoded(item.substr(0, equals)) == name) {
      return equals == std::string_view::npos ? std::string() : decoded(item.substr(equals + 1));
    }
    // Needed to end the loop: npos + 1 wraps to 0, and removing nothing would read the same item
    // for ever.
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace cirrolink
