/*
 * Pins down how a title becomes a tray tip field of fixed size, and how a horizontal position in
 * twips becomes a mouse code.
 */
#include "station/window/tray_record.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(TrayRecord, TheTipIsTheTitleCutAsTheSixtyFourCharacterFieldCutsIt) {
  const std::string title63(63, 'a');
  const std::string title64(64, 'b');
  const std::string title80(80, 'c');
  const std::pair<std::string, std::string> cases[] = {
      {"Cirrolink 3", "Cirrolink 3"},
      {"", ""},
      {title63, title63},
      {title64, title64.substr(0, 63)},
      {title80, title80.substr(0, 63)},
  };
  for (const auto& [title, shown] : cases) {
    const std::string field = trayTipField(title);
    EXPECT_EQ(field.size(), kTrayTipSize);
    EXPECT_EQ(visibleTrayTip(field), shown) << title;
  }
  // Two letters, the NUL and 61 spaces make 64: what follows the terminator is spaces, not zeros.
  EXPECT_EQ(trayTipField("ab"), std::string("ab\0", 3) + std::string(61, ' '));
}

TEST(TrayRecord, TheMouseCodeComesFromTheHorizontalPositionInTwips) {
  EXPECT_EQ(trayMouseCode(515 * 15, 15), kLeftButtonDoubleClick);
  EXPECT_EQ(trayMouseCode(515 * 15 + 7, 15), kLeftButtonDoubleClick);
  // 7718 / 15 is 514.53, which must round to 515; cutting it off would give 514, the button-up
  // code.
  EXPECT_EQ(trayMouseCode(515 * 15 - 7, 15), kLeftButtonDoubleClick);
  EXPECT_EQ(trayMouseCode(514 * 15, 15), kLeftButtonUp);
  EXPECT_EQ(trayMouseCode(517 * 15, 15), kRightButtonUp);
}

}  // namespace
}  // namespace cirrolink
