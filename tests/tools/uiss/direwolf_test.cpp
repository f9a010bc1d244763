// The stand-in's KISS output against a real TNC: direwolf with no audio
// device, which logs each frame it transmits as "[0L] CALL>TO,VIA:frame".
#include <gtest/gtest.h>

#include <filesystem>

#include "stand_in_fixture.h"
#include "text/line_reader.h"

namespace cirrolink::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDirewolf = "/usr/bin/direwolf";

class DirewolfRun : public StandInRun {
 protected:
  std::unique_ptr<ChildProcess> direwolf;
  int port = 0;

  void startDirewolf() {
    port = freeLoopbackPort();
    ASSERT_NE(port, 0);
    const auto config = dir / "direwolf.conf";
    ASSERT_TRUE(writeFileBytes(config, "ADEVICE null null\nCHANNEL 0\nMYCALL N0CALL\n"
                                       "MODEM 1200\nAGWPORT 0\nKISSPORT " +
                                           std::to_string(port) + "\n"));
    direwolf = std::make_unique<ChildProcess>(
        std::vector<std::string>{kDirewolf, "-t", "0", "-q", "hd", "-c", config.string()});
    // direwolf falls back to another port when it dislikes ours: insist on ours.
    ASSERT_TRUE(direwolf->waitForLine(
        Stream::kOut, "Ready to accept KISS TCP client application 0 on port " + std::to_string(port),
        15s))
        << direwolf->output(Stream::kOut) << direwolf->output(Stream::kErr);
  }
};

TEST_F(DirewolfRun, TransmitsTheFrameTheStandInSendsOverKiss) {
  if (!std::filesystem::exists(kDirewolf))
    GTEST_SKIP() << "direwolf (Debian package direwolf) is not installed";
  startDirewolf();
  startStandIn({"--kiss", "127.0.0.1:" + std::to_string(port)});

  transmit("WIDE1-1,WIDE2-1", "@221530z4024.00N/00342.00W_270/005g010t050h80b10132<Madrid>");
  const auto line = direwolf->waitForLine(Stream::kOut, "[0L] ", 15s);
  ASSERT_TRUE(line) << direwolf->output(Stream::kOut) << standIn->output(Stream::kErr);
  EXPECT_EQ(*line,
            "[0L] EA4XYZ-6>APCL04,WIDE1-1,WIDE2-1:"
            "@221530z4024.00N/00342.00W_270/005g010t050h80b10132<Madrid>");
}

}  // namespace
}  // namespace cirrolink::testing
