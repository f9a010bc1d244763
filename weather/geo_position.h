#pragma once
// A place on the earth in decimal degrees: a city's, from the shipped
// table, or the station's own, as the operator gives it.

namespace cirrolink {

struct GeoPosition {
  double latitude = 0;   // -90 (south) .. 90 (north)
  double longitude = 0;  // -180 (west) .. 180 (east)

  bool operator==(const GeoPosition&) const = default;
};

}  // namespace cirrolink
