// The APRS-IS client against a small APRS-IS server of the test's own on
// loopback.
#include "link/aprs_is_client.h"

#include <QTest>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "tests/link/loopback_peers.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;

using testing::LoopbackAprsIs;

class AprsIsClientTest : public ::testing::Test {
 protected:
  // Members are constructed in the order they are declared, so this one has to stay above server.
  QCoreApplication& app = testing::linkTestApplication();  // before any socket
  LoopbackAprsIs server;
  std::chrono::steady_clock::time_point clock{};
  std::vector<LinkResult> results;

  std::unique_ptr<AprsIsClient> client(HostPort address, std::chrono::milliseconds loginTimeout = 3s) {
    AprsIsSettings s;
    s.loginTimeout = loginTimeout;
    s.now = [this] { return clock; };
    return client(std::move(address), std::move(s));
  }
  std::unique_ptr<AprsIsClient> client(HostPort address, AprsIsSettings s) {
    s.server = std::move(address);
    s.version = "1.0.0";
    s.firstRetry = 50ms;
    auto made = std::make_unique<AprsIsClient>(std::move(s));
    QObject::connect(made.get(), &FrameLink::finished, [this](const LinkResult& r) { results.push_back(r); });
    return made;
  }
  bool answered(std::size_t count) {
    return QTest::qWaitFor([&] { return results.size() >= count; }, 5000);
  }
  static OutgoingFrame frame(std::string info, std::string call = "N0CALL-13") {
    return {std::move(call), "WIDE2-2", std::move(info)};
  }
  // Sends "@last" once the five minutes allow a frame and gives the frames
  // the server holds when it has that one: a frame or a login that should
  // not have gone would stand before it on the one connection.
  QStringList framesUpToALastOne(AprsIsClient& aprsIs) {
    clock += 5min;
    const std::size_t before = results.size();
    aprsIs.send(frame("@last"));
    EXPECT_TRUE(answered(before + 1));
    const auto sent = [&] { return server.lines.filter(">APCL04,"); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return sent().endsWith("N0CALL-13>APCL04,TCPIP*:@last"); }, 5000));
    return sent();
  }
};

TEST_F(AprsIsClientTest, LogsInSendsEachFrameOnceAndKeepsTheFloor) {
  auto aprsIs = client(server.address());
  aprsIs->send(frame("@first"));
  ASSERT_TRUE(answered(1));
  EXPECT_TRUE(results[0].sent) << results[0].reason;

  clock += 4min;  // too soon: held back, not queued
  aprsIs->send(frame("@second"));
  ASSERT_TRUE(answered(2));
  EXPECT_FALSE(results[1].sent);
  EXPECT_NE(results[1].reason.find("at most one frame every 5 minutes"), std::string::npos) << results[1].reason;

  // Now exactly 5 minutes after the first frame, which is enough. The refused frame did not
  // restart the interval.
  clock += 1min;
  aprsIs->send(frame("@third"));
  ASSERT_TRUE(answered(3));
  EXPECT_TRUE(results[2].sent) << results[2].reason;
  // A sent result does not mean that the server has read the line yet, so its side is awaited
  // separately.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.lines.size() >= 3; }, 5000));
  EXPECT_EQ(server.lines, (QStringList{"user N0CALL-13 pass 13023 vers Cirrolink 1.0.0",
                                       "N0CALL-13>APCL04,TCPIP*:@first", "N0CALL-13>APCL04,TCPIP*:@third"}));
  EXPECT_EQ(server.connections, 1);  // one connection kept open
}

