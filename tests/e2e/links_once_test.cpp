// `cirrolink --once` straight to the air and the internet, without UISS:
// a real Dire Wolf on a KISS port, and an APRS-IS server of the test's own,
// both on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "one_shot_aprs_is.h"
#include "programs.h"
#include "report/aprs_decoder.h"
#include "text/line_reader.h"
#include "cirrolink_version.h"

namespace cirrolink::testing {
namespace {

using namespace std::chrono_literals;

// The two tests that need the real program skip themselves when this path does not exist.
constexpr const char* kDirewolf = "/usr/bin/direwolf";

// Gives the last line without its newline: "a\nb\n" gives "b", and text with no newline comes back
// whole. Closing newlines are dropped first, or the result would be empty.
std::string lastLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
}

// Each test starts with the weather site up and settings that have beaconing on, without which the
// links would be off. The path set here is the one expected on the air; APRS-IS gets its own.
class LinksOnce : public StationPrograms {
 protected:
  void SetUp() override {
    startSite();
    writeSettings("Rosario", "Argentina", 1, "WIDE2-2");
  }

  // Dire Wolf with no radio, a KISS port on `port`, ready for a client.
  std::unique_ptr<ChildProcess> startDirewolf(int port) {
    // The null audio devices stand in for a sound card, and AGWPORT 0 closes the port Dire Wolf
    // would otherwise open besides KISS, so that only the port chosen here is taken.
    EXPECT_TRUE(writeFileBytes(dir / "direwolf.conf", "ADEVICE null null\nCHANNEL 0\nMYCALL N0CALL\nMODEM 1200\n"
                                                       "AGWPORT 0\nKISSPORT " + std::to_string(port) + "\n"));
    // "-t 0" turns off coloured output, whose escape sequences would spoil the exact comparison of
    // a printed line.
    auto direwolf = std::make_unique<ChildProcess>(
        std::vector<std::string>{kDirewolf, "-t", "0", "-q", "hd", "-c", (dir / "direwolf.conf").string()});
    // A client that connects before Dire Wolf listens is refused, so the test goes on only after
    // this line is printed.
    const bool ready = direwolf->waitForLine(
        Stream::kOut, "Ready to accept KISS TCP client application 0 on port " + std::to_string(port), 15s).has_value();
    EXPECT_TRUE(ready) << direwolf->output(Stream::kOut);
    // On failure the process object is destroyed on return, and the null pointer stops the test at
    // its ASSERT.
    return ready ? std::move(direwolf) : nullptr;
  }
};

TEST_F(LinksOnce, PutsTheFrameOnDireWolfsAirWithTheUnprotoPath) {
  if (!std::filesystem::exists(kDirewolf)) GTEST_SKIP() << "direwolf (Debian package direwolf) is not installed";
  const int port = freeLoopbackPort();
  auto direwolf = startDirewolf(port);
  ASSERT_TRUE(direwolf);

  const ProgramRun run = runOnce({"--no-uiss", "--call", "N0CALL-13", "--kiss", "127.0.0.1:" + std::to_string(port)});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  const std::string frame = lastLine(run.out);
  EXPECT_NE(run.err.find("KISS 127.0.0.1:" + std::to_string(port) + ": sent"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("went to UISS"), std::string::npos) << run.err;
  // The station may end before Dire Wolf has transmitted what it was handed, so the line is waited
  // for. "[0L]" marks a frame sent on channel 0 at low priority.
  const auto aired = direwolf->waitForLine(Stream::kOut, "[0L] ", 15s);
  ASSERT_TRUE(aired) << direwolf->output(Stream::kOut);
  EXPECT_EQ(*aired, "[0L] N0CALL-13>APCL04,WIDE2-2:" + frame);
}

TEST_F(LinksOnce, LogsInToAprsIsWithTheComputedPasscodeAndSendsTheFrame) {
  OneShotAprsIs server("verified");
  const ProgramRun run =
      runOnce({"--no-uiss", "--call", "N0CALL-13", "--aprs-is", "127.0.0.1:" + std::to_string(server.port())});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  const std::string frame = lastLine(run.out);
  // No --passcode is given, so the number in the login was computed from the call sign; the "-13"
  // does not count in it. The frame's path is TCPIP*, not the WIDE2-2 of the settings, which is
  // for radio.
  EXPECT_EQ(server.lines(), (std::vector<std::string>{"user N0CALL-13 pass 13023 vers Cirrolink " CIRROLINK_VERSION,
                                                      "N0CALL-13>APCL04,TCPIP*:" + frame}));
  EXPECT_NE(run.err.find("APRS-IS: sent"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("13023"), std::string::npos) << run.err;  // never the passcode
}

TEST_F(LinksOnce, ALinkThatDidNotTakeTheFrameFailsTheRunAndSaysWhy) {
  OneShotAprsIs unverified("unverified");
  // The port was free a moment ago and no one is started on it, so a connection is refused at
  // once.
  const std::string refused = "127.0.0.1:" + std::to_string(freeLoopbackPort());
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  // One link connects but is not accepted by the server, the other never connects; both must end
  // in exit status 1, each with its own reason.
  const Case cases[] = {
      {{"--aprs-is", "127.0.0.1:" + std::to_string(unverified.port()), "--passcode", "4321"},
       "APRS-IS: login not verified"},
      {{"--kiss", refused}, "KISS " + refused + ": connection refused"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--no-uiss", "--call", "N0CALL-13"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = runOnce(args);
    EXPECT_EQ(run.exitStatus, 1) << run.out << run.err;
    EXPECT_TRUE(lastLine(run.out).ends_with("<Rosario>")) << run.out;  // the frame is still shown
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("4321"), std::string::npos) << run.err;
  }
}

TEST_F(LinksOnce, ACallSignThatIsNoAx25AddressIsRefusedBeforeAnythingIsSent) {
  // An AX.25 address has room for a suffix of 0 to 15, so 99 is refused where 13 passes. Status 2
  // marks a bad option, as against 1 for a frame that did not get through.
  const ProgramRun run = runOnce({"--no-uiss", "--call", "N0CALL-99", "--kiss", "127.0.0.1:8001"});
  EXPECT_EQ(run.exitStatus, 2) << run.out << run.err;
  EXPECT_NE(run.err.find("--call needs a call sign"), std::string::npos) << run.err;

  // Without one at all the links send nothing and say why.
  const ProgramRun none = runOnce({"--no-uiss", "--kiss", "127.0.0.1:" + std::to_string(freeLoopbackPort())});
  EXPECT_EQ(none.exitStatus, 1) << none.out << none.err;
  EXPECT_NE(none.err.find("no call sign is set"), std::string::npos) << none.err;
}

TEST_F(LinksOnce, WithAPositionAprsIsGetsACompleteWeatherReport) {
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "Links.ini" : "--position");
    // A new server for each pass, so that its lines are that pass's login and report alone.
    OneShotAprsIs server("verified");
    std::vector<std::string> args = {"--no-uiss", "--call", "N0CALL-13", "--aprs-is",
                                     "127.0.0.1:" + std::to_string(server.port())};
    // Clears the file so that each pass has a single source for the position.
    std::filesystem::remove(dataDir / "Links.ini");
    if (fromFile) {
      ASSERT_TRUE(writeFileBytes(dataDir / "Links.ini", "Cirrolink Links 1.0\r\nPosition=-32.95,-60.66\r\n"));
    } else {
      // The value starts with a minus sign and must still be read as the option's value, not as
      // another option.
      args.insert(args.end(), {"--position", "-32.95,-60.66"});
    }
    const ProgramRun run = runOnce(args);
    ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
    const std::vector<std::string> lines = server.lines();
    // The login and the report. In the report the position is in degrees and minutes: 0.95 of a
    // degree is 57.00 minutes, so -32.95 becomes 3257.00S, and 0.66 is 39.60 minutes, so -60.66
    // becomes 06039.60W.
    ASSERT_EQ(lines.size(), 2u);
    // No timestamped position before: the station's own, with the weather
    // station symbol, then the weather fields as ever.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("N0CALL-13>APCL04,TCPIP\\*:/[0-9]{6}z3257\\.00S/06039\\.60W_"
                                                       "[0-9.]{3}/[0-9.]{3}g.*<Rosario>")))
        << lines[1];
    // --once prints the report APRS-IS was given, then UISS's form last,
    // as scripts read it.
    EXPECT_NE(run.out.find("APRS-IS: " + lines[1].substr(lines[1].find(':') + 1) + "\n"), std::string::npos)
        << run.out;
    // An underscore opens a weather report without a position, the form UISS gets even when the
    // other links send one.
    EXPECT_TRUE(lastLine(run.out).starts_with("_")) << run.out;
    EXPECT_EQ(run.err.find("maps and CWOP will not place"), std::string::npos) << run.err;
  }
}

