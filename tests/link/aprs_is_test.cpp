/*
 * Checks the parts of APRS-IS that need no connection: the passcode computed from a call, the
 * choice of passcode for a login, the lines written to the server and the reading of its login
 * answer. Each is a plain function of its arguments, so the tests are tables of input and expected
 * result.
 */
#include "link/aprs_is.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(AprsIsPasscode, MatchesTheServersHashOfTheCallWithoutSsid) {
  struct Case {
    std::string call;
    int passcode;
  };
  // N0CALL's passcode is the one every APRS-IS guide quotes; the others
  // were worked out by hand from the published hash.
  const Case cases[] = {
      {"N0CALL", 13023}, {"N0CALL-13", 13023}, {"n0call", 13023},
      {"W1AW", 25988},   {"KC2XYZ", 21411},    {"A", 13026},
  };
  // Lower case and an SSID make no difference: "n0call" and "N0CALL-13" both give 13023.
  for (const Case& c : cases) EXPECT_EQ(aprsIsPasscode(c.call), c.passcode) << c.call;
}

TEST(AprsIsPasscode, CwopIdsLogInWithMinusOneAndAGivenPasscodeWins) {
  struct Case {
    std::string call;
    std::optional<int> given;
    int used;
  };
  // Digits alone must follow the prefix, and at least one of them, so "CW12A4" and "CW" get the
  // computed hash. A given passcode wins even for "CW1234".
  const Case cases[] = {
      {"CW1234", std::nullopt, -1}, {"DW5678", std::nullopt, -1}, {"EW0001", std::nullopt, -1},
      {"ew12", std::nullopt, -1},   {"CW12A4", std::nullopt, aprsIsPasscode("CW12A4")},
      {"CW", std::nullopt, aprsIsPasscode("CW")},
      {"N0CALL-13", std::nullopt, 13023}, {"N0CALL", 12345, 12345}, {"CW1234", 99, 99},
  };
  for (const Case& c : cases) EXPECT_EQ(loginPasscode(c.call, c.given), c.used) << c.call;
}

TEST(AprsIsLines, LoginPacketAndTheServersVerdict) {
  EXPECT_EQ(aprsIsLoginLine("N0CALL-13", 13023, "1.0.0"), "user N0CALL-13 pass 13023 vers Cirrolink 1.0.0\r\n");
  EXPECT_EQ(aprsIsPacketLine("N0CALL-13", "@frame<Rosario>"), "N0CALL-13>APCL04,TCPIP*:@frame<Rosario>\r\n");
  // Line breaks are removed from the text, so one packet stays one line.
  EXPECT_EQ(aprsIsPacketLine("N0CALL", "a\r\nb"), "N0CALL>APCL04,TCPIP*:ab\r\n");

  struct Case {
    std::string line;
    LoginAnswer answer;
  };
  const Case cases[] = {
      {"# logresp N0CALL-13 verified, server T2TEST", LoginAnswer::kVerified},
      {"# logresp n0call-13 verified", LoginAnswer::kVerified},
      {"# logresp N0CALL-13 unverified, server T2TEST", LoginAnswer::kUnverified},
      {"# logresp N0CALL-1 verified, server T2TEST", LoginAnswer::kNone},
      {"# aprsc 2.1.10", LoginAnswer::kNone},
      {"N0CALL-13>APRS:# logresp N0CALL-13 verified", LoginAnswer::kNone},
      {"", LoginAnswer::kNone},
  };
  // The call must match in full but in either case: N0CALL-1 is no answer for N0CALL-13. A packet
  // that merely quotes the answer does not count, since the line has to begin with it.
  for (const Case& c : cases) EXPECT_EQ(readLoginAnswer(c.line, "N0CALL-13"), c.answer) << c.line;
}

}  // namespace
}  // namespace cirrolink
