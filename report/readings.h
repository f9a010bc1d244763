#pragma once
// The readings panel: the texts its boxes show, the last readings kept in
// two units, and the three unit buttons that switch between them.

#include <optional>
#include <string>
#include <string_view>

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

struct UnitPair {
  std::string_view first;   // the caption that shows the first unit
  std::string_view second;
};

// "km/h"/"mi/h", "°C"/"°F", "km"/"mi".
UnitPair unitPair(UnitRow row);

// The captions of the three unit buttons when the cycle starts.
struct UnitCaptions {
  std::string windSpeed{unitPair(UnitRow::WindSpeed).first};
  std::string temperature{unitPair(UnitRow::Temperature).first};
  std::string visibility{unitPair(UnitRow::Visibility).first};
};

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

// What a box with a unit button shows under the given caption. Any caption
// other than the first unit's counts as the second unit.
std::string shownInUnit(UnitRow row, std::string_view caption, const StoredReadings& stored);

// What a unit button click leaves on screen.
struct UnitClick {
  std::string caption;
  std::string text;

  bool operator==(const UnitClick&) const = default;
};

// A click switches between the two units and shows the stored value; with an
// empty text box (no cycle has reached the readings) nothing happens.
std::optional<UnitClick> clickUnitButton(UnitRow row, std::string_view caption,
                                         std::string_view textBox,
                                         const StoredReadings& stored);

}  // namespace cirrolink
