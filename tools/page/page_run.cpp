/*
 * Takes a saved weather answer through the same steps in a fixed order: arguments to options, file
 * to bytes, bytes to measurements, measurements to a finished report, and the report to lines of
 * text. Nothing is written to the terminal here: lines and notes gather in one Report, whose two
 * strings go back to the caller with an exit status. City, position and icon base become
 * Windows-1252 while the arguments are parsed, and Report turns text back into UTF-8 as it is
 * added. Each step can end the run early, and the lines gathered until then are still returned.
 */
#include "tools/page/page_run.h"

#include <cstdio>
#include <optional>

#include "report/aprs_position.h"
#include "report/numbers.h"
#include "report/weather_report.h"
#include "text/cp1252.h"
#include "text/line_reader.h"
#include "text/message_text.h"
#include "text/regular_file.h"
#include "text/utc_time.h"
#include "weather/site_addresses.h"
#include "weather/weather_answer.h"

#include "cirrolink_version.h"

namespace cirrolink {
namespace {

constexpr const char* kUsage =
    "usage: cirrolink-page FILE --city CITY [--source page|metar|open-meteo]\n"
    "                      [--station ICAO] [--position BALIZA]\n"
    "                      [--utc YYYY-MM-DDTHH:MM] [--icon-base URL]\n"
    "       cirrolink-page --help | --version\n"
    "Runs the weather cycle's steps on a saved answer of a weather source and\n"
    "prints the conditions, the readings, the wind direction and, last, the\n"
    "APRS weather frame.\n"
    "  --source    what FILE holds: a current-conditions page (the default), a\n"
    "              METAR answer (report lines, or an NWS station file) or an\n"
    "              Open-Meteo forecast answer (JSON)\n"
    "  --station   METAR only: the report of this station is taken; without it,\n"
    "              the newest report in FILE, whatever its station\n"
    "  --utc       \"now\": the frame's time stamp when the source gives none, the\n"
    "              time an observation's age is measured against, and the month\n"
    "              and year of a METAR report's day (default: the clock)\n"
    "  --icon-base page only: the site's icon address the anchor line names\n"
    "Readings no station can measure are named and sent as no reading.\n"
    "Exit status: 0 frame, 1 the cycle would fail (an observation more than two\n"
    "hours old or ahead of the clock included), 3 wind not available (no frame),\n"
    "2 bad usage.\n";

// Defaults stand for options that were not given. An unset utc falls back to the caller's clock in
// runPageTool, and an unset position also keeps the position notice from being printed.
struct Options {
  SourceKind source = SourceKind::Page;
  std::string station;  // METAR: empty takes the newest report of any station
  std::string pageFile;
  std::string city;      // Windows-1252
  std::optional<std::string> position;  // Windows-1252
  std::optional<std::chrono::system_clock::time_point> utc;
  std::string iconBase;  // Windows-1252
};

// Nothing (with `error` set) when the arguments are not usable.
std::optional<Options> parseArguments(const std::vector<std::string>& args, std::string& error) {
  // Expects `error` to come in empty, because the checks after the loop use its being non-empty as
  // the sign of failure. A repeated option is not refused; the last value wins.
  Options options;
  options.iconBase = iconImageBase();
  bool cityGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool isOption = arg == "--city" || arg == "--position" || arg == "--utc" ||
                          arg == "--icon-base" || arg == "--source" || arg == "--station";
    // The argument after an option is its value whatever it looks like: with "--city --utc", the
    // city becomes "--utc" and no time is set. A new option needs both its name in isOption and a
    // branch below, or its value would be parsed as a time by the last branch.
    if (isOption) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      const std::string& value = args[++i];
      if (arg == "--city") {
        options.city = utf8ToCp1252(value);
        cityGiven = true;
      } else if (arg == "--position") {
        options.position = utf8ToCp1252(value);
      } else if (arg == "--icon-base") {
        options.iconBase = utf8ToCp1252(value);
      } else if (arg == "--source") {
        if (value == "page") options.source = SourceKind::Page;
        else if (value == "metar") options.source = SourceKind::Metar;
        else if (value == "open-meteo") options.source = SourceKind::OpenMeteo;
        else {
          error = "--source wants page, metar or open-meteo, not \"" + value + "\"";
          return std::nullopt;
        }
      } else if (arg == "--station") {
        // The station is kept as typed, and whether it fits the source is checked only after the
        // loop, so "--station" may come before "--source".
        options.station = value;
      } else if (!(options.utc = parseUtcMinute(value))) {
        error = "--utc wants YYYY-MM-DDTHH:MM, not \"" + value + "\"";
        return std::nullopt;
      }
    } else if (arg.starts_with("--") || !options.pageFile.empty()) {
      error = "unexpected argument \"" + arg + "\"";
      return std::nullopt;
    } else {
      options.pageFile = arg;
    }
  }
  // Only the first of these problems is reported. cityGiven tells a missing "--city" from one
  // given an empty text, which is accepted; an empty "--station" counts as not given.
  if (options.pageFile.empty()) error = "no FILE given";
  else if (!cityGiven) error = "no --city given";
  else if (!options.station.empty() && options.source != SourceKind::Metar) {
    error = "--station is for --source metar only";
  }
  if (!error.empty()) return std::nullopt;
  return options;
}

