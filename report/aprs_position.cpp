#include "report/aprs_position.h"

#include <cmath>
#include <cstdio>

namespace cirrolink {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "DDMM.mm" (degreeDigits 2) or "DDDMM.mm" (3), then the hemisphere letter.
bool isCoordinate(std::string_view text, std::size_t degreeDigits, double maxDegrees,
                  std::string_view hemispheres) {
  if (text.size() != degreeDigits + 6) return false;
  int degrees = 0;
  for (std::size_t i = 0; i < degreeDigits; ++i) {
    if (!isDigit(text[i])) return false;
    degrees = degrees * 10 + (text[i] - '0');
  }
  const std::string_view minutes = text.substr(degreeDigits, 5);  // "MM.mm"
  if (minutes[2] != '.') return false;
  // Ambiguity blanks the minute digits from the right: once a space is seen,
  // every digit place to its right must be a space as well.
  int value = 0;  // hundredths of a minute, blanks read as zero
  bool blanked = false;
  for (const std::size_t at : {0u, 1u, 3u, 4u}) {
    const char c = minutes[at];
    if (c == ' ') {
      blanked = true;
    } else if (!isDigit(c) || blanked) {
      return false;
    }
    value = value * 10 + (c == ' ' ? 0 : c - '0');
  }
  const char hemisphere = text.back();
  if (hemispheres.find(hemisphere) == std::string_view::npos) return false;
  if (value >= 6000 || degrees > maxDegrees) return false;
  return degrees < maxDegrees || value == 0;
}

// "DDMM.mmH" (degreeDigits 2) or "DDDMM.mmH" (3), rounded to the nearest
// hundredth of a minute, into the next degree when it reaches 60'. The
// degrees come from decimal text, whose exact halves (0.00225° = 0.135')
// binary holds a hair below: the product is first rounded to a millionth
// so that a half rounds up as written.
std::string coordinate(double degrees, int degreeDigits, char positive, char negative) {
  const double hundredths = std::round(std::fabs(degrees) * 6000 * 1e6) / 1e6;
  const long long total = std::llround(hundredths);
  // What rounds to zero is on the equator or the prime meridian, not south or west of it.
  const char hemisphere = degrees < 0 && total > 0 ? negative : positive;
  // Room for any figure the compiler can imagine, not only the ones the
  // range checks let through: no warning, and never a cut-off text.
  char text[48];
  std::snprintf(text, sizeof text, "%0*lld%02lld.%02lld%c", degreeDigits, total / 6000,
                total % 6000 / 100, total % 100, hemisphere);
  return text;
}

}  // namespace

std::optional<std::string> aprsWeatherStationPosition(const GeoPosition& p) {
  if (!(std::fabs(p.latitude) <= 90) || !(std::fabs(p.longitude) <= 180)) return std::nullopt;
  return coordinate(p.latitude, 2, 'N', 'S') + "/" + coordinate(p.longitude, 3, 'E', 'W') + "_";
}

bool isUsableAprsPosition(std::string_view p) {
  return p.size() == 19 && isCoordinate(p.substr(0, 8), 2, 90, "NS") && p[8] == '/' &&
         isCoordinate(p.substr(9, 9), 3, 180, "EW") && p[18] == '_';
}

std::optional<std::string> unusablePositionNotice(std::string_view uissPosition) {
  if (isUsableAprsPosition(uissPosition)) return std::nullopt;
  if (uissPosition.empty()) return "UISS.ini gave no position: weather frames go without one";
  return "UISS.ini gave no usable position (\"" + std::string(uissPosition) +
         "\"): weather frames go without one";
}

}  // namespace cirrolink
