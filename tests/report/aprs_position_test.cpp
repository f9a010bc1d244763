/*
 * Pins down which position strings count as usable for a weather frame and what notice an unusable
 * one produces. The first test puts each string of a table through both the check and the notice,
 * so that the two cannot drift apart. The second fixes the exact wording for an empty string and
 * for a malformed one.
 */
#include "report/aprs_position.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(AprsPosition, OnlyWellFormedPositionsWithTheWeatherSymbolAreUsable) {
  struct Case {
    std::string uissPosition;
    bool usable;
  };
  // The limits themselves are usable: 90 and 180 degrees pass with zero minutes, while 9000.01N is
  // already out. Minutes must stay below 60, so 3560.00S fails although 35 degrees is fine.
  const Case cases[] = {
      {"3500.00S/05800.00W_", true},
      {"4903.50N/07201.75E_", true},
      {"4903.5 N/07201.7 W_", true},   // ambiguity: hundredths
      {"4903.  N/07201.75W_", true},   // each coordinate its own
      {"490 .  N/0720 .  W_", true},
      {"49  .  N/072  .  W_", true},
      {"9000.00N/18000.00W_", true},
      {"0000.00S/00000.00E_", true},
      {"8959.99S/17959.99W_", true},
      {"", false},
      {"/_", false},                    // empty line after [APRS]
      {"3500.00S/05_", false},          // short line after [APRS]
      {"3500.00S/05800.00W", false},
      {"3500.00S/05800.00W_x", false},
      {"3500.00S/05800.00W#", false},   // another symbol
      {"3500.00S\\05800.00W_", false},  // the alternate symbol table
      {"3500,00S/05800.00W_", false},
      {"3500.00s/05800.00W_", false},
      {"3500.00E/05800.00N_", false},
      {"9100.00N/05800.00W_", false},
      {"9000.01N/05800.00W_", false},
      {"3560.00S/05800.00W_", false},
      {"3500.00S/18100.00W_", false},
      {"3500.00S/18000.01W_", false},
      {"3500.00S/05860.00W_", false},
      {"35 0.00S/05800.00W_", false},   // blanks must run from the right
      {"3 00.00S/05800.00W_", false},   // degrees are never blanked
      {"4   .  N/07   .  W_", false},
      {"    .  N/05800.00W_", false},
      {"3500.00S/0580 .0 W_", false},
      {"35\xBA" "00.00S/05800.00W_", false},
      {"ABCD.EFS/GHIJK.LMW_", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isUsableAprsPosition(c.uissPosition), c.usable) << '"' << c.uissPosition << '"';
    // A notice must exist exactly when the position is unusable, hence the negated flag.
    EXPECT_EQ(unusablePositionNotice(c.uissPosition).has_value(), !c.usable) << c.uissPosition;
  }
}

TEST(AprsPosition, NoticeSaysWhatUissIniGave) {
  EXPECT_EQ(unusablePositionNotice(""),
            "UISS.ini gave no position: weather frames go without one");
  EXPECT_EQ(unusablePositionNotice("3500.00S/05_"),
            "UISS.ini gave no usable position (\"3500.00S/05_\"): weather frames go without one");
}

}  // namespace
}  // namespace cirrolink
