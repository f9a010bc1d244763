#include "station/core/links_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

TEST(LinksFile, ReadsBackWhatItWritesAndNoFileIsTheDefaults) {
  LinkSettings s;
  s.uiss = false;
  s.callSign = "N0CALL-13";
  s.kiss = true;
  s.kissServer = {"::1", "8001"};
  s.aprsIs = true;
  s.aprsIsServer = {"cwop.aprs.net", "14580"};
  s.passcode = 13023;
  const LinksLoad back = parseLinksFile(composeLinksFile(s));
  EXPECT_TRUE(back.problems.empty()) << back.problems.front();
  EXPECT_EQ(back.settings, s);

  const LinksLoad none = parseLinksFile(std::nullopt);
  EXPECT_TRUE(none.problems.empty());
  EXPECT_EQ(none.settings, LinkSettings{});
}

TEST(LinksFile, BadOrMissingValuesKeepTheirDefaultAndSaySo) {
  struct Case {
    std::string line;
    std::string problem;
  };
  const Case cases[] = {
      {"UISS=yes", "UISS \"yes\" is not 0 or 1; using 1"},
      {"Call=n0call-16", "Call \"n0call-16\" is not a call sign"},
      {"KISSServer=localhost", "KISSServer \"localhost\" is not HOST:PORT; using 127.0.0.1:8001"},
      {"APRSISServer=host:99999", "APRSISServer \"host:99999\" is not HOST:PORT; using rotate.aprs2.net:14580"},
      {"Passcode=123456", "Passcode is not empty (computed from the call sign) or a number"},
      {"Colour=blue", "line 2 (\"Colour\") is no setting of this file"},
      {"passcode=123456", "line 2 (\"passcode\") is no setting of this file"},
      {"Passcode 123456", "line 2 is no setting of this file"},
  };
  const LinkSettings defaults;
  for (const Case& c : cases) {
    std::string file = composeLinksFile(defaults);
    const std::string key = c.line.substr(0, c.line.find('='));
    const auto at = file.find("\r\n" + key + "=");
    if (at != std::string::npos) file.erase(at + 2, file.find("\r\n", at + 2) - at);
    file.insert(file.find("\r\n") + 2, c.line + "\r\n");
    const LinksLoad load = parseLinksFile(file);
    ASSERT_EQ(load.problems.size(), 1u) << c.line;
    EXPECT_EQ(load.problems[0].rfind(c.problem, 0), 0u) << load.problems[0];
    EXPECT_EQ(load.settings, defaults) << c.line;
    // A passcode is never repeated in a message.
    EXPECT_EQ(load.problems[0].find("123456"), std::string::npos);
  }
  // A key left out takes its default without a word: a file may hold only
  // what its owner changed.
  const LinksLoad missing = parseLinksFile(joinCrLf({"Cirrolink Links 1.0", "UISS=0"}));
  EXPECT_FALSE(missing.settings.uiss);
  EXPECT_TRUE(missing.problems.empty());
  LinkSettings expected;
  expected.uiss = false;
  EXPECT_EQ(missing.settings, expected);
}

TEST(LinksFile, KeepsThePositionAndTheWxNowFile) {
  LinkSettings s;
  s.position = GeoPosition{-32.95, -60.66};
  s.wxNowFile = "/var/lib/aprs/wxnow.txt";
  const std::string file = composeLinksFile(s);
  EXPECT_NE(file.find("\r\nPosition=-32.95,-60.66\r\n"), std::string::npos) << file;
  EXPECT_EQ(parseLinksFile(file).settings, s);
  const LinksLoad bad = parseLinksFile(joinCrLf({"Cirrolink Links 1.0", "Position=91,0"}));
  ASSERT_EQ(bad.problems.size(), 1u);
  EXPECT_TRUE(bad.problems[0].starts_with("Position \"91,0\" is not empty or the latitude")) << bad.problems[0];
  EXPECT_FALSE(bad.settings.position);
}

TEST(LinksFile, IsReadableByItsOwnerOnlyAndReplacedWhole) {
  testing::TempDir dir;
  const auto file = dir / "Links.ini";
  ASSERT_TRUE(writeFileBytes(file, "old"));
  ::chmod(file.c_str(), 0644);
  LinkSettings s;
  s.passcode = 13023;
  std::string error;
  ASSERT_TRUE(saveLinksFile(file, s, &error)) << error;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(loadLinksFile(file).settings, s);
  EXPECT_FALSE(saveLinksFile(dir / "no" / "Links.ini", s, &error));
  EXPECT_NE(error, "");
}

}  // namespace
}  // namespace cirrolink
