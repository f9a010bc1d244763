#pragma once
// The texts written under the tape, one slot per degree from 0 to 360.
// Slot 360 exists because the tape runs 359, 360, 1: the heading north of
// 359 is drawn as 360 and must still read "N".

#include <array>
#include <string>

namespace cirrolink {

inline constexpr int kLabelSlots = 361;
using HeadingLabels = std::array<std::string, kLabelSlots>;

// Only the multiples of 15 carry a text: a compass letter on the multiples
// of 45, the degree in decimal on the others. Every other slot is empty.
HeadingLabels makeHeadingLabels();

}  // namespace cirrolink
