#pragma once
// The weather the local weather site reports for a place, in plain numbers,
// so that its METAR and Open-Meteo answers say what its page for the same
// city says. A city with a bundled page takes the page's readings; every
// other place gets steady made-up readings that suit its latitude.

#include <optional>
#include <string_view>

#include "tools/wxpage/conditions_page.h"
#include "tools/wxsite/catalogue_places.h"

namespace cirrolink {

// How the sky looks, written the ways the three answers write it.
struct SkyCondition {
  std::string_view cielo;          // the page's text, Windows-1252
  std::string_view metarWeather;   // present weather group, may be empty
  std::string_view metarClouds;    // cloud group; empty: no cloud at all
  int weatherCode = 0;             // WMO code as Open-Meteo gives it
  int cloudCover = 0;              // per cent
};

struct PlaceWeather {
  enum class Wind { Missing, Calm, Variable, FromDirection };
  Wind wind = Wind::Calm;
  int windFromDegrees = 0;  // 0..359, for FromDirection
  double windKmh = 0;
  std::optional<double> gustKmh;
  double temperatureC = 0;
  double apparentC = 0;
  std::optional<double> humidityPercent;
  double visibilityKm = 10;
  double pressureHpa = 1013.2;
  const SkyCondition* sky = nullptr;
};

// The readings a page shows, as numbers.
PlaceWeather weatherFromPage(const PageReadings& page);

// A catalogue place: its bundled page's readings when it has one.
PlaceWeather weatherForPlace(const CataloguePlace& place);

// Anywhere else: steady readings for the coordinates.
PlaceWeather weatherAt(double latitude, double longitude);

// The dew point for a temperature and a relative humidity (Magnus formula).
double dewPointC(double temperatureC, double humidityPercent);

}  // namespace cirrolink
