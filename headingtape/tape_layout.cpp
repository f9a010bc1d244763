#include "headingtape/tape_layout.h"

#include <algorithm>

namespace cirrolink {

ControlScale initialControlScale(double innerHeightTwips) {
  ControlScale scale;
  // A control with no height yet has nothing to stretch; stretching it would
  // divide by zero.
  if (innerHeightTwips > 0 && innerHeightTwips < kMinimumScaleHeight) {
    scale.unitsPerTwipY = kMinimumScaleHeight / innerHeightTwips;
  }
  return scale;
}

TwipsRect pictureLayout(double innerWidthTwips, double innerHeightTwips, ControlScale scale) {
  const double widthUnits = std::max(0.0, innerWidthTwips * scale.unitsPerTwipX - kLayoutMargin);
  const double heightUnits = std::max(0.0, innerHeightTwips * scale.unitsPerTwipY - kLayoutMargin);
  return {0, 0, widthUnits / scale.unitsPerTwipX, heightUnits / scale.unitsPerTwipY};
}

}  // namespace cirrolink
