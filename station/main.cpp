// cirrolink: the station, as a window, as one cycle for scripts, or as a
// service with no window at all.

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QMessageBox>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "station/core/data_folder.h"
#include "station/core/file_parts.h"
#include "station/core/online_parts.h"
#include "station/display_check.h"
#include "station/core/station.h"
#include "station/core/station_lock.h"
#include "station/window/exit_when_shown.h"
#include "station/window/form1.h"
#include "station/window/history_charts.h"
#include "station/window/note_texts.h"
#include "station/history_csv_run.h"
#include "station/once_run.h"
#include "station/service_run.h"
#include "station/unix_signals.h"
#include "station/window/pictures.h"
#include "station/window/translations.h"
#include "station/station_config.h"
#include "station/window/window_screenshot.h"
#include "text/user_folders.h"
#include "cirrolink_version.h"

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

// The real parts under the station: the network, the SQLite files and,
// for the window, the charts. Each is made at its first use.
void composeParts(cirrolink::StationConfig& config) {
  config.online = &cirrolink::directOnlineParts();
  config.files = &cirrolink::directFileParts();
  config.makeHistoryPlot = [](QWidget* parent) { return new cirrolink::HistoryCharts(parent); };
}

// --once and --service: the station with no window. The service handles
// its own signals from before the station is made.
int runHeadless(const cirrolink::StationOptions& options, std::optional<cirrolink::UnixSignals>& unixSignals) {
  cirrolink::Station station(options.config);
  station.load();
  station.connectLinks();
  return options.once ? cirrolink::runOnce(station) : cirrolink::runService(station, *unixSignals);
}

// The window, or a picture of it. Only the window speaks the operator's
// language: what --once, the service and the files say stays as scripts
// read it.
int runWindow(const cirrolink::StationOptions& options) {
  QApplication::setWindowIcon(cirrolink::pictureIcon(cirrolink::Picture::Window));
  cirrolink::Form1 window(options.config);
  window.Form_Load();
  if (options.screenshotFile && options.showHistory) {
    return cirrolink::runHistoryScreenshot(window, *options.screenshotFile, options.screenshotAfterMs);
  }
  if (options.screenshotFile) return cirrolink::runScreenshot(window, *options.screenshotFile, options.screenshotAfterMs);
  std::optional<cirrolink::ExitWhenShown> exitWhenShown;
  if (options.exitWhenShown) exitWhenShown.emplace(window);
  window.show();
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before anything else: a stop or a reload sent at the start waits for
  // its handler instead of killing the station.
  cirrolink::holdStopSignals();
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
  // --once, --service and --history-csv never show a window: they run
  // without the widgets, so they need no display at all (cron, systemd,
  // a terminal over ssh).
  const bool headless = arguments.contains(QStringLiteral("--once")) ||
                        arguments.contains(QStringLiteral("--service")) ||
                        arguments.contains(QStringLiteral("--history-csv"));
  const std::filesystem::path folder = programFolder(argv[0]);
  // A mistyped option is said before any display is looked for, and a
  // window with no display to go on says what runs without one.
  const cirrolink::StationOptions early =
      cirrolink::parseStationOptions(cirrolink::withoutToolkitOptions(arguments), QString());
  if (early.exitMessage) return report(early);
  if (!headless) {
    if (const auto missing = cirrolink::missingDisplay(arguments, QProcessEnvironment::systemEnvironment())) {
      std::fputs(qPrintable(*missing), stderr);
      return 2;
    }
  }
  std::unique_ptr<QCoreApplication> app;
  if (headless) app = std::make_unique<QCoreApplication>(argc, argv);
  else app = std::make_unique<QApplication>(argc, argv);
  // The application object takes the operator's locale for the C library
  // too; numbers in files, frames and output keep their point.
  std::setlocale(LC_NUMERIC, "C");
  std::optional<cirrolink::UnixSignals> unixSignals;
  if (arguments.contains(QStringLiteral("--service"))) unixSignals.emplace();
  else cirrolink::releaseStopSignals();
  cirrolink::StationOptions options =
      cirrolink::parseStationOptions(QCoreApplication::arguments(), QString::fromStdString(folder.string()));
  if (options.exitMessage) return report(options);
  if (!options.dataDirGiven) {
    const cirrolink::DataFolderChoice choice = cirrolink::chooseDataFolder(
        folder, folder / CIRROLINK_INSTALLED_DATA, cirrolink::userDataHome() / "cirrolink");
    if (const auto problem = cirrolink::prepareDataFolder(choice)) {
      std::fprintf(stderr, "cirrolink: %s\n", problem->c_str());
    }
    options.config.dataDir = choice.folder;
  }
  composeParts(options.config);
  if (options.historyCsv) {
    return cirrolink::printHistoryCsv(*options.config.files, options.config.dataDir, options.historySince);
  }
  QCoreApplication::setApplicationName(QStringLiteral("cirrolink"));
  QCoreApplication::setApplicationVersion(QStringLiteral(CIRROLINK_VERSION));
  // Only the window speaks the operator's language, from its first box on.
  if (!headless) {
    cirrolink::installTranslations(QLocale::system(),
                                   {QString::fromStdString((folder / "translations").string()),
                                    QString::fromStdString((folder / CIRROLINK_INSTALLED_DATA / "translations").string())});
  }
  std::string refusal;
  const auto lock = cirrolink::StationLock::take(options.config.dataDir, &refusal);
  if (!lock) {
    std::fprintf(stderr, "cirrolink: %s\n", refusal.c_str());
    if (!headless && !options.exitWhenShown && !options.screenshotFile) {
      QMessageBox::warning(nullptr, QStringLiteral("Cirrolink"),
                           cirrolink::inWindowLanguage(QString::fromStdString(refusal)));
    }
    return 1;
  }
  return headless ? runHeadless(options, unixSignals) : runWindow(options);
}
