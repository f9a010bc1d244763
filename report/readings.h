#pragma once
// The readings panel: the texts its boxes show, the last readings kept in
// two units, and the three unit buttons that switch between them.

#include <optional>
#include <string>
#include <string_view>

#include "weather/measurements.h"

namespace cirrolink {

// The last readings in both units, as the window keeps them between cycles
// (its vel_en_kmh, vel_en_mi, temp_en_gC, temp_en_gF, vis_en_km, vis_en_mi).
// The Celsius and kilometre figures are texts: the page's own writing.
struct StoredReadings {
  double windKmh = 0;
  double windMph = 0;
  std::string temperatureCelsius;
  double temperatureFahrenheit = 0;
  std::string visibilityKm;
  double visibilityMiles = 0;

  bool operator==(const StoredReadings&) const = default;
};

// The three unit buttons and the reading each one switches.
enum class UnitRow {
  WindSpeed,
  Temperature,
  Visibility,
};

// The two units a row switches between.
struct UnitPair {
  Unit first;
  Unit second;
};

// km/h and mi/h, °C and °F, km and mi.
UnitPair unitPair(UnitRow row);

// The unit each reading with a button is shown in.
struct DisplayUnits {
  Unit windSpeed = Unit::KilometresPerHour;
  Unit temperature = Unit::Celsius;
  Unit visibility = Unit::Kilometres;

  Unit of(UnitRow row) const;
  void set(UnitRow row, Unit unit);
  bool operator==(const DisplayUnits&) const = default;
};

// "km/h", "mi/h", "°C", "°F", "km", "mi" (Windows-1252): how the panel
// writes a unit, on its button and in Cirro.ini.
std::string_view panelSymbol(Unit unit);

// The row's unit a written symbol names: its first unit only for exactly
// the first unit's symbol, the second for any other text.
Unit unitOfSymbol(UnitRow row, std::string_view symbol);

// The panel's boxes; a box left empty (nothing) shows no reading: the source
// gave none, or the cycle ended before it.
struct PanelTexts {
  std::optional<std::string> windSpeed;
  std::optional<std::string> temperature;
  std::optional<std::string> humidity;
  std::optional<std::string> pressure;
  std::optional<std::string> visibility;

  bool operator==(const PanelTexts&) const = default;
};

// What a box with a unit button shows in the given unit of its row; any
// unit other than the row's first counts as its second.
std::string shownInUnit(UnitRow row, Unit unit, const StoredReadings& stored);

// What a unit button click leaves on screen.
struct UnitClick {
  Unit unit;
  std::string text;

  bool operator==(const UnitClick&) const = default;
};

// A click switches between the two units and shows the stored value; with an
// empty text box (no cycle has reached the readings) nothing happens.
std::optional<UnitClick> clickUnitButton(UnitRow row, Unit shown, std::string_view textBox,
                                         const StoredReadings& stored);

}  // namespace cirrolink
