/*
 * Pads and cuts a tray tip to a fixed-width field, reads the shown part back, and rounds a twips
 * position to a mouse code.
 */
#include "station/window/tray_record.h"

#include <algorithm>
#include <cmath>

namespace cirrolink {

std::string trayTipField(std::string_view title) {
  std::string field(title);
  field += '\0';
  field.resize(std::max(field.size(), kTrayTipSize), ' ');
  field.resize(kTrayTipSize);
  return field;
}

std::string visibleTrayTip(std::string_view tipField) {
  // A title of 64 characters or more has lost its NUL to the cut; find then gives npos and the
  // limit of 63 applies.
  return std::string(tipField.substr(0, std::min(tipField.find('\0'), kTrayTipSize - 1)));
}

int trayMouseCode(double xTwips, int twipsPerPixel) {
  return static_cast<int>(std::lround(xTwips / twipsPerPixel));
}

}  // namespace cirrolink