TEST_F(LinksOnce, DireWolfPlacesTheReportWithAPosition) {
  if (!std::filesystem::exists(kDirewolf)) GTEST_SKIP() << "direwolf (Debian package direwolf) is not installed";
  const int port = freeLoopbackPort();
  auto direwolf = startDirewolf(port);
  ASSERT_TRUE(direwolf);
  const ProgramRun run = runOnce({"--no-uiss", "--call", "N0CALL-13", "--kiss", "127.0.0.1:" + std::to_string(port),
                                  "--position", "-32.95,-60.66"});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  const auto aired = direwolf->waitForLine(Stream::kOut, "[0L] ", 15s);
  ASSERT_TRUE(aired) << direwolf->output(Stream::kOut);
  // What went on the air, read by Dire Wolf's own decoder.
  std::string error;
  // The first colon ends the header "[0L] N0CALL-13>APCL04,WIDE2-2:", so the decoder is given the
  // report alone.
  const auto decoded = decodeFrames({aired->substr(aired->find(':') + 1)}, error);
  ASSERT_TRUE(decoded) << error;
  const DecodedReport& report = decoded->front();
  EXPECT_TRUE(report.kind.starts_with("Weather Report")) << report.kind;
  ASSERT_TRUE(report.latitude && report.longitude);
  // The report carries hundredths of a minute, about 0.00017 of a degree, so rounding to the
  // nearest one stays within this tolerance.
  EXPECT_NEAR(*report.latitude, -32.95, 0.0001);
  EXPECT_NEAR(*report.longitude, -60.66, 0.0001);
  // The figures come from the weather page, so only their presence is checked.
  EXPECT_TRUE(report.direction && report.temperature && report.humidity && report.barometerInHg);
}

