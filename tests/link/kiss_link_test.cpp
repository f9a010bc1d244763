// The station's KISS link against a TNC of the test's own on loopback.
#include "link/kiss_link.h"

#include <QTest>

#include <gtest/gtest.h>

#include "link/ax25.h"
#include "link/kiss.h"
#include "support/child_process.h"
#include "tests/link/loopback_peers.h"

namespace cirrolink {
namespace {

// Runs a KissLink on loopback and gathers its outcomes: results gains one entry per finished
// signal, in the order the signals come, which can differ from the order of the sends.
class KissLinkTest : public ::testing::Test {
 protected:
  std::unique_ptr<KissLink> link(std::string port) {
    auto made = std::make_unique<KissLink>(HostPort{"127.0.0.1", std::move(port)}, 2000);
    QObject::connect(made.get(), &FrameLink::finished, [this](const LinkResult& r) { results.push_back(r); });
    return made;
  }
  // Runs the event loop until results holds count entries, for 5 seconds at most. The count is the
  // total since the test began, so after a second send it is 2, not 1.
  bool answered(std::size_t count) {
    return QTest::qWaitFor([&] { return results.size() >= count; }, 5000);
  }
  // Builds the bytes a frame should take on the wire, to compare with what the TNC received. The
  // frame must be one that makeUiFrame accepts, since its result is dereferenced here.
  static QByteArray onTheWire(const OutgoingFrame& frame) {
    const UiFrameResult built = makeUiFrame(frame.callSign, kAprsDestination, frame.unprotoPath, frame.info);
    const std::string bytes = kissDataFrame(encodeUiFrame(*built.frame));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }

  // Members are built in the order declared, so this stays above tnc, whose server needs the
  // application object.
  QCoreApplication& app = testing::linkTestApplication();  // before any socket
  testing::LoopbackTnc tnc;
  std::vector<LinkResult> results;
};

TEST_F(KissLinkTest, SendsEachFrameOnceOverOneConnection) {
  auto kiss = link(std::to_string(tnc.port()));
  const OutgoingFrame first{"N0CALL-13", "WIDE2-1", "@first"};
  const OutgoingFrame second{"N0CALL-13", "WIDE2-1", "@second"};
  const OutgoingFrame third{"N0CALL-13", "WIDE2-1", "@third"};
  kiss->send(first);
  ASSERT_TRUE(answered(1));
  EXPECT_TRUE(results[0].sent) << results[0].reason;

  kiss->send(second);
  kiss->send(third);  // before the event loop wrote the second
  ASSERT_TRUE(answered(3));
  // The refusal of the third overtakes the second's outcome: results[1] belongs to the third
  // frame, results[2] to the second.
  EXPECT_FALSE(results[1].sent);
  EXPECT_EQ(results[1].reason, "the last frame is still being sent");
  EXPECT_TRUE(results[2].sent) << results[2].reason;
  // A last frame once the link is free: the refused third, had it gone,
  // would stand before it on the one connection.
  const OutgoingFrame last{"N0CALL-13", "WIDE2-1", "@last"};
  kiss->send(last);
  ASSERT_TRUE(answered(4));
  const QByteArray expected = onTheWire(first) + onTheWire(second) + onTheWire(last);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tnc.received.size() >= expected.size(); }, 5000));
  EXPECT_EQ(tnc.received, expected);
}

TEST_F(KissLinkTest, ATncThatIsNotThereIsAFailureThatSaysSo) {
  auto kiss = link(std::to_string(testing::freeLoopbackPort()));
  kiss->send({"N0CALL-13", "WIDE2-1", "@frame"});
  ASSERT_TRUE(answered(1));
  EXPECT_FALSE(results[0].sent);
  EXPECT_NE(results[0].reason.find("connection refused"), std::string::npos) << results[0].reason;

  // An AX.25 SSID has four bits, 0 to 15, so 16 cannot be encoded.
  const OutgoingFrame badCall{"N0CALL-16", "WIDE2-1", "@frame"};
  kiss->send(badCall);
  ASSERT_TRUE(answered(2));
  EXPECT_FALSE(results[1].sent);
  EXPECT_FALSE(results[1].reason.empty());
}

}  // namespace
}  // namespace cirrolink
