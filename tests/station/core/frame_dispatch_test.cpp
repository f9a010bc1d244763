// The frame dispatch: each frame goes to every link, each link's answer is
// tied to its frame, and a late answer about an earlier frame never shows
// as the newest one's.
#include "station/core/frame_dispatch.h"
#include "station/core/online_parts.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"
#include "uiss/uiss_channel.h"

namespace cirrolink {
namespace {

// The dispatch under test is a local of each test, so it is gone before store and done are; it
// refers to both, and the handler that dispatch() connects writes into done through this.
// SetUpTestSuite makes the application object first, because QTest::qWaitFor needs a running event
// loop.
class FrameDispatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQCoreApplication(); }

  void writeLinks(const std::string& lines) {
    std::FILE* file = std::fopen((dir / "Links.ini").c_str(), "wb");
    std::fputs(lines.c_str(), file);
    std::fclose(file);
  }

  // Shortens the UISS timing so that a frame nobody takes is given up after 200 ms. The handler is
  // connected before the dispatch is handed out, so an outcome reported inside send() itself is
  // caught too; the tests that read done without waiting depend on this.
  std::unique_ptr<FrameDispatch> dispatch(LinkOverrides overrides = {}) {
    LinkTiming timing;
    timing.uiss.pause = std::chrono::milliseconds(20);
    timing.uiss.takeWait = std::chrono::milliseconds(200);
    timing.uiss.takeCheck = std::chrono::milliseconds(5);
    auto made = std::make_unique<FrameDispatch>(dir / "Links.ini", overrides, timing, store, directOnlineParts());
    QObject::connect(made.get(), &FrameDispatch::frameDone,
                     [this](const FrameOutcome& outcome) { done.push_back(outcome); });
    return made;
  }

  // A value that was never written and a slot UISS has emptied both read as "", so a test waits
  // for the command itself to appear.
  std::string command() {
    return RegGetString(store, kHkeyCurrentUser, uiss::kCommandKey, uiss::kCommandValue).value_or("");
  }

  testing::TempDir dir;
  // Has to follow dir, whose path it uses. Members are destroyed in reverse order, so the store
  // goes first.
  SqliteRegistryStore store{dir / "registry.sqlite3"};
  std::vector<FrameOutcome> done;
};

TEST_F(FrameDispatchTest, UissIsOneLinkWhoseResultComesOnceUissTookTheFrame) {
  auto links = dispatch();
  const std::uint64_t number = links->send(StationFrames{"@frame", "@frame", ""}, "WIDE2-1", "N0CALL-13");
  EXPECT_TRUE(links->busy());
  // UISS takes a command by emptying its slot.
  ASSERT_TRUE(QTest::qWaitFor([&] { return command() == uiss::kTxDataCommand; }, 5000));
  // Plays the part of UISS. It has to come within the 200 ms takeWait, or the frame ends
  // unconfirmed.
  RegSetString(store, kHkeyCurrentUser, uiss::kCommandKey, uiss::kCommandValue, "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 5000));
  EXPECT_EQ(done.front().number, number);
  EXPECT_TRUE(done.front().allSent());
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, uiss::kTxDataKey, uiss::kStringValue), "@frame");
}

TEST_F(FrameDispatchTest, AFrameUissDoesNotTakeIsUnconfirmedNotSent) {
  auto links = dispatch();
  links->send(StationFrames{"@frame", "@frame", ""}, "WIDE2-1", "N0CALL-13");
  // Nobody empties the slot here, so the outcome comes from takeWait running out; the 5000 ms only
  // bound the test.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 5000));
  EXPECT_FALSE(done.front().allSent());
  EXPECT_TRUE(done.front().unconfirmed());
  EXPECT_EQ(links->statusLines(), std::vector<std::string>{
      "UISS: the frame is in UISS's command slot, but UISS did not take it within 200 ms"});
}

TEST_F(FrameDispatchTest, ANewerFrameReplacesAnArmedOneAndOnlyItsOwnResultCounts) {
  auto links = dispatch();
  const std::uint64_t first = links->send(StationFrames{"@first", "@first", ""}, "WIDE2-1", "N0CALL-13");
  // Sent before the event loop has had a turn, so the first frame is still in its pause and has
  // not reached the command slot.
  const std::uint64_t second = links->send(StationFrames{"@second", "@second", ""}, "WIDE2-1", "N0CALL-13");
  EXPECT_NE(first, second);
  // The first frame's "replaced" answer belongs to it, not to the second.
  EXPECT_TRUE(done.empty());
  ASSERT_TRUE(links->lastOutcome());
  EXPECT_EQ(links->lastOutcome()->number, second);
  // An empty result means that the link has not answered yet, which is different from an answer
  // that it failed.
  EXPECT_FALSE(links->lastOutcome()->links.front().result);
  ASSERT_TRUE(QTest::qWaitFor([&] { return command() == uiss::kTxDataCommand; }, 5000));
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, uiss::kTxDataKey, uiss::kStringValue), "@second");
}

TEST_F(FrameDispatchTest, WithoutAValidCallSignTheDirectLinksSendNothing) {
  QTcpServer tnc;
  ASSERT_TRUE(tnc.listen(QHostAddress::LocalHost));
  LinkOverrides overrides;
  overrides.noUiss = true;
  // A real listener on a port the system picked: a dispatch that did try to connect would get
  // through and be noticed below.
  overrides.kiss = HostPort{"127.0.0.1", std::to_string(tnc.serverPort())};
  auto links = dispatch(overrides);
  links->send(StationFrames{"@frame", "@frame", ""}, "WIDE2-1", "");
  // Checked without a wait: the refusal has to be reported before send() returns.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_FALSE(done.front().allSent());
  EXPECT_FALSE(tnc.waitForNewConnection(100));
}

TEST_F(FrameDispatchTest, NoLinkAtAllIsDoneAtOnce) {
  LinkOverrides overrides;
  overrides.noUiss = true;
  auto links = dispatch(overrides);
  EXPECT_FALSE(links->hasLinks());
  links->send(StationFrames{"@frame", "@frame", ""}, "WIDE2-1", "N0CALL-13");
  // With no link there is no answer to wait for, yet frameDone still comes, with an empty list.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done.front().links.empty());
}

}  // namespace
}  // namespace cirrolink
