#include "station/core/station_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "support/temp_dir.h"
#include "support/unprivileged_child.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

namespace fs = std::filesystem;
using testing::runAsChild;

// What a station taking the lock of `data` in the child says: that it took
// it, naming itself in the file, or why not.
std::string takeInChild(const fs::path& data) {
  return runAsChild([&] {
    std::string refusal;
    const auto lock = StationLock::take(data, &refusal);
    if (!lock) return "refused: " + refusal;
    const auto held = readFileBytes(lock->file());
    const bool named = held && held->starts_with(std::to_string(::getpid()) + "\n");
    return std::string(named ? "taken, naming this process" : "taken, naming no process");
  });
}

// Whatever a crash, another program or a careless hand left at the lock's
// place, the station either starts or says at once what to remove; it
// never waits, never names a process that is not there, and never removes
// a lock another user's station may hold. Run as a user the permissions
// hold, so that an unreadable file is unreadable.
TEST(StationLock, EveryShapeOfLockFileStartsTheStationOrIsNamedAtOnce) {
  const std::string taken = "taken, naming this process";
  struct Case {
    std::string name;
    void (*make)(const fs::path&);
    std::string said;  // "{file}" stands for the lock file
    bool anotherUsers = false;  // the file is left to the user who made it, not the station's
  };
  const Case cases[] = {
      {"no file", [](const fs::path&) {}, taken},
      {"an empty file", [](const fs::path& f) { writeFileBytes(f, ""); }, taken},
      {"junk", [](const fs::path& f) { writeFileBytes(f, std::string("\x01\xff junk\n\n", 10)); }, taken},
      {"a process that is gone", [](const fs::path& f) { writeFileBytes(f, "999999\n2026-01-01T00:00:00Z\ncirrolink\n"); },
       taken},
      {"another program's lock", [](const fs::path& f) { writeFileBytes(f, "1\nlocalhost\nsomething\n"); }, taken},
      {"an unreadable file of the station's user",
       [](const fs::path& f) {
         writeFileBytes(f, "4242\n");
         ::chmod(f.c_str(), 0);
       },
       taken},
      {"a read-only file of the station's user",
       [](const fs::path& f) {
         writeFileBytes(f, "4242\n");
         ::chmod(f.c_str(), 0444);
       },
       taken},
      {"another user's unreadable file",
       [](const fs::path& f) {
         writeFileBytes(f, "4242\n");
         ::chmod(f.c_str(), 0);
       },
       "refused: the station lock {file} belongs to another user and cannot be opened; remove it", true},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); },
       "refused: the station lock {file} is a folder; remove it"},
      {"a dangling link", [](const fs::path& f) { fs::create_symlink("/nowhere/at/all", f); },
       "refused: the station lock {file} is a symbolic link; remove it"},
      {"a FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
       "refused: the station lock {file} is not a regular file; remove it"},
  };
  for (const Case& c : cases) {
    // Only root can leave a file to another user.
    if (c.anotherUsers && !testing::canMakeAnotherUsersFile()) continue;
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    testing::giveToChild(dir.path());
    const auto file = dir / "cirrolink.lock";
    c.make(file);
    if (!c.anotherUsers) ::lchown(file.c_str(), testing::childUid(), testing::childGid());
    std::string expected = c.said;
    if (const auto at = expected.find("{file}"); at != std::string::npos) expected.replace(at, 6, file.string());
    const std::string said = takeInChild(dir.path());
    EXPECT_TRUE(said.starts_with(expected)) << said;
    if (said.starts_with("refused")) EXPECT_TRUE(fs::symlink_status(file).type() != fs::file_type::not_found);
  }
}

TEST(StationLock, ASecondStationIsToldWhoHoldsTheFolderAndTheLockGoesWithItsHolder) {
  testing::TempDir dir;
  std::string refusal;
  auto first = StationLock::take(dir.path(), &refusal);
  ASSERT_NE(first, nullptr) << refusal;
  // A second open of the file is a second holder, as another process is.
  EXPECT_EQ(StationLock::take(dir.path(), &refusal), nullptr);
  EXPECT_TRUE(refusal.starts_with("another station runs on " + dir.path().string() + ": process " +
                                  std::to_string(::getpid()) + ", started 20"))
      << refusal;
  first.reset();
  EXPECT_FALSE(fs::exists(dir / "cirrolink.lock"));
  EXPECT_NE(StationLock::take(dir.path(), &refusal), nullptr) << refusal;
}

// A station whose folder turned read-only while it ran cannot remove its
// lock file at the end: the file it leaves blocks nobody.
TEST(StationLock, ALockFileThatCannotBeRemovedBlocksNobody) {
  testing::TempDir dir;
  testing::giveToChild(dir.path());
  const auto data = dir / "data";
  fs::create_directory(data);
  testing::giveToChild(data);
  const std::string said = runAsChild([&] {
    std::string refusal;
    {
      const auto first = StationLock::take(data, &refusal);
      if (!first) return "refused at first: " + refusal;
      ::chmod(data.c_str(), 0555);
    }
    const bool left = fs::exists(data / "cirrolink.lock");
    const auto next = StationLock::take(data, &refusal);
    ::chmod(data.c_str(), 0755);
    if (!next) return "refused next: " + refusal;
    return std::string(left ? "left behind, and the next station took it" : "removed");
  });
  EXPECT_EQ(said, "left behind, and the next station took it");
}

TEST(StationLock, AReadOnlyFolderIsLockedInTheRuntimeFolderByItsRealPath) {
  testing::TempDir dir;
  const auto data = dir / "data";
  const auto runtime = dir / "runtime";
  fs::create_directories(data);
  fs::create_directory_symlink(data, dir / "link");
  const auto lockFile = stationLockInRuntimeFolder(runtime, data);
  EXPECT_EQ(lockFile.parent_path(), runtime);
  for (const auto& spelling : {data / ".", dir / "link", dir / "link" / ".." / "data"}) {
    EXPECT_EQ(stationLockInRuntimeFolder(runtime, spelling), lockFile) << spelling;
  }
  EXPECT_NE(stationLockInRuntimeFolder(runtime, dir.path()), lockFile);

  // Two stations naming the folder two ways meet at one lock there.
  fs::create_directory(runtime);
  std::string refusal;
  {
    const auto held = StationLock::takeFile(lockFile, data, &refusal);
    ASSERT_NE(held, nullptr) << refusal;
    EXPECT_EQ(StationLock::takeFile(stationLockInRuntimeFolder(runtime, dir / "link"), dir / "link", &refusal),
              nullptr);
    EXPECT_TRUE(refusal.starts_with("another station runs on ")) << refusal;
  }

  // A station that cannot write the data folder locks it in its runtime
  // folder, where a second one, naming the folder another way, meets it.
  testing::giveToChild(dir.path());
  testing::giveToChild(runtime);
  testing::keepFromChild(data);
  const std::string said = runAsChild([&] {
    ::chmod(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::string refusal;
    const auto first = StationLock::take(data, &refusal);
    if (!first) return "refused: " + refusal;
    if (first->file() != lockFile) return "locked in " + first->file().string();
    if (StationLock::take(dir / "link", &refusal)) return std::string("a second station took the folder too");
    return refusal;
  });
  ::chmod(data.c_str(), 0755);
  EXPECT_TRUE(said.starts_with("another station runs on " + (dir / "link").string())) << said;
}

}  // namespace
}  // namespace cirrolink
