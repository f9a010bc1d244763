/*
 * Checks the two lookups behind the unit buttons with tables of cases: one takes a row, the unit
 * shown and its text to the other unit and text, the other takes a written symbol to a unit. Both
 * depend on each row having exactly two units, so a click has only one place to go. Neither test
 * builds a report; the stored readings are written out by hand.
 */
#include "report/readings.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(UnitButtons, SwitchBetweenTheStoredValuesOfTheirRow) {
  // In order: km/h, mi/h, Celsius text, Fahrenheit, kilometre text, miles. Celsius and kilometres
  // are kept as text, so a click back restores them as they were shown.
  const StoredReadings s{14, 8, "14", 57, "10", 6};
  struct Case {
    UnitRow row;
    Unit shown;
    std::string textBox;
    std::optional<UnitClick> result;
  };
  // Each row is tried in both directions. An empty box gives no result, even though the stored
  // readings hold values.
  const Case cases[] = {
      {UnitRow::WindSpeed, Unit::KilometresPerHour, "14", UnitClick{Unit::MilesPerHour, "8"}},
      {UnitRow::WindSpeed, Unit::MilesPerHour, "8", UnitClick{Unit::KilometresPerHour, "14"}},
      {UnitRow::Temperature, Unit::Celsius, "14", UnitClick{Unit::Fahrenheit, "57"}},
      {UnitRow::Temperature, Unit::Fahrenheit, "57", UnitClick{Unit::Celsius, "14"}},
      {UnitRow::Visibility, Unit::Kilometres, "10", UnitClick{Unit::StatuteMiles, "6"}},
      {UnitRow::Visibility, Unit::StatuteMiles, "6", UnitClick{Unit::Kilometres, "10"}},
      {UnitRow::WindSpeed, Unit::KilometresPerHour, "", std::nullopt},  // before the first cycle
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clickUnitButton(c.row, c.shown, c.textBox, s), c.result) << panelSymbol(c.shown);
  }
}

// Cirro.ini keeps each unit as its button writes it; only the first unit's
// exact symbol is the first unit, any other text (an odd settings file)
// the second.
TEST(UnitButtons, AWrittenSymbolNamesItsRowsUnit) {
  struct Case {
    UnitRow row;
    std::string symbol;
    Unit unit;
  };
  // "C" without its degree sign falls to Fahrenheit, so a partial match does not count.
  const Case cases[] = {
      {UnitRow::WindSpeed, "km/h", Unit::KilometresPerHour}, {UnitRow::WindSpeed, "mi/h", Unit::MilesPerHour},
      {UnitRow::Temperature, "\xB0" "C", Unit::Celsius},     {UnitRow::Temperature, "\xB0" "F", Unit::Fahrenheit},
      {UnitRow::Temperature, "Kelvin", Unit::Fahrenheit},   {UnitRow::Temperature, "C", Unit::Fahrenheit},
      {UnitRow::Visibility, "km", Unit::Kilometres},         {UnitRow::Visibility, "mi", Unit::StatuteMiles},
      {UnitRow::Visibility, "", Unit::StatuteMiles},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unitOfSymbol(c.row, c.symbol), c.unit) << c.symbol;
    if (panelSymbol(c.unit) == c.symbol) EXPECT_EQ(unitOfSymbol(c.row, panelSymbol(c.unit)), c.unit);
  }
}

}  // namespace
}  // namespace cirrolink
