/*
 * Runs the external decode_aprs program on a batch of frames and turns its printed text back into
 * one record per frame. decodeFrames writes the frames as monitor lines with numbered source
 * calls, runDecodeAprs passes them through a temporary file and strips the colour escapes, and the
 * line readers then fill the record of the frame echoed last. Failure travels through the caller's
 * error string, which must be empty on entry, because runDecodeAprs takes any text in it for a
 * failed run.
 */
#include "tests/report/aprs_decoder.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "support/c_number.h"

namespace cirrolink {
namespace {

// Each frame gets its own source call sign, so that its block in the output
// is found by the echo line whatever the decoder prints in between.
std::string sourceCall(std::size_t index) {
  // The modulo keeps the call at six characters, so calls repeat only after 100000 frames: index
  // 100007 gives T00007 again.
  char call[16];
  std::snprintf(call, sizeof call, "T%05zu", index % 100000);
  return call;
}

std::string withoutColours(const std::string& line) {
  // Matches ESC, a bracket, then digits and semicolons up to a letter: "\x1b[0;31mwind" becomes
  // "wind".
  static const std::regex kEscape("\x1b\\[[0-9;]*[A-Za-z]");
  return std::regex_replace(line, kEscape, "");
}

std::optional<double> number(const std::string& text, const std::regex& pattern) {
  std::smatch m;
  // The figure is read from the first capture group, so the pattern must have one.
  if (!std::regex_search(text, m, pattern)) return std::nullopt;
  return testing::readCNumber(m[1].str());
}

void readWeatherLine(const std::string& line, DecodedReport& report) {
  // The comment is last, in quotes; fields are only looked for before it.
  const std::size_t quote = line.find('"');
  // Without a quote, npos makes this the whole line.
  const std::string fields = line.substr(0, quote);
  if (quote != std::string::npos) {
    const std::size_t last = line.rfind('"');
    // Searching from the right lets the comment hold quotes of its own. With a single quote on the
    // line, the comment runs to the end.
    report.comment = line.substr(quote + 1, last > quote ? last - quote - 1 : std::string::npos);
  }
  // A field name counts only at the start of the line or after a comma and a space.
  static const std::regex kWind("(?:^|, )wind ([0-9.]+) mph");
  static const std::regex kDirection("(?:^|, )direction ([0-9]+)");
  static const std::regex kTemperature("(?:^|, )temperature (-?[0-9]+)");
  static const std::regex kHumidity("(?:^|, )humidity ([0-9]+)");
  static const std::regex kBarometer("(?:^|, )barometer ([0-9.]+)");
  static const std::regex kGust("(?:^|, )gust ([0-9]+)");
  static const std::regex kRain("(?:^|, )rain ([0-9.]+) in last hour");
  report.windMph = number(fields, kWind);
  if (auto d = number(fields, kDirection)) report.direction = static_cast<int>(*d);
  if (auto t = number(fields, kTemperature)) report.temperature = static_cast<int>(*t);
  if (auto h = number(fields, kHumidity)) report.humidity = static_cast<int>(*h);
  report.barometerInHg = number(fields, kBarometer);
  if (auto g = number(fields, kGust)) report.gustMph = static_cast<int>(*g);
  report.rainLastHourInches = number(fields, kRain);
}

bool readPositionLine(const std::string& line, DecodedReport& report) {
  static const std::regex kPosition(
      "^([NS]) ([0-9]+) (-?[0-9.]+), ([EW]) ([0-9]+) (-?[0-9.]+)$");
  // A zero on the southern or western side shows as "-0.0000" minutes.
  std::smatch m;
  if (!std::regex_match(line, m, kPosition)) return false;
  // Degrees plus minutes over 60: "S 35 30.0000, W 058 15.0000" gives -35.5 and -58.25.
  const double lat = testing::cNumber(m[2].str()) + testing::cNumber(m[3].str()) / 60;
  const double lon = testing::cNumber(m[5].str()) + testing::cNumber(m[6].str()) / 60;
  report.latitude = m[1] == "S" ? -lat : lat;
  report.longitude = m[4] == "W" ? -lon : lon;
  return true;
}

}  // namespace

std::optional<std::string> runDecodeAprs(const std::string& input, std::string& error) {
  const testing::TempDir folder;
  const auto file = folder / "frames.txt";
  std::string output;
  if (writeFileBytes(file, input)) {
    const std::string command = "decode_aprs '" + file.string() + "' 2>&1";
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[65536];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
      if (pclose(pipe) != 0) error = "decode_aprs failed";
    } else {
      error = "cannot run decode_aprs";
    }
  } else {
    error = "cannot write the decoder's input";
  }
  if (!error.empty()) return std::nullopt;
  std::string plain;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) plain += withoutColours(line) + "\n";
  return plain;
}

std::optional<std::vector<DecodedReport>> decodeFrames(const std::vector<std::string>& frames,
                                                       std::string& error) {
  std::string monitor;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    monitor += sourceCall(i) + ">APRS:" + frames[i] + "\n";
  }
  const auto output = runDecodeAprs(monitor, error);
  if (!output) return std::nullopt;

  // Sized once and never grown, so that current can point into it.
  std::vector<DecodedReport> reports(frames.size());
  DecodedReport* current = nullptr;
  std::size_t next = 0;
  std::istringstream lines(*output);
  for (std::string line; std::getline(lines, line);) {
    // Only the next expected call moves on to a new record, so echoes must come in frame order. If
    // one is absent, it and all later frames stay unseen.
    if (next < frames.size() && line.starts_with(sourceCall(next) + ">APRS:")) {
      current = &reports[next++];
      current->seen = true;
      continue;
    }
    if (!current || line.empty()) continue;
    // Only the first such line becomes the kind; a second one falls through to the tests below.
    if (line.find("Weather Report") != std::string::npos && current->kind.empty()) {
      current->kind = line;
    } else if (line.find("\"<") != std::string::npos) {
      // The weather line ends with the comment, "<city>" in quotes.
      readWeatherLine(line, *current);
    } else if (!readPositionLine(line, *current)) {
      current->complaints.push_back(line);
    }
  }
  return reports;
}

}  // namespace cirrolink
