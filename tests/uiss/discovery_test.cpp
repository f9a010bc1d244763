/*
 * Checks how the call sign, version and position of UISS are gathered from the registry and from
 * UISS.ini, and what is reported when something is missing. The first tests feed text straight to
 * the helpers that cut the position and build the file name. The others play the part of UISS:
 * they publish values in a real registry file, write an UISS.ini in the published folder, and then
 * call DiscoverUiss. They also check that discovery leaves the program's own name in the registry,
 * even when it fails.
 */
#include "uiss/discovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "support/temp_dir.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"
#include "uiss/uiss_channel.h"

namespace cirrolink {
namespace {

using testing::TempDir;

// The cut goes by column, not by content: characters 2 to 9, a "/", characters 11 to 19, then "_".
// Whatever stood at the 10th place or after the 19th is replaced or dropped. A short line gives
// what it has, so an empty one leaves just "/_".
TEST(Discovery, CutsTheBalizaOutOfThePositionLine) {
  struct Case {
    std::string line, baliza;
  };
  const Case cases[] = {
      {"=4024.00N/00342.00W-", "4024.00N/00342.00W_"},
      {"!4024.00N\\00342.00W#extra text", "4024.00N/00342.00W_"},  // 1st and 10th unused
      {"", "/_"},
      {"=", "/_"},
      {"=4024", "4024/_"},
      {"=4024.00N/", "4024.00N/_"},
      {"=4024.00N/00", "4024.00N/00_"},  // 12 characters
  };
  for (const Case& c : cases) EXPECT_EQ(balizaFromPositionLine(c.line), c.baliza) << c.line;
}

TEST(Discovery, BuildsTheFileNameUnchangedAndOpensItLocally) {
  EXPECT_EQ(uissIniFileName("C:\\UISS"), "C:\\UISS\\UISS.ini");
  // A backslash is added even when the folder already ends in one; the doubled separator is kept
  // as it is.
  EXPECT_EQ(uissIniFileName("C:\\UISS\\"), "C:\\UISS\\\\UISS.ini");
  EXPECT_EQ(uissIniFileName(""), "\\UISS.ini");
#ifndef _WIN32
  EXPECT_EQ(localFilePath("/home/op/uiss\\UISS.ini"), "/home/op/uiss/UISS.ini");
  // Backslashes become slashes one for one. The double slash does no harm, since POSIX reads it as
  // a single one inside a path.
  EXPECT_EQ(localFilePath("/home/op/uiss\\\\UISS.ini"), "/home/op/uiss//UISS.ini");
  // The name arrives in Windows-1252, where E9 is é, and has to be opened as UTF-8, where it is C3
  // A9.
  EXPECT_EQ(localFilePath("/home/op/\xE9t\xE9\\UISS.ini"), "/home/op/\xC3\xA9t\xC3\xA9/UISS.ini");
#endif
}

// The order of the members matters: the store's file lies in dir, so dir is made first and, as
// members are destroyed in reverse, removed last.
class DiscoveryRun : public ::testing::Test {
 protected:
  TempDir dir;
  SqliteRegistryStore store{dir / "registry.sqlite3"};
  std::filesystem::path folder = dir / "UISS";

  void SetUp() override { std::filesystem::create_directory(folder); }

  void publish(std::string_view key, std::string_view value, std::string_view data) {
    RegSetString(store, kHkeyCurrentUser, key, value, data);
  }
  // Replaces the whole file, so each case starts from its own content. A failed ASSERT ends this
  // helper but not the test that called it.
  void writeIni(const std::string& content) {
    ASSERT_TRUE(writeFileBytes(folder / "UISS.ini", content));
  }
};

TEST_F(DiscoveryRun, ReadsCallSignVersionAndPosition) {
  publish(uiss::kMyCallKey, uiss::kStringValue, "EA4XYZ-6");
  publish(uiss::kSetKey, uiss::kVersionValue, "1.6.3");
  publish(uiss::kPathKey, uiss::kStringValue, folder.string());
  writeIni("[Station]\r\nCall=EA4XYZ\r\n[APRS]\r\n=4024.00N/00342.00W-\r\nBeacon=1\r\n");

  const UissDiscovery found = DiscoverUiss(store);
  EXPECT_EQ(found.callSign, "EA4XYZ-6");
  EXPECT_EQ(found.version, "1.6.3");
  EXPECT_EQ(found.uissPosition, "4024.00N/00342.00W_");
  EXPECT_EQ(found.problem, "");
  // Nothing in the test wrote this value; DiscoverUiss did.
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, uiss::kCommandKey, uiss::kApplicationValue),
            "MyProgram");
}

