/*
 * Reads a text catalogue in which a line such as ">Norway" opens a country, "name,address" lines
 * list its cities, "*" closes the block and "**" closes the file. The three file-based functions
 * read the bytes and pass them to their FromText counterparts, which walk the lines; the city list
 * and the address search share scanCountry and differ only in their visitor. Failures travel as
 * text in the result's error, and cityAddressProblem turns a finished search into one message for
 * the operator.
 */
#include "weather/catalogue.h"

#include "text/cp1252.h"
#include "text/message_text.h"
#include "text/regular_file.h"

namespace cirrolink {
namespace {

constexpr std::string_view kEndLine = "**";
constexpr std::string_view kBlockEndLine = "*";

std::string unreadable(std::string_view fileName, const std::string& problem) {
  return "The catalogue " + std::string(fileName) + " " + problem;
}

// A file written with bare line feeds reads as one long line, so its "**"
// is never a line of its own; saying so beats "no end line".
bool endsLinesWithBareLineFeeds(std::string_view text) {
  // One CR anywhere is enough to count as not bare: "a\nb" is bare, "a\r\nb\nc" is not, and
  // neither is "ab", which has no line feed at all.
  return text.find('\r') == std::string_view::npos && text.find('\n') != std::string_view::npos;
}

std::optional<std::string> lineEndsExplained(std::optional<std::string> error, bool bareLineFeeds,
                                             std::string_view fileName) {
  // Any scan error is replaced, since with wrong line ends the original complaint would mislead; a
  // scan that succeeded stays a success.
  if (!error || !bareLineFeeds) return error;
  return "The catalogue " + std::string(fileName) +
         " ends its lines with bare line feeds; each line must end with CR LF";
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

// Returns nothing both when the block was read and when "**" came before the country was met, so
// an unknown country is no error, just no visits. The visitor gets views into the current line and
// must copy what it keeps.
std::optional<std::string> scanCountry(LineReader& lines, std::string_view country,
                                       const CityVisitor& onCity,
                                       std::string_view fileName) {
  bool found = false;
  while (auto line = lines.next()) {
    if (*line == kEndLine) return std::nullopt;
    // Every reader but the country list takes the line without its first
    // character, which has no meaning for an empty line.
    if (line->empty()) return emptyLine(fileName, lines.lineCount());
    // The empty-line check has to come first, because substr(1) on an empty view throws
    // std::out_of_range.
    if (std::string_view(*line).substr(1) == country) found = true;
    if (!found) continue;
    // Tested only once the country is found; otherwise the "*" closing an earlier country's block
    // would end the scan too soon.
    if (*line == kBlockEndLine) return std::nullopt;
    // Only the first comma splits: "Oslo,a,b" gives the name "Oslo" and the address "a,b". Lines
    // without a comma are passed over, among them a heading such as ">Norway".
    const std::size_t comma = line->find(',');
    if (comma == std::string::npos) continue;
    const std::string_view text(*line);
    // A visitor that returns false ends the scan as a success, so a missing "**" further down goes
    // unnoticed.
    if (!onCity(text.substr(0, comma), text.substr(comma + 1))) return std::nullopt;
  }
  return noEndLine(fileName);
}

CountryList countryListFromText(std::string text, std::string_view fileName) {
  CountryList result;
  // Has to be worked out before the text is moved into the reader.
  const bool bareLineFeeds = endsLinesWithBareLineFeeds(text);
  LineReader lines(std::move(text));
  while (auto line = lines.next()) {
    if (*line == kEndLine) return result;
    if (!line->empty() && line->front() == '>') {
      result.countries.push_back(line->substr(1));
      // Overwritten at each heading, so the last country listed is the one shown: ">A" then ">B"
      // leaves "B".
      result.shownCountry = result.countries.back();
    }
  }
  // Countries gathered before the text ran out stay in the result beside the error.
  result.error = lineEndsExplained(noEndLine(fileName), bareLineFeeds, fileName);
  return result;
}

CityList cityListFromText(std::string text, std::string_view country, std::string_view fileName) {
  CityList result;
  const bool bareLineFeeds = endsLinesWithBareLineFeeds(text);
  LineReader lines(std::move(text));
  result.error = scanCountry(
      lines, country,
      [&](std::string_view name, std::string_view) {
        result.cities.emplace_back(name);
        return true;
      },
      fileName);
  result.error = lineEndsExplained(std::move(result.error), bareLineFeeds, fileName);
  return result;
}

CityAddress cityAddressFromText(std::string text, std::string_view country,
                                std::string_view city, std::string_view fileName) {
  CityAddress result;
  const bool bareLineFeeds = endsLinesWithBareLineFeeds(text);
  LineReader lines(std::move(text));
  result.error = scanCountry(
      lines, country,
      [&](std::string_view name, std::string_view address) {
        // Names must match exactly, case included, and the first match ends the search.
        if (name != city) return true;
        result.address = address;
        // Tells a city listed with nothing after its comma from one that is absent; the address is
        // empty in both cases.
        result.listed = true;
        return false;
      },
      fileName);
  result.error = lineEndsExplained(std::move(result.error), bareLineFeeds, fileName);
  return result;
}

CountryList LoadCountryList(const std::filesystem::path& catalogue) {
  FileBytes text = readRegularFile(catalogue);
  if (!text.bytes) {
    CountryList result;
    result.error = unreadable(displayName(catalogue), text.problem);
    return result;
  }
  return countryListFromText(std::move(*text.bytes), displayName(catalogue));
}

CityList LoadCityList(const std::filesystem::path& catalogue, std::string_view country) {
  FileBytes text = readRegularFile(catalogue);
  if (!text.bytes) {
    CityList result;
    result.error = unreadable(displayName(catalogue), text.problem);
    return result;
  }
  return cityListFromText(std::move(*text.bytes), country, displayName(catalogue));
}

CityAddress FindCityAddress(const std::filesystem::path& catalogue,
                            std::string_view country, std::string_view city) {
  FileBytes text = readRegularFile(catalogue);
  if (!text.bytes) {
    CityAddress result;
    result.error = unreadable(displayName(catalogue), text.problem);
    return result;
  }
  return cityAddressFromText(std::move(*text.bytes), country, city, displayName(catalogue));
}

std::optional<std::string> cityAddressProblem(const CityAddress& found, std::string_view country,
                                              std::string_view city) {
  // The error goes first: a failed scan leaves the address empty and listed unset, which would
  // otherwise be reported as a city missing from the catalogue.
  if (found.error) return found.error;
  if (!found.address.empty()) return std::nullopt;
  const std::string place = cutForMessage(city) + " (" + cutForMessage(country) + ")";
  return found.listed ? place + " has no page address in the catalogue"
                      : place + " is not in the catalogue";
}

}  // namespace cirrolink
