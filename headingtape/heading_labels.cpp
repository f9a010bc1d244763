/*
 * Fills the label table in two passes, numbers first and compass letters second, so a degree in
 * both lists keeps its letters.
 */
#include "headingtape/heading_labels.h"

namespace cirrolink {
namespace {

constexpr int kNumberedDegrees[] = {15,  30,  45,  60,  75,  105, 120, 150, 165,
                                    195, 210, 240, 255, 285, 300, 330, 345};

struct CompassPoint {
  int degree;
  const char* letters;
};

// Applied after the numbers, so 45 ends up as "NE" rather than "45".
constexpr CompassPoint kCompassPoints[] = {
    {0, "N"},    {45, "NE"},  {90, "E"},  {135, "SE"}, {180, "S"},
    {225, "SW"}, {270, "W"},  {315, "NW"}, {360, "N"},
};

}  // namespace

HeadingLabels makeHeadingLabels() {
  HeadingLabels labels;
  for (int degree : kNumberedDegrees) labels[degree] = std::to_string(degree);
  // Slots 0 and 360 both receive "N", so either end of the table reads as north.
  for (const CompassPoint& point : kCompassPoints) labels[point.degree] = point.letters;
  return labels;
}

}  // namespace cirrolink
