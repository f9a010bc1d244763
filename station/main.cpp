// cirrolink: the station window.

#include <QApplication>

#include <cstdio>

#include "station/form1.h"
#include "station/pictures.h"
#include "station/station_config.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("cirrolink"));
  QApplication::setApplicationVersion(QStringLiteral(CIRROLINK_VERSION));
  QApplication::setWindowIcon(cirrolink::pictureIcon(cirrolink::Picture::Window));

  const cirrolink::StationOptions options =
      cirrolink::parseStationOptions(QApplication::arguments(), QApplication::applicationDirPath());
  if (options.exitMessage) {
    std::fputs(qPrintable(*options.exitMessage), options.exitCode == 0 ? stdout : stderr);
    return options.exitCode;
  }

  cirrolink::Form1 window(options.config);
  window.Form_Load();
  window.show();
  return app.exec();
}
