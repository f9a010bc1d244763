#include "station/window/interval_box.h"

#include <algorithm>
#include <cstddef>

namespace cirrolink {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDecimalMark(char c) { return c == '.' || c == ','; }

// What two typed characters can say: one or two digits, or a digit with a
// decimal mark either way round ("1,", ".5"), whichever mark the operator's
// keyboard gives.
bool isTypedInterval(std::string_view text) {
  if (text.empty() || text.size() > kIntervalTypedLimit) return false;
  const auto digits = std::count_if(text.begin(), text.end(), isDigit);
  const auto marks = std::count_if(text.begin(), text.end(), isDecimalMark);
  return digits >= 1 && marks <= 1 && digits + marks == static_cast<std::ptrdiff_t>(text.size());
}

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
  if (isTypedInterval(text)) return IntervalInput::Acceptable;
  // A lone mark is on its way to ".5".
  if (text.empty() || (text.size() == 1 && isDecimalMark(text[0])) || isShortened(text, held)) {
    return IntervalInput::Unfinished;
  }
  return IntervalInput::Refused;
}

}  // namespace cirrolink
