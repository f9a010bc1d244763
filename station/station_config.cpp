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
  parser.addOptions({site, iconBase, dataDir});
  const QCommandLineOption help = parser.addHelpOption();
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
  if (parser.isSet(help)) return stop(parser.helpText(), 0);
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
  if (parser.isSet(dataDir)) config.dataDir = parser.value(dataDir).toStdString();
  return options;
}

}  // namespace cirrolink
