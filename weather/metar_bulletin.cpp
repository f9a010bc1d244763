/*
 * Cuts a service answer into separate report texts and reads the date line that may head it. Both
 * public functions walk the same answer independently, treating CR and LF alike as line ends, and
 * share one test for the date line, so what the first reads as a date the second leaves out of the
 * reports. They keep no state between calls and may run in either order.
 */
#include "weather/metar_bulletin.h"

#include <algorithm>

#include "text/ascii_case.h"
#include "weather/metar_tokens.h"

namespace cirrolink {
namespace {

// "2026/12/16 15:00", the first line of an NWS station file.
bool isStationFileDateLine(std::string_view line) {
  // Checks shape only, so "2026/99/99 99:99" passes; the size tests come first so that the
  // indexing stays in range.
  const Tokens tokens = splitTokens(line);
  if (tokens.size() != 2) return false;
  const std::string_view date = tokens[0];
  const std::string_view time = tokens[1];
  return date.size() == 10 && date[4] == '/' && date[7] == '/' && allDigits(date.substr(0, 4)) &&
         allDigits(date.substr(5, 2)) && allDigits(date.substr(8, 2)) && time.size() == 5 &&
         time[2] == ':' && allDigits(time.substr(0, 2)) && allDigits(time.substr(3, 2));
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(" \t\v\f") == std::string_view::npos;
}

// "METAR" or "SPECI" on a line of its own heads the report on the next line.
bool isOnlyReportType(std::string_view text) {
  const Tokens tokens = splitTokens(text);
  return !tokens.empty() && std::all_of(tokens.begin(), tokens.end(), [](std::string_view t) {
    return isReportType(asciiUpper(t));
  });
}

}  // namespace

std::optional<StationFileDate> ReadStationFileDate(std::string_view answer) {
  std::size_t pos = 0;
  while (pos < answer.size()) {
    auto end = answer.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = answer.size();
    const std::string_view line = answer.substr(pos, end - pos);
    pos = end + 1;
    if (isBlank(line)) continue;
    // Only the first non-blank line may be the date; one further down is not looked for.
    if (!isStationFileDateLine(line)) return std::nullopt;
    const Tokens tokens = splitTokens(line);
    StationFileDate date;
    date.year = digitsValue(tokens[0].substr(0, 4));
    date.month = digitsValue(tokens[0].substr(5, 2));
    date.day = digitsValue(tokens[0].substr(8, 2));
    date.hour = digitsValue(tokens[1].substr(0, 2));
    date.minute = digitsValue(tokens[1].substr(3, 2));
    date.written = std::string(tokens[0]) + " " + std::string(tokens[1]);
    return date;
  }
  return std::nullopt;
}

std::vector<std::string> SplitMetarReports(std::string_view answer) {
  std::vector<std::string> reports;
  bool open = false;  // the last report may still take more text
  auto finish = [&] {
    // A lone "=" opens a report holding just a space, which is dropped here.
    if (open && isBlank(reports.back())) reports.pop_back();
    open = false;
  };
  std::size_t pos = 0;
  // With "<=" an empty answer gets one pass; the last line sets pos to size + 1, which ends the
  // loop.
  while (pos <= answer.size()) {
    auto end = answer.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = answer.size();
    std::string_view line = answer.substr(pos, end - pos);
    pos = end + 1;
    // Blank lines (also between CR and LF) neither start nor end a report.
    if (isBlank(line) || isStationFileDateLine(line)) continue;
    // `open` is tested first because reports.back() needs a report to exist. After "METAR", the
    // line "LEMD 161500Z" joins it as " METAR LEMD 161500Z".
    const bool continues = open && (line[0] == ' ' || line[0] == '\t' ||
                                    isOnlyReportType(reports.back()));
    if (!continues) {
      finish();
      reports.emplace_back();
      open = true;
    }
    // "=" ends a report; text after it starts the next one.
    while (true) {
      const auto equals = line.find('=');
      // The space keeps the last group of one line from fusing with the first of the next.
      reports.back() += ' ';
      reports.back() += line.substr(0, equals);
      if (equals == std::string_view::npos) break;
      line.remove_prefix(equals + 1);
      finish();
      if (isBlank(line)) break;
      reports.emplace_back();
      open = true;
    }
  }
  finish();
  return reports;
}

}  // namespace cirrolink
