/*
 * Checks that a unit button swaps the caption and the text box for the other unit's stored value.
 * The caption on show decides the direction, and an empty text box means there is nothing to
 * switch.
 */
#include "report/readings.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

const std::string kC = "\xB0" "C";
const std::string kF = "\xB0" "F";

TEST(UnitButtons, SwitchBetweenTheStoredValuesOfTheirRow) {
  // In order: km/h, mi/h, °C, °F, km and mi. Converting 14 km/h afresh would give 8.7, so the
  // expected "8" shows that the stored value is used.
  const StoredReadings s{14, 8, "14", 57, "10", 6};
  struct Case {
    UnitRow row;
    std::string caption, textBox;
    std::optional<UnitClick> result;
  };
  // A temperature caption that is neither unit, such as "Kelvin", switches to Celsius.
  const Case cases[] = {
      {UnitRow::WindSpeed, "km/h", "14", UnitClick{"mi/h", "8"}},
      {UnitRow::WindSpeed, "mi/h", "8", UnitClick{"km/h", "14"}},
      {UnitRow::Temperature, kC, "14", UnitClick{kF, "57"}},
      {UnitRow::Temperature, kF, "57", UnitClick{kC, "14"}},
      {UnitRow::Temperature, "Kelvin", "57", UnitClick{kC, "14"}},
      {UnitRow::Visibility, "km", "10", UnitClick{"mi", "6"}},
      {UnitRow::Visibility, "mi", "6", UnitClick{"km", "10"}},
      {UnitRow::WindSpeed, "km/h", "", std::nullopt},  // before the first cycle
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clickUnitButton(c.row, c.caption, c.textBox, s), c.result) << c.caption;
  }
}

}  // namespace
}  // namespace cirrolink
