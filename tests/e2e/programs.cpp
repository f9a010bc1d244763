#include "programs.h"

#include <regex>

#include "text/line_reader.h"

namespace cirrolink::testing {
namespace {

// The site's pages for the cities these tests pick; "{site}" stands for the
// site's address.
constexpr std::string_view kPageCatalogue =
    ">Argentina\r\n"
    "Rosario,{site}/tiempo/rosario.html\r\n"
    "C\xF3rdoba,{site}/tiempo/cordoba.html\r\n"
    "*\r\n"
    "**\r\n";

}  // namespace

// Output is read only after the wait, so it holds what the program printed up to its end or the
// limit.
ProgramRun runToEnd(std::vector<std::string> argv, std::vector<std::string> env,
                    std::chrono::milliseconds limit) {
  ChildProcess program(std::move(argv), std::move(env));
  ProgramRun run;
  run.exitStatus = program.waitForExit(limit);
  run.out = program.output(ChildProcess::Stream::kOut);
  run.err = program.output(ChildProcess::Stream::kErr);
  return run;
}

void StationPrograms::startSite(const std::string& fault) {
  // On a second call the new site starts before the assignment destroys the old one. Port 0 asks
  // for a free port, so the two don't clash.
  site = std::make_unique<ChildProcess>(
      std::vector<std::string>{CIRROLINK_WXSITE, "--port", "0", "--fault", fault, "--slow-ms", "100"});
  const auto serving = site->waitForLine(Stream::kOut, "serving on", std::chrono::seconds(10));
  // ASSERT_ macros return without a value, so a helper that uses them must return void.
  ASSERT_TRUE(serving) << site->output(Stream::kErr);
  std::smatch address;
  ASSERT_TRUE(std::regex_search(*serving, address, std::regex("http://127\\.0\\.0\\.1:[0-9]+"))) << *serving;
  siteBase = address.str();

  std::string catalogue(kPageCatalogue);
  constexpr std::string_view placeholder = "{site}";
  // The search restarts at the front after each replacement; it ends because the address put in
  // holds no placeholder.
  for (std::size_t at; (at = catalogue.find(placeholder)) != std::string::npos;) {
    catalogue.replace(at, placeholder.size(), siteBase);
  }
  std::filesystem::create_directories(dataDir);
  ASSERT_TRUE(writeFileBytes(dataDir / "wx_web.txt", catalogue));
}

void StationPrograms::useBundledCatalogue() {
  std::filesystem::create_directories(dataDir);
  // Without overwrite_existing the copy would fail whenever startSite has already written its own
  // catalogue here.
  std::filesystem::copy_file(std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "wx_web.txt",
                             dataDir / "wx_web.txt",
                             std::filesystem::copy_options::overwrite_existing);
}

void StationPrograms::startStandIn(const std::string& call, const std::string& position) {
  standIn = std::make_unique<ChildProcess>(
      std::vector<std::string>{CIRROLINK_STANDIN, "--call", call, "--position", position, "--folder",
                               (dir / "uiss").string(), "--log", (dir / "monitor.log").string()},
      std::vector<std::string>{"CIRROLINK_REGISTRY=" + registry});
  ASSERT_TRUE(standIn->waitForLine(Stream::kErr, "ready", std::chrono::seconds(10)))
      << standIn->output(Stream::kErr);
}

void StationPrograms::writeSettings(const std::string& city, const std::string& country, int enabled,
                                   const std::string& unprotoPath) {
  std::filesystem::create_directories(dataDir);
  ASSERT_TRUE(writeFileBytes(dataDir / "Cirro.ini",
                             joinCrLf({"Cirrolink Station 1.0", "", "Path=", "Every=10", "City=" + city,
                                       "Country=" + country, "Enabled= " + std::to_string(enabled),
                                       "UPath=" + unprotoPath})));
}

ProgramRun StationPrograms::runOnce(std::vector<std::string> extraArgs) {
  std::vector<std::string> argv = {CIRROLINK_PROGRAM, "--once", "--data-dir", dataDir.string(), "--site",
                                   siteBase};
  // Extra arguments follow the fixed ones, so a test can add options but not drop any.
  argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
  // No platform, no display: --once must not need one.
  return runToEnd(std::move(argv),
                  {"CIRROLINK_REGISTRY=" + registry, "QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
}

}  // namespace cirrolink::testing
