// The programs out of the box, each in its own process: the local weather
// site, the UISS stand-in and `cirrolink --once`, as a script or a cron job
// runs them.

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "programs.h"
#include "support/sqlite_write_lock.h"
#include "text/line_reader.h"

namespace cirrolink::testing {
namespace {

using namespace std::chrono_literals;

// The last line a program printed.
std::string lastLine(const std::string& out) {
  std::string text = out;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
}

// The weather fields of a frame without a position: from the wind
// direction's "c", which follows the time stamp, to the city.
std::string readingsOf(const std::string& frame) {
  const std::size_t start = frame.find('c');
  return start == std::string::npos ? frame : frame.substr(start, frame.find('<') - start);
}

class OnceRun : public StationPrograms {};

TEST_F(OnceRun, TheFrameItPrintsIsTheFrameUissSendsOnTheAir) {
  startSite();
  startStandIn("LU1ABC-13", "=3257.00S/06039.00W_");
  writeSettings("Rosario", "Argentina", 1, "wide2-2");  // upper-cased on the way in

  const ProgramRun run = runOnce();
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  const std::string frame = lastLine(run.out);
  EXPECT_EQ(frame.rfind("@", 0), 0u) << frame;
  EXPECT_NE(frame.find("3257.00S/06039.00W_"), std::string::npos) << frame;
  EXPECT_TRUE(frame.ends_with("<Rosario>")) << frame;
  // It ended only after Timer3 had handed the frame over.
  EXPECT_NE(run.err.find("the frame went to UISS"), std::string::npos) << run.err;

  const auto monitor = standIn->waitForLine(Stream::kOut, "LU1ABC-13>APCL04", 5s);
  ASSERT_TRUE(monitor) << standIn->output(Stream::kOut) << standIn->output(Stream::kErr);
  EXPECT_EQ(*monitor, "LU1ABC-13>APCL04,WIDE2-2:" + frame);
}

TEST_F(OnceRun, WithBeaconingOffNothingGoesToUiss) {
  startSite();
  startStandIn("LU1ABC-13", "=3257.00S/06039.00W_");
  writeSettings("Rosario", "Argentina", 0, "WIDE2-2");
  const ProgramRun run = runOnce();
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  EXPECT_TRUE(lastLine(run.out).ends_with("<Rosario>")) << run.out;
  EXPECT_NE(run.err.find("beaconing is off"), std::string::npos) << run.err;
  // A run with beaconing on after it: its frame is the first the stand-in
  // airs, so nothing came from the first run.
  writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  const ProgramRun beaconing = runOnce();
  ASSERT_EQ(beaconing.exitStatus, 0) << beaconing.out << beaconing.err;
  const auto aired = standIn->waitForLine(Stream::kOut, "LU1ABC-13>APCL04", 5s);
  ASSERT_TRUE(aired) << standIn->output(Stream::kErr);
  EXPECT_EQ(standIn->output(Stream::kOut), *aired + "\n");
}

TEST_F(OnceRun, EachFaultOfTheSiteGivesItsMessageOrFrameAndExitStatus) {
  startSite();
  writeSettings("Rosario", "Argentina", 0, "");
  const ProgramRun plain = runOnce();
  ASSERT_EQ(plain.exitStatus, 0) << plain.out << plain.err;
  const std::string plainFrame = lastLine(plain.out);

  struct Case {
    const char* fault;
    const char* city;  // Windows-1252, as Cirro.ini holds it
    std::vector<std::string> args;
    int exitStatus;
    std::string printed;  // the last line; "" for Rosario's frame
  };
  const Case cases[] = {
      {"timeout", "Rosario", {"--timeout-ms", "300"}, 1, "Inetrnet timeout!"},
      {"error", "Rosario", {}, 1, "There isn't info for Rosario!"},
      {"empty", "Rosario", {}, 1, "There isn't info for Rosario!"},
      {"lf", "Rosario", {}, 0, ""},
      {"nd", "Rosario", {}, 1, "No frame: the wind is reported as not available"},
      {"utf8", "Rosario", {}, 0, ""},
      {"slow", "Rosario", {}, 0, ""},
      // Not in the catalogue: the cycle fails before the first request.
      {"none", "Atl\xE1ntida", {}, 1, "There isn't info for Atlántida!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    startSite(c.fault);
    writeSettings(c.city, "Argentina", 0, "");
    const ProgramRun run = runOnce(c.args);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.out << run.err;
    const std::string printed = lastLine(run.out);
    if (c.printed.empty()) {
      EXPECT_TRUE(printed.ends_with("<Rosario>")) << printed;
      EXPECT_EQ(readingsOf(printed), readingsOf(plainFrame));
    } else {
      EXPECT_EQ(printed, c.printed);
    }
  }
}

// The catalogue the program ships, its METAR and Open-Meteo hosts pointed
// at the local site: one request each, a frame stamped with the
// observation's own time; a NIL report or an observation three hours old
// ends the run with a message that says so, and no frame.
TEST_F(OnceRun, TheBundledCatalogueBeaconsFromMetarAndOpenMeteo) {
  struct Case {
    const char* fault;
    const char* city;
    int exitStatus;
    std::string printed;  // the last line, a pattern; "" for the city's frame
    std::string said;     // on the error stream
  };
  const Case cases[] = {
      {"none", "Rosario", 0, "", ""},
      {"none", "La Plata", 0, "", ""},
      {"nil", "Rosario", 1, "There isn't info for Rosario!", "SAAR sent a NIL report"},
      // Three hours and the site's few minutes; Open-Meteo's time also falls
      // back to its quarter hour.
      {"stale", "Rosario", 1, "The observation for Rosario is 3 h 0[0-9] min old: no frame sent",
       ""},
      {"stale", "La Plata", 1,
       "The observation for La Plata is 3 h [0-2][0-9] min old: no frame sent", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " " + c.city);
    startSite(c.fault);
    useBundledCatalogue();
    writeSettings(c.city, "Argentina", 0, "");
    const ProgramRun run = runOnce({"--weather-host", siteBase});
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.out << run.err;
    const std::string printed = lastLine(run.out);
    if (c.printed.empty()) {
      // A positionless frame: "_MMDDHHMMc", every reading the site gives.
      EXPECT_TRUE(std::regex_match(
          printed, std::regex("_[0-9]{8}c[0-9]{3}s[0-9]{3}g[0-9.]{3}t-?[0-9]{2,3}r[0-9.]{3}"
                              "p\\.\\.\\.P\\.\\.\\.h[0-9]{2}b[0-9]{5}<" + std::string(c.city) + ">")))
          << printed << "\n" << run.err;
    } else {
      EXPECT_TRUE(std::regex_match(printed, std::regex(c.printed))) << printed;
      EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
  }
}

TEST_F(OnceRun, ACityWithAnAccentIsPrintedInUtf8) {
  startSite();
  writeSettings("C\xF3rdoba", "Argentina", 0, "");
  const ProgramRun run = runOnce();
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  EXPECT_TRUE(lastLine(run.out).ends_with("<Córdoba>")) << run.out;
}

// A run ends only when UISS has taken its frame, or says it has not; a
// store that cannot take the frame is a failure, not a success.
TEST_F(OnceRun, SaysWhetherUissTookTheFrame) {
  startSite();
  writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int exitStatus;
    std::string said;
  };
  const Case cases[] = {
      {"UISS running", [&] { startStandIn("LU1ABC-13", "=3257.00S/06039.00W_"); }, 0,
       "the frame went to UISS and UISS took it"},
      {"UISS not running", [&] { standIn.reset(); }, 3, "UISS did not take it within 700 ms"},
      // UISS's call sign cannot be read either: the frame is refused
      // before any write, and the store's fault is said at start.
      {"a corrupt store", [&] { ASSERT_TRUE(writeFileBytes(registry, std::string(4096, 'x'))); }, 1,
       "UISS: the registry cannot be read or written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    const ProgramRun run = runOnce({"--uiss-wait-ms", "700"});
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.out << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

TEST_F(OnceRun, BackToBackRunsLoseNoFrame) {
  startSite();
  startStandIn("LU1ABC-13", "=3257.00S/06039.00W_");
  writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  constexpr int kRuns = 3;
  for (int i = 0; i < kRuns; ++i) {
    const ProgramRun run = runOnce();
    ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  }
  // Each run left only after the stand-in had taken its frame.
  EXPECT_TRUE(standIn->waitForLine(Stream::kOut, "LU1ABC-13>APCL04", 5s, kRuns)) << standIn->output(Stream::kOut);
}

// A row the history could not keep fails the run as a link that failed
// does, and says why; a damaged history moved aside keeps the row in a new
// file and says where the old one went.
TEST_F(OnceRun, WhatBecameOfTheCyclesRowIsSaid) {
  startSite();
  writeSettings("Rosario", "Argentina", 0, "WIDE2-2");
  const auto history = dataDir / "history.sqlite";
  ASSERT_EQ(runOnce().exitStatus, 0) << "the history is made";
  struct Case {
    const char* what;
    std::function<std::unique_ptr<SqliteWriteLock>()> prepare;  // what it gives is held during the run
    int exitStatus;
    std::string said;
  };
  const Case cases[] = {
      {"a folder in the file's place",
       [&] {
         std::filesystem::remove(history);
         std::filesystem::create_directories(history);
         return nullptr;
       },
       1, "cirrolink: History not kept: unable to open database file"},
      {"another program keeps the file locked", [&] { return std::make_unique<SqliteWriteLock>(history); }, 1,
       "cirrolink: History not kept: database is locked"},
      {"a damaged file",
       [&] {
         EXPECT_TRUE(writeFileBytes(history, std::string(8192, 'x')));
         return nullptr;
       },
       0, "cirrolink: Damaged history kept as history.sqlite.corrupt-"},
      {"a file kept as it should be", [] { return nullptr; }, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<SqliteWriteLock> held = c.prepare();
    if (held) ASSERT_TRUE(held->locked());
    const ProgramRun run = runOnce();
    held.reset();
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    EXPECT_TRUE(lastLine(run.out).ends_with("<Rosario>")) << run.out;
    if (c.said.empty()) EXPECT_EQ(run.err.find("istory"), std::string::npos) << run.err;
    else EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    if (std::filesystem::is_directory(history)) std::filesystem::remove(history);
  }
}

}  // namespace
}  // namespace cirrolink::testing
