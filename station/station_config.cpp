/*
 * Reads the command line into StationOptions without printing or ending anything itself.
 * parseStationOptions() declares the options, fills in the defaults and then checks one option
 * after another; the first bad one ends the reading with a message and exit code 2, while help and
 * version end it with code 0. The caller tells the cases apart by exitMessage, which stays unset
 * when the station is to run. The order of the checks matters near the end, where options that
 * exclude each other are compared through fields set earlier.
 */
#include "station/station_config.h"

#include <QCommandLineParser>
#include <QUrl>

#include "link/ax25.h"
#include "net/page_fetch.h"
#include "station/window/widget_text.h"
#include "text/cp1252.h"
#include "text/message_text.h"
#include "text/utc_time.h"
#include "weather/geo_position.h"
#include "weather/site_addresses.h"
#include "cirrolink_version.h"

namespace cirrolink {
namespace {

// Scheme, host and port only: a path would be lost when it stands in for a
// catalogue address's host.
bool isBareHost(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  return url.path().isEmpty() && !url.hasQuery() && !url.hasFragment();
}

// One option of the command line; a null `valueName` takes no value.
QCommandLineOption option(const char* name, const char* valueName, const QString& description) {
  return QCommandLineOption(QString::fromLatin1(name), description,
                            valueName ? QString::fromLatin1(valueName) : QString());
}

// A value from the command line as a message quotes it: cut short, with
// control characters shown, never a second line.
QString quoted(const QString& value) {
  return QString::fromStdString(cutForMessage(value.toStdString()));
}

// Left out of the help text only; the parser accepts a hidden option like the others, which is why
// it needs no description.
QCommandLineOption hiddenOption(const char* name, const char* valueName) {
  QCommandLineOption hidden = option(name, valueName, QString());
  hidden.setFlags(QCommandLineOption::HiddenFromHelp);
  return hidden;
}

// --history-csv with --since, and --show; nothing, or what is wrong.
std::optional<QString> readHistoryOptions(const QCommandLineParser& parser, const QCommandLineOption& historyCsv,
                                          const QCommandLineOption& since, const QCommandLineOption& show,
                                          StationOptions& options) {
  // Reads once, service and screenshotFile from `options`, so the caller must have filled those in
  // first. A returned text is the whole message, line end included; the caller adds the exit code.
  options.historyCsv = parser.isSet(historyCsv);
  if (options.historyCsv && (options.once || options.service || options.screenshotFile)) {
    return QStringLiteral(
        "--history-csv only prints the history: it goes with none of --once, --service and --screenshot\n");
  }
  if (parser.isSet(since)) {
    if (!options.historyCsv) return QStringLiteral("--since goes with --history-csv\n");
    // An unreadable time gives nothing, which is told apart here from an absent --since: the first
    // is an error, the second leaves historySince unset and the history unlimited by time.
    options.historySince = parseUtcMinute(parser.value(since).toStdString());
    if (!options.historySince) {
      return QStringLiteral("--since needs a time in UTC as YYYY-MM-DDTHH:MM, e.g. 2026-12-17T14:35, not \"%1\"\n")
          .arg(quoted(parser.value(since)));
    }
  }
  if (parser.isSet(show)) {
    const QString window = parser.value(show);
    if (!options.screenshotFile) return QStringLiteral("--show goes with --screenshot\n");
    // Checked by exact, case-sensitive comparison: "History" is refused. Naming the default,
    // "window", is accepted and leaves showHistory false.
    if (window != QLatin1String("window") && window != QLatin1String("history")) {
      return QStringLiteral("--show takes window or history, not \"%1\"\n").arg(quoted(window));
    }
    options.showHistory = window == QLatin1String("history");
  }
  return std::nullopt;
}

}  // namespace

StationOptions parseStationOptions(const QStringList& arguments, const QString& programDir) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Cirrolink station: reads a city's current weather (its airport's METAR report, "
                     "Open-Meteo or a weather page) and sends it as an APRS weather report to UISS, "
                     "a KISS TNC or APRS-IS."));
  // The default in the help text comes from the same constant that fills config.siteBase below, so
  // the two stay alike. The constant is passed with its length because a view need not end in a
  // null character.
  const QCommandLineOption site = option(
      "site", "URL",
      QStringLiteral("Base address of the weather site (default %1).")
          .arg(QString::fromLatin1(kWeatherSiteBase.data(), kWeatherSiteBase.size())));
  const QCommandLineOption iconBase = option(
      "icon-base", "URL",
      QStringLiteral("Scheme and host of the site's image server (default %1).")
          .arg(QString::fromLatin1(kIconImageServer.data(), kIconImageServer.size())));
  const QCommandLineOption weatherHost = option(
      "weather-host", "URL",
      QStringLiteral("Scheme, host and port put in place of those of every catalogue address for this "
                     "run, e.g. http://127.0.0.1:8737 for the local weather site."));
  const QCommandLineOption dataDir = option(
      "data-dir", "DIR",
      QStringLiteral("Folder of Cirro.ini, wx_web.txt and meteo.txt (default: the program's folder)."));
  // The 60000 here is only help text. The value used without this option is the one
  // requestTimeoutMs starts with in StationSetup, so a change of default has to be made in both
  // places; the same goes for --uiss-wait-ms.
  const QCommandLineOption timeout = option(
      "timeout-ms", "MS",
      QStringLiteral("Time limit of each request of a weather cycle, in milliseconds (default 60000)."));
  const QCommandLineOption once = option(
      "once", nullptr,
      QStringLiteral("Start up, run one weather cycle without showing the window, print the frame (or "
                     "why there is none) and end; when beaconing is enabled, end once UISS has taken "
                     "the frame (or after --uiss-wait-ms) and every link is done with it. Exit status 0 "
                     "with a frame that UISS and every link took, 1 without a frame or when one of them "
                     "failed, 3 when UISS did not take it in time."));
  const QCommandLineOption uissWait = option(
      "uiss-wait-ms", "MS",
      QStringLiteral("How long --once waits for UISS to take the frame, in milliseconds (default 10000)."));
  // For the README's picture, for review and for the start-up benchmark;
  // not an operator's options.
  const QCommandLineOption screenshot = hiddenOption("screenshot", "FILE");
  const QCommandLineOption screenshotAfter = hiddenOption("screenshot-after", "MS");
  const QCommandLineOption exitWhenShown = hiddenOption("exit-when-shown", nullptr);
  const QCommandLineOption call = option(
      "call", "CALL",
      QStringLiteral("Call sign for the KISS and APRS-IS links when UISS gives none, e.g. N0CALL-13 "
                     "(this run only; the links file keeps its own)."));
  const QCommandLineOption kiss = option(
      "kiss", "HOST:PORT",
      QStringLiteral("Also send each frame to the KISS TNC at HOST:PORT, e.g. 127.0.0.1:8001 (Dire "
                     "Wolf's KISS port)."));
  const QCommandLineOption aprsIs = option(
      "aprs-is", "HOST:PORT",
      QStringLiteral("Also send each frame to the APRS-IS server at HOST:PORT, e.g. "
                     "rotate.aprs2.net:14580."));
  const QCommandLineOption passcode = option(
      "passcode", "N",
      QStringLiteral("APRS-IS passcode (default: computed from the call sign; -1 for CWOP ids)."));
  const QCommandLineOption noUiss =
      option("no-uiss", nullptr, QStringLiteral("Hand nothing to UISS; send on the links only."));
  // Qt takes the argument after such an option as its value even when it begins with a dash, so
  // "--position -32.95,-60.66" is read as meant, and so is "--passcode -1".
  const QCommandLineOption position = option(
      "position", "LAT,LON",
      QStringLiteral("The station's own place in decimal degrees, e.g. -32.95,-60.66, for this run: the KISS "
                     "and APRS-IS reports then carry it (maps and CWOP place them)."));
  const QCommandLineOption service = option(
      "service", nullptr,
      QStringLiteral("Run the station's schedule with no window and no display (for systemd): the first "
                     "cycle 30 s after the start, then every N minutes as Cirro.ini says; one line per cycle "
                     "on standard output. SIGTERM or SIGINT ends it, SIGHUP reads Cirro.ini and Links.ini "
                     "again."));
  // Shrinks every timer of the station, so that tests see minutes pass in
  // moments.
  const QCommandLineOption timerScale = hiddenOption("timer-scale", "FACTOR");
  const QCommandLineOption historyCsv = option(
      "history-csv", nullptr,
      QStringLiteral("Print the station's history (history.sqlite in the data folder) as CSV, oldest "
                     "first, and end; it only reads, so it works while the station runs."));
  const QCommandLineOption since = option(
      "since", "YYYY-MM-DDTHH:MM",
      QStringLiteral("With --history-csv: only the cycles at or after this time (UTC)."));
  // Which window --screenshot pictures: "window" (the default) or "history".
  const QCommandLineOption show = hiddenOption("show", "WINDOW");
  // The parser knows just the options handed to it: one declared above but missing from this list
  // would be refused as unknown when given.
  parser.addOptions({site, iconBase, weatherHost, dataDir, timeout, once, service, uissWait, screenshot,
                     screenshotAfter, exitWhenShown, timerScale, call, kiss, aprsIs, passcode, noUiss, position,
                     historyCsv, since, show});
  // Declared like an ordinary option: parse() only records it, and the isSet() test below answers
  // it.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();

  StationOptions options;
  StationConfig& config = options.config;
  // Defaults go in before any option is read, so an option that is absent needs no branch of its
  // own.
  config.siteBase = std::string(kWeatherSiteBase);
  config.iconServer = std::string(kIconImageServer);
  config.dataDir = programDir.toStdString();

  // Returns a copy of the options as read so far, with message and code set, so that a check can
  // end the reading in one return statement. Fields of later options still have their defaults
  // then.
  auto stop = [&](const QString& message, int code) {
    options.exitMessage = message;
    options.exitCode = code;
    return options;
  };
  // parse() reports a bad command line by its result, where process() would print and end the
  // program itself. An unknown option is therefore an error even beside --help.
  if (!parser.parse(arguments)) return stop(parser.errorText() + QLatin1Char('\n'), 2);
  if (parser.isSet(help)) {
    // Qt puts this placeholder in the usage line when no application object exists yet.
    return stop(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("cirrolink")), 0);
  }
  if (parser.isSet(version)) {
    return stop(QStringLiteral("cirrolink %1\n").arg(QStringLiteral(CIRROLINK_VERSION)), 0);
  }
  if (!parser.positionalArguments().isEmpty()) {
    return stop(QStringLiteral("unexpected argument: %1\n").arg(parser.positionalArguments().first()), 2);
  }
  // Each pair ties an option to the field it fills. The options are held by address, so the loop
  // can tell by comparing pointers which one it is at and apply the rules that concern one option
  // only.
  for (const auto& [option, target] : {std::pair{&site, &config.siteBase}, std::pair{&iconBase, &config.iconServer},
                                       std::pair{&weatherHost, &config.weatherHost}}) {
    if (!parser.isSet(*option)) continue;
    // An option given more than once counts with its last value. Trailing slashes go before the
    // checks, so what is checked is what is stored.
    QString value = parser.value(*option);
    while (value.endsWith(QLatin1Char('/'))) value.chop(1);
    // The icon path is fixed; accept it once if it was given with the host.
    const QString iconPath = QString::fromLatin1(kIconImagePath.data(), kIconImagePath.size());
    if (option == &iconBase && value.endsWith(iconPath)) value.chop(iconPath.size());
    // Strict mode makes a malformed address invalid instead of repairing it quietly.
    if (!isWebAddress(QUrl(value, QUrl::StrictMode))) {
      return stop(QStringLiteral("--%1 needs an http:// or https:// address, not \"%2\"\n")
                      .arg(option->names().first(), quoted(value)), 2);
    }
    // Only this option replaces the host of other addresses; --site may keep a path.
    if (option == &weatherHost && !isBareHost(value)) {
      return stop(QStringLiteral("--weather-host takes a scheme, host and port only, not \"%1\"\n").arg(quoted(value)),
                  2);
    }
    *target = value.toStdString();
  }
  if (parser.isSet(dataDir)) {
    config.dataDir = parser.value(dataDir).toStdString();
    options.dataDirGiven = true;
  }
  // Milliseconds, from one to an hour.
  auto milliseconds = [&](const QCommandLineOption& option, int* target) {
    // Whole decimal numbers only: "10s" and "1.5" fail in toInt(), 0 and 3600001 fail the range.
    // The target is written only after both tests, so a refused value leaves the default in place.
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 1 || value > 3600000) return false;
    *target = value;
    return true;
  };
  if (parser.isSet(timeout) && !milliseconds(timeout, &config.requestTimeoutMs)) {
    return stop(QStringLiteral("--timeout-ms needs a number of milliseconds from 1 to 3600000, not \"%1\"\n")
                    .arg(quoted(parser.value(timeout))), 2);
  }
  // A reference into config: what is set through it is already part of the result.
  LinkOverrides& links = config.links;
  if (parser.isSet(call)) {
    // Upper case comes before the check and is what gets stored, so "n0call-13" is kept as
    // "N0CALL-13". The message quotes the value as it was typed.
    const std::string text = cp1252ToUpper(fromWidgetText(parser.value(call)));
    if (!parseAx25Address(text)) {
      return stop(QStringLiteral("--call needs a call sign of 1 to 6 letters or digits, then -0 to -15 if any, "
                                 "not \"%1\"\n").arg(quoted(parser.value(call))), 2);
    }
    links.callSign = text;
  }
  // Both targets are optional: one left empty after parsing means a bad value, while one whose
  // option was absent is never looked at and stays unset.
  for (const auto& [option, target] : {std::pair{&kiss, &links.kiss}, std::pair{&aprsIs, &links.aprsIs}}) {
    if (!parser.isSet(*option)) continue;
    *target = parseHostPort(parser.value(*option).toStdString());
    if (!*target) {
      return stop(QStringLiteral("--%1 needs HOST:PORT with a port from 1 to 65535, not \"%2\"\n")
                      .arg(option->names().first(), quoted(parser.value(*option))), 2);
    }
  }
  if (parser.isSet(passcode)) {
    // The value is not repeated: it is a secret, and may be close to right.
    links.passcode = readPasscode(parser.value(passcode).toStdString());
    if (!links.passcode) return stop(QStringLiteral("--passcode needs a number from -1 to 32767\n"), 2);
  }
  links.noUiss = parser.isSet(noUiss);
  if (parser.isSet(position)) {
    // The reading holds either a position or the problem in words, which becomes the message.
    const PositionReading read = readPosition(fromWidgetText(parser.value(position)));
    if (!read.position) return stop(QStringLiteral("--position: %1\n").arg(toWidgetText(read.problem)), 2);
    links.position = read.position;
  }
  options.once = parser.isSet(once);
  options.service = parser.isSet(service);
  if (options.once && options.service) {
    return stop(QStringLiteral("--once and --service are two ways to run: choose one\n"), 2);
  }
  if (parser.isSet(timerScale)) {
    bool ok = false;
    config.timerScale = parser.value(timerScale).toDouble(&ok);
    if (!ok || !(config.timerScale >= 0.0001 && config.timerScale <= 1)) {
      return stop(QStringLiteral("--timer-scale needs a factor from 0.0001 to 1\n"), 2);
    }
  }
  options.exitWhenShown = parser.isSet(exitWhenShown);
  if (parser.isSet(uissWait) && !milliseconds(uissWait, &config.uissWaitMs)) {
    return stop(QStringLiteral("--uiss-wait-ms needs a number of milliseconds from 1 to 3600000, not \"%1\"\n")
                    .arg(quoted(parser.value(uissWait))), 2);
  }
  if (parser.isSet(screenshot)) options.screenshotFile = parser.value(screenshot);
  if (parser.isSet(screenshotAfter) && !milliseconds(screenshotAfter, &options.screenshotAfterMs)) {
    return stop(QStringLiteral("--screenshot-after needs a number of milliseconds, not \"%1\"\n")
                    .arg(quoted(parser.value(screenshotAfter))), 2);
  }
  // Has to follow the reading of --screenshot, as it tests the field and not the parser.
  if ((options.once || options.service) && options.screenshotFile) {
    return stop(QStringLiteral("--once and --service show no window: they cannot take a --screenshot\n"), 2);
  }
  // Comes last because it compares the history options with once, service and screenshotFile, all
  // set by now.
  if (const auto problem = readHistoryOptions(parser, historyCsv, since, show, options)) return stop(*problem, 2);
  return options;
}

}  // namespace cirrolink
