#pragma once
// The window is laid out in twips; the screen counts 15 twips to a pixel.

#include <cmath>

namespace cirrolink {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
  return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace cirrolink
