#pragma once
// Where the drawing surface sits inside the control. The control counts in
// its own scale units: twips across, and twips down unless the control was
// created shorter than 500 twips, in which case its height is stretched to
// count as 500 units. The surface takes the control's inner size less 2
// units on each axis, so a thin strip stays free at the right and bottom.

namespace cirrolink {

inline constexpr double kMinimumScaleHeight = 500;
inline constexpr double kLayoutMargin = 2;

struct ControlScale {
  double unitsPerTwipX = 1;
  double unitsPerTwipY = 1;
};

struct TwipsRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The scale fixed once when the control starts, from its inner height then.
ControlScale initialControlScale(double innerHeightTwips);

// The surface's place, converted back to twips. Never negative: a control
// smaller than the margin leaves an empty surface.
TwipsRect pictureLayout(double innerWidthTwips, double innerHeightTwips, ControlScale scale);

}  // namespace cirrolink
