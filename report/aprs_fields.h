#pragma once
// The numeric fields of an APRS weather report. Each field has a fixed width;
// a wider field would shift every field after it, so a value that cannot be
// written in its width is sent as dots, which receivers read as "no reading".

#include <optional>
#include <string>

namespace cirrolink {

// "c"/"s" or the course/speed after the position: three digits, 000-999 mph.
std::string aprsWindSpeedField(double milesPerHour);

// "t": three characters including the sign, -99..999 degrees Fahrenheit.
std::string aprsTemperatureField(double fahrenheit);

// "h": two digits, 01..99 per cent; 100 % is written "00". So "00" always
// means saturated air: no figure (nothing) and 0 % are sent as no reading.
std::string aprsHumidityField(std::optional<double> percent);

// "b": five digits, tenths of millibars, 00000..99999.
std::string aprsPressureField(double tenthsOfMillibars);

}  // namespace cirrolink
