// cirrolink-uiss: a stand-in for UISS on the registry channel, for the
// demo and the tests. It publishes a call sign, a version and a folder
// with a UISS.ini, then acts on each "/SETTVF/" and "/TXDATA/" the station
// posts, printing every frame it sends as a monitor line and, with --kiss,
// handing it to a KISS TNC over TCP.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "text/cp1252.h"
#include "link/ax25.h"
#include "link/kiss.h"
#include "link/kiss_client.h"
#include "text/regular_file.h"
#include "tools/uiss/stand_in.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"
#include "cirrolink_version.h"

namespace {

using namespace cirrolink;
using namespace cirrolink::standin;

constexpr const char* kProgram = "cirrolink-uiss";
// The station waits two seconds between its two commands; a tenth of that
// leaves UISS's side plenty of margin.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

std::atomic<bool> stopRequested{false};

void requestStop(int) { stopRequested = true; }

void printUsage(std::ostream& out) {
  out << "Usage: " << kProgram << " [options]\n"
      << "Plays UISS's side of the registry channel: publishes a call sign, a version and\n"
      << "a folder with a UISS.ini, then sends each frame the station hands over.\n\n"
      << "  --call CALL        call sign to publish and send from (default N0CALL)\n"
      << "  --version TEXT     version text to publish (default 1.0)\n"
      << "  --folder DIR       folder for UISS.ini (default: uiss beside the registry file)\n"
      << "  --position LINE    the line after [APRS] in UISS.ini\n"
      << "                     (default =4024.00N/00342.00W_)\n"
      << "  --log FILE         also append every monitor line to FILE\n"
      << "  --kiss HOST:PORT   also send every frame to a KISS TNC over TCP\n"
      << "  --help             show this help and exit\n"
      << "  --version          (with no text after it) show the program's version and exit\n\n"
      << "The registry is the SQLite file named by CIRROLINK_REGISTRY, else\n"
      << "$XDG_DATA_HOME/cirrolink/registry.sqlite3 (~/.local/share when unset).\n"
      << "Monitor lines (CALL>TO,VIA:frame) go to standard output; refused frames\n"
      << "are reported on standard error. Stop with Ctrl+C or SIGTERM.\n";
}

struct Options {
  StandInSettings settings;
  bool folderGiven = false;
  std::string logFile;
  std::optional<HostPort> kiss;
  bool help = false;
  bool showVersion = false;
};

// One row per option with a value: its name and what it does with the
// value; false (after saying why) when the value is not usable.
struct ValueOption {
  std::string_view name;
  bool (*take)(Options& options, const std::string& value);
};

const ValueOption kValueOptions[] = {
    {"--version", [](Options& o, const std::string& v) { o.settings.version = utf8ToCp1252(v); return true; }},
    {"--call", [](Options& o, const std::string& v) { o.settings.call = utf8ToCp1252(v); return true; }},
    {"--folder",
     [](Options& o, const std::string& v) {
       o.settings.folder = v;
       o.folderGiven = true;
       return true;
     }},
    {"--position", [](Options& o, const std::string& v) { o.settings.position = utf8ToCp1252(v); return true; }},
    {"--log", [](Options& o, const std::string& v) { o.logFile = v; return true; }},
    {"--kiss",
     [](Options& o, const std::string& v) {
       o.kiss = parseHostPort(v);
       if (!o.kiss) std::cerr << kProgram << ": --kiss wants HOST:PORT, not \"" << v << "\"\n";
       return o.kiss.has_value();
     }},
};

// Parses the command line; on a mistake says what was wrong and gives
// nothing.
std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    // "--version" alone asks for ours; with a text after it, it sets UISS's.
    if (name == "--version" && !value && (i + 1 == args.size() || args[i + 1].rfind("-", 0) == 0)) {
      options.showVersion = true;
      continue;
    }
    const ValueOption* option = nullptr;
    for (const ValueOption& row : kValueOptions) {
      if (row.name == name) option = &row;
    }
    if (!option) {
      std::cerr << kProgram << ": unknown option \"" << args[i] << "\" (see --help)\n";
      return std::nullopt;
    }
    if (!value && i + 1 < args.size()) value = args[++i];
    if (!value) {
      std::cerr << kProgram << ": " << name << " needs a value\n";
      return std::nullopt;
    }
    if (!option->take(options, *value)) return std::nullopt;
  }
  if (!options.folderGiven) options.settings.folder = userRegistryPath().parent_path() / "uiss";
  options.settings.folder = std::filesystem::absolute(options.settings.folder);
  return options;
}

// Appends the monitor line to the log, the log's lines ending with CR LF
// like every file the station writes, then prints it. The log comes first:
// whoever sees the printed line finds it in the log already.
void reportSent(const UiFrame& frame, const std::string& logFile) {
  const std::string line = monitorLine(frame);
  if (!logFile.empty()) {
    std::string problem;
    const int fd = openRegularFileForWriting(logFile, true, &problem);
    if (fd < 0 || !writeAndClose(fd, line + "\r\n", &problem))
      std::cerr << kProgram << ": the log " << logFile << " " << problem << "\n";
  }
  std::cout << cp1252ToUtf8(line) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parseOptions(argc, argv);
  if (!options) return 2;
  if (options->help) {
    printUsage(std::cout);
    return 0;
  }
  if (options->showVersion) {
    std::cout << kProgram << " " << CIRROLINK_VERSION << "\n";
    return 0;
  }

  struct sigaction onStop {};
  onStop.sa_handler = requestStop;
  sigaction(SIGINT, &onStop, nullptr);
  sigaction(SIGTERM, &onStop, nullptr);

  SqliteRegistryStore store(userRegistryPath());
  UissStandIn standIn(store, options->settings);
  std::string error;
  if (!standIn.publish(&error)) {
    std::cerr << kProgram << ": " << error << " (registry " << store.file().string();
    if (!store.lastError().empty()) std::cerr << ": " << store.lastError();
    std::cerr << ")\n";
    return 1;
  }
  std::unique_ptr<KissClient> tnc;
  if (options->kiss) tnc = std::make_unique<KissClient>(*options->kiss);
  std::cerr << kProgram << ": " << cp1252ToUtf8(options->settings.call) << " ready, registry "
            << store.file().string() << "\n";

  while (!stopRequested) {
    const Action action = standIn.poll();
    if (action.kind == Action::Kind::kRefused) {
      std::cerr << kProgram << ": frame refused: " << cp1252ToUtf8(action.message) << "\n";
    } else if (action.kind == Action::Kind::kSent) {
      reportSent(*action.frame, options->logFile);
      if (tnc && !tnc->send(kissDataFrame(encodeUiFrame(*action.frame)), &error))
        std::cerr << kProgram << ": " << error << "\n";
    }
    if (tnc) tnc->drain();
    std::this_thread::sleep_for(kPollInterval);
  }
  return 0;
}
