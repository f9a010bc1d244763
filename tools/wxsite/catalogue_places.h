#pragma once
// Every city of the bundled catalogue as the local weather site knows it:
// the METAR station its address names (none for an Open-Meteo city) and
// where it lies. The table is written with data/wx_web.txt by the catalogue
// generator (tools/catalogue), so the two name the same places.

#include <string_view>
#include <span>

namespace cirrolink {

struct CataloguePlace {
  std::string_view country;  // Windows-1252, as the catalogue writes it
  std::string_view city;
  std::string_view station;  // ICAO, upper case; empty: an Open-Meteo city
  double latitude = 0;
  double longitude = 0;
};

std::span<const CataloguePlace> cataloguePlaces();

// The place whose METAR station is `station` (upper case), or nothing.
const CataloguePlace* placeWithStation(std::string_view station);

// The place nearest to a latitude and longitude, if one lies within
// `withinDegrees` of it.
const CataloguePlace* placeNear(double latitude, double longitude, double withinDegrees);

}  // namespace cirrolink
