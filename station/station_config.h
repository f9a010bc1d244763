#pragma once
// Where the station program finds its files and the weather site, and the
// few knobs that tests turn. Filled from the command line by main.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "station/link_dispatch.h"

namespace cirrolink {

struct StationConfig {
  // Cirro.ini, wx_web.txt and meteo.txt live here: the program's folder
  // unless --data-dir names another.
  std::filesystem::path dataDir;
  // Scheme and host of the weather site, shown while a cycle runs.
  std::string siteBase;
  // Scheme and host of the site's image server; the icon path is added.
  std::string iconServer;
  // Scheme, host and port put in place of every catalogue address's own
  // for this run (the demo and the tests point the real catalogue at the
  // local weather site); empty: the addresses as the catalogue has them.
  std::string weatherHost;
  // Every request of a cycle gives up after this long.
  int requestTimeoutMs = 60000;
  // Multiplies every timer interval; tests shrink minutes to moments.
  double timerScale = 1.0;
  // Whether the desktop has a notification area; nothing = ask the desktop.
  std::optional<bool> trayAvailable;
  // Whether a double click on the tray icon reaches the program; where it
  // does not, a single click restores the window. Nothing = ask the desktop.
  std::optional<bool> trayReportsDoubleClick;
  // Asks the operator for the save location; nothing = cancelled.
  // Unset: the platform's save-file dialog.
  std::function<std::optional<QString>(const QString& preset)> chooseSaveFile;
  // Ends the program; unset: the application's event loop is left.
  std::function<void()> quit;
  // Links given on the command line for this run, over the links file's.
  LinkOverrides links;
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
  // --exit-when-shown: end once the window is first painted (the start-up
  // benchmark).
  bool exitWhenShown = false;
  std::optional<QString> exitMessage;  // --help, --version or a bad option
  int exitCode = 0;                    // for exitMessage
};

// Reads --site URL, --icon-base URL, --weather-host URL, --data-dir DIR,
// --timeout-ms MS, --once, --uiss-wait-ms MS, --screenshot FILE,
// --screenshot-after MS, the links (--call CALL, --kiss HOST:PORT,
// --aprs-is HOST:PORT, --passcode N, --no-uiss), --help and --version;
// `programDir` is the data folder when --data-dir is absent.
StationOptions parseStationOptions(const QStringList& arguments, const QString& programDir);

}  // namespace cirrolink
