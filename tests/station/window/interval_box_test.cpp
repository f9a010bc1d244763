/*
 * Runs checkIntervalInput over a table of typed texts, each paired with the value the box already
 * holds, and compares the verdict: acceptable, unfinished or refused. The rows share no state, so
 * they can be added to or reordered freely.
 */
#include "station/window/interval_box.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(IntervalBox, LetsInTwoDigitsOrADigitAndADecimalMarkAndOnlyShortensWhatTheSettingsFileGave) {
  struct Case {
    const char* text;
    // Matters for texts that break the two-character form. With "1234" held, "124" is unfinished
    // because taking out the 3 gives it, while "1299" is refused because no deletion from "1234"
    // does.
    const char* held;
    IntervalInput expected;
  };
  const Case cases[] = {
      {"5", "", IntervalInput::Acceptable},
      {"10", "3", IntervalInput::Acceptable},
      {"", "10", IntervalInput::Unfinished},
      {"123", "", IntervalInput::Refused},
      {"4x", "", IntervalInput::Refused},
      {"x", "", IntervalInput::Refused},
      {"-5", "", IntervalInput::Refused},
      {" 5", "", IntervalInput::Refused},
      {"1.5", "", IntervalInput::Refused},
      // Either decimal mark, within the two characters.
      {"1.", "", IntervalInput::Acceptable},
      {"1,", "", IntervalInput::Acceptable},
      {".5", "", IntervalInput::Acceptable},
      {",5", "", IntervalInput::Acceptable},
      {".", "", IntervalInput::Unfinished},
      {",", "", IntervalInput::Unfinished},
      {"..", "", IntervalInput::Refused},
      {".,", "", IntervalInput::Refused},
      {"1,5", "", IntervalInput::Refused},
      // A longer value from the settings file stays and may be cut down...
      {"1234", "1234", IntervalInput::Unfinished},
      {"124", "1234", IntervalInput::Unfinished},
      {"ab", "ab", IntervalInput::Unfinished},
      {"1.5", "1.55", IntervalInput::Unfinished},
      // ...but never grown or changed.
      {"12345", "1234", IntervalInput::Refused},
      {"1299", "1234", IntervalInput::Refused},
      {"abc", "ab", IntervalInput::Refused},
      {"4x", "1234", IntervalInput::Refused},
  };
  for (const Case& c : cases) {
    // A failed row does not end the loop. Both texts are printed in quotes so that an empty one
    // can still be told apart.
    EXPECT_EQ(checkIntervalInput(c.text, c.held), c.expected) << '"' << c.text << "\" holding \"" << c.held << '"';
  }
}

}  // namespace
}  // namespace cirrolink