// Collects what goes to standard output and to standard error. Both methods take Windows-1252, so
// text that is already UTF-8 must be converted first or it would be encoded twice.
class Report {
 public:
  // Lines in Windows-1252; written out as UTF-8.
  void line(std::string_view cp1252) {
    out += cp1252ToUtf8(cp1252);
    out += '\n';
  }
  void note(std::string_view cp1252) {
    err += "cirrolink-page: " + cp1252ToUtf8(cp1252) + "\n";
  }

  std::string out;
  std::string err;
};

// The panel in both units, as far as the report got.
void printPanel(Report& report, const WeatherReport& r) {
  const StoredReadings& s = r.stored;
  const PanelTexts& p = r.panel;
  if (p.windSpeed) {
    report.line("Wind speed: " + plainNumber(s.windKmh) + " km/h, " +
                plainNumber(s.windMph) + " mi/h");
  }
  if (p.temperature) {
    // The literal is split after \xB0 because a hex escape takes in every hex digit that follows,
    // and C and F are hex digits.
    report.line("Temperature: " + s.temperatureCelsius + " \xB0" "C, " + plainNumber(s.temperatureFahrenheit) +
                " \xB0" "F");
  }
  if (p.humidity) report.line("Humidity: " + *p.humidity);
  if (p.pressure) report.line("Pressure: " + *p.pressure);
  if (p.visibility) {
    report.line("Visibility: " + s.visibilityKm + " km, " + plainNumber(s.visibilityMiles) + " mi");
  }
}

// Filled degrees win over the kind of wind; the kind only explains why they are empty. The default
// covers the remaining kinds, when a wind was given but no degrees came of it.
std::string windDirectionLine(const WindMeasurement& wind, const WindBoxes& boxes) {
  if (!boxes.degrees.empty()) return "Wind direction: " + boxes.degrees + " " + boxes.compassLabel;
  switch (wind.kind) {
    case WindMeasurement::Kind::Calm: return "Wind direction: calm (000 in the frame)";
    case WindMeasurement::Kind::Variable: return "Wind direction: variable (... in the frame)";
    case WindMeasurement::Kind::Missing: return "Wind direction: none given (... in the frame)";
    default: return "Wind direction: none in the table (000 in the frame)";
  }
}

}  // namespace

PageRunOutput runPageTool(const std::vector<std::string>& args,
                          std::chrono::system_clock::time_point now) {
  // Help and version are recognised only as the sole argument. Next to others, "--help" reaches
  // parseArguments and is refused as unexpected.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    return {kPageFrame, kUsage, {}};
  }
  if (args.size() == 1 && args[0] == "--version") {
    return {kPageFrame, "cirrolink-page " CIRROLINK_VERSION "\n", {}};
  }
  std::string usageError;
  const auto options = parseArguments(args, usageError);
  if (!options) return {kPageUsage, {}, "cirrolink-page: " + usageError + "\n" + kUsage};

  Report report;
  const FileBytes page = readRegularFile(options->pageFile);
  if (!page.bytes) {
    // The file name arrives in UTF-8 and is converted because note() expects Windows-1252.
    report.note(utf8ToCp1252(cutForMessage(options->pageFile)) + " " + page.problem);
    // A file that is there but unusable is no mistake in the command line.
    return {kPageUsage, report.out, page.missing ? report.err + kUsage : report.err};
  }

  const std::string failureMessage = "There isn't info for " + options->city + "!";
  // Puts the reason on standard error and the failure message last on standard output. It copies
  // the report, so conditions and readings already added are kept.
  auto cycleFails = [&](std::string_view why) {
    report.note(why);
    report.line(failureMessage);
    return PageRunOutput{kPageCycleFails, report.out, report.err};
  };

  // A saved file carries no character set: taken as saved, as a server that
  // declared none.
  const SourceResult read = ReadWeatherAnswer({options->source, options->station}, *page.bytes,
                                              false, options->iconBase, options->utc.value_or(now));
  if (!read.measurements) return cycleFails(read.failure);
  // Refers into `read`, which must therefore stay alive until the report is finished.
  const Measurements& measurements = *read.measurements;

  // A position that receivers would misread is left out, as in the window.
  const std::string position = options->position.value_or("");
  const ReportRequest request{options->city, position, DisplayUnits{}};
  // Gets the same time as the reading step above, so that a report's date and its age are worked
  // out against one "now".
  const WeatherReport made = MakeReport(measurements, request, options->utc.value_or(now));
  // Conditions, panel and implausible readings are added before the ending is looked at, so a run
  // that yields no frame still shows what was read.
  for (const std::string& line : made.conditions) report.line(line);
  printPanel(report, made);
  for (const std::string& note : made.implausible) report.line(note);
  switch (made.ending) {
    case WeatherReport::Ending::Fault:
      return cycleFails(made.whyNoFrame);
    // Exits with the same status as a fault, but the reason itself goes to standard output and the
    // city's failure message is not added.
    case WeatherReport::Ending::TooOld:
      report.line(made.whyNoFrame);
      return {kPageCycleFails, report.out, report.err};
    case WeatherReport::Ending::WindNotAvailable:
      report.line("Wind not available (N/D): no frame");
      return {kPageWindNotAvailable, report.out, report.err};
    case WeatherReport::Ending::Frame:
      break;
  }
  report.line(windDirectionLine(measurements.wind, made.wind));
  // Asked only when "--position" was given, since `position` is an empty text otherwise.
  if (options->position) {
    if (const auto notice = unusablePositionNotice(position)) report.line(*notice);
  }
  report.line(made.frame);
  return {kPageFrame, report.out, report.err};
}

}  // namespace cirrolink
