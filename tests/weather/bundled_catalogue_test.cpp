// The catalogue the program ships (data/wx_web.txt), as the generator in
// tools/catalogue writes it: checked line by line, since the station reads
// it byte for byte and a user may open it in any editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_reader.h"
#include "weather/catalogue.h"

namespace cirrolink {
namespace {

const std::filesystem::path kBundled = std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "wx_web.txt";

constexpr std::string_view kOpenMeteoCurrent =
    "current=temperature_2m,relative_humidity_2m,apparent_temperature,weather_code,cloud_cover,"
    "pressure_msl,wind_speed_10m,wind_direction_10m,wind_gusts_10m";

// Every Spanish-speaking country, in Windows-1252, with its capital.
const std::map<std::string, std::string> kCapitals = {
    {"Argentina", "Buenos Aires"},          {"Bolivia", "La Paz"},
    {"Chile", "Santiago"},                  {"Colombia", "Bogot\xE1"},
    {"Costa Rica", "San Jos\xE9"},          {"Cuba", "La Habana"},
    {"Ecuador", "Quito"},                   {"El Salvador", "San Salvador"},
    {"Espa\xF1" "a", "Madrid"},             {"Guatemala", "Ciudad de Guatemala"},
    {"Guinea Ecuatorial", "Malabo"},        {"Honduras", "Tegucigalpa"},
    {"M\xE9xico", "Ciudad de M\xE9xico"},   {"Nicaragua", "Managua"},
    {"Panam\xE1", "Ciudad de Panam\xE1"},   {"Paraguay", "Asunci\xF3n"},
    {"Per\xFA", "Lima"},                    {"Puerto Rico", "San Juan"},
    {"Rep\xFA" "blica Dominicana", "Santo Domingo"}, {"Uruguay", "Montevideo"},
    {"Venezuela", "Caracas"},
};

std::string query(std::string_view address) {
  const std::size_t mark = address.find('?');
  return mark == std::string_view::npos ? std::string() : std::string(address.substr(mark + 1));
}

// The value of `name` in the query ("ids" of "ids=SAAR&format=raw").
std::optional<std::string> parameter(std::string_view address, std::string_view name) {
  const std::string q = "&" + query(address) + "&";
  const std::string key = "&" + std::string(name) + "=";
  const std::size_t at = q.find(key);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t from = at + key.size();
  return q.substr(from, q.find('&', from) - from);
}

bool isCoordinate(const std::optional<std::string>& text, double limit) {
  if (!text || text->empty()) return false;
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  return *end == '\0' && std::abs(value) <= limit;
}

// Why the address names neither a METAR station nor an Open-Meteo place;
// empty when it does.
std::string addressFault(std::string_view address) {
  constexpr std::string_view metar = "https://aviationweather.gov/api/data/metar?";
  constexpr std::string_view openMeteo = "https://api.open-meteo.com/v1/forecast?";
  if (address.starts_with(metar)) {
    const auto ids = parameter(address, "ids");
    const bool station = ids && ids->size() == 4 &&
                         std::all_of(ids->begin(), ids->end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!station) return "no ICAO station in ids=";
    if (parameter(address, "format") != "raw") return "not format=raw";
    return "";
  }
  if (address.starts_with(openMeteo)) {
    if (!isCoordinate(parameter(address, "latitude"), 90)) return "bad latitude";
    if (!isCoordinate(parameter(address, "longitude"), 180)) return "bad longitude";
    if (query(address).find(kOpenMeteoCurrent) == std::string::npos) return "not the current readings asked for";
    if (parameter(address, "wind_speed_unit") != "kmh" || parameter(address, "timezone") != "GMT") {
      return "not km/h and GMT";
    }
    return "";
  }
  return "neither a METAR nor an Open-Meteo address";
}

TEST(BundledCatalogue, IsWindows1252WithCrLfLineEnds) {
  const auto bytes = readFileBytes(kBundled);
  ASSERT_TRUE(bytes);
  ASSERT_TRUE(bytes->ends_with("\r\n"));
  for (std::size_t i = 0; i < bytes->size(); ++i) {
    const auto b = static_cast<unsigned char>((*bytes)[i]);
    if (b == '\r') EXPECT_EQ((*bytes)[i + 1], '\n') << "bare CR at byte " << i;
    else if (b == '\n') EXPECT_EQ((*bytes)[i - 1], '\r') << "bare LF at byte " << i;
    else EXPECT_TRUE(b >= 0x20 && b != 0x7F && (b < 0x80 || b >= 0xA0)) << "byte " << int(b) << " at " << i;
  }
  // Accented names as single Windows-1252 letters, never UTF-8 pairs.
  EXPECT_NE(bytes->find("C\xF3rdoba,"), std::string::npos);
  EXPECT_EQ(bytes->find("\xC3\xB3"), std::string::npos);
}

TEST(BundledCatalogue, EveryLineIsWellFormedAndEveryAddressIsMetarOrOpenMeteo) {
  auto lines = openLines(kBundled);
  ASSERT_TRUE(lines);
  std::vector<std::string> countries;
  std::string country;
  int cities = 0, openMeteoCities = 0;
  bool ended = false, capitalNext = false;
  while (auto line = lines->next()) {
    ASSERT_FALSE(ended) << "a line after the end line: " << *line;
    if (*line == "**") {
      EXPECT_TRUE(country.empty()) << "the last country has no end line";
      ended = true;
    } else if (line->starts_with('>')) {
      EXPECT_TRUE(country.empty()) << *line << " opens inside " << country;
      country = line->substr(1);
      countries.push_back(country);
      capitalNext = true;
    } else if (*line == "*") {
      EXPECT_FALSE(country.empty()) << "an end line outside a country";
      country.clear();
    } else {
      ASSERT_FALSE(country.empty()) << "a city line outside a country: " << *line;
      const std::size_t comma = line->find(',');
      ASSERT_NE(comma, std::string::npos) << *line;
      const std::string name = line->substr(0, comma);
      EXPECT_FALSE(name.empty() || name.front() == ' ' || name.back() == ' ') << *line;
      if (capitalNext) {
        EXPECT_EQ(name, kCapitals.count(country) ? kCapitals.at(country) : "") << "capital first";
      }
      capitalNext = false;
      const std::string address = line->substr(comma + 1);
      EXPECT_EQ(addressFault(address), "") << *line;
      openMeteoCities += address.find("/v1/forecast?") != std::string::npos;
      ++cities;
    }
  }
  EXPECT_TRUE(ended) << "no end line";
  std::vector<std::string> expected;
  for (const auto& [name, capital] : kCapitals) expected.push_back(name);
  std::sort(countries.begin(), countries.end());
  EXPECT_EQ(countries, expected);
  EXPECT_GT(cities, 150);
  EXPECT_GT(openMeteoCities, 5);
}

TEST(BundledCatalogue, EveryCountryLoadsAndRosarioTakesItsAirportReports) {
  const CountryList countries = LoadCountryList(kBundled);
  ASSERT_FALSE(countries.error) << *countries.error;
  for (const std::string& country : countries.countries) {
    const CityList cities = LoadCityList(kBundled, country);
    EXPECT_FALSE(cities.error) << country;
    EXPECT_FALSE(cities.cities.empty()) << country;
  }
  EXPECT_EQ(FindCityAddress(kBundled, "Argentina", "Rosario").address,
            "https://aviationweather.gov/api/data/metar?ids=SAAR&format=raw");
}

}  // namespace
}  // namespace cirrolink
