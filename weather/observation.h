#pragma once
// The seven texts cut from one current-conditions page, in the page's own
// wording and units (Windows-1252). Made once per weather cycle, never stored.

#include <string>

namespace cirrolink {

struct WeatherObservation {
  std::string viento;             // wind: direction words and speed
  std::string temperatura;        // figure + "°C"
  std::string humedad;            // untrimmed, e.g. "45%"
  std::string visibilidad;        // untrimmed, e.g. "10 km"
  std::string presion;            // untrimmed, e.g. "1014,9 milibares"
  std::string cielo;              // sky condition
  std::string sensacion_termica;  // figure + "°C"

  bool operator==(const WeatherObservation&) const = default;
};

}  // namespace cirrolink
