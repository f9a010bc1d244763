#include "weather/source_address.h"

#include <cstddef>
#include <optional>
#include <string>

#include "text/ascii_case.h"

namespace cirrolink {
namespace {

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// An ICAO location indicator: four letters or digits, the first a letter.
// Anything else is not a station we can ask for.
std::string stationCode(std::string_view text) {
  if (text.size() != 4 || !isAsciiAlnum(text[0]) || (text[0] >= '0' && text[0] <= '9')) return {};
  std::string code;
  for (char c : text) {
    if (!isAsciiAlnum(c)) return {};
    code += asciiUpper(c);
  }
  return code;
}

struct AddressParts {
  std::string_view path;
  std::string_view query;
};

// Scheme and host are dropped whatever they are: only the path and the
// query decide the source.
AddressParts splitAddress(std::string_view address) {
  if (const auto scheme = address.find("://"); scheme != std::string_view::npos) {
    address.remove_prefix(scheme + 3);
    const auto pathStart = address.find_first_of("/?#");
    address.remove_prefix(pathStart == std::string_view::npos ? address.size() : pathStart);
  }
  if (const auto fragment = address.find('#'); fragment != std::string_view::npos) {
    address = address.substr(0, fragment);
  }
  AddressParts parts;
  const auto queryStart = address.find('?');
  parts.path = address.substr(0, queryStart);
  if (queryStart != std::string_view::npos) parts.query = address.substr(queryStart + 1);
  return parts;
}

// The value of the first query item with this name; nothing when absent.
std::optional<std::string_view> queryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const auto end = query.find('&');
    const std::string_view item = query.substr(0, end);
    const auto equals = item.find('=');
    if (item.substr(0, equals) == name) {
      return equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
    }
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return std::nullopt;
}

// "/api/data/metar?ids=SAAR": the first station of the list is the one asked for.
std::optional<SourceAddress> metarServiceAddress(const AddressParts& parts) {
  if (parts.path != "/api/data/metar" && parts.path != "/api/data/metar/") return std::nullopt;
  const auto ids = queryValue(parts.query, "ids");
  if (!ids) return std::nullopt;
  std::string station = stationCode(ids->substr(0, ids->find_first_of(",+ ")));
  if (station.empty()) return std::nullopt;
  return SourceAddress{SourceKind::Metar, std::move(station)};
}

// "/data/observations/metar/stations/SAAR.TXT"
std::optional<SourceAddress> metarStationFileAddress(const AddressParts& parts) {
  constexpr std::string_view folder = "/data/observations/metar/stations/";
  if (parts.path.substr(0, folder.size()) != folder) return std::nullopt;
  const std::string_view file = parts.path.substr(folder.size());
  if (file.size() != 8 || !equalsIgnoringAsciiCase(file.substr(4), ".TXT")) return std::nullopt;
  std::string station = stationCode(file.substr(0, 4));
  if (station.empty()) return std::nullopt;
  return SourceAddress{SourceKind::Metar, std::move(station)};
}

// "/v1/forecast?latitude=..&longitude=.."
std::optional<SourceAddress> openMeteoAddress(const AddressParts& parts) {
  if (parts.path != "/v1/forecast") return std::nullopt;
  const auto latitude = queryValue(parts.query, "latitude");
  const auto longitude = queryValue(parts.query, "longitude");
  if (!latitude || latitude->empty() || !longitude || longitude->empty()) return std::nullopt;
  return SourceAddress{SourceKind::OpenMeteo, {}};
}

}  // namespace

SourceAddress ClassifyAddress(std::string_view address) {
  const AddressParts parts = splitAddress(address);
  if (auto metar = metarServiceAddress(parts)) return *metar;
  if (auto metar = metarStationFileAddress(parts)) return *metar;
  if (auto openMeteo = openMeteoAddress(parts)) return *openMeteo;
  return {};
}

}  // namespace cirrolink
