/*
 * Checks how text is split into lines and joined again, and how whole files are read, written and
 * replaced. The line tests run on strings in memory; the file tests work in a temporary folder of
 * their own, and one of them lowers the process's file size limit for a moment to make a write
 * fail.
 */
#include "text/line_reader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "support/temp_dir.h"

namespace cirrolink {
namespace {

std::vector<std::string> allLines(std::string content, LineReader::Ends ends = LineReader::Ends::CrOrCrLf) {
  LineReader reader(std::move(content), ends);
  std::vector<std::string> lines;
  while (auto line = reader.next()) lines.push_back(*line);
  return lines;
}

TEST(LineReader, EndsLinesAtCrAndCrLfButNotAtBareLf) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
    std::vector<std::string> anyEnds;  // read with LF as a line end too
  };
  // Take "a\n\rb\n". By default only the CR ends a line, so the LFs stay in the text: "a\n", then
  // "b\n" as an unfinished last line. With any end allowed, the first LF ends "a", the CR ends an
  // empty line and the last LF ends "b".
  const std::vector<Case> cases = {
      {"", {}, {}},
      {"\r\n", {""}, {""}},
      {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
      {"a\rb\r", {"a", "b"}, {"a", "b"}},
      {"a\nb\nc", {"a\nb\nc"}, {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}, {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}, {"a", "", "b"}},
      {"last line has no end", {"last line has no end"}, {"last line has no end"}},
      {"\n\r\n", {"\n"}, {"", ""}},
      {"a\n\rb\n", {"a\n", "b\n"}, {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(allLines(c.content), c.lines) << "content: " << c.content;
    EXPECT_EQ(allLines(c.content, LineReader::Ends::Any), c.anyEnds) << "content: " << c.content;
  }
}

TEST(LineReader, ReportsReadingPastTheEnd) {
  LineReader reader("only\r\n");
  EXPECT_FALSE(reader.atEnd());
  EXPECT_EQ(reader.next(), "only");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.next(), std::nullopt);
  // The failed read past the end is not counted.
  EXPECT_EQ(reader.lineCount(), 1u);
}

TEST(FileBytes, RoundTripsEveryByteAndRejectsMissingAndOversizedFiles) {
  const testing::TempDir dir;
  const auto file = dir / "bytes.txt";
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  ASSERT_TRUE(writeFileBytes(file, all));
  EXPECT_EQ(readFileBytes(file), all);
  // The file holds 256 bytes, one more than the limit given here: it is refused whole, not cut to
  // 255.
  EXPECT_EQ(readFileBytes(file, 255), std::nullopt);
  EXPECT_EQ(readFileBytes(dir / "missing.txt"), std::nullopt);
  EXPECT_FALSE(writeFileBytes(dir.path() / "no" / "such" / "folder.txt", "x"));
}

TEST(ReplaceFileBytes, AFailedWriteLeavesTheOldFileAsItWas) {
  const testing::TempDir dir;
  const auto file = dir / "settings.ini";
  ASSERT_TRUE(replaceFileBytes(file, "old\r\n"));
  EXPECT_EQ(readFileBytes(file), "old\r\n");

  // The file system refuses to let the write grow past 1 KiB, so the new
  // content is cut off half way, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard one stays, so the saved value can be put back without
  // privileges.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool replaced = replaceFileBytes(file, std::string(64 * 1024, 'x'), &error);
  // Restored before any check, because the limit holds for the whole process, including any file a
  // failure report is written to.
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_FALSE(replaced);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(readFileBytes(file), "old\r\n");
  // No half-written companion is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()), 1);

  EXPECT_FALSE(replaceFileBytes(dir.path() / "no" / "such" / "folder.ini", "x", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(JoinCrLf, EndsEveryLineTheLastIncluded) {
  EXPECT_EQ(joinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(joinCrLf({}), "");
}

}  // namespace
}  // namespace cirrolink
