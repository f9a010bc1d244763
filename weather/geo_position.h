#pragma once
// A place on the earth in decimal degrees: a city's, from the shipped
// table, or the station's own, as the operator gives it ("-32.95,-60.66":
// latitude, then longitude), for the reports that carry a position on the
// direct links.

#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

struct GeoPosition {
  double latitude = 0;   // -90 (south) .. 90 (north)
  double longitude = 0;  // -180 (west) .. 180 (east)

  bool operator==(const GeoPosition&) const = default;
};

struct PositionReading {
  std::optional<GeoPosition> position;
  std::string problem;  // why the text is no position, when it is not
};

// Reads "LAT,LON" (blanks around each figure allowed). A latitude outside
// ±90, a longitude outside ±180, or text that is no pair of numbers is
// refused with a sentence that says why. "-31,41,-64,18", the pair with
// decimal commas that earlier versions wrote under a Spanish locale, is
// read as -31.41,-64.18: three commas and no point can mean nothing else.
PositionReading readPosition(std::string_view text);

// The latitude and the longitude as the operator types them, in two
// fields: each may use a point or a comma as its decimal mark.
PositionReading readTypedPosition(std::string_view latitude, std::string_view longitude);

// "-32.95,-60.66": the form the reader takes, as short as it can be written,
// with decimal points under every locale.
std::string formatPosition(const GeoPosition& position);

// "-32.95": one coordinate in the same form.
std::string formatDegrees(double degrees);

}  // namespace cirrolink
