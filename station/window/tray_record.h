#pragma once
// The notification-area icon's record and its mouse callback, reduced to
// what the desktop's tray icon needs: the tip, and which mouse message
// restores the window.

#include <string>
#include <string_view>

namespace cirrolink {

inline constexpr std::size_t kTrayTipSize = 64;
inline constexpr int kTrayCallbackMessage = 0x200;  // the window's mouse-move message
inline constexpr int kLeftButtonUp = 0x202;
inline constexpr int kLeftButtonDoubleClick = 0x203;
inline constexpr int kRightButtonUp = 0x205;
inline constexpr int kMiddleButtonUp = 0x208;

// The 64-character tip field: the title, a NUL, blanks up to 64, cut at 64.
std::string trayTipField(std::string_view title);

// What the tray shows of the field: the text before its NUL, and never the
// 64th character, which the desktop keeps for the terminator it needs.
std::string visibleTrayTip(std::string_view tipField);

// The icon's callback carries the mouse event code in place of the
// pointer's horizontal position, which arrives in twips.
int trayMouseCode(double xTwips, int twipsPerPixel);

}  // namespace cirrolink
