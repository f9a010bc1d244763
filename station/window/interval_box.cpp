/*
 * Sorts an edit of the interval box into three verdicts, digits first: one or two digits pass
 * whatever the held text is.
 */
#include "station/window/interval_box.h"

#include <algorithm>

namespace cirrolink {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `part` is `whole` with some characters taken out.
bool isShortened(std::string_view part, std::string_view whole) {
  // One pass, in order: "10" is found in "1x0", but "01" is not.
  std::size_t at = 0;
  for (char c : whole) {
    if (at < part.size() && part[at] == c) ++at;
  }
  return at == part.size();
}

}  // namespace

IntervalInput checkIntervalInput(std::string_view text, std::string_view held) {
  if (!text.empty() && text.size() <= kIntervalTypedLimit && std::all_of(text.begin(), text.end(), isDigit)) {
    return IntervalInput::Acceptable;
  }
  if (text.empty() || isShortened(text, held)) return IntervalInput::Unfinished;
  return IntervalInput::Refused;
}

}  // namespace cirrolink
