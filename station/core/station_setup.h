#pragma once
// What a station is started with, whatever its face (the window, --once,
// --service): where its files are, where it asks for the weather, and the
// few knobs tests turn. Filled from the command line.

#include <filesystem>
#include <optional>
#include <string>

#include "station/core/frame_dispatch.h"

namespace cirrolink {

class FileParts;
class OnlineParts;

struct StationSetup {
  // Cirro.ini, wx_web.txt, Links.ini and meteo.txt live here.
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
  // How long the UISS link waits for UISS to take a frame.
  int uissWaitMs = 10000;
  // Multiplies every timer interval; tests shrink minutes to moments.
  double timerScale = 1.0;
  // The locale a new station takes its country from ("es_MX"); nothing:
  // the system's.
  std::optional<std::string> locale;
  // Links given on the command line for this run, over the links file's.
  LinkOverrides links;
  // Where the cycle's requests and the KISS and APRS-IS links come from,
  // and where the registry and the history do: main() sets the real ones,
  // tests their own. Both must be set.
  OnlineParts* online = nullptr;
  FileParts* files = nullptr;
};

}  // namespace cirrolink
