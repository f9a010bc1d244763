#pragma once
// Turns the observation texts into numbers: the readings panel's texts, the
// last readings kept in two units for the unit buttons, and the numeric
// fields of the APRS weather frame.

#include <optional>
#include <string>
#include <string_view>

#include "weather/observation.h"

namespace cirrolink {

// The frame fields of one cycle, each already in its frame width.
// `direction` comes from ResolveWindDirection, the rest from ConvertReadings.
struct FrameReadings {
  std::string direction;
  std::string speed;        // mph
  std::string temperature;  // degrees Fahrenheit
  std::string humidity;     // per cent
  std::string pressure;     // tenths of millibars

  bool operator==(const FrameReadings&) const = default;
};

// The last readings in both units, as the window keeps them between cycles.
struct StoredReadings {
  double vel_en_kmh = 0;
  double vel_en_mi = 0;
  std::string temp_en_gC;
  double temp_en_gF = 0;
  std::string vis_en_km;
  double vis_en_mi = 0;

  bool operator==(const StoredReadings&) const = default;
};

// The three unit buttons and the text box each one switches.
enum class UnitRow {
  WindSpeed,    // Command9, Text3
  Temperature,  // Command8, Text5
  Visibility,   // Command10, Text8
};

struct UnitPair {
  std::string_view first;   // the caption that shows the first unit
  std::string_view second;
};

// "km/h"/"mi/h", "°C"/"°F", "km"/"mi".
UnitPair unitPair(UnitRow row);

// The captions of Command9, Command8 and Command10 when the cycle converts.
struct UnitCaptions {
  std::string windSpeed{unitPair(UnitRow::WindSpeed).first};
  std::string temperature{unitPair(UnitRow::Temperature).first};
  std::string visibility{unitPair(UnitRow::Visibility).first};
};

// The panel's text boxes, each set once its reading is ready; a box left
// empty (nothing) was not reached.
struct PanelTexts {
  std::optional<std::string> text3;  // wind speed
  std::optional<std::string> text5;  // temperature
  std::optional<std::string> text7;  // humidity
  std::optional<std::string> text6;  // pressure
  std::optional<std::string> text8;  // visibility

  bool operator==(const PanelTexts&) const = default;
};

struct ConvertedReadings {
  PanelTexts panel;
  // Values of readings whose box is not set are meaningless; their buttons
  // stay inert because the box is empty.
  StoredReadings stored;
  FrameReadings frame;  // all but `direction`
  // An arithmetic fault (a figure too large to compute with) ends the cycle;
  // the boxes set before it keep their text.
  std::optional<std::string> fault;
};

ConvertedReadings ConvertReadings(const WeatherObservation& observation,
                                  const UnitCaptions& captions);

// What a unit button click leaves on screen.
struct UnitClick {
  std::string caption;
  std::string text;

  bool operator==(const UnitClick&) const = default;
};

// A click switches between the two units and shows the stored value; with an
// empty text box (no cycle has reached the readings) nothing happens. Any
// caption other than the first unit's counts as the second unit.
std::optional<UnitClick> clickUnitButton(UnitRow row, std::string_view caption,
                                         std::string_view textBox,
                                         const StoredReadings& stored);

}  // namespace cirrolink
