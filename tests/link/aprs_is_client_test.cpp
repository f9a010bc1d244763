// The APRS-IS client against a small APRS-IS server of the test's own on
// loopback, which greets, answers the login as told and records every line
// it receives.
#include "link/aprs_is_client.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include "support/child_process.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "link_tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  return *QCoreApplication::instance();
}

class LoopbackAprsIs : public QObject {
 public:
  // kAsRealServers: verified for a right passcode, unverified for -1.
  enum class Answer { kVerified, kUnverified, kNothing, kAsRealServers };
  Answer answer = Answer::kVerified;
  bool dropAfterFirstPacket = false;
  QStringList lines;  // every line received, on every connection
  int connections = 0;

  LoopbackAprsIs() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* peer = server_.nextPendingConnection();
      peers_ << peer;
      ++connections;
      peer->write("# aprsc 2.1 test\r\n");
      connect(peer, &QTcpSocket::readyRead, this, [this, peer] {
        while (peer->canReadLine()) {
          const QString line = QString::fromLatin1(peer->readLine()).trimmed();
          lines << line;
          if (line.startsWith("user ")) {
            const QString call = line.section(' ', 1, 1);
            const bool verified = answer == Answer::kVerified ||
                                  (answer == Answer::kAsRealServers && line.section(' ', 3, 3) != "-1");
            if (answer == Answer::kNothing) continue;
            peer->write("# logresp " + call.toLatin1() + (verified ? " verified" : " unverified") +
                        ", server T2TEST\r\n");
          } else if (dropAfterFirstPacket && packets() == 1) {
            peer->disconnectFromHost();
          }
        }
      });
    });
  }
  HostPort address() const { return {"127.0.0.1", std::to_string(server_.serverPort())}; }
  void dropEveryone() {
    for (QTcpSocket* peer : peers_) peer->abort();
    peers_.clear();
  }
  qsizetype packets() const {
    return std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(">APCL04,"); });
  }

 private:
  QTcpServer server_;
  QList<QTcpSocket*> peers_;
};

class AprsIsClientTest : public ::testing::Test {
 protected:
  QCoreApplication& app = application();  // before any socket
  LoopbackAprsIs server;
  std::chrono::steady_clock::time_point clock{};
  std::vector<LinkResult> results;

  std::unique_ptr<AprsIsClient> client(HostPort address, std::chrono::milliseconds loginTimeout = 3s) {
    AprsIsSettings s;
    s.server = std::move(address);
    s.version = "1.0.0";
    s.loginTimeout = loginTimeout;
    s.firstRetry = 50ms;
    s.now = [this] { return clock; };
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

  clock += 1min;
  aprsIs->send(frame("@third"));
  ASSERT_TRUE(answered(3));
  EXPECT_TRUE(results[2].sent) << results[2].reason;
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.packets() == 2; }, 5000));
  QTest::qWait(100);
  EXPECT_EQ(server.packets(), 2);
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.packets() == 2; }, 5000));
  QTest::qWait(100);
  EXPECT_EQ(server.lines.filter(">APCL04,").last(), "N0CALL-13>APCL04,TCPIP*:@second");
  EXPECT_EQ(server.packets(), 2);
}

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
    results.clear();
    server.answer = c.answer;
    server.lines.clear();
    HostPort address = server.address();
    if (c.refused) address.port = std::to_string(testing::freeLoopbackPort());
    auto aprsIs = client(address, 500ms);
    aprsIs->send(frame("@frame"));
    ASSERT_TRUE(answered(1)) << c.reason;
    EXPECT_FALSE(results[0].sent);
    EXPECT_EQ(results[0].reason, c.reason);
    EXPECT_EQ(server.packets(), 0);
    EXPECT_FALSE(aprsIs->reconnectScheduled());
  }
}

}  // namespace
}  // namespace cirrolink
