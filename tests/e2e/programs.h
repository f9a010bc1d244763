#pragma once
// The station, the local weather site and the UISS stand-in, each run as
// its own process on a folder and registry file of the test's, as an
// operator would run them side by side.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace cirrolink::testing {

struct ProgramRun {
  std::optional<int> exitStatus;  // nothing: it did not end in time
  std::string out;
  std::string err;
};

// Runs a program to its end (killed after `limit`).
ProgramRun runToEnd(std::vector<std::string> argv, std::vector<std::string> env = {},
                    std::chrono::milliseconds limit = std::chrono::seconds(30));

class StationPrograms : public ::testing::Test {
 protected:
  using Stream = ChildProcess::Stream;

  // The local weather site on a free port, with one fault for every page
  // ("none" for good pages); the data folder gets a catalogue of the
  // site's pages for Rosario and Córdoba.
  void startSite(const std::string& fault = "none");
  // The data folder gets the catalogue the program ships (real METAR and
  // Open-Meteo addresses) in place of the site's pages; run with
  // --weather-host to point them at the site.
  void useBundledCatalogue();
  // The UISS stand-in on the test's registry, publishing a position.
  void startStandIn(const std::string& call, const std::string& position);
  // Cirro.ini: the city to fetch, beaconing ("Enabled= N") and the path.
  void writeSettings(const std::string& city, const std::string& country, int enabled,
                     const std::string& unprotoPath);
  // `cirrolink --once` on the test's folder, site and registry, with no
  // display at all.
  ProgramRun runOnce(std::vector<std::string> extraArgs = {});

  TempDir dir;
  std::filesystem::path dataDir = dir / "data";
  std::string registry = (dir / "registry.sqlite3").string();
  std::string siteBase;
  std::unique_ptr<ChildProcess> site;
  std::unique_ptr<ChildProcess> standIn;
};

}  // namespace cirrolink::testing
