/*
 * Draws the tape in one pass from left to right: drawHeadingTape clears the surface, fixes the
 * spacing and the left edge's degree, then steps x and degree together through the positions.
 */
#include "headingtape/tape_drawing.h"

#include <cmath>

namespace cirrolink {

std::int64_t roundHalfToEven(double value) {
  // floor leaves a fraction of 0 or more for negatives too: -2.5 splits into -3 and 0.5, and the
  // odd -3 then goes up to -2.
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<std::int64_t>(whole);
}

int tapeStep(double surfaceWidth) {
  return static_cast<int>(roundHalfToEven(surfaceWidth / kTapeSpanDegrees));
}

int firstDegree(std::int16_t heading) {
  // % keeps the sign of its left side, so heading 10 gives -20 here and 340 after the next line.
  const int left = (static_cast<int>(heading) - kCentrePosition) % 360;
  return left < 0 ? left + 360 : left;
}

int nextDegree(int degree) {
  ++degree;
  return degree > 360 ? degree - 360 : degree;
}

double tickLength(int degree) {
  if (degree % 10 == 0) return 200;
  if (degree % 5 == 0) return 150;
  return 100;
}

void drawHeadingTape(DrawingSurface& surface, std::int16_t heading, const HeadingLabels& labels) {
  surface.clear();
  const int step = tapeStep(surface.width());
  int degree = firstDegree(heading);
  for (int position = 0; position < kTapePositions; ++position) {
    // x is a multiple of the rounded step, so a width of 3630 gives steps of 60 and a last tick at
    // 3600, short of the edge.
    const double x = static_cast<double>(position) * step;
    if (position == kCentrePosition) {
      surface.drawLine({x, 0}, {x, surface.height()}, kCentreLinePenWidth, kCentreLineColour);
    } else {
      surface.drawLine({x, 0}, {x, tickLength(degree)}, kTickPenWidth, kTapeForeground);
    }
    // degree can be anything from 0 to 360 here, so labels needs an entry at both ends.
    const std::string& label = labels[degree];
    if (!label.empty()) {
      // The label's width is taken in whole twips before halving, so an odd
      // width leaves the label half a twip left of centre.
      const auto labelWidth = static_cast<double>(roundHalfToEven(surface.textWidth(label)));
      const TwipsPoint corner{x - labelWidth / 2, kLabelTop};
      surface.plotPoint(corner, kLabelPointColour);
      surface.drawText(corner, label, kTapeForeground);
    }
    degree = nextDegree(degree);
  }
}

}  // namespace cirrolink
