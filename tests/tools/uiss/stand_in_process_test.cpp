#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "stand_in_fixture.h"
#include "text/line_reader.h"
#include "uiss/discovery.h"
#include "uiss/uiss_channel.h"

namespace cirrolink::testing {
namespace {

using namespace std::chrono_literals;

// Ends every line with a newline, the last included, because the result is compared with the raw
// output of a process.
std::string joinLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(StandInRun, PublishesWhatDiscoveryReadsAndSendsEveryFrameHandedOver) {
  startStandIn();
  const UissDiscovery found = DiscoverUiss(store);
  EXPECT_EQ(found.callSign, "EA4XYZ-6");
  EXPECT_EQ(found.version, "2.1 test");
  EXPECT_EQ(found.uissPosition, "4024.00N/00342.00W_");
  EXPECT_EQ(found.problem, "");

  // The same frame twice: the same command written again is seen again.
  const std::vector<std::pair<std::string, std::string>> sent = {
      {"WIDE2-2", "@frame one"}, {"WIDE2-2", "@frame one"}, {"", "@no path"}};
  std::vector<std::string> expected;
  for (const auto& [path, text] : sent) {
    transmit(path, text);
    // An empty path also drops its comma: "EA4XYZ-6>APCL04:@no path".
    const std::string line = "EA4XYZ-6>APCL04" + (path.empty() ? "" : "," + path) + ":" + text;
    expected.push_back(line);
    // For the repeated frame this is 2, so the wait lasts until the line has appeared twice.
    // Asking for one would be satisfied at once by the first sending.
    const int times = static_cast<int>(std::count(expected.begin(), expected.end(), line));
    ASSERT_TRUE(standIn->waitForLine(Stream::kOut, line, 5s, times))
        << standIn->output(Stream::kErr);
  }
  EXPECT_EQ(standIn->output(Stream::kOut), joinLf(expected));
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, uiss::kCommandKey, uiss::kCommandValue)
                .value_or(""),
            "");
  EXPECT_EQ(readFileBytes(dir / "monitor.log"), joinCrLf(expected));
  EXPECT_EQ(standIn->stop(), 0);
}

TEST_F(StandInRun, RefusesBadPathsAndOversizeFramesAndKeepsRunning) {
  startStandIn();
  transmit("WIDE 2", "@x");
  EXPECT_TRUE(standIn->waitForLine(Stream::kErr, "the path element \"WIDE 2\" is not a valid AX.25", 5s))
      << standIn->output(Stream::kErr);
  // One byte more than the 256 that AX.25 allows an information field by default.
  transmit("WIDE2-2", std::string(257, 'x'));
  EXPECT_TRUE(standIn->waitForLine(Stream::kErr, "the frame has 257 bytes", 5s));
  transmit("WIDE2-2", "@after");
  EXPECT_TRUE(standIn->waitForLine(Stream::kOut, "EA4XYZ-6>APCL04,WIDE2-2:@after", 5s));
  // The whole output is the one good frame, so neither refused frame left a line behind.
  EXPECT_EQ(standIn->output(Stream::kOut), "EA4XYZ-6>APCL04,WIDE2-2:@after\n");
}

TEST_F(StandInRun, ACommandWaitingFromBeforeItsStartGoesOutAsTheStationAddressedIt) {
  // The station handed a frame over while UISS was not running.
  transmit("WIDE1-1", "@waiting");
  startStandIn();
  ASSERT_TRUE(standIn->waitForLine(Stream::kOut, "@waiting", 5s)) << standIn->output(Stream::kErr);
  EXPECT_EQ(standIn->output(Stream::kOut), "EA4XYZ-6>APCL04,WIDE1-1:@waiting\n");
}

