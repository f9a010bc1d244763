/*
 * Builds a PlaceWeather in one of two ways: by parsing the Spanish texts of a bundled page, or by
 * drawing figures from a seeded generator. weatherForPlace prefers the page and falls back to a
 * seed made from the place's names, while weatherAt seeds from the coordinates. Both ways point
 * the sky at a row of the constant table kSkies, so the pointer stays valid for as long as the
 * program runs. Nothing is remembered between calls; repeatable weather comes from the seed alone.
 */
#include "tools/wxsite/place_weather.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/cp1252.h"
#include "text/number_reading.h"
#include "text/trim.h"
#include "tools/wxpage/bundled_pages.h"
#include "weather/compass_points.h"

namespace cirrolink {
namespace {

// The pages' sky texts; the first row is what a text not listed becomes.
constexpr std::array<SkyCondition, 12> kSkies{{
    {"Parcialmente nublado", "", "SCT030", 2, 45},
    {"Despejado", "", "", 0, 0},
    {"Poco nuboso", "", "FEW030", 1, 20},
    {"Nubes dispersas", "", "SCT040", 2, 40},
    {"Nublado", "", "BKN020", 3, 75},
    {"Cubierto", "", "OVC015", 3, 100},
    {"Lluvia ligera", "-RA", "BKN015", 61, 85},
    {"Llovizna", "DZ", "OVC010", 53, 100},
    {"Neblina", "BR", "BKN008", 45, 80},
    {"Bruma", "HZ", "SCT040", 2, 35},
    {"Nevadas d\xE9" "biles", "-SN", "OVC020", 71, 100},
    {"Tormenta el\xE9" "ctrica", "TSRA", "BKN025CB", 95, 80},
}};

// The comparison is byte for byte in Windows-1252. The result refers to the table itself, so
// callers may keep its address.
const SkyCondition& skyNamed(std::string_view cielo) {
  for (const SkyCondition& sky : kSkies) {
    if (sky.cielo == cielo) return sky;
  }
  return kSkies[0];
}

// "14,5" and "998,7 milibares" as numbers; nothing for "N/D".
std::optional<double> pageNumber(std::string_view text) {
  const LeadingNumber figure = readPageNumber(text);
  // Tells a real 0 from a text without a figure.
  if (!figure.hasDigits) return std::nullopt;
  return figure.value;
}

// The wind texts the bundled pages use: "Calma", "Variable a 5 km/h",
// "Del NORTE NORESTE a 14 km/h", "..., r\xE1" "fagas 63"; "N/D" is missing.
void readPageWind(std::string text, PlaceWeather& weather) {
  // Page texts may be wrapped over lines. Line ends and tabs become spaces, then runs shrink to
  // one space and leading ones go, so that the searches below can rely on single spaces.
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  std::string words;
  for (char c : text) {
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  }
  // Keywords are sought in the upper-case copy and figures read from the other at the same
  // offsets, which needs both to have the same length.
  const std::string upper = cp1252ToUpper(words);
  // Set first, so that every early return for a text without a usable speed or direction leaves
  // the wind as Missing.
  weather.wind = PlaceWeather::Wind::Missing;
  if (upper.starts_with("CALMA")) {
    weather.wind = PlaceWeather::Wind::Calm;
    return;
  }
  const std::size_t speedAt = upper.find(" A ");
  if (speedAt == std::string::npos) return;
  const auto speed = pageNumber(std::string_view(words).substr(speedAt + 3));
  if (!speed) return;
  // Stored before the direction is known: a direction phrase that matches no compass point keeps
  // its speed, but the wind stays Missing.
  weather.windKmh = *speed;
  if (const std::size_t gustAt = upper.find("FAGAS "); gustAt != std::string::npos) {
    weather.gustKmh = pageNumber(std::string_view(words).substr(gustAt + 6));
  }
  if (upper.starts_with("VARIABLE")) {
    weather.wind = PlaceWeather::Wind::Variable;
    return;
  }
  if (!upper.starts_with("DEL ")) return;
  // In "DEL NORTE NORESTE A 14 KM/H" the " A " stands at 17, so 13 characters from 4 on give
  // "NORTE NORESTE".
  const std::string_view phrase = trimSpaces(std::string_view(upper).substr(4, speedAt - 4));
  for (std::size_t i = 0; i < kCompassPoints.size(); ++i) {
    if (kCompassPoints[i].phrase == phrase) {
      weather.wind = PlaceWeather::Wind::FromDirection;
      // The direction comes from the row's index, so kCompassPoints must run clockwise from north
      // in sixteenths. Row 1 is 22.5 degrees, rounded to 23.
      weather.windFromDegrees = static_cast<int>(std::lround(i * 22.5)) % 360;
    }
  }
}

// Depends on the bytes alone, so a name gives the same seed in every run; std::hash does not
// promise that.
std::uint32_t fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Steady readings from a seed: warmer near the equator, every figure a
// plausible one, the same seed always giving the same weather.
PlaceWeather madeUpWeather(std::uint32_t seed, double latitude) {
  // Gives 0 to count - 1 and moves the seed on. Each figure depends on the picks before it, so
  // adding, dropping or reordering a pick changes the weather of the made-up places. The low 8
  // bits are left out because they repeat quickly in a generator of this kind.
  auto pick = [&seed](int count) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(count));
  };
  PlaceWeather weather;
  // At latitude 40 the base is 29 - 16 = 13, and the pick spreads it over 9 to 17.
  weather.temperatureC = std::round(29.0 - 0.4 * std::abs(latitude)) + pick(9) - 4;
  weather.humidityPercent = 35 + pick(56);
  const int speed = pick(7) * 5;  // 0..30 km/h
  weather.windKmh = speed;
  if (speed == 0) {
    weather.wind = PlaceWeather::Wind::Calm;
  } else if (speed == 5 && pick(2) == 0) {
    weather.wind = PlaceWeather::Wind::Variable;
  } else {
    weather.wind = PlaceWeather::Wind::FromDirection;
    weather.windFromDegrees = pick(36) * 10;
    // At 25 km/h the gust is 35, 40 or 45.
    if (speed >= 25) weather.gustKmh = speed + 10 + pick(3) * 5;
  }
  weather.pressureHpa = 1004.0 + pick(220) / 10.0;
  weather.visibilityKm = pick(4) == 0 ? 8 : 10;
  // Relies on the order of kSkies: its first five rows have no present weather group.
  weather.sky = &kSkies[static_cast<std::size_t>(pick(5))];  // the dry skies
  // Feels colder in the wind, warmer in humid heat.
  weather.apparentC = weather.temperatureC;
  // At 30 km/h this takes off round(3.75) = 4 degrees.
  if (weather.temperatureC < 10) weather.apparentC -= std::round(weather.windKmh / 8);
  if (weather.temperatureC > 26 && *weather.humidityPercent > 60) weather.apparentC += 3;
  return weather;
}

}  // namespace

