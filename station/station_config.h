#pragma once
// The command line: what the station is started with, which face runs it
// (the window, --once), and the window's own knobs that tests turn.

#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "station/core/station_setup.h"
#include "station/window/history_plot.h"

namespace cirrolink {

// What the station is started with, and what the window needs besides.
struct StationConfig : StationSetup {
  // Whether the desktop has a notification area; nothing = ask the desktop.
  std::optional<bool> trayAvailable;
  // Whether a double click on the tray icon reaches the program; where it
  // does not, a single click restores the window. Nothing = ask the desktop.
  std::optional<bool> trayReportsDoubleClick;
  // Asks the operator for the save location; nothing = cancelled.
  // Unset: the platform's save-file dialog.
  std::function<std::optional<QString>(const QString& preset)> chooseSaveFile;
  // Makes the History window's charts: main() sets Qt Charts', tests may
  // set their own.
  MakeHistoryPlot makeHistoryPlot;
  // Ends the program; unset: the application's event loop is left.
  std::function<void()> quit;
};

// The result of reading the command line.
struct StationOptions {
  StationConfig config;
  bool dataDirGiven = false;           // --data-dir; else the caller picks the folder
  // --once: start-up and one weather cycle, never showing the window.
  bool once = false;
  // --service: the schedule with no window, until a signal ends it.
  bool service = false;
  // --screenshot FILE: show the window, run one cycle and save a picture of
  // the window FILE, --screenshot-after MS after the cycle has ended.
  std::optional<QString> screenshotFile;
  int screenshotAfterMs = 500;
  // --exit-when-shown: end once the window is first painted (the start-up
  // benchmark).
  bool exitWhenShown = false;
  // --history-csv [--since YYYY-MM-DDTHH:MM]: print the history and end.
  bool historyCsv = false;
  std::optional<std::chrono::sys_seconds> historySince;
  // --show history: --screenshot pictures the History window.
  bool showHistory = false;
  std::optional<QString> exitMessage;  // --help, --version or a bad option
  int exitCode = 0;                    // for exitMessage
};

// Reads --site URL, --icon-base URL, --weather-host URL, --data-dir DIR,
// --timeout-ms MS, --once, --uiss-wait-ms MS, --screenshot FILE,
// --screenshot-after MS, --show WINDOW, the links (--call CALL, --kiss
// HOST:PORT, --aprs-is HOST:PORT, --passcode N, --no-uiss), --history-csv,
// --since TIME, --help and --version;
// `programDir` is the data folder when --data-dir is absent.
StationOptions parseStationOptions(const QStringList& arguments, const QString& programDir);

}  // namespace cirrolink
