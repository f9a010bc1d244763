#pragma once
// Trimming as the page texts need it: only the space character (32) goes;
// tabs, line feeds and every other byte stay where they are.

#include <string_view>

namespace cirrolink {

inline std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace cirrolink
