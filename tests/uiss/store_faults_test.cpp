// A store that cannot be used is a failure the hand-over reports, a busy
// one costs a moment, never minutes, and a store file replaced under the
// program is picked up again.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "support/fake_timer.h"
#include "support/recording_store.h"
#include "support/temp_dir.h"
#include "support/unprivileged_child.h"
#include "text/line_reader.h"
#include "uiss/discovery.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"
#include "uiss/transmit_sequence.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;
using testing::FakeTimer;
using testing::TempDir;
namespace fs = std::filesystem;

// Temporary registry files are put into an awkward state, such as corrupt, locked, read-only or
// replaced, and are then used through the ordinary calls. The hand-over tests run
// TransmitSequence::setDestination over the store and check the failure it returns and the timer
// it must leave stopped. The remaining tests read, discover, write or compare-and-replace on the
// store directly. A store needed just to prepare a file is a temporary, destroyed at the end of
// its statement, before the next step touches that file.
const std::string kCommand = "Software\\UISS\\Command";

// Another program's connection holding the write lock until it goes.
class WriteLock {
 public:
  // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, and nothing
  // commits, so the lock lasts as long as the connection.
  explicit WriteLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  // Closing the connection rolls the open transaction back, which gives the lock up.
  ~WriteLock() { sqlite3_close_v2(db_); }

 private:
  sqlite3* db_ = nullptr;
};

TEST(StoreFaults, AStoreThatCannotBeWrittenFailsTheHandOverWithItsCauseAtOnce) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& store)> spoil;
    std::string cause;
  };
  // Declared outside the lambda that fills it, because the lock has to be held until
  // setDestination has run.
  std::unique_ptr<WriteLock> lock;
  // 4096 bytes of 'x' lack the header a SQLite file begins with. The folder case puts an empty
  // plain file where the parent folder would go, so no folder can be made there.
  const Case cases[] = {
      {"corrupt", [](const fs::path& s) { ASSERT_TRUE(writeFileBytes(s, std::string(4096, 'x'))); },
       "the registry cannot be read or written"},
      {"folder missing and cannot be made",
       [](const fs::path& s) { ASSERT_TRUE(writeFileBytes(s.parent_path(), "")); },
       "the registry cannot be read or written"},
      {"locked by another program",
       [&](const fs::path& s) {
         RegSetString(*std::make_unique<SqliteRegistryStore>(s), kHkeyCurrentUser, kCommand, "To", "X");
         lock = std::make_unique<WriteLock>(s);
       },
       "the registry is busy: another program holds it locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::path file = dir / "registry.sqlite3";
    // One level deeper than the other cases: the parent of the usual path is the temporary folder
    // itself, which already exists.
    if (std::string(c.what).starts_with("folder")) file = dir / "blocked" / "registry.sqlite3";
    c.spoil(file);
    SqliteRegistryStore sqlite(file);
    // RecordingStore notes a value before passing it on, so a refused write counts too, while a
    // createKey that fails leaves no entry. Hence the check below is for at most one write, not
    // exactly one.
    testing::RecordingStore store(sqlite);
    FakeTimer timer3;
    TransmitSequence sequence(store, timer3, [] { return "WIDE2-2"; }, [] { return "@frame"; });

    const HandOverFailure failure = sequence.setDestination();
    // At once: the first failed write ends the step, the others would only
    // wait on the same store for the same answer.
    EXPECT_LE(store.writes.size(), 1u);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->starts_with(c.cause)) << *failure;
    EXPECT_NE(failure->find(file.string()), std::string::npos) << *failure;
    EXPECT_FALSE(timer3.isActive());  // nothing armed for a destination UISS never got
    // Let go before the temporary folder is removed at the end of this round; the unlocked cases
    // have nothing to release.
    lock.reset();
  }
}

TEST(StoreFaults, AStoreLockedForWritingCanStillBeRead) {
  TempDir dir;
  const fs::path file = dir / "registry.sqlite3";
  RegSetString(*std::make_unique<SqliteRegistryStore>(file), kHkeyCurrentUser, kCommand, "To", "APCL04");
  // SQLite lets readers in beside a connection that has begun an immediate transaction. The store
  // is opened after the lock is taken, so opening an existing file has to work without the write
  // lock as well.
  const WriteLock lock(file);
  SqliteRegistryStore store(file);
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, kCommand, "To"), "APCL04");
}

