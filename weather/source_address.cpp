#include "weather/source_address.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/ascii_case.h"
#include "text/web_address.h"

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

// "/api/data/metar?ids=SAAR": the first station of the list is the one asked for.
std::optional<SourceAddress> metarServiceAddress(const WebAddress& parts) {
  if (parts.path != "/api/data/metar" && parts.path != "/api/data/metar/") return std::nullopt;
  const auto ids = QueryValue(parts.query, "ids");
  if (!ids) return std::nullopt;
  std::string station = stationCode(std::string_view(*ids).substr(0, ids->find_first_of(",+ ")));
  if (station.empty()) return std::nullopt;
  return SourceAddress{SourceKind::Metar, std::move(station)};
}

// "/data/observations/metar/stations/SAAR.TXT"
std::optional<SourceAddress> metarStationFileAddress(const WebAddress& parts) {
  constexpr std::string_view folder = "/data/observations/metar/stations/";
  if (parts.path.substr(0, folder.size()) != folder) return std::nullopt;
  const std::string_view file = parts.path.substr(folder.size());
  if (file.size() != 8 || !equalsIgnoringAsciiCase(file.substr(4), ".TXT")) return std::nullopt;
  std::string station = stationCode(file.substr(0, 4));
  if (station.empty()) return std::nullopt;
  return SourceAddress{SourceKind::Metar, std::move(station)};
}

// "/v1/forecast?latitude=..&longitude=.."
std::optional<SourceAddress> openMeteoAddress(const WebAddress& parts) {
  if (parts.path != "/v1/forecast") return std::nullopt;
  const auto latitude = QueryValue(parts.query, "latitude");
  const auto longitude = QueryValue(parts.query, "longitude");
  if (!latitude || latitude->empty() || !longitude || longitude->empty()) return std::nullopt;
  return SourceAddress{SourceKind::OpenMeteo, {}};
}

}  // namespace

// Scheme and host are left aside whatever they are: only the path and the
// query decide the source.
SourceAddress ClassifyAddress(std::string_view address) {
  const WebAddress parts = SplitWebAddress(address);
  if (auto metar = metarServiceAddress(parts)) return *metar;
  if (auto metar = metarStationFileAddress(parts)) return *metar;
  if (auto openMeteo = openMeteoAddress(parts)) return *openMeteo;
  return {};
}

}  // namespace cirrolink