TEST_F(LinksOnce, WithoutAPositionTheRunSaysMapsWillNotPlaceTheReports) {
  OneShotAprsIs server("verified");
  const ProgramRun run =
      runOnce({"--no-uiss", "--call", "N0CALL-13", "--aprs-is", "127.0.0.1:" + std::to_string(server.port())});
  // The missing position is only a notice: the report is sent and the run succeeds.
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("maps and CWOP will not place the KISS and APRS-IS reports"), std::string::npos) << run.err;
}

TEST_F(LinksOnce, WhereUissIsNotInstalledTheFrameGoesToTheOtherLinksAlone) {
  // No UISS has ever published its folder in this registry; Links.ini
  // leaves UISS on, as it is by default.
  OneShotAprsIs server("verified");
  // The only APRS-IS run here without --no-uiss. UISS being absent must not fail the run as a
  // refused link does, but it is still mentioned.
  const ProgramRun run = runOnce({"--call", "N0CALL-13", "--aprs-is", "127.0.0.1:" + std::to_string(server.port())});
  EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("UISS not found"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("UISS's command slot"), std::string::npos) << run.err;
  EXPECT_EQ(server.lines().size(), 2u);
}

TEST_F(LinksOnce, ABadPositionOrNowhereToSendSendsNothing) {
  OneShotAprsIs server("verified");
  const std::string aprsIs = "127.0.0.1:" + std::to_string(server.port());
  // One degree past the pole. The option is refused before a cycle runs, which is why standard
  // output must stay empty.
  const ProgramRun outside = runOnce({"--no-uiss", "--call", "N0CALL-13", "--aprs-is", aprsIs, "--position", "91,0"});
  EXPECT_EQ(outside.exitStatus, 2) << outside.out << outside.err;
  EXPECT_NE(outside.err.find("--position: the latitude 91 is outside -90 to 90"), std::string::npos) << outside.err;
  EXPECT_TRUE(outside.out.empty()) << outside.out;

  const ProgramRun nowhere = runOnce({"--no-uiss"});
  // Status 3 tells a run with no link to send to from one whose link failed (1). The frame is
  // still built and printed.
  EXPECT_EQ(nowhere.exitStatus, 3) << nowhere.out << nowhere.err;
  EXPECT_TRUE(lastLine(nowhere.out).ends_with("<Rosario>")) << nowhere.out;
  EXPECT_NE(nowhere.err.find("no link is on"), std::string::npos) << nowhere.err;
}