TEST(StoreFaults, AReadOnlyStoreFailsTheHandOver) {
  // Run as a user the permissions hold (nobody under root).
  TempDir dir;
  const fs::path file = dir / "registry.sqlite3";
  testing::giveToChild(dir.path());
  const std::string seen = testing::runAsChild([&] {
    RegSetString(*std::make_unique<SqliteRegistryStore>(file), kHkeyCurrentUser, kCommand, "To", "X");
    // fs::permissions replaces all the mode bits by default, so the file is left with the owner's
    // read bit alone.
    fs::permissions(file, fs::perms::owner_read);
    SqliteRegistryStore store(file);
    FakeTimer timer3;
    TransmitSequence sequence(store, timer3, [] { return ""; }, [] { return "@frame"; });
    // Both results travel back in one string: a timer left running would give "refused, timer on"
    // and fail the comparison.
    const bool refused = sequence.setDestination().has_value();
    return std::string(refused ? "refused" : "taken") + (timer3.isActive() ? ", timer on" : "");
  });
  EXPECT_EQ(seen, "refused");
}

TEST(StoreFaults, TheStartUpNoteNamesTheStoreNotUiss) {
  TempDir dir;
  ASSERT_TRUE(writeFileBytes(dir / "registry.sqlite3", std::string(4096, 'x')));
  SqliteRegistryStore store(dir / "registry.sqlite3");
  const UissDiscovery found = DiscoverUiss(store);
  EXPECT_TRUE(found.problem.starts_with("the registry cannot be read or written")) << found.problem;
  EXPECT_EQ(found.problem.find("has not published"), std::string::npos) << found.problem;
  EXPECT_FALSE(found.registryProblem.empty());
}

TEST(StoreFaults, AStoreFileReplacedUnderTheProgramIsOpenedAgain) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& store)> replace;
  };
  const Case cases[] = {
      {"deleted and made again",
       [](const fs::path& s) {
         // The write-ahead log and its shared-memory index go with the database, since a log left
         // behind would belong to the deleted file.
         for (const char* end : {"", "-wal", "-shm"}) fs::remove(s.string() + end);
       }},
      {"renamed over",
       [](const fs::path& s) {
         const fs::path fresh = s.parent_path() / "fresh.sqlite3";
         RegSetString(*std::make_unique<SqliteRegistryStore>(fresh), kHkeyCurrentUser, kCommand, "Via", "");
         fs::rename(fresh, s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "registry.sqlite3";
    // This store stays open across the replacement. An open file handle keeps to the old file even
    // after that is unlinked or renamed over, so without opening again the station would still
    // read "/SETTVF/".
    SqliteRegistryStore station(file);
    RegSetString(station, kHkeyCurrentUser, kCommand, "Command", "/SETTVF/");
    c.replace(file);
    {
      SqliteRegistryStore uiss(file);
      RegSetString(uiss, kHkeyCurrentUser, kCommand, "Command", "");
    }
    EXPECT_EQ(RegGetString(station, kHkeyCurrentUser, kCommand, "Command"), "");
    RegSetString(station, kHkeyCurrentUser, kCommand, "Command", "/TXDATA/");
    // A connection opened after the station's write shows that the write reached the file now at
    // this path and not the old one.
    SqliteRegistryStore uiss(file);
    EXPECT_EQ(RegGetString(uiss, kHkeyCurrentUser, kCommand, "Command"), "/TXDATA/");
  }
}

TEST(StoreFaults, CompareAndClearLeavesAValueWrittenSinceItWasRead) {
  TempDir dir;
  SqliteRegistryStore sqlite(dir / "registry.sqlite3");
  // The SQLite store's own one-step version, and the interface's read then
  // write that a back end without one (the registry API) gets.
  testing::RecordingStore plain(sqlite);
  for (RegistryStore* store : std::initializer_list<RegistryStore*>{&sqlite, &plain}) {
    RegSetString(*store, kHkeyCurrentUser, kCommand, "Command", "/TXDATA/");
    struct Case {
      const char* expected;
      bool replaced;
      const char* left;
    };
    // The rows run in order on one stored value: the first does not match and leaves "/TXDATA/",
    // the second matches and replaces it, and the third fails to match because the second has
    // already changed it.
    const Case cases[] = {
        {"/SETTVF/", false, "/TXDATA/"},  // the station wrote again meanwhile
        {"/TXDATA/", true, ""},
        {"/TXDATA/", false, ""},  // already taken
    };
    for (const Case& c : cases) {
      // Starts as the opposite of the expected answer, so a call that forgets to set the flag
      // fails. A mismatch still returns kErrorSuccess; the flag alone tells the two outcomes
      // apart.
      bool replaced = !c.replaced;
      EXPECT_EQ(store->replaceStringIf(kHkeyCurrentUser, kCommand, "command", c.expected, "", &replaced),
                kErrorSuccess);
      EXPECT_EQ(replaced, c.replaced) << c.expected;
      EXPECT_EQ(RegGetString(*store, kHkeyCurrentUser, kCommand, "Command"), c.left);
    }
    bool replaced = true;
    EXPECT_EQ(store->replaceStringIf(kHkeyCurrentUser, "Software\\Nowhere", "Command", "", "x", &replaced),
              kErrorFileNotFound);
    EXPECT_FALSE(replaced);
  }
}

}  // namespace
}  // namespace cirrolink
