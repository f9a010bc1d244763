// Every program answers --help and --version, without a display.

#include <gtest/gtest.h>

#include <algorithm>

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
    const ProgramRun help = runToEnd({program.path, "--help"}, noDisplay, std::chrono::seconds(10));
    EXPECT_EQ(help.exitStatus, 0) << help.err;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--help"), std::string::npos) << help.out;

    const ProgramRun version = runToEnd({program.path, "--version"}, noDisplay, std::chrono::seconds(10));
    EXPECT_EQ(version.exitStatus, 0) << version.err;
    EXPECT_EQ(version.out, program.name + " " CIRROLINK_VERSION "\n");
  }
}

TEST(ProgramOptions, WithoutADisplayTheWindowSaysWhatRunsInsteadAndOptionErrorsComeFirst) {
  const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};
  const ProgramRun plain = runToEnd({CIRROLINK_PROGRAM}, noDisplay, std::chrono::seconds(10));
  EXPECT_EQ(plain.exitStatus, 2) << plain.err;
  EXPECT_EQ(std::count(plain.err.begin(), plain.err.end(), '\n'), 1) << plain.err;
  EXPECT_NE(plain.err.find("display"), std::string::npos) << plain.err;
  EXPECT_NE(plain.err.find("--once"), std::string::npos) << plain.err;
  EXPECT_NE(plain.err.find("--service"), std::string::npos) << plain.err;

  // A mistyped option is said as such, with or without a display.
  for (const auto& env : {noDisplay, std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"}}) {
    const ProgramRun mistyped = runToEnd({CIRROLINK_PROGRAM, "--onc"}, env, std::chrono::seconds(10));
    EXPECT_EQ(mistyped.exitStatus, 2) << mistyped.err;
    EXPECT_NE(mistyped.err.find("onc"), std::string::npos) << mistyped.err;
    EXPECT_EQ(mistyped.err.find("display"), std::string::npos) << mistyped.err;
  }
}

}  // namespace
}  // namespace cirrolink::testing
