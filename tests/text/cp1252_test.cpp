#include "text/cp1252.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(Cp1252, ConvertsAccentsDegreeAndTheHighControlRange) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"Sensaci\xF3n T\xE9rmica", "Sensación Térmica"},
      {"14\xB0" "C", "14°C"},
      {"\xC1", "Á"},
      {"\x80", "€"},
      {"\x9F", "Ÿ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
  EXPECT_EQ(utf8ToCp1252("Ω"), "?");
  EXPECT_EQ(utf8ToCp1252("a😀b"), "a?b");
  EXPECT_EQ(utf8ToCp1252("\xC3"), "?");          // cut short
  EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "?");      // overlong "/"
  EXPECT_EQ(utf8ToCp1252("\xFF" "x"), "?x");     // not a lead byte
}

TEST(Cp1252, UpperCaseCoversTheAccentedLetters) {
  EXPECT_EQ(cp1252ToUpper("wide1-1"), "WIDE1-1");
  EXPECT_EQ(cp1252ToUpper("sensaci\xF3n \xE1\xF1\xFF\x9A"), "SENSACI\xD3N \xC1\xD1\x9F\x8A");
  EXPECT_EQ(cp1252ToUpper("\xF7\xDF\xB0" "c"), "\xF7\xDF\xB0" "C");  // ÷ ß ° have no capital
}

}  // namespace
}  // namespace cirrolink
