/*
 * Checks three ways to read a figure out of text and the rounding that turns a number back into
 * digits. The readers differ in what may precede the figure and in whether a comma counts as a
 * decimal sign, so one cannot stand in for another. Text without a figure reads as 0, and two of
 * the readers also return hasDigits to tell that from a real 0.
 */
#include "report/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cirrolink {
namespace {

TEST(ReadLeadingNumber, ReadsSignDigitsAndOnePointSkippingBlanks) {
  struct Case {
    std::string text;
    double value;
  };
  // A second sign, a second point or a letter ends the number: "1.2.3" gives 1.2 and "1e5" gives
  // 1. In "--5" that happens before any digit, which leaves 0.
  const Case cases[] = {
      {"14\xB0" "C", 14},
      {"-2\xB0" "C", -2},
      {"+7", 7},
      {"45%", 45},
      {"1014.9 milibares", 1014.9},
      {"1014,9 milibares", 1014},  // a decimal comma ends the number
      {"9.6 km", 9.6},
      {"1.2.3", 1.2},
      {"  1 0\t1\n4 mb", 1014},  // blanks are skipped wherever they stand
      {"- 5", -5},
      {".5", 0.5},
      {"5.", 5},
      {"1e5", 1},
      {"--5", 0},
      {"+-5", 0},
      {"N/D", 0},
      {"\xB0" "C", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadLeadingNumber, NeverFailsOnHugeOrTinyFigures) {
  // 400 nines exceed the largest double, about 1.8e308, and must become infinity rather than an
  // exception.
  EXPECT_EQ(ReadLeadingNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadLeadingNumber("-" + std::string(400, '9')),
            -std::numeric_limits<double>::infinity());
  // Too small even for a denormal double, so it becomes exactly 0. In the next line the text is
  // long but its value is small: length alone must not cause an overflow.
  EXPECT_EQ(ReadLeadingNumber("0." + std::string(400, '0') + "1"), 0);
  EXPECT_DOUBLE_EQ(ReadLeadingNumber(std::string(300, '0') + "12"), 12);
}

TEST(ReadPageNumber, TakesADecimalCommaAndTellsWhetherThereWasAFigure) {
  struct Case {
    std::string text;
    double value;
    bool hasDigits;
  };
  // Comma and point share one allowance: in "1,2.3" the comma uses it up and the point ends the
  // number at 1.2. EXPECT_DOUBLE_EQ takes -0 and 0 as equal, so the "-0" case does not settle the
  // sign.
  const Case cases[] = {
      {"1014,9 milibares", 1014.9, true}, {"1014.9 milibares", 1014.9, true},
      {"14,5\xB0" "C", 14.5, true},       {"62,5%", 62.5, true},
      {"1,2,3", 1.2, true},               {"1,2.3", 1.2, true},
      {",5", 0.5, true},                  {"-0", 0, true},
      {"N/D", 0, false},                  {"-", 0, false},
      {",", 0, false},                    {"", 0, false},
  };
  for (const Case& c : cases) {
    const LeadingNumber n = readPageNumber(c.text);
    EXPECT_DOUBLE_EQ(n.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(n.hasDigits, c.hasDigits) << '"' << c.text << '"';
  }
}

TEST(ReadFirstWholeNumber, TakesTheFirstRunOfDigitsOnly) {
  struct Case {
    std::string text;
    double value;
    bool hasDigits;
  };
  // Words before the digits are skipped, and a fraction is cut, not rounded: 14.9 gives 14.
  // "Calma" and "Calma a 0 km/h" both give 0 and differ only in hasDigits.
  const Case cases[] = {
      {"Del NORTE a 14 km/h", 14, true},
      {"Del SUR a 14,5 km/h", 14, true},
      {"Del SUR a 14.9 km/h", 14, true},
      {"Del SUR a 14 km/h, r\xE1" "fagas 30", 14, true},
      {"Calma", 0, false},
      {"", 0, false},
      {"007 km/h", 7, true},
      {"Calma a 0 km/h", 0, true},
  };
  for (const Case& c : cases) {
    const LeadingNumber n = readFirstWholeNumber(c.text);
    EXPECT_DOUBLE_EQ(n.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(n.hasDigits, c.hasDigits) << '"' << c.text << '"';
  }
  EXPECT_TRUE(std::isinf(readFirstWholeNumber(std::string(400, '1')).value));
}

TEST(FormatDigits, RoundsHalvesAwayFromZeroAndPadsWithoutCutting) {
  struct Case {
    double number;
    int width;
    std::string text;
  };
  // The width counts digits without the sign, so -4 at width 3 takes four characters. -0.4 rounds
  // to zero and must lose its minus. 1e20 does not fit a 64-bit integer, so converting through one
  // would break that case.
  const Case cases[] = {
      {8, 3, "008"},       {57.2, 3, "057"},      {98.6, 3, "099"},   {2.5, 1, "3"},
      {-2.5, 1, "-3"},     {-4, 3, "-004"},       {-0.4, 3, "000"},   {-0.5, 3, "-001"},
      {100, 2, "100"},     {5, 2, "05"},          {10140, 5, "10140"}, {1000, 3, "1000"},
      {0, 0, "0"},         {0, 1, "0"},           {1e20, 3, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDigits(c.number, c.width), c.text) << c.number << " width " << c.width;
  }
  EXPECT_EQ(plainNumber(-4), "-4");
  // Negative zero would print as "-0" if it were formatted directly.
  EXPECT_EQ(plainNumber(-0.0), "0");
}

}  // namespace
}  // namespace cirrolink
