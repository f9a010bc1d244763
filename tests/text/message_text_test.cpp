/*
 * Checks how a text is made fit for a message: control characters are escaped, and a long text is
 * cut and its full length named.
 */
#include "text/message_text.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(CutForMessage, CutsLongTextsAndEscapesControlCharacters) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string shown;
  };
  // The limit counts characters before escaping: with 3, "ab\ncdef" keeps a, b and the newline,
  // though that shows as four.
  const Case cases[] = {
      {"Rosario", 200, "Rosario"},
      {"C\xF3rdoba \x80", 200, "C\xF3rdoba \x80"},  // Windows-1252 letters are no control
      {"bad\r\nsecond line", 200, "bad\\r\\nsecond line"},
      {std::string("a\0b", 3), 200, "a\\x00b"},
      {"\t\x1b[2J\x7f", 200, "\\t\\x1b[2J\\x7f"},
      {"abcdef", 3, "abc... (6 characters)"},
      {"ab\ncdef", 3, "ab\\n... (7 characters)"},
      {"", 200, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutForMessage(c.text, c.limit), c.shown) << c.shown;
  }
  // Without a limit argument 200 applies, so 201 is the first length cut.
  EXPECT_EQ(cutForMessage(std::string(201, 'x')), std::string(200, 'x') + "... (201 characters)");
}

}  // namespace
}  // namespace cirrolink
