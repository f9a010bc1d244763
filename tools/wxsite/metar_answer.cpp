/*
 * Turns the plain readings of a PlaceWeather into METAR text and frames a report for the station
 * file. metarReport first settles the US or international style from the station's letters, then
 * appends the groups in METAR's order, from time and wind to pressure. The group helpers return
 * their text without surrounding spaces, so the caller does the spacing. No state is kept between
 * calls, and times are written in UTC.
 */
#include "tools/wxsite/metar_answer.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace cirrolink {
namespace {

constexpr double kKmhPerKnot = 1.852;
constexpr double kKmPerMile = 1.609344;
constexpr double kHpaPerInHg = 33.8639;

std::tm utc(SiteClock::time_point at) {
  const std::time_t seconds = SiteClock::to_time_t(at);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return parts;
}

// snprintf cuts the result at 63 characters, so only short groups pass through here; stations and
// whole reports are joined as strings instead.
std::string format(const char* pattern, auto... values) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

bool writesUsReports(std::string_view station) {
  return station.starts_with('K') || station.starts_with('P') || station.starts_with("TJ") ||
         station.starts_with("TI");
}

std::string dayTime(SiteClock::time_point at) {
  const std::tm t = utc(at);
  return format("%02d%02d%02dZ", t.tm_mday, t.tm_hour, t.tm_min);
}

// Missing and calm wind have fixed texts. For 14 km/h from 23 degrees, 14 / 1.852 rounds to 8
// knots and 23 to 20 degrees, giving "02008KT".
std::string windGroup(const PlaceWeather& w) {
  const long knots = std::lround(w.windKmh / kKmhPerKnot);
  switch (w.wind) {
    case PlaceWeather::Wind::Missing:
      return "/////KT";
    case PlaceWeather::Wind::Calm:
      return "00000KT";
    case PlaceWeather::Wind::Variable:
      return format("VRB%02ldKT", knots);
    case PlaceWeather::Wind::FromDirection:
      break;
  }
  // A wind under half a knot rounds to 0 and must read as calm, not as a direction with no speed.
  if (knots == 0) return "00000KT";
  // Reported to the nearest ten degrees; north is 360.
  long degrees = std::lround(w.windFromDegrees / 10.0) * 10;
  if (degrees == 0) degrees = 360;
  std::string group = format("%03ld%02ld", degrees, knots);
  if (w.gustKmh) group += format("G%02ld", std::lround(*w.gustKmh / kKmhPerKnot));
  return group + "KT";
}

// "M03" below zero, as METAR writes temperatures.
std::string wholeDegrees(double celsius) {
  const long rounded = std::lround(celsius);
  return rounded < 0 ? format("M%02ld", -rounded) : format("%02ld", rounded);
}

// The remarks' tenths: sign digit (1 below zero) and three digits.
std::string tenths(double celsius) {
  // 14.2 becomes "0142" and -2.5 becomes "1025"; the sign is carried by the first digit alone.
  const long value = std::lround(celsius * 10);
  return format("%d%03ld", value < 0 ? 1 : 0, std::labs(value));
}

}  // namespace

std::string metarReport(std::string_view station, const PlaceWeather& w, SiteClock::time_point observedAt) {
  const bool us = writesUsReports(station);
  std::string report = std::string(station) + " " + dayTime(observedAt) + " " + windGroup(w);
  const std::string_view weather = w.sky ? w.sky->metarWeather : "";
  const std::string_view clouds = w.sky ? w.sky->metarClouds : "";
  const bool cavok = !us && w.visibilityKm >= 10 && weather.empty() && clouds.empty();
  if (cavok) {
    report += " CAVOK";
  } else {
    // Whole miles, held between 1 and 10: 10 km is 6.2 miles and becomes "6SM".
    if (us) report += " " + format("%ldSM", std::max(1L, std::min(10L, std::lround(w.visibilityKm / kKmPerMile))));
    else if (w.visibilityKm >= 10) report += " 9999";
    else report += " " + format("%04ld", static_cast<long>(w.visibilityKm * 10) * 100);
    if (!weather.empty()) report += " " + std::string(weather);
    report += " " + (clouds.empty() ? std::string(us ? "CLR" : "NSC") : std::string(clouds));
  }
  // A humidity of 0 has no logarithm, so it counts as missing: the dew point becomes "//" and the
  // T group is left out.
  const bool hasDewPoint = w.humidityPercent && *w.humidityPercent > 0;
  const double dewPoint = hasDewPoint ? dewPointC(w.temperatureC, *w.humidityPercent) : 0;
  report += " " + wholeDegrees(w.temperatureC) + "/" + (hasDewPoint ? wholeDegrees(dewPoint) : "//");
  if (us) {
    report += " " + format("A%04ld", std::lround(w.pressureHpa / kHpaPerInHg * 100));
    // SLP keeps the last three digits of the tenths: 1013.2 hPa gives 10132, then "SLP132", beside
    // "A2992".
    report += " RMK AO2 " + format("SLP%03ld", std::lround(w.pressureHpa * 10) % 1000);
    if (hasDewPoint) report += " T" + tenths(w.temperatureC) + tenths(dewPoint);
  } else {
    report += " " + format("Q%04ld", std::lround(w.pressureHpa));
  }
  return report;
}

std::string nilReport(std::string_view station, SiteClock::time_point observedAt) {
  return std::string(station) + " " + dayTime(observedAt) + " NIL";
}

std::string nwsStationFile(std::string_view report, SiteClock::time_point observedAt) {
  const std::tm t = utc(observedAt);
  return format("%04d/%02d/%02d %02d:%02d\n", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min) +
         std::string(report) + "\n";
}

}  // namespace cirrolink
