// The catalogue the program ships (data/wx_web.txt) and the cities'
// positions beside it (data/wx_places.txt), as the generator in
// tools/catalogue writes them: checked line by line, since the station reads
// them byte for byte and a user may open them in any editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_reader.h"
#include "weather/catalogue.h"
#include "weather/city_positions.h"
#include "support/c_number.h"

namespace cirrolink {
namespace {

// Both shipped files are parsed by readBlocks into country blocks, and the tests compare those
// with a fixed table of capitals, with rules for addresses and with each other. addressFault turns
// an address into a reason, picking values out with parameter and checking degrees with
// isCoordinate, so that a failing line prints why. Other checks go through the program's own
// lookups and list loaders on the same files. The byte test stands apart and works on the raw
// contents.
const std::filesystem::path kBundled = std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "wx_web.txt";
const std::filesystem::path kPositions = std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "wx_places.txt";

// Looked for as one unbroken piece of the query, so a reading that is missing, renamed or in
// another order counts as a fault.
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
  // An "&" at both ends makes the first and last parameters look like those in the middle, and
  // keeps "ids" from matching the tail of a longer name. "ids=SAAR&format=raw" becomes
  // "&ids=SAAR&format=raw&": the key "&ids=" is found at 0, the value starts at 5 and the next "&"
  // is at 9, which leaves the four letters "SAAR".
  const std::string q = "&" + query(address) + "&";
  const std::string key = "&" + std::string(name) + "=";
  const std::size_t at = q.find(key);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t from = at + key.size();
  // The added closing "&" means this search finds an end even for the last parameter. The value
  // comes back as it stands in the address, with no percent-decoding, and the first of two equal
  // names wins.
  return q.substr(from, q.find('&', from) - from);
}

// The limit itself is allowed, on either side of zero; a missing or empty parameter is refused
// before any number is read.
bool isCoordinate(const std::optional<std::string>& text, double limit) {
  if (!text || text->empty()) return false;
  const auto value = testing::readCNumber(*text);
  return value && std::abs(*value) <= limit;
}

// Why the address names neither a METAR station nor an Open-Meteo place;
// empty when it does.
std::string addressFault(std::string_view address) {
  constexpr std::string_view metar = "https://aviationweather.gov/api/data/metar?";
  constexpr std::string_view openMeteo = "https://api.open-meteo.com/v1/forecast?";
  if (address.starts_with(metar)) {
    const auto ids = parameter(address, "ids");
    // Exactly four capital letters: lower case, digits and a comma-separated list of stations are
    // all refused.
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

// A file in the catalogue's layout, as country blocks of (name, rest of
// the line) pairs; every fault of the layout fails the test.
struct Block {
  std::string country;
  std::vector<std::pair<std::string, std::string>> cities;
};

// Walks the layout as a small state machine: ">Chile" opens a country, city lines follow, "*"
// closes it and "**" ends the file. Faults are recorded without stopping, so one run reports as
// many as it can and the blocks read so far are still returned.
std::vector<Block> readBlocks(const std::filesystem::path& file) {
  std::vector<Block> blocks;
  auto lines = openLines(file);
  // EXPECT and a plain return, because the ASSERT macros work only in functions that return void.
  EXPECT_TRUE(lines) << file;
  if (!lines) return blocks;
  bool inCountry = false, ended = false;
  while (auto line = lines->next()) {
    EXPECT_FALSE(ended) << "a line after the end line: " << *line;
    if (*line == "**") {
      EXPECT_FALSE(inCountry) << "the last country has no end line";
      ended = true;
    } else if (line->starts_with('>')) {
      // blocks.back() is evaluated only when this check fails, and then a country is open and the
      // vector is not empty.
      EXPECT_FALSE(inCountry) << *line << " opens inside " << blocks.back().country;
      blocks.push_back({line->substr(1), {}});
      inCountry = true;
    } else if (*line == "*") {
      EXPECT_TRUE(inCountry) << "an end line outside a country";
      inCountry = false;
    } else {
      // Only the first comma splits the line. Later ones stay in the rest, which needs them:
      // Open-Meteo addresses list their readings with commas, and a position is itself
      // "latitude,longitude".
      const std::size_t comma = line->find(',');
      if (!inCountry || comma == std::string::npos) {
        ADD_FAILURE() << "not a city line of a country: " << *line;
        // Skipping the line matters beyond the report: before the first country there is no block
        // for blocks.back() to return.
        continue;
      }
      const std::string name = line->substr(0, comma);
      // The test for an empty name comes first because front() and back() need at least one
      // character.
      EXPECT_FALSE(name.empty() || name.front() == ' ' || name.back() == ' ') << *line;
      blocks.back().cities.emplace_back(name, line->substr(comma + 1));
    }
  }
  EXPECT_TRUE(ended) << file << " has no end line";
  return blocks;
}

TEST(BundledCatalogue, BothFilesAreWindows1252WithCrLfLineEnds) {
  for (const auto& file : {kBundled, kPositions}) {
    SCOPED_TRACE(file);
    const auto bytes = readFileBytes(file);
    ASSERT_TRUE(bytes);
    // Fatal, since the loop looks one byte past each CR; with LF as the last byte, that byte
    // exists.
    ASSERT_TRUE(bytes->ends_with("\r\n"));
    for (std::size_t i = 0; i < bytes->size(); ++i) {
      // Plain char may be signed, and 0xF3 would then be negative and fail the range test. Bytes
      // 0x80 to 0x9F are refused although Windows-1252 has characters there, such as the euro
      // sign.
      const auto b = static_cast<unsigned char>((*bytes)[i]);
      if (b == '\r') EXPECT_EQ((*bytes)[i + 1], '\n') << "bare CR at byte " << i;
      else if (b == '\n') EXPECT_EQ((*bytes)[i - 1], '\r') << "bare LF at byte " << i;
      else EXPECT_TRUE(b >= 0x20 && b != 0x7F && (b < 0x80 || b >= 0xA0)) << "byte " << int(b) << " at " << i;
    }
    // Accented names as single Windows-1252 letters, never UTF-8 pairs.
    EXPECT_NE(bytes->find("C\xF3rdoba,"), std::string::npos);
    EXPECT_EQ(bytes->find("\xC3\xB3"), std::string::npos);
  }
}

TEST(BundledCatalogue, EveryCountryHasItsCapitalFirstNoCityTwiceAndMetarOrOpenMeteoAddresses) {
  const std::vector<Block> blocks = readBlocks(kBundled);
  std::vector<std::string> countries;
  int cities = 0, openMeteoCities = 0;
  for (const Block& block : blocks) {
    SCOPED_TRACE(block.country);
    countries.push_back(block.country);
    // Fatal, because front() on the next line needs a city.
    ASSERT_FALSE(block.cities.empty());
    // count() is asked first because at() throws for a country the table lacks; the comparison of
    // country names further down reports such a country too.
    EXPECT_EQ(block.cities.front().first, kCapitals.count(block.country) ? kCapitals.at(block.country) : "")
        << "capital first";
    // Made anew for each country, so two countries may share a city name.
    std::set<std::string> names;
    for (const auto& [name, address] : block.cities) {
      EXPECT_TRUE(names.insert(name).second) << name << " twice";
      EXPECT_EQ(addressFault(address), "") << name << "," << address;
      openMeteoCities += address.find("/v1/forecast?") != std::string::npos;
      ++cities;
    }
  }
  std::vector<std::string> expected;
  for (const auto& [name, capital] : kCapitals) expected.push_back(name);
  // The catalogue has its own order, while the map hands its keys out sorted. Comparing whole
  // lists also catches a country that appears twice.
  std::sort(countries.begin(), countries.end());
  EXPECT_EQ(countries, expected);
  // Lower bounds, so the catalogue can gain or lose a few cities without a change here, but not
  // shrink to a fragment.
  EXPECT_GT(cities, 400);
  EXPECT_GT(openMeteoCities, 100);
}

// wx_places.txt names the catalogue's countries and cities in its order,
// each with a position; an Open-Meteo city's is the one its address asks for.
TEST(BundledCatalogue, ThePositionsTableFollowsTheCatalogue) {
  const std::vector<Block> catalogue = readBlocks(kBundled);
  const std::vector<Block> positions = readBlocks(kPositions);
  // The size checks are fatal because the loops use one index for both files.
  ASSERT_EQ(positions.size(), catalogue.size());
  for (std::size_t c = 0; c < catalogue.size(); ++c) {
    SCOPED_TRACE(catalogue[c].country);
    ASSERT_EQ(positions[c].country, catalogue[c].country);
    ASSERT_EQ(positions[c].cities.size(), catalogue[c].cities.size());
    for (std::size_t i = 0; i < catalogue[c].cities.size(); ++i) {
      const auto& [name, address] = catalogue[c].cities[i];
      const auto& [placeName, position] = positions[c].cities[i];
      EXPECT_EQ(placeName, name);
      const std::size_t comma = position.find(',');
      ASSERT_NE(comma, std::string::npos) << name << "," << position;
      const std::string latitude = position.substr(0, comma), longitude = position.substr(comma + 1);
      EXPECT_TRUE(isCoordinate(latitude, 90) && isCoordinate(longitude, 180)) << name << "," << position;
      if (address.find("/v1/forecast?") != std::string::npos) {
        // Compared as text, not as numbers: "-32.9" in one file and "-32.90" in the other would
        // fail.
        EXPECT_EQ(parameter(address, "latitude"), latitude) << name;
        EXPECT_EQ(parameter(address, "longitude"), longitude) << name;
      }
      // The same city once more through the program's own lookup, which has to find it by the
      // catalogue's exact bytes, accents included.
      const auto found = FindCityPosition(kPositions, catalogue[c].country, name);
      ASSERT_TRUE(found) << name;
      EXPECT_DOUBLE_EQ(found->latitude, testing::cNumber(latitude));
    }
  }
}

// The picks the README, the demo and the tests name, and the ones made for
// a city's own airport over a bigger one farther away.
TEST(BundledCatalogue, CitiesTakeTheirOwnAirportsReports) {
  const std::pair<std::array<std::string, 2>, std::string> picks[] = {
      {{"Argentina", "Rosario"}, "SAAR"},
      {{"Argentina", "C\xF3rdoba"}, "SACO"},
      {{"Argentina", "La Plata"}, "SADL"},
      {{"Colombia", "Medell\xEDn"}, "SKMD"},
      {{"Colombia", "Manizales"}, "SKMZ"},
      {{"Guatemala", "Flores"}, "MGMM"},
  };
  for (const auto& [where, station] : picks) {
    // The whole address is compared, so a pick fails on another station as well as on a change in
    // the address's form.
    EXPECT_EQ(FindCityAddress(kBundled, where[0], where[1]).address,
              "https://aviationweather.gov/api/data/metar?ids=" + station + "&format=raw")
        << where[1];
  }
}

TEST(BundledCatalogue, EveryCountryLoadsThroughTheCatalogueReader) {
  // Here the station's reader supplies the country names, and each one has to lead back to a list
  // of cities in the same file.
  const CountryList countries = LoadCountryList(kBundled);
  ASSERT_FALSE(countries.error) << *countries.error;
  for (const std::string& country : countries.countries) {
    const CityList cities = LoadCityList(kBundled, country);
    EXPECT_FALSE(cities.error) << country;
    EXPECT_FALSE(cities.cities.empty()) << country;
  }
}

}  // namespace
}  // namespace cirrolink