TEST_F(LinksOnce, APathNoTncWouldTakeGoesToNoLinkUissIncluded) {
  startStandIn("LU1ABC-13", "=3257.00S/06039.00W_");
  writeSettings("Rosario", "Argentina", 1, "WIDE2-1,TCPIP*");
  const ProgramRun run = runOnce({"--uiss-wait-ms", "700"});
  EXPECT_EQ(run.exitStatus, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("the frame did not reach UISS: the path element \"TCPIP*\""), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("UISS took it"), std::string::npos) << run.err;
}

TEST_F(LinksOnce, ThePasscodeIsInNoOutputNoLogAndNoHistoryRowWhateverEndsTheLines) {
  // What `echo >>` and Linux editors write (LF), what the station writes
  // (CR LF), old Mac files (CR), and a file edited with two of them.
  const std::vector<std::vector<std::string>> mixes = {
      {"\n", "\n", "\n", "\n"}, {"\r\n", "\r\n", "\r\n", "\r\n"}, {"\r", "\r", "\r", "\r"},
      {"\r\n", "\n", "\r", "\n"}};
  OneShotAprsIs server("verified");
  // The Call is in small letters on purpose: it is refused, and the complaint quotes its value. If
  // a line ending were missed, the Passcode line would become part of that value and be printed
  // with it.
  const std::string lines[] = {"Cirrolink Links 1.0", "Call=n0call-13", "Passcode=13023", "APRSIS=1",
                               "APRSISServer=127.0.0.1:" + std::to_string(server.port())};
  for (const auto& ends : mixes) {
    std::string file = lines[0];
    // Four endings join the five lines, and the last line has none. In the mixed case the Call
    // ends in LF and the Passcode in a lone CR.
    for (std::size_t i = 0; i < ends.size(); ++i) file += ends[i] + lines[i + 1];
    SCOPED_TRACE(::testing::PrintToString(file));
    ASSERT_TRUE(writeFileBytes(dataDir / "Links.ini", file));
    const ProgramRun run = runOnce({"--uiss-wait-ms", "300"});
    // The closing quote right after the call shows that the value stopped at its line ending.
    EXPECT_NE(run.err.find("Links.ini: Call \"n0call-13\" is not a call sign"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("13023"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("13023"), std::string::npos) << run.err;
  }
  const ProgramRun csv = runToEnd({CIRROLINK_PROGRAM, "--history-csv", "--data-dir", dataDir.string()},
                                  {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  // A run whose call sign is refused still leaves a history row, so four mixes give five lines
  // with the header.
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + std::ssize(mixes)) << csv.out;
  EXPECT_EQ(csv.out.find("13023"), std::string::npos) << csv.out;
}

}  // namespace
}  // namespace cirrolink::testing
