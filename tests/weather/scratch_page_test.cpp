#include "weather/scratch_page.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

constexpr std::string_view kIcon = "http://img/web/common/intlwxicons/52";

// `count` numbered lines ending in CR LF, with the icon on line `iconLine`.
std::string page(int count, int iconLine) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    std::string line = "line " + std::to_string(i);
    if (i == iconLine) line += " <IMG SRC=\"" + std::string(kIcon) + "/30.gif\">";
    lines.push_back(line);
  }
  return joinCrLf(lines);
}

TEST(AnchorLine, IsTheFirstLineWithTheIconWithinThreeHundredLines) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> anchor;  // nothing: the search fails
  };
  const Case cases[] = {
      {"icon on line 3", page(10, 3), "line 3 <IMG SRC=\"" + std::string(kIcon) + "/30.gif\">"},
      {"first of two", page(5, 2) + "x " + std::string(kIcon) + "\r\n",
       "line 2 <IMG SRC=\"" + std::string(kIcon) + "/30.gif\">"},
      {"carriage returns alone end lines", "a\r" + std::string(kIcon) + "\rb\r",
       std::string(kIcon)},
      {"bare line feeds make one line", "a\n" + std::string(kIcon) + "\nb\n\r\n",
       "a\n" + std::string(kIcon) + "\nb\n"},
      {"icon on the last line, line 300", page(300, 300),
       "line 300 <IMG SRC=\"" + std::string(kIcon) + "/30.gif\">"},
      {"icon on line 301: line 300 is the anchor", page(301, 301), "line 300"},
      {"no icon in a long page: line 300", page(400, 0), "line 300"},
      {"no icon in a short page: reads past the end", page(299, 0), std::nullopt},
      {"empty page", "\r\n", std::nullopt},
      {"empty file", "", std::nullopt},
      {"search is case-sensitive", "HTTP://IMG/WEB/COMMON/INTLWXICONS/52\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    const AnchorLine anchor = findAnchorLineInText(c.text, kIcon);
    EXPECT_EQ(anchor.line, c.anchor) << c.what;
    EXPECT_EQ(anchor.failure.empty(), c.anchor.has_value()) << c.what;
  }
}

TEST(ScratchPage, StoresThePageWithCrLfAsTheSearchReadsIt) {
  const testing::TempDir dir;
  const auto file = dir.path() / kScratchPageName;

  // The page itself has no line end after its icon line: the stored CR LF
  // ends it, and a stale longer file is emptied first.
  ASSERT_TRUE(writeFileBytes(file, std::string(1000, 'x')));
  const std::string downloaded = "<HTML>\r\n<IMG SRC=\"" + std::string(kIcon) + "/1.gif\">";
  ASSERT_TRUE(storeScratchPage(file, downloaded));
  EXPECT_EQ(readFileBytes(file), downloaded + "\r\n");
  EXPECT_EQ(findAnchorLineInPage(downloaded, kIcon).line,
            findAnchorLineInText(*readFileBytes(file), kIcon).line);

  ASSERT_TRUE(storeScratchPage(file, ""));
  EXPECT_EQ(readFileBytes(file), "\r\n");
  EXPECT_FALSE(findAnchorLineInPage("", kIcon).line);

  EXPECT_FALSE(storeScratchPage(dir.path() / "no" / "such" / "folder.txt", "x"));
}

// meteo.txt is made afresh each time: a link planted in its place is
// removed, never followed, and a FIFO there cannot hold the cycle up.
TEST(ScratchPage, IsCreatedAfreshWhateverHadItsName) {
  const testing::TempDir dir;
  const auto file = dir.path() / kScratchPageName;
  ASSERT_TRUE(writeFileBytes(dir / "elsewhere", "precious"));
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a link", [&] { std::filesystem::create_symlink(dir / "elsewhere", file); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a stale page", [&] { ASSERT_TRUE(writeFileBytes(file, "old page")); }},
  };
  for (const Case& c : cases) {
    c.plant();
    ASSERT_TRUE(createScratchPage(file)) << c.what;
    EXPECT_EQ(readFileBytes(file), "") << c.what;
    ASSERT_TRUE(storeScratchPage(file, "page")) << c.what;
    EXPECT_EQ(readFileBytes(file), "page\r\n") << c.what;
    std::filesystem::remove(file);
  }
  EXPECT_EQ(readFileBytes(dir / "elsewhere"), "precious");
}

// A page as downloaded reads as the scratch file holds it: the closing CR LF
// ends its last line, and a page without a byte is an empty page.
TEST(AnchorLine, APageInMemoryReadsAsTheScratchFileWould) {
  struct Case {
    const char* what;
    std::string page;
    std::optional<std::string> anchor;
    std::string failure;
  };
  const Case cases[] = {
      {"no line end after the icon", "<HTML>\r\n" + std::string(kIcon), std::string(kIcon), ""},
      {"bare line feeds stay in the line", "a\n" + std::string(kIcon) + "\nb",
       "a\n" + std::string(kIcon) + "\nb", ""},
      {"empty page", "", std::nullopt, "the site sent an empty page"},
      {"no icon", "a\r\nb", std::nullopt, "the page ends after 2 lines without the icon address"},
  };
  for (const Case& c : cases) {
    const AnchorLine anchor = findAnchorLineInPage(c.page, kIcon);
    EXPECT_EQ(anchor.line, c.anchor) << c.what;
    EXPECT_EQ(anchor.failure, c.failure) << c.what;
  }
}

}  // namespace
}  // namespace cirrolink
