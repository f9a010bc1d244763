#include "weather/catalogue.h"

#include "text/cp1252.h"

namespace cirrolink {
namespace {

constexpr std::string_view kEndLine = "**";
constexpr std::string_view kBlockEndLine = "*";

std::string unreadable(std::string_view fileName) {
  return "The catalogue " + std::string(fileName) + " cannot be read";
}

std::string noEndLine(std::string_view fileName) {
  return "The catalogue " + std::string(fileName) + " has no end line \"**\"";
}

std::string emptyLine(std::string_view fileName, std::size_t lineNumber) {
  return "The catalogue " + std::string(fileName) + " has an empty line (line " +
         std::to_string(lineNumber) + ")";
}

// Catalogue names in messages are shown to the operator, so they travel in
// the program's own code page like every other text.
std::string displayName(const std::filesystem::path& path) {
  return utf8ToCp1252(path.filename().string());
}

}  // namespace

std::optional<std::string> scanCountry(LineReader& lines, std::string_view country,
                                       const CityVisitor& onCity,
                                       std::string_view fileName) {
  bool found = false;
  while (auto line = lines.next()) {
    if (*line == kEndLine) return std::nullopt;
    // Every reader but the country list takes the line without its first
    // character, which has no meaning for an empty line.
    if (line->empty()) return emptyLine(fileName, lines.lineCount());
    if (std::string_view(*line).substr(1) == country) found = true;
    if (!found) continue;
    if (*line == kBlockEndLine) return std::nullopt;
    const std::size_t comma = line->find(',');
    if (comma == std::string::npos) continue;
    const std::string_view text(*line);
    if (!onCity(text.substr(0, comma), text.substr(comma + 1))) return std::nullopt;
  }
  return noEndLine(fileName);
}

CountryList countryListFromText(std::string text, std::string_view fileName) {
  CountryList result;
  LineReader lines(std::move(text));
  while (auto line = lines.next()) {
    if (*line == kEndLine) return result;
    if (!line->empty() && line->front() == '>') {
      result.countries.push_back(line->substr(1));
      result.shownCountry = result.countries.back();
    }
  }
  result.error = noEndLine(fileName);
  return result;
}

CityList cityListFromText(std::string text, std::string_view country, std::string_view fileName) {
  CityList result;
  LineReader lines(std::move(text));
  result.error = scanCountry(
      lines, country,
      [&](std::string_view name, std::string_view) {
        result.cities.emplace_back(name);
        return true;
      },
      fileName);
  return result;
}

CityAddress cityAddressFromText(std::string text, std::string_view country,
                                std::string_view city, std::string_view fileName) {
  CityAddress result;
  LineReader lines(std::move(text));
  result.error = scanCountry(
      lines, country,
      [&](std::string_view name, std::string_view address) {
        if (name != city) return true;
        result.address = address;
        return false;
      },
      fileName);
  return result;
}

CountryList LoadCountryList(const std::filesystem::path& catalogue) {
  auto text = readFileBytes(catalogue);
  if (!text) {
    CountryList result;
    result.error = unreadable(displayName(catalogue));
    return result;
  }
  return countryListFromText(std::move(*text), displayName(catalogue));
}

CityList LoadCityList(const std::filesystem::path& catalogue, std::string_view country) {
  auto text = readFileBytes(catalogue);
  if (!text) {
    CityList result;
    result.error = unreadable(displayName(catalogue));
    return result;
  }
  return cityListFromText(std::move(*text), country, displayName(catalogue));
}

CityAddress FindCityAddress(const std::filesystem::path& catalogue,
                            std::string_view country, std::string_view city) {
  auto text = readFileBytes(catalogue);
  if (!text) {
    CityAddress result;
    result.error = unreadable(displayName(catalogue));
    return result;
  }
  return cityAddressFromText(std::move(*text), country, city, displayName(catalogue));
}

}  // namespace cirrolink
