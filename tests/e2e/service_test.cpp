// `cirrolink --service` as systemd runs it: no display, the schedule on its
// own, one line per cycle, a clean end on SIGTERM and a reread on SIGHUP;
// and one station per data folder, whatever its face.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "one_shot_aprs_is.h"
#include "programs.h"
#include "support/sqlite_write_lock.h"
#include "support/loopback_listener.h"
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

// True once the program holds (or handles) SIGTERM, SIGINT and SIGHUP:
// from then on none of them may kill it.
bool holdsStopSignals(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const unsigned long long wanted = (1ull << (SIGTERM - 1)) | (1ull << (SIGINT - 1)) | (1ull << (SIGHUP - 1));
  unsigned long long held = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigBlk:") || line.starts_with("SigCgt:")) held |= std::stoull(line.substr(7), nullptr, 16);
  }
  return (held & wanted) == wanted;
}

TEST_F(ServiceRun, SignalsAtTheStartAndDuringTheStopNeitherKillItNorAreLost) {
  writeSettings("Rosario", "Argentina", 0, "WIDE2-2");
  struct Case {
    std::string name;
    std::vector<int> signals;  // sent at once, one after the other
  };
  const Case cases[] = {
      {"a reload at the start, then a stop", {SIGHUP, SIGTERM}},
      {"two stops at the start", {SIGTERM, SIGTERM}},
      {"a stop and an interrupt", {SIGTERM, SIGINT}},
      {"a stop, then a reload", {SIGTERM, SIGHUP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto service = startService();
    // Sent the moment the program holds them: before it has even read its
    // settings.
    for (int tries = 0; tries < 2000 && !holdsStopSignals(service->pid()); ++tries) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(holdsStopSignals(service->pid()));
    for (const int number : c.signals) service->sendSignal(number);
    EXPECT_EQ(service->waitForExit(10s), 0) << service->output(Stream::kErr);
    EXPECT_NE(service->output(Stream::kErr).find("cirrolink: stopping"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "cirrolink.lock")) << "a clean stop leaves no lock";
  }
  // Stopped twice while it sends: the second stop changes nothing.
  writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  auto service = startService();
  ASSERT_TRUE(service->waitForLine(Stream::kOut, "Rosario: ", 10s)) << service->output(Stream::kErr);
  service->sendSignal(SIGTERM);
  service->sendSignal(SIGTERM);
  EXPECT_EQ(service->waitForExit(10s), 0) << service->output(Stream::kErr);
}

// A TNC on loopback that says when the first bytes of a frame came.
class FirstFrameTnc {
 public:
  FirstFrameTnc() : listener_(listenOnLoopback(1)) {
    thread_ = std::thread([this] {
      const int peer = ::accept(listener_.fd, nullptr, nullptr);
      if (peer < 0) return;
      char byte = 0;
      if (::recv(peer, &byte, 1, 0) == 1) received_ = true;
      ::close(peer);
    });
  }
  ~FirstFrameTnc() {
    ::shutdown(listener_.fd, SHUT_RDWR);
    thread_.join();
    ::close(listener_.fd);
  }
  int port() const { return listener_.port; }
  bool received() const { return received_; }

 private:
  LoopbackListener listener_;
  std::atomic<bool> received_ = false;
  std::thread thread_;
};

TEST_F(ServiceRun, AStopDuringTheHandOverRecordsWhatEachLinkDid) {
  // UISS is installed (its folder is published) but does not take frames:
  // the hand-over waits for it when the stop comes.
  standIn->kill();
  FirstFrameTnc tnc;
  writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  ASSERT_TRUE(writeFileBytes(dataDir / "Links.ini", "Cirrolink Links 1.0\r\nCall=N0CALL-13\r\nKISS=1\r\nKISSServer=127.0.0.1:" +
                                                       std::to_string(tnc.port()) + "\r\n"));
  auto service = startService();
  for (int tries = 0; tries < 1000 && !tnc.received(); ++tries) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(tnc.received()) << service->output(Stream::kErr);
  service->sendSignal(SIGTERM);
  ASSERT_EQ(service->waitForExit(10s), 0) << service->output(Stream::kErr);
  // The cycle still has its one line, with each link's part.
  const auto line = service->waitForLine(Stream::kOut, "Rosario: ", 0ms);
  ASSERT_TRUE(line) << service->output(Stream::kOut);
  EXPECT_NE(line->find(": sent"), std::string::npos) << *line;
  EXPECT_NE(line->find("UISS: the station stopped before the link answered"), std::string::npos) << *line;

  const ProgramRun csv = runToEnd({CIRROLINK_PROGRAM, "--history-csv", "--data-dir", dataDir.string()},
                                  {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  EXPECT_NE(csv.out.find(",failed: the station stopped before the link answered,sent,off"), std::string::npos)
      << csv.out;
}

TEST_F(ServiceRun, AProblemIsSaidWhenItStartsWhenItEndsAndWhenItComesBack) {
  // A cycle every minute: every 3 s at this scale.
  std::filesystem::create_directories(dataDir / "history.sqlite");
  ASSERT_TRUE(writeFileBytes(dataDir / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=1", "City=Rosario",
                                                              "Country=Argentina", "Enabled= 1", "UPath=WIDE2-2"})));
  auto service = startService();
  ASSERT_TRUE(service->waitForLine(Stream::kErr, "cirrolink: History not kept: unable to open database file", 10s))
      << service->output(Stream::kErr);
  std::filesystem::remove(dataDir / "history.sqlite");
  ASSERT_TRUE(service->waitForLine(Stream::kErr, "cirrolink: History kept again", 10s)) << service->output(Stream::kErr);
  {
    // Another program keeps the file locked past the writer's wait.
    const SqliteWriteLock lock(dataDir / "history.sqlite");
    ASSERT_TRUE(lock.locked());
    EXPECT_TRUE(service->waitForLine(Stream::kErr, "cirrolink: History not kept: database is locked", 10s))
        << service->output(Stream::kErr);
  }
  EXPECT_TRUE(service->waitForLine(Stream::kErr, "cirrolink: History kept again", 15s, 2)) << service->output(Stream::kErr);
  EXPECT_EQ(service->stop(), 0);
}

// A reload keeps the APRS-IS link whose settings did not change, and with
// it the five minutes the servers ask between two frames, while a link the
// reload adds starts at once.
TEST_F(ServiceRun, ASighupKeepsTheAprsIsFiveMinuteLimit) {
  OneShotAprsIs server("verified");
  ASSERT_TRUE(writeFileBytes(dataDir / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=1", "City=Rosario",
                                                              "Country=Argentina", "Enabled= 1", "UPath=WIDE2-2"})));
  const std::vector<std::string> links = {"Cirrolink Links 1.0", "UISS=0", "Call=N0CALL-13", "APRSIS=1",
                                          "APRSISServer=127.0.0.1:" + std::to_string(server.port())};
  ASSERT_TRUE(writeFileBytes(dataDir / "Links.ini", joinCrLf(links)));
  auto service = startService();
  const auto first = service->waitForLine(Stream::kOut, "Rosario: ", 10s);
  ASSERT_TRUE(first) << service->output(Stream::kErr);
  EXPECT_NE(first->find("| APRS-IS: sent"), std::string::npos) << *first;

  std::vector<std::string> withWxNow = links;
  withWxNow.push_back("WxNowFile=wxnow.txt");
  ASSERT_TRUE(writeFileBytes(dataDir / "Links.ini", joinCrLf(withWxNow)));
  service->sendSignal(SIGHUP);
  ASSERT_TRUE(service->waitForLine(Stream::kErr, "reading Cirro.ini and Links.ini again", 5s));
  const auto second = service->waitForLine(Stream::kOut, "Rosario: ", 10s, 2);
  ASSERT_TRUE(second) << service->output(Stream::kOut);
  EXPECT_NE(second->find("| APRS-IS: held back: at most one frame every 5 minutes, the last went "), std::string::npos)
      << *second;
  EXPECT_NE(second->find("wxnow.txt: sent"), std::string::npos) << *second;
  EXPECT_EQ(service->stop(), 0);
  const std::vector<std::string> received = server.lines();
  ASSERT_EQ(received.size(), 2u) << "the login and one frame";
  EXPECT_NE(received[1].find(":@"), std::string::npos) << received[1];
}

TEST_F(ServiceRun, ACirroIniRemovedUnderTheServiceKeepsTheSettingsInForce) {
  ASSERT_TRUE(writeFileBytes(dataDir / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=1", "City=Rosario",
                                                              "Country=Argentina", "Enabled= 1", "UPath=WIDE2-2"})));
  auto service = startService();
  ASSERT_TRUE(service->waitForLine(Stream::kOut, "Rosario: ", 10s)) << service->output(Stream::kErr);
  std::filesystem::remove(dataDir / "Cirro.ini");
  service->sendSignal(SIGHUP);
  EXPECT_TRUE(service->waitForLine(Stream::kErr, "cirrolink: Cirro.ini was removed: the settings in force are kept", 5s))
      << service->output(Stream::kErr);
  // Beaconing goes on as the settings in force say, and no one calls it new.
  EXPECT_TRUE(service->waitForLine(Stream::kOut, "Rosario: ", 10s, 2)) << service->output(Stream::kOut);
  EXPECT_EQ(service->output(Stream::kErr).find("New station"), std::string::npos) << service->output(Stream::kErr);
  EXPECT_EQ(service->stop(), 0);
}

}  // namespace
}  // namespace cirrolink::testing
