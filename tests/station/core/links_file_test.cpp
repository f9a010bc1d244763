/*
 * Checks how link settings are turned into text and back, which links a bad value switches off,
 * and how the file is guarded on disk. The first tests work on strings alone, through
 * composeLinksFile and parseLinksFile; the later ones save and load in a temporary folder. A load
 * gives the settings to use, the values as written, the rejected ones, a list of problems and,
 * where the file must not be replaced, the reason in protection.
 */
#include "station/core/links_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

TEST(LinksFile, ReadsBackWhatItWritesAndNoFileIsTheDefaults) {
  LinkSettings s;
  // UISS is on when the file does not name it, so only false shows that the switch is really
  // written and read.
  s.uiss = false;
  s.callSign = "N0CALL-13";
  s.kiss = true;
  // The host holds colons of its own, so the reader must still find where the port begins.
  s.kissServer = {"::1", "8001"};
  s.aprsIs = true;
  s.aprsIsServer = {"cwop.aprs.net", "14580"};
  s.passcode = 13023;
  const LinksLoad back = parseLinksFile(composeLinksFile(s));
  // The streamed front() runs only when the check fails, and the list then has an entry, so it is
  // not called on an empty vector.
  EXPECT_TRUE(back.problems.empty()) << back.problems.front();
  EXPECT_EQ(back.settings, s);

  const LinksLoad none = parseLinksFile(std::nullopt);
  EXPECT_TRUE(none.problems.empty());
  EXPECT_EQ(none.settings, LinkSettings{});
}

