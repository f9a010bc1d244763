#pragma once
// The compass tape: 60 degrees across the surface, the heading in the
// middle under a dark red line, a tick for every degree and a label every
// 15 degrees.

#include <cstdint>

#include "headingtape/drawing_surface.h"
#include "headingtape/heading_labels.h"

namespace cirrolink {

inline constexpr int kTapeSpanDegrees = 60;
inline constexpr int kTapePositions = kTapeSpanDegrees + 1;
inline constexpr int kCentrePosition = kTapeSpanDegrees / 2;

inline constexpr Rgb kTapeForeground{0, 0, 0};
inline constexpr Rgb kCentreLineColour{128, 0, 0};
inline constexpr Rgb kLabelPointColour{192, 192, 192};
inline constexpr int kCentreLinePenWidth = 2;
inline constexpr int kTickPenWidth = 1;
inline constexpr double kLabelTop = 250;

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t roundHalfToEven(double value);

// Twips between neighbouring degrees. A surface narrower than 30 twips gets
// 0, which stacks the whole tape on its left edge.
int tapeStep(double surfaceWidth);

// The degree at the left edge: heading - 30 brought into 0..359, whatever
// the sign or size of the heading.
int firstDegree(std::int16_t heading);

// The degree after deg along the tape: 359 is followed by 360, and 360 by 1,
// so 0 shows only when the tape starts on it.
int nextDegree(int degree);

// 200 on multiples of 10, 150 on the other multiples of 5, 100 elsewhere.
double tickLength(int degree);

void drawHeadingTape(DrawingSurface& surface, std::int16_t heading, const HeadingLabels& labels);

}  // namespace cirrolink