PlaceWeather weatherFromPage(const PageReadings& page) {
  PlaceWeather weather;
  readPageWind(page.viento, weather);
  weather.temperatureC = pageNumber(page.temperatura).value_or(0);
  // Falls back to the temperature, so that must be read first.
  weather.apparentC = pageNumber(page.sensacion).value_or(weather.temperatureC);
  weather.humidityPercent = pageNumber(page.humedad);
  weather.visibilityKm = pageNumber(page.visibilidad).value_or(10);
  weather.pressureHpa = pageNumber(page.presion).value_or(1013.2);
  weather.sky = &skyNamed(page.cielo);
  return weather;
}

PlaceWeather weatherForPlace(const CataloguePlace& place) {
  for (const PageReadings& page : bundledCityReadings()) {
    if (page.city == place.city && page.country == place.country) return weatherFromPage(page);
  }
  // The latitude affects only the temperatures; the other figures hang on the names.
  return madeUpWeather(fnv1a(place.country) ^ fnv1a(place.city), place.latitude);
}

PlaceWeather weatherAt(double latitude, double longitude) {
  // Hundredths of a degree make the seed, so -34.601 and -34.604 share one. The comma keeps
  // "12,34" apart from "1,234".
  const std::string where = std::to_string(std::lround(latitude * 100)) + "," +
                            std::to_string(std::lround(longitude * 100));
  return madeUpWeather(fnv1a(where), latitude);
}

// The humidity must be above 0, as its logarithm is taken. At 100 the logarithm is 0 and the dew
// point equals the temperature.
double dewPointC(double temperatureC, double humidityPercent) {
  // Magnus with the coefficients the station's humidity uses (17.625, 243.04).
  const double gamma = std::log(humidityPercent / 100.0) + 17.625 * temperatureC / (243.04 + temperatureC);
  return 243.04 * gamma / (17.625 - gamma);
}

}  // namespace cirrolink