TEST_F(AprsIsClientTest, LogsInAgainAfterTheServerDroppedIt) {
  server.dropAfterFirstPacket = true;
  auto aprsIs = client(server.address());
  aprsIs->send(frame("@first"));
  ASSERT_TRUE(answered(1));
  EXPECT_TRUE(results[0].sent) << results[0].reason;
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.connections == 2 && aprsIs->loggedIn(); }, 5000));

  clock += 5min;
  aprsIs->send(frame("@second"));
  ASSERT_TRUE(answered(2));
  EXPECT_TRUE(results[1].sent) << results[1].reason;
  EXPECT_EQ(framesUpToALastOne(*aprsIs),
            (QStringList{"N0CALL-13>APCL04,TCPIP*:@first", "N0CALL-13>APCL04,TCPIP*:@second",
                         "N0CALL-13>APCL04,TCPIP*:@last"}));
  EXPECT_EQ(server.lines.filter("user N0CALL-13 pass 13023").size(), 2);
}

TEST_F(AprsIsClientTest, AFrameWhileTheLastIsStillBeingWrittenIsNotSent) {
  auto aprsIs = client(server.address());
  aprsIs->send(frame("@first"));
  ASSERT_TRUE(answered(1));
  clock += 5min;
  aprsIs->send(frame("@second"));
  aprsIs->send(frame("@third"));  // before the event loop wrote the second
  ASSERT_TRUE(answered(3));
  EXPECT_FALSE(results[1].sent);
  EXPECT_EQ(results[1].reason, "the last frame is still being sent");
  EXPECT_TRUE(results[2].sent) << results[2].reason;
  EXPECT_EQ(framesUpToALastOne(*aprsIs),
            (QStringList{"N0CALL-13>APCL04,TCPIP*:@first", "N0CALL-13>APCL04,TCPIP*:@second",
                         "N0CALL-13>APCL04,TCPIP*:@last"}));
}

// For a call logged in with -1 the frame goes out all the same, whereas an unverified N0CALL-13
// login makes it fail in EachFailureSaysWhy.
TEST_F(AprsIsClientTest, ACwopIdSendsThoughItsLoginIsNeverVerified) {
  server.answer = LoopbackAprsIs::Answer::kAsRealServers;
  auto aprsIs = client(server.address());
  aprsIs->send(frame("_12161500c090s005", "CW1234"));
  ASSERT_TRUE(answered(1));
  EXPECT_TRUE(results[0].sent) << results[0].reason;
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.packets() == 1; }, 5000));
  EXPECT_EQ(server.lines, (QStringList{"user CW1234 pass -1 vers Cirrolink 1.0.0",
                                       "CW1234>APCL04,TCPIP*:_12161500c090s005"}));
}

TEST_F(AprsIsClientTest, PausesBeforeLoggingInAgainGrowUntilAConnectionLasts) {
  auto aprsIs = client(server.address());
  aprsIs->send(frame("@first"));
  ASSERT_TRUE(answered(1));
  // Dropped at once after each login: each pause twice the last.
  for (const auto pause : {50ms, 100ms, 200ms}) {
    ASSERT_TRUE(aprsIs->loggedIn());
    server.dropEveryone();
    ASSERT_TRUE(QTest::qWaitFor([&] { return aprsIs->reconnectScheduled(); }, 5000));
    EXPECT_EQ(aprsIs->reconnectPause(), pause);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aprsIs->loggedIn(); }, 5000));
  }
  // A connection that lasted longer than the longest pause starts afresh.
  clock += 5min;
  server.dropEveryone();
  ASSERT_TRUE(QTest::qWaitFor([&] { return aprsIs->reconnectScheduled(); }, 5000));
  EXPECT_EQ(aprsIs->reconnectPause(), 50ms);
}

