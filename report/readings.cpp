/*
 * Chooses which of two stored figures a unit box shows. The caption is what records the current
 * unit: it is compared with the first unit of its row, and a click returns the other caption with
 * the matching text. Nothing is changed here, so the caller must put both on screen together.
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
    case UnitRow::WindSpeed: return {"km/h", "mi/h"};
    case UnitRow::Temperature: return {"\xB0" "C", "\xB0" "F"};
    case UnitRow::Visibility: return {"km", "mi"};
  }
  return {};
}

std::string shownInUnit(UnitRow row, std::string_view caption, const StoredReadings& s) {
  // The match is byte for byte, so a Celsius caption must hold its degree sign as the single byte
  // 0xB0.
  return caption == unitPair(row).first ? firstUnitText(row, s) : secondUnitText(row, s);
}

std::optional<UnitClick> clickUnitButton(UnitRow row, std::string_view caption,
                                         std::string_view textBox,
                                         const StoredReadings& stored) {
  if (textBox.empty()) return std::nullopt;
  const UnitPair units = unitPair(row);
  // A caption matching neither unit leads to the first one.
  const std::string_view next = caption == units.first ? units.second : units.first;
  return UnitClick{std::string(next), shownInUnit(row, next, stored)};
}

}  // namespace cirrolink
