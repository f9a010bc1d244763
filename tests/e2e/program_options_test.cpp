// Every program answers --help and --version, without a display.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "programs.h"
#include "cirrolink_version.h"

namespace cirrolink::testing {
namespace {

TEST(ProgramOptions, EveryProgramAnswersHelpAndVersionWithoutADisplay) {
  struct Program {
    const char* path;
    std::string name;
  };
  const Program programs[] = {
      {CIRROLINK_PROGRAM, "cirrolink"},        {CIRROLINK_PAGE, "cirrolink-page"},
      {CIRROLINK_WXSITE, "cirrolink-wxsite"},  {CIRROLINK_STANDIN, "cirrolink-uiss"},
      {HEADINGTAPE_HOST, "headingtape-host"},
  };
  const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};
  for (const Program& program : programs) {
    SCOPED_TRACE(program.name);
    // A program that hangs is killed after ten seconds and has no exit status; that compares
    // unequal to 0, so the check below fails instead of the test stalling.
    const ProgramRun help = runToEnd({program.path, "--help"}, noDisplay, std::chrono::seconds(10));
    EXPECT_EQ(help.exitStatus, 0) << help.err;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--help"), std::string::npos) << help.out;

    const ProgramRun version = runToEnd({program.path, "--version"}, noDisplay, std::chrono::seconds(10));
    EXPECT_EQ(version.exitStatus, 0) << version.err;
    // The whole output is compared, so an extra line or a missing newline fails too.
    EXPECT_EQ(version.out, program.name + " " CIRROLINK_VERSION "\n");
  }
}

TEST(ProgramOptions, WithoutADisplayTheWindowSaysWhatRunsInsteadAndOptionErrorsComeFirst) {
  const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};
  const ProgramRun plain = runToEnd({CIRROLINK_PROGRAM}, noDisplay, std::chrono::seconds(10));
  EXPECT_EQ(plain.exitStatus, 2) << plain.err;
  // One newline means one line of output: a second message beside the program's own would fail
  // here.
  EXPECT_EQ(std::count(plain.err.begin(), plain.err.end(), '\n'), 1) << plain.err;
  EXPECT_NE(plain.err.find("display"), std::string::npos) << plain.err;
  EXPECT_NE(plain.err.find("--once"), std::string::npos) << plain.err;
  EXPECT_NE(plain.err.find("--service"), std::string::npos) << plain.err;

  // A local display whose server is not there is said so too, by its
  // socket, instead of Qt's abort.
  int unused = 4000;
  // An X server on Linux can listen on a socket file, on an abstract socket, or both;
  // /proc/net/unix lists the abstract one with a leading "@". Either counts as taken. The newline
  // ends the match, so display 400 is not found in the entry for X4000.
  const auto listened = [](int display) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    std::ifstream sockets("/proc/net/unix");
    // The extra parentheses around the first iterator keep this a variable; without them it would
    // declare a function.
    const std::string all((std::istreambuf_iterator<char>(sockets)), std::istreambuf_iterator<char>());
    return std::filesystem::exists(socket) || all.find("@" + socket + "\n") != std::string::npos;
  };
  while (listened(unused)) ++unused;
  // With 4000 free this is ":4000", and the message must then name /tmp/.X11-unix/X4000; with 4000
  // taken, both move to 4001.
  const std::string gone = ":" + std::to_string(unused);
  const ProgramRun noServer = runToEnd({CIRROLINK_PROGRAM}, {"QT_QPA_PLATFORM=", "DISPLAY=" + gone, "WAYLAND_DISPLAY="},
                                       std::chrono::seconds(10));
  EXPECT_EQ(noServer.exitStatus, 2) << noServer.err;
  EXPECT_EQ(std::count(noServer.err.begin(), noServer.err.end(), '\n'), 1) << noServer.err;
  EXPECT_NE(noServer.err.find("/tmp/.X11-unix/X" + std::to_string(unused)), std::string::npos) << noServer.err;
  EXPECT_NE(noServer.err.find("--once"), std::string::npos) << noServer.err;

  // A mistyped option is said as such, with or without a display.
  for (const auto& env : {noDisplay, std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"}}) {
    // "--onc" is a prefix of the real "--once", so this also shows that a shortened option is
    // refused rather than completed.
    const ProgramRun mistyped = runToEnd({CIRROLINK_PROGRAM, "--onc"}, env, std::chrono::seconds(10));
    EXPECT_EQ(mistyped.exitStatus, 2) << mistyped.err;
    EXPECT_NE(mistyped.err.find("onc"), std::string::npos) << mistyped.err;
    // Without a display this proves the order: had the display been checked first, its message,
    // which contains this word, would be here instead.
    EXPECT_EQ(mistyped.err.find("display"), std::string::npos) << mistyped.err;
  }
}

}  // namespace
}  // namespace cirrolink::testing
