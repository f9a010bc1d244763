// cirrolink: the station window.

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "station/form1.h"
#include "station/pictures.h"
#include "station/station_config.h"

namespace {

// The folder of the program file. Known before the application object
// exists, so that --help and --version work without a display.
QString programFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) program = std::filesystem::absolute(argv0, error);
  return QString::fromStdString(program.parent_path().string());
}

int report(const cirrolink::StationOptions& options) {
  std::fputs(qPrintable(*options.exitMessage), options.exitCode == 0 ? stdout : stderr);
  return options.exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version answer without a display; every other option is
  // read after the application has taken out the toolkit's own options.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  for (const QString& argument : arguments.mid(1)) {
    if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version") {
      const cirrolink::StationOptions options = cirrolink::parseStationOptions({arguments[0], argument}, QString());
      return report(options);
    }
  }

  QApplication app(argc, argv);
  const cirrolink::StationOptions options =
      cirrolink::parseStationOptions(QApplication::arguments(), programFolder(argv[0]));
  if (options.exitMessage) return report(options);
  QApplication::setApplicationName(QStringLiteral("cirrolink"));
  QApplication::setApplicationVersion(QStringLiteral(CIRROLINK_VERSION));
  QApplication::setWindowIcon(cirrolink::pictureIcon(cirrolink::Picture::Window));

  cirrolink::Form1 window(options.config);
  window.Form_Load();
  window.show();
  return app.exec();
}
