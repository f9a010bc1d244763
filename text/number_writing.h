#pragma once
// Numbers as files, frames, URLs and scripts read them: a point for the
// decimal mark under every locale. printf's "%f" and "%g" follow the C
// locale, which the window's application object sets from the operator's
// (es_AR and es_ES write "21,5"); std::to_chars never does.

#include <string>

namespace cirrolink {

// "21.5" for (21.48, 1): a fixed number of decimals, as "%.*f" writes it.
std::string fixedDecimals(double value, int decimals);

// "-32.95" for (-32.95, 10): at most `significant` digits, as "%.*g" writes
// it (no trailing zeros; an exponent only for very large or small figures).
std::string significantDigits(double value, int significant);

}  // namespace cirrolink
