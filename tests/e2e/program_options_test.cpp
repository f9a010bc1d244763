// Every program answers --help and --version, without a display.

#include <gtest/gtest.h>

#include "programs.h"
#include "cirrolink_version.h"

namespace cirrolink::testing {
namespace {

// The two answers are held to different standards: help is searched for two option names, while
// the version must match the whole of standard output, so even one extra line there fails.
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
    // A program still running after 10 s leaves the status without a value, which never equals 0,
    // so a hang fails here too.
    EXPECT_EQ(help.exitStatus, 0) << help.err;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--help"), std::string::npos) << help.out;

    const ProgramRun version = runToEnd({program.path, "--version"}, noDisplay, std::chrono::seconds(10));
    EXPECT_EQ(version.exitStatus, 0) << version.err;
    // The adjacent literals join at compile time, so CIRROLINK_VERSION has to be a string literal.
    EXPECT_EQ(version.out, program.name + " " CIRROLINK_VERSION "\n");
  }
}

}  // namespace
}  // namespace cirrolink::testing
