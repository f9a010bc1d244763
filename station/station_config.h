#pragma once
// Where the station program finds its files and the weather site, and the
// few knobs that tests turn. Filled from the command line by main.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cirrolink {

struct StationConfig {
  // Cirro.ini, wx_web.txt and meteo.txt live here: the program's folder
  // unless --data-dir names another.
  std::filesystem::path dataDir;
  // Scheme and host of the weather site, shown while a cycle runs.
  std::string siteBase;
  // Scheme and host of the site's image server; the icon path is added.
  std::string iconServer;
  // Every request of a cycle gives up after this long.
  int requestTimeoutMs = 60000;
  // Multiplies every timer interval; tests shrink minutes to moments.
  double timerScale = 1.0;
  // Whether the desktop has a notification area; nothing = ask the desktop.
  std::optional<bool> trayAvailable;
  // Asks the operator for the save location; nothing = cancelled.
  // Unset: the platform's save-file dialog.
  std::function<std::optional<QString>(const QString& preset)> chooseSaveFile;
  // Ends the program; unset: the application's event loop is left.
  std::function<void()> quit;
};

// The result of reading the command line.
struct StationOptions {
  StationConfig config;
  bool dataDirGiven = false;           // --data-dir; else the caller picks the folder
  // --once: start-up and one weather cycle, never showing the window.
  bool once = false;
  // --uiss-wait-ms: how long --once waits for UISS to take the frame.
  int uissWaitMs = 10000;
  // --screenshot FILE: show the window, run one cycle and save a picture of
  // the window FILE, --screenshot-after MS after the cycle has ended.
  std::optional<QString> screenshotFile;
  int screenshotAfterMs = 500;
  std::optional<QString> exitMessage;  // --help, --version or a bad option
  int exitCode = 0;                    // for exitMessage
};

// Reads --site URL, --icon-base URL, --data-dir DIR, --timeout-ms MS,
// --once, --uiss-wait-ms MS, --screenshot FILE, --screenshot-after MS, --help and --version;
// `programDir` is the data folder when --data-dir is absent.
StationOptions parseStationOptions(const QStringList& arguments, const QString& programDir);

}  // namespace cirrolink
