// The frame dispatch: each frame goes to every link, each link's answer is
// tied to its frame, and a late answer about an earlier frame never shows
// as the newest one's.
#include "station/core/frame_dispatch.h"
#include "station/core/history.h"
#include "station/core/history_store.h"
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

// A TNC link that answers only when the test says so.
class HeldLink : public FrameLink {
 public:
  using FrameLink::FrameLink;
  std::string name() const override { return "KISS held"; }
  LinkKind kind() const override { return LinkKind::Kiss; }
  void send(const OutgoingFrame& frame) override { frames.push_back(frame.number); }
  void answer(std::uint64_t frame, bool sent) { emit finished(LinkResult{sent, sent ? "" : "no TNC", frame}); }
  std::vector<std::uint64_t> frames;
};

class HeldOnlineParts : public OnlineParts {
 public:
  std::unique_ptr<PageFetcher> pageFetcher(int, qint64) override { return nullptr; }
  FrameLink* kissLink(const HostPort&, int, QObject* parent) override { return link = new HeldLink(parent); }
  FrameLink* aprsIsLink(AprsIsSettings, QObject*) override { return nullptr; }
  HeldLink* link = nullptr;
};

class FrameDispatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQCoreApplication(); }

  void writeLinks(const std::string& lines) {
    std::FILE* file = std::fopen((dir / "Links.ini").c_str(), "wb");
    std::fputs(lines.c_str(), file);
    std::fclose(file);
  }

  std::unique_ptr<FrameDispatch> dispatch(LinkOverrides overrides = {}, OnlineParts& online = directOnlineParts()) {
    LinkTiming timing;
    timing.uiss.pause = std::chrono::milliseconds(20);
    timing.uiss.takeWait = std::chrono::milliseconds(200);
    timing.uiss.takeCheck = std::chrono::milliseconds(5);
    auto made = std::make_unique<FrameDispatch>(dir / "Links.ini", overrides, timing, store, online);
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
  const std::uint64_t second = links->send(StationFrames{"@second", "@second", ""}, "WIDE2-1", "N0CALL-13");
  EXPECT_NE(first, second);
  // The first frame's "replaced" answer belongs to it, not to the second.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].number, first);
  ASSERT_TRUE(done[0].links[0].result);
  EXPECT_EQ(done[0].links[0].result->reason, "replaced by a newer frame");
  ASSERT_TRUE(links->lastOutcome());
  EXPECT_EQ(links->lastOutcome()->number, second);
  EXPECT_FALSE(links->lastOutcome()->links.front().result);
  ASSERT_TRUE(QTest::qWaitFor([&] { return command() == uiss::kTxDataCommand; }, 5000));
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, uiss::kTxDataKey, uiss::kStringValue), "@second");
}

// A station's dispatch over a TNC link that answers only when the test
// says so, each cycle's row in a history as the station keeps it.
struct HeldStation {
  explicit HeldStation(const std::filesystem::path& dir, RegistryStore& store)
      : links(dir / "Links.ini", overrides(), LinkTiming{}, store, online),
        history(std::make_unique<HistoryStore>(dir / "history.sqlite")) {
    QObject::connect(&links, &FrameDispatch::frameDone, [this](const FrameOutcome& outcome) { done.push_back(outcome); });
    QObject::connect(&links, &FrameDispatch::frameDone, &history, &History::linksDone);
    QObject::connect(&history, &History::rowWritten, [this](const HistoryRow& row) { written.push_back(row); });
  }
  static LinkOverrides overrides() {
    LinkOverrides o;
    o.noUiss = true;
    o.kiss = HostPort{"127.0.0.1", "8001"};
    o.callSign = "N0CALL-13";
    return o;
  }
  // A cycle that sends `frame`; gives its number.
  std::uint64_t cycle(const std::string& frame) {
    HistoryRow row;
    row.cycleUtc = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    row.frame = frame;
    const std::uint64_t number = links.send(StationFrames{frame, frame, ""}, "WIDE2-1", "N0CALL-13");
    history.record(row, number);
    return number;
  }
  // The history's rows, once every job before the call is done.
  HistoryRead rows() {
    std::optional<HistoryRead> read;
    history.readSince({}, [&](const HistoryRead& r) { read = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, 5000));
    return read.value_or(HistoryRead{});
  }

