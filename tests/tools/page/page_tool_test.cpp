/*
 * Runs the page tool on sample pages and saved weather answers and compares its output, error text
 * and exit status with what is expected. Most tests call runPageTool inside the test process, with
 * a fixed time given either as the clock argument or through --utc, so results do not depend on
 * the day they run. A shared table of expected frames drives the first two tests; the others spell
 * out their text. The last test starts the built program through the shell, to see that the
 * outcomes arrive as process exit statuses.
 */
#include "tools/page/page_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"
#include "tests/report/expected_frames.h"
#include "text/cp1252.h"

namespace cirrolink {
namespace {

const std::filesystem::path kPages =
    std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "pages";
const std::filesystem::path kAnswers =
    std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "answers";

// Drops one final newline and returns what follows the last one left, so "a\nb\n" gives "b".
// Without a newline rfind returns npos, and npos + 1 wraps to 0, which returns the whole text.
std::string lastLine(const std::string& out) {
  std::string text = out;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}

// Supplies the sample time, 2024-12-16 15:30 UTC, as the clock. An --utc among the arguments takes
// precedence over it, as the age cases below rely on.
PageRunOutput run(std::vector<std::string> args) {
  return runPageTool(args, sampleUtc());
}

TEST(PageTool, PrintsTheFrameOfEverySamplePageLast) {
  for (const ExpectedFrame& e : expectedFrames()) {
    if (e.samplePage.empty()) continue;
    // The table holds city and frame in Windows-1252, while the tool takes and prints UTF-8, so
    // both are converted before they are used.
    std::vector<std::string> args = {(kPages / e.samplePage).string(), "--city",
                                     cp1252ToUtf8(e.city), "--utc", "2024-12-16T15:30"};
    // Without --position the frame takes its positionless form, starting with "_" and month, day,
    // hour and minute, so the option must be left out when the table has no position.
    if (!e.uissPosition.empty()) {
      args.push_back("--position");
      args.push_back(e.uissPosition);
    }
    // The clock argument is left empty here: the time in the frame has to come from --utc.
    const PageRunOutput r = runPageTool(args, {});
    EXPECT_EQ(r.exitStatus, kPageFrame) << e.samplePage << r.err;
    EXPECT_EQ(lastLine(r.out), cp1252ToUtf8(e.frame)) << e.samplePage;
  }
}

TEST(PageTool, PrintsTheFrameOfEverySavedAnswerLast) {
  int answers = 0;
  for (const ExpectedFrame& e : expectedFrames()) {
    if (e.sampleAnswer.empty()) continue;
    ++answers;
    std::vector<std::string> args = {(kAnswers / e.sampleAnswer).string(), "--city",
                                     cp1252ToUtf8(e.city), "--utc", "2024-12-16T15:30",
                                     "--source",
                                     e.source == SourceKind::Metar ? "metar" : "open-meteo"};
    if (!e.uissPosition.empty()) {
      args.push_back("--position");
      args.push_back(e.uissPosition);
    }
    const PageRunOutput r = runPageTool(args, {});
    EXPECT_EQ(r.exitStatus, kPageFrame) << e.sampleAnswer << r.err;
    EXPECT_EQ(lastLine(r.out), cp1252ToUtf8(e.frame)) << e.sampleAnswer;
  }
  // Entries without an answer are skipped, so a table that lost them would pass with nothing run.
  // The count must be raised along with the table.
  EXPECT_EQ(answers, 3);
}

TEST(PageTool, ShowsAMetarReportLikeAPage) {
  // The station is given in lower case on purpose: the report's KORD must still match.
  const PageRunOutput r = run({(kAnswers / "KORD.TXT").string(), "--source", "metar", "--city",
                               "Chicago", "--station", "kord"});
  EXPECT_EQ(r.exitStatus, kPageFrame) << r.err;
  // The frame carries the report's own time, 14:51, not the clock's 15:30. The readings are shown
  // rounded but sent finer: 1014.6 hPa prints as 1015 and goes out in tenths as b10146. Rain
  // fields without a value keep their dots, as in p...P..., so the frame's layout does not shift.
  EXPECT_EQ(r.out,
            "Viento:Del NORDESTE a 22 km/h\n"
            "Temperatura:-3°C\n"
            "Humedad:85%\n"
            "Visibilidad:2,4 km\n"
            "Presión:1015 milibares\n"
            "Cielo:Nieve débil, neblina, nublado\n"
            "Sensación Térmica:-9°C\n"
            "Wind speed: 22 km/h, 14 mi/h\n"
            "Temperature: -3 °C, 27 °F\n"
            "Humidity: 85\n"
            "Pressure: 1015\n"
            "Visibility: 2.4 km, 2 mi\n"
            "Wind direction: 040 NE\n"
            "_12161451c040s014g025t027r003p...P...h85b10146<Chicago>\n");
}

// A source's answer that gives no frame ends as the cycle would: exit 1,
// the reason on the error stream, the cycle's message or the age last.
TEST(PageTool, SourceAnswersWithoutAFrameEndAsTheCycleWould) {
  struct Case {
    std::vector<std::string> args;
    std::string lastLine;
    std::string err;
  };
  // The last two rows fail on age alone. The METAR was observed at 15:00, so at 18:00 it is 3 h 00
  // min old; the Open-Meteo answer is from 15:15, so at 09:00 the next day it is 17 h 45 min old.
  // The row that reads JSON as METAR asks only for the program's prefix on the error stream, not
  // for a wording.
  const Case cases[] = {
      {{(kAnswers / "saar-nil.metar").string(), "--source", "metar"},
       "There isn't info for Rosario!", "SAAR sent a NIL report"},
      {{(kAnswers / "saar.metar").string(), "--source", "metar", "--station", "SAEZ"},
       "There isn't info for Rosario!", "no report for SAEZ"},
      {{(kAnswers / "open-meteo-error.json").string(), "--source", "open-meteo"},
       "There isn't info for Rosario!", "Open-Meteo refused the request: Latitude must be"},
      {{(kAnswers / "rosario.json").string(), "--source", "metar"},
       "There isn't info for Rosario!", "cirrolink-page: "},
      {{(kAnswers / "saar.metar").string(), "--source", "metar", "--utc", "2024-12-16T18:00"},
       "The observation for Rosario is 3 h 00 min old: no frame sent", ""},
      {{(kAnswers / "rosario.json").string(), "--source", "open-meteo", "--utc",
        "2024-12-17T09:00"},
       "The observation for Rosario is 17 h 45 min old: no frame sent", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--city", "Rosario"});
    const PageRunOutput r = run(args);
    EXPECT_EQ(r.exitStatus, kPageCycleFails) << ::testing::PrintToString(args);
    EXPECT_EQ(lastLine(r.out), c.lastLine);
    // An empty expected text is found at position 0, so the two age rows put no condition on the
    // error stream.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST(PageTool, ShowsConditionsReadingsAndDirectionInUtf8) {
  // With a usable position the frame opens with "@", day, hour and minute, then the position, and
  // the wind follows as 022/008. The same readings without a position give c022s008, as the next
  // test shows.
  const PageRunOutput r = run({(kPages / "rosario.html").string(), "--city", "Rosario",
                               "--position", "3500.00S/05800.00W_"});
  EXPECT_EQ(r.exitStatus, kPageFrame);
  EXPECT_EQ(r.out,
            "Viento:Del NORTE NORESTE a 14 km/h\n"
            "Temperatura:14°C\n"
            "Humedad:45%\n"
            "Visibilidad:10 km\n"
            "Presión:1014,9 milibares\n"
            "Cielo:Parcialmente nublado\n"
            "Sensación Térmica:13°C\n"
            "Wind speed: 14 km/h, 8 mi/h\n"
            "Temperature: 14 °C, 57 °F\n"
            "Humidity: 45\n"
            "Pressure: 1014,9\n"
            "Visibility: 10 km, 6 mi\n"
            "Wind direction: 022 NNE\n"
            "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h45b10149<Rosario>\n");
}

TEST(PageTool, SaysWhenThePositionIsNotUsable) {
  // The longitude is cut short. That costs the frame its position but is no failure: the status
  // stays that of a sent frame, and the reason is printed just before it.
  const PageRunOutput r = run({(kPages / "rosario.html").string(), "--city", "Rosario",
                               "--position", "3500.00S/05_"});
  EXPECT_EQ(r.exitStatus, kPageFrame);
  EXPECT_NE(r.out.find("Wind direction: 022 NNE\n"
                       "UISS.ini gave no usable position (\"3500.00S/05_\"): weather frames go "
                       "without one\n"
                       "_12161530c022s008g...t057r...p...P...h45b10149<Rosario>\n"),
            std::string::npos)
      << r.out;
}

TEST(PageTool, EndsWithoutAFrameWhenTheCycleWould) {
  struct Case {
    std::string page;
    int exitStatus;
    std::string lastLine;
  };
  const testing::TempDir dir;
  const auto missingIcon = dir / "noicon.html";
  // The page holds no icon address, which is what the tool looks for to find the conditions. The
  // temporary stream closes at the end of this statement, so the text is on disk before the tool
  // reads it.
  std::ofstream(missingIcon) << "<HTML>\r\n<BODY>Sin datos</BODY>\r\n</HTML>\r\n";
  // Two different ends: a page that was read but has no wind gets a status of its own, while a
  // page in which nothing was found counts as a failed cycle.
  const Case cases[] = {
      {(kPages / "wind-nd.html").string(), kPageWindNotAvailable,
       "Wind not available (N/D): no frame"},
      {missingIcon.string(), kPageCycleFails, "There isn't info for Ushuaia!"},
  };
  for (const Case& c : cases) {
    const PageRunOutput r = run({c.page, "--city", "Ushuaia"});
    EXPECT_EQ(r.exitStatus, c.exitStatus) << c.page;
    EXPECT_EQ(lastLine(r.out), c.lastLine) << c.page;
  }
  // With an icon base of another site the anchor line is never found.
  const PageRunOutput other = run({(kPages / "rosario.html").string(), "--city", "Córdoba",
                                   "--icon-base", "http://other.example/web/common/intlwxicons/52"});
  EXPECT_EQ(other.exitStatus, kPageCycleFails);
  EXPECT_EQ(lastLine(other.out), "There isn't info for Córdoba!");
  std::filesystem::remove(missingIcon);
}

TEST(PageTool, RejectsBadUsage) {
  const std::string page = (kPages / "rosario.html").string();
  // Among the times, the first has a space where the T belongs; the other two have the right shape
  // but name a day or hour that does not exist, so the values are checked as well as the form.
  // --station is accepted with the metar source alone, so it is refused both with open-meteo and
  // with no source named. An absent page file counts as bad usage too.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {page},
      {"--city", "Rosario"},
      {page, "--city"},
      {page, "--city", "Rosario", "--utc", "2024-12-16 15:30"},
      {page, "--city", "Rosario", "--utc", "2024-02-30T10:00"},
      {page, "--city", "Rosario", "--utc", "2024-12-16T24:00"},
      {page, "--city", "Rosario", "--colour"},
      {page, page, "--city", "Rosario"},
      {page, "--city", "Rosario", "--source", "synop"},
      {page, "--city", "Rosario", "--source"},
      {page, "--city", "Rosario", "--station", "SAAR"},
      {page, "--city", "Rosario", "--source", "open-meteo", "--station", "SAAR"},
      {(kPages / "absent.html").string(), "--city", "Rosario"},
  };
  for (const auto& args : cases) {
    const PageRunOutput r = run(args);
    EXPECT_EQ(r.exitStatus, kPageUsage) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("usage: cirrolink-page"), std::string::npos);
    EXPECT_EQ(r.out, "");
  }
}

// A page file that is there but cannot serve says why, without the usage:
// the command line was right.
TEST(PageTool, APageFileThatCannotServeSaysWhyWithoutTheUsage) {
  testing::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo.html").c_str(), 0600), 0);
  std::ofstream(dir / "huge.html").close();
  // One byte over 64 MiB. Resizing extends the empty file without writing that much data.
  std::filesystem::resize_file(dir / "huge.html", (64u << 20) + 1);
  const std::pair<std::string, std::string> cases[] = {
      {"fifo.html", "fifo.html cannot be read: not a regular file"},
      {"huge.html", "huge.html is too large (over 64 MiB)"},
  };
  for (const auto& [name, said] : cases) {
    const PageRunOutput r = run({(dir / name).string(), "--city", "Rosario"});
    // The status is the same as for bad usage; the missing usage text is the one thing that tells
    // the two apart.
    EXPECT_EQ(r.exitStatus, kPageUsage) << name;
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("usage:"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(PageTool, ProgramMapsOutcomesToExitStatuses) {
  const std::string tool = std::string(CIRROLINK_BINARY_DIR) + "/tools/page/cirrolink-page";
  auto status = [&](const std::string& args) {
    // std::system returns a wait status, not the exit status (exit 2 typically arrives as 512),
    // hence the macros. A shell ended by a signal gives -1, and a program that cannot be found
    // gives the shell's 127; neither equals an expected value.
    const int raw = std::system((tool + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  const std::string pages = kPages.string();
  EXPECT_EQ(status("'" + pages + "/rosario.html' --city Rosario"), 0);
  // The single quotes are for the shell: without them the space would split the city into two
  // arguments.
  EXPECT_EQ(status("'" + pages + "/rosario.html' --city 'San José' --icon-base http://other.example/"), 1);
  EXPECT_EQ(status("--city Rosario"), 2);
  EXPECT_EQ(status("'" + pages + "/wind-nd.html' --city Rosario"), 3);
  const std::string answers = kAnswers.string();
  // A saved report is judged by its age, so these two runs must fix the time. Against an
  // observation of 15:00, 15:30 is recent enough and 18:00 is not; without --utc the result would
  // depend on today's date.
  EXPECT_EQ(status("'" + answers + "/saar.metar' --source metar --city Rosario --utc "
                   "2024-12-16T15:30"), 0);
  EXPECT_EQ(status("'" + answers + "/saar.metar' --source metar --city Rosario --utc "
                   "2024-12-16T18:00"), 1);
}

}  // namespace
}  // namespace cirrolink
