// cirrolink-wxsite: the local weather site. Serves current-conditions pages,
// METAR reports and Open-Meteo answers for the bundled catalogue's cities on
// the loopback interface, with switches for the faults a real site shows.

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "tools/wxsite/wxsite_server.h"
#include "weather/site_addresses.h"
#include "cirrolink_version.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cirrolink-wxsite"));
  QCoreApplication::setApplicationVersion(QStringLiteral(CIRROLINK_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The local weather site: current-conditions pages for the bundled cities at\n"
      "http://127.0.0.1:PORT/tiempo/<city>.html; METAR reports for every catalogue city at\n"
      "/api/data/metar?ids=SAAR&format=raw and /data/observations/metar/stations/SAAR.TXT;\n"
      "Open-Meteo answers at /v1/forecast?latitude=..&longitude=..&current=...\n"
      "A fault prefix gives a faulty answer for one request: /slow/, /timeout/ (never\n"
      "answers), /error/ (HTTP 500), /empty/, /lf/ (bare line feeds), /nd/ (no wind),\n"
      "/utf8/ (a UTF-8 page), /nil/ (a NIL report), /stale/ (three hours old);\n"
      "--fault gives it for every answer."));
  // Defaults are given as text and go through the same parsing and checks below as a typed value.
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8737; 0: any free port)."),
                                QStringLiteral("N"), QStringLiteral("8737"));
  const QCommandLineOption iconBase(QStringLiteral("icon-base"),
                                    QStringLiteral("Scheme and host of the image server put in the pages "
                                                   "(default %1).").arg(QString::fromLatin1(cirrolink::kIconImageServer.data(),
                                                                                         cirrolink::kIconImageServer.size())),
                                    QStringLiteral("URL"),
                                    QString::fromLatin1(cirrolink::kIconImageServer.data(),
                                                        cirrolink::kIconImageServer.size()));
  const QCommandLineOption fault(QStringLiteral("fault"),
                                 QStringLiteral("Fault for every answer: slow, timeout, error, empty, lf, nd, utf8, nil, stale."),
                                 QStringLiteral("NAME"), QStringLiteral("none"));
  const QCommandLineOption slowMs(QStringLiteral("slow-ms"), QStringLiteral("Delay of a slow answer (default 3000)."),
                                  QStringLiteral("MS"), QStringLiteral("3000"));
  parser.addOptions({port, iconBase, fault, slowMs});
  parser.addHelpOption();
  parser.addVersionOption();
  // Answers --help and --version and reports unknown options itself, ending the program in those
  // cases, so the code below sees a command line that parsed.
  parser.process(app);

  // Returns the exit status as well as printing, so a failed check can leave main in one
  // statement. Status 2 marks a rejected option value, 1 a port that could not be opened.
  auto usage = [](const QString& message) {
    std::fprintf(stderr, "cirrolink-wxsite: %s\n", qPrintable(message));
    return 2;
  };
  bool ok = false;
  const uint portNumber = parser.value(port).toUInt(&ok);
  // toUInt() clears `ok` for text such as "abc" or "-1", while 70000 parses and is caught by the
  // range test. That test must precede the cast to quint16 below, which would turn 65536 into 0, a
  // request for any free port.
  if (!ok || portNumber > 65535) return usage(QStringLiteral("--port needs a number from 0 to 65535"));
  cirrolink::SiteOptions options;
  // Trailing slashes are then removed one by one, so a server typed with or without them gives the
  // same value; a value of slashes alone ends up empty.
  options.imageServer = parser.value(iconBase).toStdString();
  while (!options.imageServer.empty() && options.imageServer.back() == '/') options.imageServer.pop_back();
  // The default "none" is looked up like a typed name, so siteFaultNamed() has to know it too.
  const auto faultValue = cirrolink::siteFaultNamed(parser.value(fault).toStdString());
  if (!faultValue) return usage(QStringLiteral("unknown fault \"%1\"").arg(parser.value(fault)));
  options.fault = *faultValue;
  // toInt() sets `ok` anew, so the port's result must have been tested before this. Zero is
  // accepted, a negative delay is not.
  options.slowMs = parser.value(slowMs).toInt(&ok);
  if (!ok || options.slowMs < 0) return usage(QStringLiteral("--slow-ms needs a number of milliseconds"));

  // Declared after `app`, so it is destroyed before the application object, and it stays alive
  // while exec() runs.
  cirrolink::WxSiteServer server(options);
  if (!server.listen(static_cast<quint16>(portNumber))) {
    std::fprintf(stderr, "cirrolink-wxsite: cannot listen on 127.0.0.1:%u: %s\n", portNumber,
                 qPrintable(server.errorString()));
    return 1;
  }
  // The address comes from the server, after listen(), because portNumber is still 0 when any free
  // port was asked for.
  std::printf("cirrolink-wxsite: serving on %s (fault: %s)\n", server.baseAddress().c_str(),
              std::string(cirrolink::siteFaultName(options.fault)).c_str());
  // Standard output to a pipe or file is usually held in a buffer, and exec() does not return
  // while the site runs. Without the flush, a script waiting for this line to learn the address
  // could wait for good.
  std::fflush(stdout);
  return app.exec();
}