  HeldOnlineParts online;
  FrameDispatch links;
  History history;
  std::vector<FrameOutcome> done;
  std::vector<HistoryRow> written;
};

// The TNC answers for the first frame only after the second went out: the
// answer lands on the first cycle's row, the window shows the second.
TEST_F(FrameDispatchTest, ALateResultLandsOnItsOwnFramesHistoryRow) {
  HeldStation station(dir.path(), store);
  const std::uint64_t first = station.cycle("@first");
  const std::uint64_t second = station.cycle("@second");
  ASSERT_TRUE(station.online.link);
  EXPECT_EQ(station.online.link->frames, (std::vector<std::uint64_t>{first, second}));
  station.online.link->answer(first, true);
  station.online.link->answer(second, false);
  ASSERT_EQ(station.done.size(), 2u);
  EXPECT_EQ(station.done[0].number, first);
  EXPECT_EQ(station.links.lastOutcome()->number, second) << "the window shows the newest frame only";
  // Two rows, then each one's links.
  ASSERT_TRUE(QTest::qWaitFor([&] { return station.written.size() == 4; }, 5000));
  const HistoryRead read = readHistoryFile(dir / "history.sqlite", std::nullopt);
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0].frame, "@first");
  EXPECT_EQ(read.rows[0].links.kiss, "sent");
  EXPECT_EQ(read.rows[1].frame, "@second");
  EXPECT_EQ(read.rows[1].links.kiss, "failed: no TNC");
}

// A link that never answers holds no frame for ever: once sixteen newer
// frames went out, the frame is done with that link's result saying so,
// and its row has a result for every link.
TEST_F(FrameDispatchTest, AFrameALinkNeverAnswersIsDoneAfterSixteenNewerFrames) {
  HeldStation station(dir.path(), store);
  const std::uint64_t first = station.cycle("@frame 1");
  for (int i = 2; i <= 16; ++i) station.cycle("@frame " + std::to_string(i));
  EXPECT_TRUE(station.done.empty()) << "sixteen frames are awaited";
  station.cycle("@frame 17");
  ASSERT_EQ(station.done.size(), 1u);
  EXPECT_EQ(station.done[0].number, first);
  ASSERT_TRUE(station.done[0].done());
  EXPECT_EQ(station.done[0].links[0].result->reason, "no answer before the next 16 frames");
  // Its answer, should it still come, changes nothing.
  station.online.link->answer(first, true);
  EXPECT_EQ(station.done.size(), 1u);

  const HistoryRead read = station.rows();
  ASSERT_EQ(read.rows.size(), 17u);
  EXPECT_EQ(read.rows[0].links.kiss, "failed: no answer before the next 16 frames");
  for (std::size_t i = 1; i < read.rows.size(); ++i) EXPECT_EQ(read.rows[i].links.kiss, "") << i;
}

// A reload (SIGHUP) that changes nothing keeps the links, so a link keeps
// its rate limit and the frame it works on; a link the new settings drop
// records that its frame was not sent.
TEST_F(FrameDispatchTest, AReloadKeepsUnchangedLinksAndTheFrameTheyWorkOn) {
  HeldOnlineParts online;
  writeLinks("Cirrolink Links 1.0\r\nUISS=0\r\nCall=N0CALL-13\r\nKISS=1\r\nKISSServer=127.0.0.1:8001\r\n");
  auto links = dispatch({}, online);
  const std::uint64_t first = links->send(StationFrames{"@first", "@first", ""}, "WIDE2-1", "");
  HeldLink* const held = online.link;
  links->reload();
  EXPECT_EQ(online.link, held) << "the link was made again";
  held->answer(first, true);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0].allSent());

  const std::uint64_t second = links->send(StationFrames{"@second", "@second", ""}, "WIDE2-1", "");
  writeLinks("Cirrolink Links 1.0\r\nUISS=0\r\nCall=N0CALL-13\r\nKISS=1\r\nKISSServer=127.0.0.1:8002\r\n");
  links->reload();
  EXPECT_NE(online.link, held);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[1].number, second);
  ASSERT_TRUE(done[1].links[0].result);
  EXPECT_EQ(done[1].links[0].result->reason, "the links were changed before it answered");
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
