/*
 * Loads countries and cities from the catalogue file and keeps the latest of each list for the
 * pickers, while positions are looked up afresh on each call.
 */
#include "station/core/city_catalogue.h"

namespace cirrolink {

CityCatalogue::CityCatalogue(std::filesystem::path dataDir, StationNotes& notes)
    : dataDir_(std::move(dataDir)), notes_(notes) {}

const CountryList& CityCatalogue::loadCountries() {
  countries_ = LoadCountryList(dataDir_ / kCatalogueFileName);
  notes_.set(NoteKind::Catalogue, countries_.error);
  return countries_;
}

const CityList& CityCatalogue::showCountry(const std::string& country) {
  cities_ = LoadCityList(dataDir_ / kCatalogueFileName, country);
  // Both loads set the same kind of note, whatever their outcome, so the note reflects the latest
  // load.
  notes_.set(NoteKind::Catalogue, cities_.error);
  return cities_;
}

std::optional<GeoPosition> CityCatalogue::positionOf(const std::string& country, const std::string& city) const {
  return FindCityPosition(dataDir_ / kCityPositionsFileName, country, city);
}

}  // namespace cirrolink
