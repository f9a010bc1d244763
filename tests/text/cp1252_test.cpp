/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 both ways, and upper-casing done on
 * the single bytes.
 */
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
  // Windows-1252 gives five bytes no character (0x81, 0x8D, 0x8F, 0x90 and 0x9D); they must come
  // back unchanged too.
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
  EXPECT_EQ(utf8ToCp1252("Ω"), "?");
  // Four bytes of UTF-8, one question mark: the marks count characters, not bytes.
  EXPECT_EQ(utf8ToCp1252("a😀b"), "a?b");
  EXPECT_EQ(utf8ToCp1252("\xC3"), "?");          // cut short
  EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "?");      // overlong "/"
  EXPECT_EQ(utf8ToCp1252("\xFF" "x"), "?x");     // not a lead byte
}

TEST(Cp1252, UpperCasesLettersOfTheCodePageOnly) {
  EXPECT_EQ(cp1252ToUpper("del Norte a 5 km/h"), "DEL NORTE A 5 KM/H");
  EXPECT_EQ(cp1252ToUpper("n/d"), "N/D");
  EXPECT_EQ(cp1252ToUpper("\xE1\xE9\xED\xF3\xFA\xF1\xFC"), "\xC1\xC9\xCD\xD3\xDA\xD1\xDC");
  // No single offset serves here: š, œ and ž lie 0x10 above their capitals, the letters before
  // 0x20, and ÿ (0xFF) has its capital at 0x9F.
  EXPECT_EQ(cp1252ToUpper("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F");
  // ÷, °, digits and the capitals themselves stay.
  EXPECT_EQ(cp1252ToUpper("\xF7\xB0" "09\xC1Z"), "\xF7\xB0" "09\xC1Z");
}

}  // namespace
}  // namespace cirrolink