TEST(LinksFile, AWrongValueTurnsOffTheLinksThatNeedItAndNeverFallsBackToADefault) {
  // One bit for each link, so a row can name several: kUiss | kKiss is 3. No row has kAprsIs, so
  // APRS-IS must end up off in all of them.
  enum On { kUiss = 1, kKiss = 2, kAprsIs = 4 };
  struct Case {
    std::vector<std::string> lines;
    // Compared with the start of the message only, so a row may stop once the key and value are
    // named.
    std::string problem;
    int on;  // the links left on
  };
  const std::string ten(10000, 'a');
  const Case cases[] = {
      {{"APRSIS=1", "APRSISServer=private.example:0"},
       "APRSISServer \"private.example:0\" is not HOST:PORT (a port from 1 to 65535); the APRS-IS link is off", kUiss},
      {{"APRSIS=1", "APRSISServer=private.example:70000"}, "APRSISServer \"private.example:70000\" is not", kUiss},
      {{"APRSIS=1", "APRSISServer=private.example:-1"}, "APRSISServer \"private.example:-1\" is not", kUiss},
      {{"APRSIS=1", "APRSISServer=private example:14580"}, "APRSISServer \"private example:14580\" is not", kUiss},
      {{"APRSIS=1", "APRSISServer=:14580"}, "APRSISServer \":14580\" is not", kUiss},
      {{"APRSIS=1", "APRSISServer="}, "APRSISServer \"\" is not", kUiss},
      // The order of the lines does not matter.
      {{"APRSISServer=private.example:0", "APRSIS=1"}, "APRSISServer \"private.example:0\" is not", kUiss},
      {{"APRSIS=1", "Passcode=123456"},
       "Passcode is not empty (computed from the call sign) or a number from -1 to 32767; the APRS-IS link is off",
       kUiss},
      {{"KISS=1", "KISSServer=localhost"}, "KISSServer \"localhost\" is not HOST:PORT (a port from 1 to 65535); the KISS link is off",
       kUiss},
      {{"KISS=1", "KISSServer=" + ten},
       "KISSServer \"" + std::string(200, 'a') + "... (10000 characters)\" is not HOST:PORT", kUiss},
      {{"KISS=1", "KISSServer=127.0.0.1\t:8001"}, "KISSServer \"127.0.0.1...\" is not", kUiss},
      {{"KISS=2"}, "KISS \"2\" is not 0 or 1; the KISS link is off", kUiss},
      {{"UISS=yes", "KISS=1"}, "UISS \"yes\" is not 0 or 1; the UISS link is off", kKiss},
      {{"KISS=1", "APRSIS=1", "Call=n0call-16"}, "Call \"n0call-16\" is not a call sign", kUiss},
      {{"KISS=1", "Position=91,0"}, "Position \"91,0\" is not empty or the latitude", kUiss},
      {{"KISS=1", "Colour=blue"}, "line 3 (\"Colour\") is no setting of this file; it is ignored", kUiss | kKiss},
      {{"passcode=123456"}, "line 2 (\"passcode\") is no setting of this file", kUiss},
      {{"Passcode 123456"}, "line 2 is no setting of this file", kUiss},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = {"Cirrolink Links 1.0"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    const LinksLoad load = parseLinksFile(joinCrLf(lines));
    SCOPED_TRACE(lines.back());
    // Exactly one message even where one value turns off two links, as the wrong call sign does.
    // ASSERT also keeps the problems[0] below from reading an empty list.
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_TRUE(load.problems[0].starts_with(c.problem)) << load.problems[0];
    // The 10000-character server fits because only its first 200 characters are quoted, followed
    // by the full length.
    EXPECT_LT(load.problems[0].size(), 400u);
    EXPECT_EQ(load.problems[0].find("123456"), std::string::npos) << "a passcode is never repeated";
    EXPECT_EQ(load.settings.uiss, (c.on & kUiss) != 0);
    EXPECT_EQ(load.settings.kiss, (c.on & kKiss) != 0);
    EXPECT_EQ(load.settings.aprsIs, (c.on & kAprsIs) != 0);
    // The servers are never swapped for the defaults while a link is on.
    EXPECT_EQ(load.settings.aprsIsServer, LinkSettings{}.aprsIsServer);
  }
  // The value as written is kept for the dialog, and the switch as written.
  const LinksLoad load = parseLinksFile(joinCrLf({"APRSIS=1", "APRSISServer=private.example:0"}));
  // written keeps the switch as the file has it, while settings holds what is left on after the
  // checks.
  EXPECT_TRUE(load.written.aprsIs);
  EXPECT_EQ(load.rejected, (std::vector<RejectedValue>{{"APRSISServer", "private.example:0"}}));

  // A key left out takes its default without a word: a file may hold only
  // what its owner changed.
  const LinksLoad missing = parseLinksFile(joinCrLf({"Cirrolink Links 1.0", "UISS=0"}));
  EXPECT_TRUE(missing.problems.empty());
  LinkSettings expected;
  expected.uiss = false;
  EXPECT_EQ(missing.settings, expected);
}

TEST(LinksFile, ReadsEveryMixOfLineEndsAndNeverQuotesThePasscode) {
  // A wrong call sign is quoted; the passcode on the next line must never
  // ride along, whatever ends the lines.
  const std::vector<std::string> lines = {"Cirrolink Links 1.0", "Call=n0call-13", "Passcode=13023", "APRSIS=1",
                                          "KISSServer=nowhere"};
  const std::string ends[] = {"\n", "\r\n", "\r"};
  // Five lines have four breaks, and three possible ends at each give 3 * 3 * 3 * 3 = 81 files.
  const std::size_t breaks = lines.size() - 1;
  std::size_t mixes = 1;
  for (std::size_t i = 0; i < breaks; ++i) mixes *= std::size(ends);
  for (std::size_t mix = 0; mix < mixes; ++mix) {
    std::string file = lines[0];
    // The mix number is read as base-3 digits, lowest first, one for each break. Mix 5 is 2 + 1 *
    // 3, so the breaks are CR, CRLF, LF, LF.
    for (std::size_t i = 1, rest = mix; i < lines.size(); ++i, rest /= std::size(ends))
      file += ends[rest % std::size(ends)] + lines[i];
    SCOPED_TRACE(::testing::PrintToString(file));
    // Odd mixes also end in a line feed, so a last line is read both with and without an end.
    const LinksLoad load = parseLinksFile(file + (mix % 2 ? "\n" : ""));
    EXPECT_EQ(load.written.passcode, 13023);
    EXPECT_TRUE(load.written.aprsIs);
    // KISSServer is checked although KISS is not switched on here, so its message comes on top of
    // the one for the call sign.
    ASSERT_EQ(load.problems.size(), 2u);
    EXPECT_TRUE(load.problems[0].starts_with("Call \"n0call-13\" is not a call sign")) << load.problems[0];
    EXPECT_TRUE(load.problems[1].starts_with("KISSServer \"nowhere\" is not")) << load.problems[1];
    for (const std::string& problem : load.problems) EXPECT_EQ(problem.find("13023"), std::string::npos) << problem;
  }
}

TEST(LinksFile, KeepsThePositionAndTheWxNowFile) {
  LinkSettings s;
  s.position = GeoPosition{-32.95, -60.66};
  s.wxNowFile = "/var/lib/aprs/wxnow.txt";
  const std::string file = composeLinksFile(s);
  // The line ends on both sides pin the key to the start of a line and the value to its whole
  // length.
  EXPECT_NE(file.find("\r\nPosition=-32.95,-60.66\r\n"), std::string::npos) << file;
  EXPECT_EQ(parseLinksFile(file).settings, s);
}

TEST(LinksFile, IsReadableByItsOwnerOnlyAndReplacedWhole) {
  testing::TempDir dir;
  const auto file = dir / "Links.ini";
  const std::vector<std::string> othersMayRead = {"Links.ini can be read by others: it may hold the passcode"};
  // The first pair spells out the element type for the other two. Read access for the group alone,
  // 0640, is reported just as 0644 is.
  for (const auto& [mode, problems] : {std::pair{0644, othersMayRead}, {0640, othersMayRead}, {0600, {}}}) {
    ASSERT_TRUE(writeFileBytes(file, "Cirrolink Links 1.0\r\n"));
    ::chmod(file.c_str(), mode);
    EXPECT_EQ(loadLinksFile(file).problems, problems) << std::oct << mode;
  }
  ::chmod(file.c_str(), 0644);
  // The file stands at 0644 when the save begins, so the 0600 below shows that the old mode is not
  // carried over.
  LinkSettings s;
  s.passcode = 13023;
  std::string error;
  ASSERT_TRUE(saveLinksFile(file, s, &error)) << error;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode holds beside the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const LinksLoad back = loadLinksFile(file);
  EXPECT_EQ(back.settings, s);
  EXPECT_TRUE(back.problems.empty()) << back.problems.front();
  // The folder "no" does not exist, and a save does not create it but fails with a reason.
  EXPECT_FALSE(saveLinksFile(dir / "no" / "Links.ini", s, &error));
  EXPECT_NE(error, "");
}

TEST(LinksFile, AReadOnlyOrUnreadableFileIsKept) {
  struct Case {
    std::string name;
    void (*make)(const std::filesystem::path&);
    std::string protection;  // empty: the file may be replaced
  };
  const Case cases[] = {
      {"writable", [](const std::filesystem::path& f) { writeFileBytes(f, "UISS=0\r\n"); }, ""},
      {"read-only",
       [](const std::filesystem::path& f) {
         writeFileBytes(f, "UISS=0\r\n");
         ::chmod(f.c_str(), 0400);
       },
       "Links.ini is read-only"},
      {"a FIFO", [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0600); },
       "Links.ini cannot be read: not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const auto file = dir / "Links.ini";
    c.make(file);
    // Nothing has the FIFO open for writing, so a plain blocking open for reading would hang here
    // instead of reporting a problem.
    const LinksLoad load = loadLinksFile(file);
    EXPECT_EQ(load.protection.value_or(""), c.protection);
    // Each file says UISS=0; one that cannot be read may have, so every
    // link is off.
    EXPECT_FALSE(load.settings.uiss);
    std::string error;
    LinkSettings s;
    s.kiss = true;
    // The save must succeed exactly when the load gave no protection.
    EXPECT_EQ(saveLinksFile(file, s, &error), c.protection.empty()) << error;
    if (c.protection.empty()) continue;
    EXPECT_EQ(error, c.protection + "; it is kept as it is");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The type is checked first because reading the FIFO back could block; for that one it is
    // enough that it is still a FIFO.
    if (S_ISREG(info.st_mode)) EXPECT_EQ(readFileBytes(file), "UISS=0\r\n");
    else EXPECT_TRUE(S_ISFIFO(info.st_mode));
  }
}

TEST(LinksFile, WhatACutShortSaveLeftIsRemovedWhenTheFileIsRead) {
  struct Case {
    std::string name;
    bool removed;
  };
  // Only this file's own name, then ".saving-" and six characters, marks a leftover; "short" has
  // five.
  const Case cases[] = {
      {"Links.ini.saving-Ab12Cd", true},
      {"Links.ini.saving-short", false},  // not six letters: not ours
      {"Links.ini.backup", false},
      {"Cirro.ini.saving-Ab12Cd", false},
  };
  testing::TempDir dir;
  // The files are dated an hour back, so the test says nothing about a leftover that was written
  // just now.
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(dir / c.name, "Passcode=13023\r\n"));
    std::filesystem::last_write_time(dir / c.name, hourAgo);
  }
  // Links.ini itself does not exist here, so the clean-up must run even when there is nothing to
  // read.
  loadLinksFile(dir / "Links.ini");
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.removed) << c.name;
}

}  // namespace
}  // namespace cirrolink
