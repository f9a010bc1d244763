#pragma once
// The numeric fields of an APRS weather report. Each field has a fixed width;
// a wider field would shift every field after it, so a value that cannot be
// written in its width is sent as dots, which receivers read as "no reading".
// A reading the source did not give is sent the same way.

#include <optional>
#include <string>

namespace cirrolink {

enum class AprsField {
  WindDirection,      // after the position, or "c"
  WindSpeed,          // after the "/", or "s"
  Gust,               // "g"
  Temperature,        // "t"
  RainLastHour,       // "r"
  RainLast24Hours,    // "p"
  RainSinceMidnight,  // "P"
  Humidity,           // "h"
  Pressure,           // "b"
};

// The dots of the field's width: no reading.
std::string aprsNoReading(AprsField field);

// Wind direction in degrees, where the wind blows from: "001".."360".
// APRS reads "000" as an unknown direction, so north (0 or 360) is "360".
std::string aprsWindDirectionField(double degrees);

// Three digits, 000-999 mph (sustained wind and gust alike).
std::string aprsWindSpeedField(double milesPerHour);
std::string aprsGustField(double milesPerHour);

// "t": three characters including the sign, -99..999 degrees Fahrenheit.
std::string aprsTemperatureField(double fahrenheit);

// "r": three digits, hundredths of an inch in the last hour.
std::string aprsRainLastHourField(double hundredthsOfInch);

// "h": two digits, 01..99 per cent; 100 % is written "00". So "00" always
// means saturated air: no figure (nothing) and 0 % are sent as no reading.
std::string aprsHumidityField(std::optional<double> percent);

// "b": five digits, tenths of millibars, 00000..99999.
std::string aprsPressureField(double tenthsOfMillibars);

}  // namespace cirrolink