TEST_F(AprsIsClientTest, EachFailureSaysWhy) {
  struct Case {
    LoopbackAprsIs::Answer answer;
    bool refused;  // nobody listens
    std::string reason;
  };
  const Case cases[] = {
      {LoopbackAprsIs::Answer::kUnverified, false, "login not verified"},
      {LoopbackAprsIs::Answer::kNothing, false, "no login answer from the server"},
      {LoopbackAprsIs::Answer::kVerified, true, "connection refused"},
  };
  for (const Case& c : cases) {
    // answered(1) counts everything in results, so an outcome left from the previous case would
    // satisfy it at once.
    results.clear();
    server.answer = c.answer;
    server.lines.clear();
    HostPort address = server.address();
    // Keeps the host but swaps in a port without a listener, so the connection fails before any
    // login.
    if (c.refused) address.port = std::to_string(testing::freeLoopbackPort());
    // The short login timeout bounds the case in which the server never answers.
    auto aprsIs = client(address, 500ms);
    aprsIs->send(frame("@frame"));
    ASSERT_TRUE(answered(1)) << c.reason;
    EXPECT_FALSE(results[0].sent);
    EXPECT_EQ(results[0].reason, c.reason);
    EXPECT_EQ(server.packets(), 0);
    // A first login that fails leaves no retry pending.
    EXPECT_FALSE(aprsIs->reconnectScheduled());
  }
}

TEST_F(AprsIsClientTest, AServerThatFloodsIsCutOffAndTheNextFrameSaysWhy) {
  struct Case {
    std::string name;
    int bytesPerMs;  // what the server sends after the login
    bool cut;
  };
  const Case cases[] = {
      {"a filtered port", 0, false},
      {"a full feed", 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    LoopbackAprsIs feed;
    feed.floodBytesPerMs = c.bytesPerMs;
    AprsIsSettings s;
    s.floodWindow = 100ms;
    s.floodBytesPerSecond = 4096;
    s.longestRetry = 10s;  // the first pause (50 ms) stays well inside a test
    if (!c.cut) s.minimumInterval = 0ms;
    auto aprsIs = client(feed.address(), s);
    aprsIs->send(frame("@first"));
    ASSERT_TRUE(answered(1));
    EXPECT_TRUE(results[0].sent) << results[0].reason;
    if (!c.cut) {
      // Three windows with nothing but the greeting: the connection stays,
      // and the next frame goes out on it.
      QTest::qWait(300);
      aprsIs->send(frame("@second"));
      ASSERT_TRUE(answered(2));
      EXPECT_TRUE(results[1].sent) << results[1].reason;
      ASSERT_TRUE(QTest::qWaitFor([&] { return feed.packets() == 2; }, 5000));
      EXPECT_EQ(feed.connections, 1);
      continue;
    }
    // Cut off, and logged in again after a pause as for a drop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return aprsIs->reconnectScheduled(); }, 5000));
    EXPECT_EQ(aprsIs->reconnectPause(), 50ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return feed.connections >= 2; }, 5000));
    // Until a connection stays quiet for a window, a frame says why it
    // does not go, and nothing more is sent there.
    aprsIs->send(frame("@second"));
    ASSERT_TRUE(answered(2));
    EXPECT_FALSE(results[1].sent);
    EXPECT_EQ(results[1].reason, "the server sends a full feed: use a filtered port such as 14580");
    EXPECT_EQ(feed.packets(), 1);
  }
}

TEST_F(AprsIsClientTest, ALongLineBeforeTheLoginAnswerIsSkippedWhole) {
  LoopbackAprsIs quiet;
  quiet.answer = LoopbackAprsIs::Answer::kNothing;
  auto aprsIs = client(quiet.address());
  aprsIs->send(frame("@first"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return quiet.lines.size() == 1; }, 5000));
  // A line of 100 kB whose tail alone would read as a verified login; then
  // the answer itself, which refuses it.
  quiet.sendToEveryone(QByteArray(100000, ' ') + "# logresp N0CALL-13 verified\r\n" +
                       "# logresp N0CALL-13 unverified, server T2TEST\r\n");
  ASSERT_TRUE(answered(1));
  EXPECT_FALSE(results[0].sent);
  EXPECT_EQ(results[0].reason, "login not verified");
  EXPECT_EQ(quiet.packets(), 0);
}

}  // namespace
}  // namespace cirrolink
