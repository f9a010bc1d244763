#include "tools/wxsite/catalogue_places.h"

#include <cmath>

namespace cirrolink {

namespace {

// A constant table: a vector of hundreds of places costs the compiler far
// more than the table itself is worth.
constexpr CataloguePlace kPlaces[] = {
#include "tools/wxsite/catalogue_places.inc"
};

}  // namespace

std::span<const CataloguePlace> cataloguePlaces() { return kPlaces; }

const CataloguePlace* placeWithStation(std::string_view station) {
  if (station.empty()) return nullptr;
  for (const CataloguePlace& place : cataloguePlaces()) {
    if (place.station == station) return &place;
  }
  return nullptr;
}

const CataloguePlace* placeNear(double latitude, double longitude, double withinDegrees) {
  const CataloguePlace* nearest = nullptr;
  double best = withinDegrees;
  for (const CataloguePlace& place : cataloguePlaces()) {
    const double distance = std::hypot(place.latitude - latitude, place.longitude - longitude);
    if (distance <= best) {
      best = distance;
      nearest = &place;
    }
  }
  return nearest;
}

}  // namespace cirrolink