TEST_F(DiscoveryRun, TakesOnlyTheLineAfterTheFirstExactAprsLine) {
  struct Case {
    std::string name, ini, baliza, problem;
    bool failed;  // the step fails; a missing section only leaves no position
  };
  // A line counts as the section only if it is exactly [APRS], and the very next line is taken as
  // the position, even when empty: that gives "/_" although a good position follows. Lines end at
  // CR, with or without LF. A file with bare LFs is therefore one long line, and its [APRS] is not
  // recognised.
  const Case cases[] = {
      {"lower case", "[aprs]\r\n=4024.00N/00342.00W-\r\n", "", "has no [APRS] line", false},
      {"space before", " [APRS]\r\n=4024.00N/00342.00W-\r\n", "", "has no [APRS] line", false},
      {"space after", "[APRS] \r\n=4024.00N/00342.00W-\r\n", "", "has no [APRS] line", false},
      {"two sections", "[APRS]\r\n=4024.00N/00342.00W-\r\n[APRS]\r\n=1111.11N/22222.22E-\r\n",
       "4024.00N/00342.00W_", "", false},
      {"empty position line", "[APRS]\r\n\r\n=4024.00N/00342.00W-\r\n", "/_", "", false},
      {"12-character line", "[APRS]\r\n=4024.00N/00\r\n", "4024.00N/00_", "", false},
      {"CR line ends", "[APRS]\r=4024.00N/00342.00W-\r", "4024.00N/00342.00W_", "", false},
      {"last line without end", "[APRS]\r\n=4024.00N/00342.00W-", "4024.00N/00342.00W_", "", false},
      {"bare LF is no line end", "[APRS]\n=4024.00N/00342.00W-\n", "", "has no [APRS] line", false},
      {"ends right after [APRS]", "x\r\n[APRS]\r\n", "", "ends right after [APRS]", true},
      {"ends on [APRS]", "[APRS]", "", "ends right after [APRS]", true},
      {"empty file", "", "", "has no [APRS] line", false},
  };
  publish(uiss::kPathKey, uiss::kStringValue, folder.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeIni(c.ini);
    const UissDiscovery found = DiscoverUiss(store);
    EXPECT_EQ(found.uissPosition, c.baliza);
    // An empty text would be found in any problem, so the cases without one need this exact
    // comparison.
    if (c.problem.empty())
      EXPECT_EQ(found.problem, "");
    else
      EXPECT_NE(found.problem.find(c.problem), std::string::npos) << found.problem;
    EXPECT_EQ(found.failed, c.failed);
  }
}

TEST_F(DiscoveryRun, OpensAFolderEndingInABackslashUnchanged) {
  // Gives a file name with two backslashes, which must still open the file.
  publish(uiss::kPathKey, uiss::kStringValue, folder.string() + "\\");
  writeIni("[APRS]\r\n=4024.00N/00342.00W-\r\n");
  const UissDiscovery found = DiscoverUiss(store);
  EXPECT_EQ(found.uissPosition, "4024.00N/00342.00W_");
  EXPECT_EQ(found.problem, "");
}

TEST_F(DiscoveryRun, SaysWhyWhenUissIsMissingButStillAnnouncesTheProgram) {
  struct Case {
    std::string name;
    // No value means the folder is never published, which differs from publishing a folder that is
    // wrong.
    std::optional<std::string> path;
    std::string problem;
  };
  const Case cases[] = {
      {"no values at all", std::nullopt, "UISS has not published its folder"},
      {"folder without UISS.ini", folder.string(), "Cannot open " + folder.string() + "\\UISS.ini"},
      {"folder that does not exist", (dir / "gone").string(), "Cannot open "},
      {"UISS.ini that is a FIFO", (dir / "fifo").string(), "Cannot open " + (dir / "fifo").string() + "\\UISS.ini: not a regular file"},
  };
  std::filesystem::create_directory(dir / "fifo");
  ASSERT_EQ(::mkfifo((dir / "fifo" / "UISS.ini").c_str(), 0600), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new registry, so a folder published by an earlier row cannot be found. The
    // store is declared after its folder and so closes before the folder is removed.
    TempDir fresh;
    SqliteRegistryStore empty(fresh / "registry.sqlite3");
    if (c.path) RegSetString(empty, kHkeyCurrentUser, uiss::kPathKey, uiss::kStringValue, *c.path);
    const UissDiscovery found = DiscoverUiss(empty);
    EXPECT_EQ(found.callSign, "");
    EXPECT_EQ(found.version, "");
    EXPECT_EQ(found.uissPosition, "");
    // rfind with position 0 matches at the start alone, so the problem has to begin with this
    // text.
    EXPECT_EQ(found.problem.rfind(c.problem, 0), 0u) << found.problem;
    EXPECT_TRUE(found.failed);
    EXPECT_EQ(RegGetString(empty, kHkeyCurrentUser, uiss::kCommandKey, uiss::kApplicationValue),
              "MyProgram");
  }
}

}  // namespace
}  // namespace cirrolink
