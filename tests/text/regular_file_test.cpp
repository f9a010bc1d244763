/*
 * Exercises the helpers that read, write, create and replace whole files, on real files in a
 * temporary folder that each test makes for itself. Reading yields bytes or a problem text;
 * writing yields success or failure, and the tests then read the file back or look at its mode,
 * type or existence. Several tests put something awkward under the name first, such as a FIFO, a
 * symbolic link or an oversize file. A second file often serves as witness that nothing else was
 * touched.
 */
#include "text/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

namespace fs = std::filesystem;

// The mask drops the file type and keeps the permission, set-id and sticky bits, so a regular
// file's 0100640 comes back as 0640.
mode_t modeOf(const fs::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 07777;
}

// Nothing here may wait on a FIFO: a hang is the fault these refuse.
TEST(DataFiles, AnythingButARegularFileIsRefusedAtOnce) {
  testing::TempDir dir;
  // With no process at its other end, a plain blocking open of a FIFO for reading would wait
  // forever.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  ASSERT_TRUE(writeFileBytes(dir / "plain", "abc"));
  fs::create_symlink(dir / "plain", dir / "link");
  struct Case {
    fs::path file;
    std::optional<std::string> bytes;
    std::string problem;
  };
  const Case cases[] = {
      {dir / "fifo", std::nullopt, "cannot be read: not a regular file"},
      {dir / "folder", std::nullopt, "cannot be read: not a regular file"},
      {"/dev/zero", std::nullopt, "cannot be read: not a regular file"},
      {dir / "absent", std::nullopt, "cannot be read: No such file or directory"},
      {dir / "link", "abc", ""},  // a link to a regular file is read
  };
  for (const Case& c : cases) {
    const FileBytes read = readRegularFile(c.file);
    // Compares optionals, so a refused file (no value) differs from an empty file that was read.
    EXPECT_EQ(read.bytes, c.bytes) << c.file;
    EXPECT_EQ(read.problem, c.problem) << c.file;
    // The flag lets a caller tell a file that is not there from one that is there but refused.
    EXPECT_EQ(read.missing, c.file == dir / "absent") << c.file;
    // Writing refuses the same files, and creates a missing one.
    if (read.problem.ends_with("not a regular file")) {
      EXPECT_FALSE(writeFileBytes(c.file, "x")) << c.file;
    }
  }
}

TEST(DataFiles, AFileOverTheLimitIsTooLarge) {
  testing::TempDir dir;
  ASSERT_TRUE(writeFileBytes(dir / "big", ""));
  // Sparse: the size counts, not the disk it takes.
  fs::resize_file(dir / "big", kDataFileLimit + 1);
  // One byte over the default limit is enough: 67108864 is accepted as a size, 67108865 is not.
  const FileBytes read = readRegularFile(dir / "big");
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.problem, "is too large (over 64 MiB)");
  // A smaller limit (Links.ini's) is said in its own unit.
  for (const auto& [limit, said] : {std::pair<std::size_t, std::string>{64 * 1024, "64 KiB"}, {100, "100 bytes"}}) {
    // The limit is named in the largest unit that fits it: 65536 becomes 64 KiB, while 100 stays
    // in bytes.
    EXPECT_EQ(readRegularFile(dir / "big", limit).problem, "is too large (over " + said + ")");
  }
}

TEST(DataFiles, AFreshFileIsNeverWrittenThroughAPlantedLink) {
  testing::TempDir dir;
  ASSERT_TRUE(writeFileBytes(dir / "outside", "keep"));
  fs::create_symlink(dir / "outside", dir / "meteo.txt");
  std::string problem;
  const int fd = createFreshFile(dir / "meteo.txt", &problem);
  ASSERT_GE(fd, 0) << problem;
  ASSERT_TRUE(writeAndClose(fd, "page", &problem)) << problem;
  // is_symlink looks at the name itself, not at its target, so this shows that a real file has
  // taken the link's place.
  EXPECT_FALSE(fs::is_symlink(dir / "meteo.txt"));
  EXPECT_EQ(readFileBytes(dir / "meteo.txt"), "page");
  EXPECT_EQ(readFileBytes(dir / "outside"), "keep");
  // Read through a link, yes; written through one, never.
  fs::create_symlink(dir / "outside", dir / "log");
  EXPECT_EQ(readFileBytes(dir / "log"), "keep");
  EXPECT_FALSE(writeFileBytes(dir / "log", "x"));
  EXPECT_EQ(openRegularFileForWriting(dir / "log", true, &problem), -1);
  EXPECT_EQ(problem, "cannot be written: a symbolic link");
  EXPECT_EQ(readFileBytes(dir / "outside"), "keep");
}

TEST(ReplaceFile, KeepsTheModeReplacedAndGivesANewFileTheUmasksMode) {
  testing::TempDir dir;
  // A new file asks for 0666, and 0666 without 027 is 0640. The umask belongs to the whole
  // process, so the old one is put back before the next file is made.
  const mode_t oldMask = ::umask(027);
  ASSERT_TRUE(replaceFileBytes(dir / "new.ini", "a"));
  EXPECT_EQ(modeOf(dir / "new.ini"), 0640u);
  ::umask(oldMask);
  ASSERT_TRUE(writeFileBytes(dir / "old.ini", "a"));
  ::chmod((dir / "old.ini").c_str(), 0604);
  // 0604 is a mode the usual umasks do not produce (022 would give 0644), so it can survive only
  // by being carried over from the replaced file.
  ASSERT_TRUE(replaceFileBytes(dir / "old.ini", "b"));
  EXPECT_EQ(modeOf(dir / "old.ini"), 0604u);
  EXPECT_EQ(readFileBytes(dir / "old.ini"), "b");
}

TEST(ReplaceFile, LeftoversOfEarlierSavesGoAndNothingElse) {
  testing::TempDir dir;
  const fs::path settings = dir / "Cirro.ini";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct Case {
    std::string name;
    bool old;
    bool removed;
  };
  // A leftover is the settings file's own name, then ".saving-", then exactly six characters, and
  // it must be older than the run. Each kept row breaks one of these conditions.
  const Case cases[] = {
      {"Cirro.ini.saving-a1B2c3", true, true},   // a save cut short before this run
      {"Cirro.ini.saving-Zz9Zz9", false, false}, // a save under way now
      {"Cirro.ini.backup", true, false},         // the operator's own copies
      {"Cirro.ini.a1B2c3", true, false},
      {"Cirro.ini.saving-a1B2c3d", true, false},
      {"Other.ini.saving-a1B2c3", true, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(dir / c.name, "x"));
    if (c.old) fs::last_write_time(dir / c.name, longAgo);
  }
  // The name has the right form ("dir123" is six characters) and the time is old, so being a
  // directory is all that spares it.
  fs::create_directory(dir / "Cirro.ini.saving-dir123");
  fs::last_write_time(dir / "Cirro.ini.saving-dir123", longAgo);
  // The run start lies between the two ages: old entries are an hour back, the others were written
  // just now. The minute's margin keeps coarse file times from mattering.
  const auto runStart = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  EXPECT_EQ(removeReplaceLeftovers(settings, runStart), 1u);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(dir / "Cirro.ini.saving-dir123"));
}

}  // namespace
}  // namespace cirrolink
