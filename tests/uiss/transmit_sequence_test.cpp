/*
 * Follows a transmission through TransmitSequence and checks each registry write in order.
 * setDestination writes the destination and the path, each followed by a command, and starts the
 * timer; the test then calls handOverFrame in place of the tick, which stops the timer and writes
 * the frame and its command. The fixture puts a RecordingStore in front of a real SQLite store, so
 * tests can compare both the sequence of writes and the values left at the end.
 */
#include "uiss/transmit_sequence.h"

#include <gtest/gtest.h>

#include "support/fake_timer.h"
#include "support/recording_store.h"
#include "support/temp_dir.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace cirrolink {
namespace {

using testing::FakeTimer;
using testing::RecordedWrite;
using testing::RecordingStore;
using testing::TempDir;

const std::string kCommand = "Software\\UISS\\Command";
const std::string kTxData = "Software\\UISS\\TXData";

// The empty braces stand for the time of the write, which RecordedWrite's comparison leaves out,
// so an expected list needs no clock.
std::vector<RecordedWrite> destinationWrites(const std::string& path) {
  return {{kCommand, "To", "APCL04", {}},
          {kCommand, "Command", "/SETTVF/", {}},
          {kCommand, "Via", path, {}},
          {kCommand, "Command", "/SETTVF/", {}}};
}

// The frame must come before the command that announces it; the other way round, a reader could
// act on the command while String still held the previous frame.
std::vector<RecordedWrite> frameWrites(const std::string& frame) {
  return {{kTxData, "String", frame, {}}, {kCommand, "Command", "/TXDATA/", {}}};
}

std::vector<RecordedWrite> joined(std::vector<RecordedWrite> a, const std::vector<RecordedWrite>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Members are built in the order declared and each relies on those above it: the database needs
// the folder, the recorder the database, the sequence the recorder and the timer. Destruction runs
// backwards, so the database is closed before its folder goes.
class Sequence : public ::testing::Test {
 protected:
  TempDir dir;
  SqliteRegistryStore sqlite{dir / "registry.sqlite3"};
  RecordingStore store{sqlite};
  FakeTimer timer3;
  std::string text2 = "WIDE2-2";
  std::string label4 = "@frame one";
  std::vector<std::size_t> text2ReadAfter;   // writes done when Text2 was read
  std::vector<std::size_t> label4ReadAfter;  // writes done when Label4 was read
  // The callbacks capture this and not the texts, so a test can change text2 or label4 between two
  // calls. Each notes the number of writes so far, which shows when the text was fetched.
  TransmitSequence sequence{store, timer3,
                            [this] {
                              text2ReadAfter.push_back(store.writes.size());
                              return text2;
                            },
                            [this] {
                              label4ReadAfter.push_back(store.writes.size());
                              return label4;
                            }};

  // Reads past the recorder, straight from the database.
  std::optional<std::string> registry(const std::string& key, const std::string& value) {
    return RegGetString(sqlite, kHkeyCurrentUser, key, value);
  }
};

TEST_F(Sequence, WritesFourValuesArmsTimer3AndHandsTheFrameOverOnItsTick) {
  sequence.setDestination();
  EXPECT_EQ(store.writes, destinationWrites("WIDE2-2"));
  EXPECT_EQ(text2ReadAfter, std::vector<std::size_t>{2});  // just before write 3
  EXPECT_TRUE(timer3.active);
  EXPECT_EQ(timer3.starts, 1);

  sequence.handOverFrame();
  EXPECT_EQ(store.writes, joined(destinationWrites("WIDE2-2"), frameWrites("@frame one")));
  EXPECT_FALSE(timer3.active);
  // One entry of 4: the caption is read once, on the tick, and not while the timer is being armed.
  EXPECT_EQ(label4ReadAfter, std::vector<std::size_t>{4});
  EXPECT_EQ(registry(kCommand, "Command"), "/TXDATA/");
  EXPECT_EQ(registry(kCommand, "To"), "APCL04");
  EXPECT_EQ(registry(kCommand, "Via"), "WIDE2-2");
  EXPECT_EQ(registry(kTxData, "String"), "@frame one");
}

// Both texts change between arming and the tick. The path was already written and keeps its old
// value, while the frame must be the new one.
TEST_F(Sequence, SendsTheCaptionShownWhenTheTimerFires) {
  sequence.setDestination();
  label4 = "@frame two";
  text2 = "changed too late";
  sequence.handOverFrame();
  EXPECT_EQ(store.writes, joined(destinationWrites("WIDE2-2"), frameWrites("@frame two")));
}

// Empty texts must not shorten the sequence: all six writes still take place.
TEST_F(Sequence, WritesAnEmptyPathAndAnEmptyCaptionAsTheyAre) {
  text2 = "";
  sequence.setDestination();
  label4 = "";
  sequence.handOverFrame();
  EXPECT_EQ(store.writes, joined(destinationWrites(""), frameWrites("")));
  EXPECT_EQ(registry(kCommand, "Via").value_or(""), "");
}

// With an empty caption forceTx must stop before the first write and leave the timer alone, unlike
// handOverFrame, which does write an empty frame.
TEST_F(Sequence, ForceTxRepeatsTheWholeSequenceButNotForAnEmptyFrame) {
  label4 = "";
  sequence.forceTx();
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(timer3.starts, 0);

  label4 = "@shown";
  sequence.forceTx();
  EXPECT_EQ(store.writes, destinationWrites("WIDE2-2"));
  EXPECT_TRUE(timer3.active);
  sequence.handOverFrame();
  EXPECT_EQ(store.writes, joined(destinationWrites("WIDE2-2"), frameWrites("@shown")));
}

// The second arming starts the timer again without stopping it first. Ten writes in all are twice
// four for the destination and two for a single frame, so arming twice must not send the frame
// twice.
TEST_F(Sequence, ArmingAgainWhileArmedRepeatsTheFirstFourWritesAndRestartsTheWait) {
  sequence.setDestination();
  text2 = "WIDE1-1";
  sequence.setDestination();
  EXPECT_EQ(store.writes, joined(destinationWrites("WIDE2-2"), destinationWrites("WIDE1-1")));
  EXPECT_EQ(timer3.starts, 2);
  EXPECT_EQ(timer3.stops, 0);
  sequence.handOverFrame();
  EXPECT_EQ(timer3.stops, 1);
  EXPECT_EQ(store.writes.size(), 10u);
  EXPECT_EQ(registry(kCommand, "Via"), "WIDE1-1");
}

}  // namespace
}  // namespace cirrolink
