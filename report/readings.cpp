/*
 * Switches the wind, temperature and visibility boxes between figures already stored in both
 * units, so a click picks the other stored figure and converts nothing. unitPair decides which
 * unit of a row is the first; the symbol lookup, the shown text and the click all compare against
 * it, so its order has to agree with firstUnitText and secondUnitText.
 */
#include "report/readings.h"

#include "report/numbers.h"

namespace cirrolink {
namespace {

std::string firstUnitText(UnitRow row, const StoredReadings& s) {
  switch (row) {
    case UnitRow::WindSpeed: return plainNumber(s.windKmh);
    case UnitRow::Temperature: return s.temperatureCelsius;
    case UnitRow::Visibility: return s.visibilityKm;
  }
  return {};
}

// These three are rounded to whole numbers: a stored 57.2 shows as "57", while the Celsius and
// kilometre texts pass through unchanged, decimals included.
std::string secondUnitText(UnitRow row, const StoredReadings& s) {
  switch (row) {
    case UnitRow::WindSpeed: return plainNumber(s.windMph);
    case UnitRow::Temperature: return plainNumber(s.temperatureFahrenheit);
    case UnitRow::Visibility: return plainNumber(s.visibilityMiles);
  }
  return {};
}

}  // namespace

UnitPair unitPair(UnitRow row) {
  switch (row) {
    case UnitRow::WindSpeed: return {Unit::KilometresPerHour, Unit::MilesPerHour};
    case UnitRow::Temperature: return {Unit::Celsius, Unit::Fahrenheit};
    case UnitRow::Visibility: return {Unit::Kilometres, Unit::StatuteMiles};
  }
  return {};
}

Unit DisplayUnits::of(UnitRow row) const {
  switch (row) {
    case UnitRow::WindSpeed: return windSpeed;
    case UnitRow::Temperature: return temperature;
    case UnitRow::Visibility: return visibility;
  }
  return temperature;
}

void DisplayUnits::set(UnitRow row, Unit unit) {
  switch (row) {
    case UnitRow::WindSpeed: windSpeed = unit; break;
    case UnitRow::Temperature: temperature = unit; break;
    case UnitRow::Visibility: visibility = unit; break;
  }
}

std::string_view panelSymbol(Unit unit) {
  switch (unit) {
    case Unit::KilometresPerHour: return "km/h";
    case Unit::MilesPerHour: return "mi/h";
    case Unit::Celsius: return "\xB0" "C";
    case Unit::Fahrenheit: return "\xB0" "F";
    case Unit::Kilometres: return "km";
    case Unit::StatuteMiles: return "mi";
    default: return {};
  }
}

Unit unitOfSymbol(UnitRow row, std::string_view symbol) {
  const UnitPair units = unitPair(row);
  return symbol == panelSymbol(units.first) ? units.first : units.second;
}

std::string shownInUnit(UnitRow row, Unit unit, const StoredReadings& s) {
  return unit == unitPair(row).first ? firstUnitText(row, s) : secondUnitText(row, s);
}

std::optional<UnitClick> clickUnitButton(UnitRow row, Unit shown, std::string_view textBox,
                                         const StoredReadings& stored) {
  // The empty box is what tells "no reading" apart here: the stored numbers start at 0 and would
  // otherwise appear as a real "0".
  if (textBox.empty()) return std::nullopt;
  const UnitPair units = unitPair(row);
  // A shown unit that is not the row's first, even one foreign to the row, leads back to the
  // first.
  const Unit next = shown == units.first ? units.second : units.first;
  return UnitClick{next, shownInUnit(row, next, stored)};
}

}  // namespace cirrolink
