#include "station/station_config.h"

#include <QCommandLineParser>
#include <QUrl>

#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

bool isWebAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}

}  // namespace

StationOptions parseStationOptions(const QStringList& arguments, const QString& programDir) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Cirrolink station: reads a city's current weather from the weather site "
                     "and hands it to UISS as an APRS weather report."));
  const QCommandLineOption site(QStringLiteral("site"),
                                QStringLiteral("Base address of the weather site (default %1).")
                                    .arg(QString::fromLatin1(kWeatherSiteBase.data(), kWeatherSiteBase.size())),
                                QStringLiteral("URL"));
  const QCommandLineOption iconBase(
      QStringLiteral("icon-base"),
      QStringLiteral("Scheme and host of the site's image server (default %1).")
          .arg(QString::fromLatin1(kIconImageServer.data(), kIconImageServer.size())),
      QStringLiteral("URL"));
  const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                   QStringLiteral("Folder of Cirro.ini, wx_web.txt and meteo.txt "
                                                  "(default: the program's folder)."),
                                   QStringLiteral("DIR"));
  const QCommandLineOption timeout(QStringLiteral("timeout-ms"),
                                   QStringLiteral("Time limit of each request of a weather cycle, in "
                                                  "milliseconds (default 60000)."),
                                   QStringLiteral("MS"));
  const QCommandLineOption once(QStringLiteral("once"),
                                QStringLiteral("Start up, run one weather cycle without showing the window, "
                                               "print the frame (or why there is none) and end; when "
                                               "beaconing is enabled, end once UISS has taken the frame "
                                               "(or after --uiss-wait-ms). Exit status 0 with a frame, "
                                               "1 without (or when it could not be handed to UISS), "
                                               "3 when UISS did not take it in time."));
  const QCommandLineOption uissWait(QStringLiteral("uiss-wait-ms"),
                                    QStringLiteral("How long --once waits for UISS to take the frame, in "
                                                   "milliseconds (default 10000)."),
                                    QStringLiteral("MS"));
  // For the README's picture and for review; not an operator's option.
  QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(), QStringLiteral("FILE"));
  screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption screenshotAfter(QStringLiteral("screenshot-after"), QString(), QStringLiteral("MS"));
  screenshotAfter.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({site, iconBase, dataDir, timeout, once, uissWait, screenshot, screenshotAfter});
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();

  StationOptions options;
  StationConfig& config = options.config;
  config.siteBase = std::string(kWeatherSiteBase);
  config.iconServer = std::string(kIconImageServer);
  config.dataDir = programDir.toStdString();

  auto stop = [&](const QString& message, int code) {
    options.exitMessage = message;
    options.exitCode = code;
    return options;
  };
  if (!parser.parse(arguments)) return stop(parser.errorText() + QLatin1Char('\n'), 2);
  if (parser.isSet(help)) {
    return stop(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("cirrolink")), 0);
  }
  if (parser.isSet(version)) {
    return stop(QStringLiteral("cirrolink %1\n").arg(QStringLiteral(CIRROLINK_VERSION)), 0);
  }
  if (!parser.positionalArguments().isEmpty()) {
    return stop(QStringLiteral("unexpected argument: %1\n").arg(parser.positionalArguments().first()), 2);
  }
  for (const auto& [option, target] : {std::pair{&site, &config.siteBase}, std::pair{&iconBase, &config.iconServer}}) {
    if (!parser.isSet(*option)) continue;
    QString value = parser.value(*option);
    while (value.endsWith(QLatin1Char('/'))) value.chop(1);
    // The icon path is fixed; accept it once if it was given with the host.
    const QString iconPath = QString::fromLatin1(kIconImagePath.data(), kIconImagePath.size());
    if (option == &iconBase && value.endsWith(iconPath)) value.chop(iconPath.size());
    if (!isWebAddress(value)) {
      return stop(QStringLiteral("--%1 needs an http:// or https:// address, not \"%2\"\n")
                      .arg(option->names().first(), value), 2);
    }
    *target = value.toStdString();
  }
  if (parser.isSet(dataDir)) {
    config.dataDir = parser.value(dataDir).toStdString();
    options.dataDirGiven = true;
  }
  // Milliseconds, from one to an hour.
  auto milliseconds = [&](const QCommandLineOption& option, int* target) {
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 1 || value > 3600000) return false;
    *target = value;
    return true;
  };
  if (parser.isSet(timeout) && !milliseconds(timeout, &config.requestTimeoutMs)) {
    return stop(QStringLiteral("--timeout-ms needs a number of milliseconds from 1 to 3600000, not \"%1\"\n")
                    .arg(parser.value(timeout)), 2);
  }
  options.once = parser.isSet(once);
  if (parser.isSet(uissWait) && !milliseconds(uissWait, &options.uissWaitMs)) {
    return stop(QStringLiteral("--uiss-wait-ms needs a number of milliseconds from 1 to 3600000, not \"%1\"\n")
                    .arg(parser.value(uissWait)), 2);
  }
  if (parser.isSet(screenshot)) options.screenshotFile = parser.value(screenshot);
  if (parser.isSet(screenshotAfter) && !milliseconds(screenshotAfter, &options.screenshotAfterMs)) {
    return stop(QStringLiteral("--screenshot-after needs a number of milliseconds, not \"%1\"\n")
                    .arg(parser.value(screenshotAfter)), 2);
  }
  if (options.once && options.screenshotFile) {
    return stop(QStringLiteral("--once never shows the window: it cannot take a --screenshot\n"), 2);
  }
  return options;
}

}  // namespace cirrolink
