#pragma once
// What one weather source observed, before anything is converted for the
// panel or the frame. Every reading is optional: a source that did not
// measure something leaves it empty, and the frame then says "no reading"
// for it instead of inventing a zero.
//
// A source (the page, METAR, Open-Meteo) turns the answer it was given into
// one Measurements, holding only what the source said; the report pipeline
// judges the readings and makes everything a cycle shows and sends from
// them (derived readings and wording included), the same way for every
// source.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "weather/observation.h"

namespace cirrolink {

enum class Unit {
  Celsius,
  Fahrenheit,
  KilometresPerHour,
  MilesPerHour,
  Knots,
  MetresPerSecond,
  Hectopascals,      // the same as millibars
  InchesOfMercury,
  Percent,
  Kilometres,
  Metres,
  StatuteMiles,
  Millimetres,
  Inches,
};

// One figure in the unit the source gave it in. `written` is the figure as
// the source wrote it, where the panel shows it that way (the page's
// "1014,9"); empty when the source gave a plain number.
struct Reading {
  double value = 0;
  Unit unit = Unit::Celsius;
  std::string written;

  bool operator==(const Reading&) const = default;
};

struct WindMeasurement {
  enum class Kind {
    Missing,        // no wind group at all (METAR "/////KT"): nothing known
    NotAvailable,   // the page's "N/D": this cycle sends no frame
    Calm,           // no wind: direction and speed are both zero
    Variable,       // a speed but no steady direction (METAR "VRB", page "Variable")
    FromDirection,  // `degrees` is where the wind blows from
    UnknownDirection,  // a direction was written but could not be read
  };
  Kind kind = Kind::Missing;
  // 0..360 for FromDirection; north may come as 0 or 360.
  std::optional<double> degrees;
  std::optional<Reading> speed;  // sustained wind
  std::optional<Reading> gust;

  bool operator==(const WindMeasurement&) const = default;
};

// The page's own ways with its figures, kept so that the panel and the
// frames of a page match what operators and the APRS maps already hold:
// wind and visibility in miles by 1.609, truncated; a humidity, visibility
// or wind speed without a figure shown as 0; a temperature or pressure
// without a figure shown as the page wrote it.
struct PageConventions {
  std::string temperatureWithoutFigure;  // the temperature box in degrees Celsius, e.g. "N/D"
  std::string pressureWithoutFigure;     // the pressure box, e.g. "N/D"
  // Why the wind text gives no direction phrase at all: the cycle fails
  // once the panel shows the readings, as it always has.
  std::string unreadableWind;

  bool operator==(const PageConventions&) const = default;
};

// One cloud layer as METAR reports it.
struct CloudLayer {
  std::string cover;                    // FEW, SCT, BKN, OVC, or VV (sky obscured)
  std::optional<int> baseHundredsOfFeet;
  std::string type;                     // CB, TCU or empty

  bool operator==(const CloudLayer&) const = default;
};

// What a source said of the sky and the weather, in its own codes.
struct SkyMeasurement {
  std::vector<std::string> presentWeather;  // METAR groups as written: "-SHRA", "BR"
  std::vector<CloudLayer> clouds;
  bool clear = false;                       // METAR CAVOK, SKC, CLR, NSC or NCD
  std::optional<int> weatherCode;           // WMO weather code, 0..99 (Open-Meteo)
  std::optional<double> cloudCoverPercent;  // Open-Meteo

  bool operator==(const SkyMeasurement&) const = default;
};

// The years an observation may be dated in: those the system clock can hold
// (its span is a few centuries). A date outside them is a garbled one.
inline constexpr int kEarliestObservationYear = 1970;
inline constexpr int kLatestObservationYear = 2190;

struct Measurements {
  // When the observation was made, UTC. Empty when the source does not say
  // (the page): the frame is then stamped with the time of composition.
  std::optional<std::chrono::system_clock::time_point> observedAt;

  WindMeasurement wind;
  std::optional<Reading> temperature;
  std::optional<Reading> dewPoint;
  std::optional<Reading> humidity;
  std::optional<Reading> pressure;        // sea-level pressure or QNH
  std::optional<Reading> visibility;
  std::optional<Reading> rainLastHour;
  std::optional<Reading> apparentTemperature;  // the source's own feels-like figure
  SkyMeasurement sky;

  // The page's seven texts as the page gave them ("Viento:Del NORTE NORESTE
  // a 15 km/h" is "Viento:" + texts.viento). Empty for the other sources:
  // the report words their conditions from the readings.
  WeatherObservation texts;

  // Set by the page source only.
  std::optional<PageConventions> page;

  bool operator==(const Measurements&) const = default;
};

// A source's answer: the measurements, or why there are none.
struct SourceResult {
  std::optional<Measurements> measurements;
  std::string failure;
};

}  // namespace cirrolink