TEST(StandInCommandLine, AnswersHelpAndVersionAndRejectsMistakes) {
  struct Case {
    std::vector<std::string> args;
    int status;
    ChildProcess::Stream stream;
    std::string says;
  };
  const Case cases[] = {
      {{"--help"}, 0, ChildProcess::Stream::kOut, "Usage: cirrolink-uiss"},
      {{"--version"}, 0, ChildProcess::Stream::kOut, "cirrolink-uiss 1.0"},
      {{"--call"}, 2, ChildProcess::Stream::kErr, "--call needs a value"},
      {{"--bogus"}, 2, ChildProcess::Stream::kErr, "unknown option \"--bogus\""},
      {{"--kiss", "localhost"}, 2, ChildProcess::Stream::kErr, "--kiss wants HOST:PORT"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {CIRROLINK_STANDIN};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The store's path cannot be opened. These answers must therefore come before the registry is
    // touched, or the statuses 0 and 2 would turn into a failed start.
    ChildProcess run(args, {"CIRROLINK_REGISTRY=/nonexistent/never-opened.sqlite3"});
    // The message prints the first argument, so a new row needs at least one.
    EXPECT_EQ(run.waitForExit(std::chrono::seconds(10)), c.status) << c.args[0];
    EXPECT_NE(run.output(c.stream).find(c.says), std::string::npos) << run.output(c.stream);
  }
}

TEST(StandInStart, AStoreThatCannotBeWrittenEndsTheStartWithTheReason) {
  TempDir dir;
  // A folder where the registry file should be: SQLite cannot open it.
  ASSERT_TRUE(std::filesystem::create_directory(dir / "occupied"));
  ChildProcess run({CIRROLINK_STANDIN, "--folder", (dir / "uiss").string()},
                   {"CIRROLINK_REGISTRY=" + (dir / "occupied").string()});
  EXPECT_EQ(run.waitForExit(std::chrono::seconds(10)), 1);
  const std::string said = run.output(ChildProcess::Stream::kErr);
  EXPECT_NE(said.find("cannot publish Software\\UISS\\MyCall in the registry"), std::string::npos)
      << said;
  EXPECT_NE(said.find((dir / "occupied").string()), std::string::npos) << said;
  // "ready" is the line the fixture waits for, so a failed start must not print it.
  EXPECT_EQ(said.find("ready"), std::string::npos) << said;
}

// A FIFO in place of the stand-in's files never holds it up: UISS.ini is
// refused at once, a log that is no file is reported and the frame still goes.
TEST_F(StandInRun, AFifoInPlaceOfItsFilesHoldsNothingUp) {
  std::filesystem::create_directories(dir / "uiss");
  ASSERT_EQ(::mkfifo((dir / "uiss" / "UISS.ini").c_str(), 0600), 0);
  // Started directly, not through startStandIn, which would wait for a "ready" that never comes.
  ChildProcess refused({CIRROLINK_STANDIN, "--folder", (dir / "uiss").string()},
                       {"CIRROLINK_REGISTRY=" + registry});
  EXPECT_EQ(refused.waitForExit(std::chrono::seconds(10)), 1);
  EXPECT_NE(refused.output(Stream::kErr).find("cannot write"), std::string::npos)
      << refused.output(Stream::kErr);

  // With the FIFO gone the next start can write UISS.ini, which leaves the log as the one
  // obstacle.
  std::filesystem::remove(dir / "uiss" / "UISS.ini");
  ASSERT_EQ(::mkfifo((dir / "monitor.log").c_str(), 0600), 0);
  startStandIn();
  transmit("WIDE2-2", "@frame");
  ASSERT_TRUE(standIn->waitForLine(Stream::kOut, "EA4XYZ-6>APCL04,WIDE2-2:@frame", std::chrono::seconds(5)))
      << standIn->output(Stream::kErr);
  EXPECT_TRUE(standIn->waitForLine(Stream::kErr, "not a regular file", std::chrono::seconds(5)))
      << standIn->output(Stream::kErr);
}

}  // namespace
}  // namespace cirrolink::testing
