#pragma once
// The WMO weather interpretation code (WW, as Open-Meteo gives it) in the
// plain Spanish words of the conditions list's "Cielo:" line.

#include <string>

namespace cirrolink {

// Empty for a code outside the table.
std::string wmoWeatherCodeText(int code);

// "Despejado" … "Nublado" from the cloud cover in percent, for an answer
// without a weather code.
std::string cloudCoverText(double percent);

}  // namespace cirrolink
