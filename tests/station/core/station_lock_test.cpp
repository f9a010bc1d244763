#include "station/core/station_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

// Whatever a crash, another program or a careless hand left at the lock's
// place, the station either starts or says at once what to remove; it
// never waits and never names a process that is not there.
TEST(StationLock, EveryShapeOfLockFileStartsTheStationOrIsNamedAtOnce) {
  struct Case {
    std::string name;
    void (*make)(const std::filesystem::path&);
    std::string refusal;  // empty: the lock is taken
  };
  const Case cases[] = {
      {"no file", [](const std::filesystem::path&) {}, ""},
      {"an empty file", [](const std::filesystem::path& f) { writeFileBytes(f, ""); }, ""},
      {"junk", [](const std::filesystem::path& f) { writeFileBytes(f, std::string("\x01\xff junk\n\n", 10)); }, ""},
      {"a process that is gone",
       [](const std::filesystem::path& f) { writeFileBytes(f, "999999\n2026-01-01T00:00:00Z\ncirrolink\n"); }, ""},
      {"another program's lock", [](const std::filesystem::path& f) { writeFileBytes(f, "1\nlocalhost\nsomething\n"); },
       ""},
      {"an unreadable file",
       [](const std::filesystem::path& f) {
         writeFileBytes(f, "4242\n");
         ::chmod(f.c_str(), 0);
       },
       ""},
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "is a folder"},
      {"a dangling link", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/nowhere/at/all", f); },
       "is a symbolic link"},
      {"a FIFO", [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0600); }, "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const auto file = dir / "cirrolink.lock";
    c.make(file);
    std::string refusal;
    const auto lock = StationLock::take(dir.path(), &refusal);
    if (!c.refusal.empty()) {
      EXPECT_EQ(lock, nullptr);
      EXPECT_NE(refusal.find(file.string() + " " + c.refusal + "; remove it"), std::string::npos) << refusal;
      continue;
    }
    ASSERT_NE(lock, nullptr) << refusal;
    const auto held = readFileBytes(file);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->starts_with(std::to_string(::getpid()) + "\n")) << *held;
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
  EXPECT_FALSE(std::filesystem::exists(dir / "cirrolink.lock"));
  EXPECT_NE(StationLock::take(dir.path(), &refusal), nullptr) << refusal;
}

TEST(StationLock, AReadOnlyFolderIsLockedInTheRuntimeFolderByItsRealPath) {
  testing::TempDir dir;
  const auto data = dir / "data";
  const auto runtime = dir / "runtime";
  std::filesystem::create_directories(data);
  std::filesystem::create_directory_symlink(data, dir / "link");
  const auto lockFile = stationLockInRuntimeFolder(runtime, data);
  EXPECT_EQ(lockFile.parent_path(), runtime);
  for (const auto& spelling : {data / ".", dir / "link", dir / "link" / ".." / "data"}) {
    EXPECT_EQ(stationLockInRuntimeFolder(runtime, spelling), lockFile) << spelling;
  }
  EXPECT_NE(stationLockInRuntimeFolder(runtime, dir.path()), lockFile);

  // Two stations naming the folder two ways meet at one lock there.
  std::filesystem::create_directory(runtime);
  ::chmod(runtime.c_str(), 0700);
  std::string refusal;
  {
    const auto held = StationLock::takeFile(lockFile, data, &refusal);
    ASSERT_NE(held, nullptr) << refusal;
    EXPECT_EQ(StationLock::takeFile(stationLockInRuntimeFolder(runtime, dir / "link"), dir / "link", &refusal),
              nullptr);
    EXPECT_TRUE(refusal.starts_with("another station runs on ")) << refusal;
  }

  ::chmod(data.c_str(), 0555);
  const int probe = ::open((data / "probe").c_str(), O_WRONLY | O_CREAT, 0600);
  if (probe >= 0) {
    ::close(probe);
    ::chmod(data.c_str(), 0755);
    GTEST_SKIP() << "this user writes in read-only folders (root): the runtime folder is never needed";
  }
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  auto first = StationLock::take(data, &refusal);
  ASSERT_NE(first, nullptr) << refusal;
  EXPECT_EQ(first->file(), lockFile);
  EXPECT_EQ(StationLock::take(dir / "link", &refusal), nullptr);
  EXPECT_TRUE(refusal.starts_with("another station runs on ")) << refusal;
  ::unsetenv("XDG_RUNTIME_DIR");
  ::chmod(data.c_str(), 0755);
}

}  // namespace
}  // namespace cirrolink
