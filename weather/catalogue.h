#pragma once
// The location catalogue (wx_web.txt): country blocks of city lines, ended by
// a line "**". Every operation reads the file from its first line; nothing is
// cached, so an edit takes effect at the next read.
//
//   >Argentina                      country line
//   Rosario,http://host/page.html   city line: name, first comma, address
//   *                               block end line
//   **                              end line (required)
//
// The operations return what they read so far together with an error, so
// that start-up can show the lists as far as they were filled while the
// weather cycle treats any error as its failure.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_reader.h"

namespace cirrolink {

inline constexpr std::string_view kCatalogueFileName = "wx_web.txt";

struct CountryList {
  std::vector<std::string> countries;       // in file order, duplicates kept
  std::optional<std::string> shownCountry;  // the last country line's name
  std::optional<std::string> error;
};

struct CityList {
  std::vector<std::string> cities;  // in file order, duplicates kept
  std::optional<std::string> error;
};

struct CityAddress {
  std::string address;  // empty when the city is not in the catalogue
  std::optional<std::string> error;
  bool listed = false;  // the city's line was found (its address may be empty)
};

CountryList LoadCountryList(const std::filesystem::path& catalogue);
CityList LoadCityList(const std::filesystem::path& catalogue, std::string_view country);
CityAddress FindCityAddress(const std::filesystem::path& catalogue,
                            std::string_view country, std::string_view city);

// Why the look-up gave no address to fetch: the catalogue's own error, a
// city that is not listed, or one listed without an address; nothing when
// there is an address.
std::optional<std::string> cityAddressProblem(const CityAddress& found, std::string_view country,
                                              std::string_view city);

// The same operations over catalogue text already in memory; `fileName`
// only names the catalogue in error messages.
CountryList countryListFromText(std::string text,
                                std::string_view fileName = kCatalogueFileName);
CityList cityListFromText(std::string text, std::string_view country,
                          std::string_view fileName = kCatalogueFileName);
CityAddress cityAddressFromText(std::string text, std::string_view country,
                                std::string_view city,
                                std::string_view fileName = kCatalogueFileName);

// The country scan shared by the city list and the address look-up: hands
// every city line of the first block whose country line names `country` to
// `onCity` (name, address) until the block end line, the end line, or
// `onCity` returning false. Returns an error message when the scan meets an
// empty line or the end of the text before it stops.
using CityVisitor = std::function<bool(std::string_view name, std::string_view address)>;
std::optional<std::string> scanCountry(LineReader& lines, std::string_view country,
                                       const CityVisitor& onCity,
                                       std::string_view fileName = kCatalogueFileName);

}  // namespace cirrolink
