#pragma once
// The catalogue as the pickers walk it: its countries, the cities of the
// country on show, and where a city lies. A catalogue that cannot be read
// is said in a note of its kind, and taken back once it can.

#include <filesystem>
#include <optional>
#include <string>

#include "station/core/station_notes.h"
#include "weather/catalogue.h"
#include "weather/city_positions.h"

namespace cirrolink {

class CityCatalogue {
 public:
  CityCatalogue(std::filesystem::path dataDir, StationNotes& notes);

  // Reads the countries; the catalogue's last country is the one on show.
  const CountryList& loadCountries();
  // Reads the cities of `country`; they are the ones on show after it.
  const CityList& showCountry(const std::string& country);

  const CountryList& countries() const { return countries_; }
  const CityList& cities() const { return cities_; }
  // From the table of positions shipped with the catalogue.
  std::optional<GeoPosition> positionOf(const std::string& country, const std::string& city) const;

 private:
  std::filesystem::path dataDir_;
  StationNotes& notes_;
  CountryList countries_;
  CityList cities_;
};

}  // namespace cirrolink
