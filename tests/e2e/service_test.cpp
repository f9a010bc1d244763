// `cirrolink --service` as systemd runs it: no display, the schedule on its
// own, one line per cycle, a clean end on SIGTERM and a reread on SIGHUP;
// and one station per data folder, whatever its face.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "programs.h"
#include "text/line_reader.h"

namespace cirrolink::testing {
namespace {

using namespace std::chrono_literals;

class ServiceRun : public StationPrograms {
 protected:
  void SetUp() override {
    startSite();
    startStandIn("LU1ABC-13", "=3257.00S/06039.00W_");
  }

  // Minutes pass in 3 s, the start-up delay in 1.5 s; the pause before
  // the hand-over, 100 ms, still lets the stand-in see each command.
  std::unique_ptr<ChildProcess> startService() {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{CIRROLINK_PROGRAM, "--service", "--data-dir", dataDir.string(), "--site", siteBase,
                                 "--timer-scale", "0.05", "--uiss-wait-ms", "2000"},
        std::vector<std::string>{"CIRROLINK_REGISTRY=" + registry, "QT_QPA_PLATFORM=", "DISPLAY=",
                                 "WAYLAND_DISPLAY="});
  }
};

TEST_F(ServiceRun, BeaconsWithNoDisplayAndEndsCleanlyOnSigterm) {
  writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  auto service = startService();
  const auto line = service->waitForLine(Stream::kOut, "Rosario: ", 10s);
  ASSERT_TRUE(line) << service->output(Stream::kErr);
  EXPECT_NE(line->find("Rosario: @"), std::string::npos) << *line;
  EXPECT_NE(line->find("| UISS: sent"), std::string::npos) << *line;
  EXPECT_TRUE(standIn->waitForLine(Stream::kOut, "LU1ABC-13>APCL04,WIDE2-2:@", 5s)) << standIn->output(Stream::kOut);
  EXPECT_EQ(service->stop(), 0) << service->output(Stream::kErr);
  EXPECT_NE(service->output(Stream::kErr).find("stopping"), std::string::npos);
}

TEST_F(ServiceRun, WithBeaconingOffNoCycleRunsAtAll) {
  writeSettings("Rosario", "Argentina", 0, "WIDE2-2");
  auto service = startService();
  // Beaconing off: the start-up delay runs no cycle, so none comes at all.
  EXPECT_FALSE(service->waitForLine(Stream::kOut, "Rosario: ", 2s));
  EXPECT_EQ(service->stop(), 0);
}

TEST_F(ServiceRun, SighupReadsANewIntervalFromCirroIni) {
  std::filesystem::create_directories(dataDir);
  const auto settings = [&](const std::string& every) {
    ASSERT_TRUE(writeFileBytes(dataDir / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=" + every,
                                                                 "City=Rosario", "Country=Argentina", "Enabled= 1",
                                                                 "UPath=WIDE2-2"})));
  };
  settings("99");  // a minute count the test never reaches
  auto service = startService();
  ASSERT_TRUE(service->waitForLine(Stream::kOut, "Rosario: ", 10s)) << service->output(Stream::kErr);
  EXPECT_FALSE(service->waitForLine(Stream::kOut, "Rosario: ", 1500ms, 2));
  settings("1");
  service->sendSignal(SIGHUP);
  EXPECT_TRUE(service->waitForLine(Stream::kErr, "reading Cirro.ini and Links.ini again", 5s));
  EXPECT_TRUE(service->waitForLine(Stream::kOut, "Rosario: ", 10s, 2)) << service->output(Stream::kOut);
  EXPECT_EQ(service->stop(), 0);
}

TEST_F(ServiceRun, OneStationPerDataFolderAndADeadOneBlocksNobody) {
  writeSettings("Rosario", "Argentina", 0, "WIDE2-2");
  auto service = startService();
  // The lock is taken before anything else.
  for (int tries = 0; tries < 200 && !std::filesystem::exists(dataDir / "cirrolink.lock"); ++tries) {
    std::this_thread::sleep_for(25ms);
  }
  const ProgramRun refused = runOnce();
  EXPECT_EQ(refused.exitStatus, 1) << refused.out << refused.err;
  EXPECT_NE(refused.err.find("another station runs on " + dataDir.string() + ": process " +
                             std::to_string(service->pid())),
            std::string::npos)
      << refused.err;
  EXPECT_TRUE(refused.out.empty()) << refused.out;

  service->sendSignal(SIGKILL);
  service->waitForExit(5s);
  const ProgramRun after = runOnce();
  EXPECT_EQ(after.exitStatus, 0) << after.out << after.err;
}

}  // namespace
}  // namespace cirrolink::testing
