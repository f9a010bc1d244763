// cirrolink: the station window.

#include <QApplication>
#include <QNetworkProxyFactory>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "station/data_folder.h"
#include "station/exit_when_shown.h"
#include "station/form1.h"
#include "station/once_run.h"
#include "station/pictures.h"
#include "station/station_config.h"
#include "station/window_screenshot.h"
#include "text/user_folders.h"

namespace {

// The folder of the program file. Known before the application object
// exists, so that --help and --version work without a display.
std::filesystem::path programFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) program = std::filesystem::absolute(argv0, error);
  return program.parent_path();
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
  // --once never shows the window, so it needs no display at all (cron,
  // a terminal over ssh) unless the caller asked for a platform.
  if (arguments.contains(QStringLiteral("--once")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  QApplication app(argc, argv);
  const std::filesystem::path folder = programFolder(argv[0]);
  cirrolink::StationOptions options =
      cirrolink::parseStationOptions(QApplication::arguments(), QString::fromStdString(folder.string()));
  if (options.exitMessage) return report(options);
  if (!options.dataDirGiven) {
    const cirrolink::DataFolderChoice choice = cirrolink::chooseDataFolder(
        folder, folder / CIRROLINK_INSTALLED_DATA, cirrolink::userDataHome() / "cirrolink");
    if (const auto problem = cirrolink::prepareDataFolder(choice)) {
      std::fprintf(stderr, "cirrolink: %s\n", problem->c_str());
    }
    options.config.dataDir = choice.folder;
  }
  QApplication::setApplicationName(QStringLiteral("cirrolink"));
  QApplication::setApplicationVersion(QStringLiteral(CIRROLINK_VERSION));
  QApplication::setWindowIcon(cirrolink::pictureIcon(cirrolink::Picture::Window));
  // Weather requests go through the proxies the system names (http_proxy,
  // https_proxy, no_proxy or the desktop's settings).
  QNetworkProxyFactory::setUseSystemConfiguration(true);

  cirrolink::Form1 window(options.config);
  window.Form_Load();
  if (options.once) return cirrolink::runOnce(window, options.uissWaitMs);
  if (options.screenshotFile) return cirrolink::runScreenshot(window, *options.screenshotFile, options.screenshotAfterMs);
  std::optional<cirrolink::ExitWhenShown> exitWhenShown;
  if (options.exitWhenShown) exitWhenShown.emplace(window);
  window.show();
  return app.exec();
}
