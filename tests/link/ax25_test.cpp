/*
 * Follows a frame from text to bytes: addresses are parsed and formatted, makeUiFrame builds a
 * frame or says why not, encodeUiFrame and monitorLine render it, and kissDataFrame wraps bytes
 * for a KISS link. Reading a host and port is checked here as well. Refusals are compared by their
 * message, so changing the wording of an error can break these tests.
 */
#include "link/ax25.h"

#include <gtest/gtest.h>

#include "link/host_port.h"
#include "link/kiss.h"

namespace cirrolink {
namespace {

using namespace std::string_literals;

TEST(Ax25Address, AcceptsOnlyCallSignsWithAnSsidUpTo15) {
  struct Case {
    std::string text;
    bool valid;
    std::string formatted;
  };
  // An SSID of 0 is accepted but dropped when formatted, while a leading zero as in "-01" is
  // refused. The last literal is split because a hex escape would otherwise take "A1" as further
  // digits.
  const Case cases[] = {
      {"N0CALL", true, "N0CALL"},   {"EA4XYZ-15", true, "EA4XYZ-15"},
      {"WIDE2-2", true, "WIDE2-2"}, {"A", true, "A"},
      {"APCL04-0", true, "APCL04"}, {"", false, ""},
      {"TOOLONG", false, ""},       {"n0call", false, ""},
      {"N0CALL-16", false, ""},     {"N0CALL-", false, ""},
      {"-1", false, ""},            {"N0 CALL", false, ""},
      {"N0CALL-1-2", false, ""},    {"WIDE1-1*", false, ""},
      {"N0CALL-01", false, ""},     {"\xC9" "A1", false, ""},
  };
  for (const Case& c : cases) {
    const auto address = parseAx25Address(c.text);
    EXPECT_EQ(address.has_value(), c.valid) << c.text;
    if (address) {
      EXPECT_EQ(formatAx25Address(*address), c.formatted);
    }
  }
}

// Each character is shifted left by one bit, so 'A' (0x41) becomes 0x82 and the padding space
// 0x40. In an SSID byte the lowest bit marks the last address: 0x63 is 0x60 plus 1 shifted left,
// plus that bit.
TEST(UiFrame, EncodesAddressesControlPidAndInfo) {
  const auto built = makeUiFrame("N0CALL", "APCL04", "WIDE2-1", "hi");
  ASSERT_TRUE(built.frame) << built.error;
  const std::string expected =
      "\x82\xA0\x86\x98\x60\x68\xE0"s    // APCL04, command bit set
      "\x9C\x60\x86\x82\x98\x98\x60"s    // N0CALL
      "\xAE\x92\x88\x8A\x64\x40\x63"s    // WIDE2-1, last address
      "\x03\xF0hi"s;                     // UI, no layer 3
  EXPECT_EQ(encodeUiFrame(*built.frame), expected);

  const auto direct = makeUiFrame("N0CALL-9", "APCL04", "", "x");
  ASSERT_TRUE(direct.frame);
  const std::string encoded = encodeUiFrame(*direct.frame);
  // Two addresses of 7 bytes, then control, PID and one byte of info. Index 13 is therefore the
  // source's SSID byte: 0x60 + (9 << 1) + 1 = 0x73.
  ASSERT_EQ(encoded.size(), 17u);
  EXPECT_EQ(encoded[13], '\x73');  // source SSID 9 ends the addresses
}

TEST(UiFrame, MakesTheMonitorLineOrSaysWhyTheFrameIsRefused) {
  struct Case {
    std::string via, info, line, error;
  };
  // Exactly at the limit, so this text is accepted and the same with one more byte is refused.
  const std::string longest(kMaxInfoBytes, 'x');
  const Case cases[] = {
      {"WIDE2-2", "@frame", "EA4XYZ>APCL04,WIDE2-2:@frame", ""},
      {"", "@frame", "EA4XYZ>APCL04:@frame", ""},
      {"  ", "", "EA4XYZ>APCL04:", ""},
      {"WIDE1-1, WIDE2-1", "x", "EA4XYZ>APCL04,WIDE1-1,WIDE2-1:x", ""},
      {"A,B,C,D,E,F,G,H", "x", "EA4XYZ>APCL04,A,B,C,D,E,F,G,H:x", ""},
      {"", longest, "EA4XYZ>APCL04:" + longest, ""},
      {"wide2-2", "x", "", "the path element \"wide2-2\" is not a valid AX.25 address"},
      {"WIDE2-2,,WIDE1-1", "x", "", "the path element \"\" is not"},
      {"TOOLONG1", "x", "", "the path element \"TOOLONG1\" is not"},
      {"A,B,C,D,E,F,G,H,I", "x", "", "the path has 9 digipeaters, more than the 8"},
      {"", longest + "x", "", "the frame has 257 bytes, more than the 256"},
  };
  for (const Case& c : cases) {
    const auto built = makeUiFrame("EA4XYZ", "APCL04", c.via, c.info);
    // An empty error in the table marks a case that must be accepted.
    if (c.error.empty()) {
      ASSERT_TRUE(built.frame) << c.via << ": " << built.error;
      EXPECT_EQ(monitorLine(*built.frame), c.line);
    } else {
      EXPECT_FALSE(built.frame) << c.via;
      // rfind with position 0 matches at the start alone, so the table needs to hold just the
      // beginning of each message.
      EXPECT_EQ(built.error.rfind(c.error, 0), 0u) << built.error;
    }
  }
  EXPECT_EQ(makeUiFrame("n0call", "APCL04", "", "x").error.rfind("the call sign", 0), 0u);
  EXPECT_EQ(makeUiFrame("N0CALL", "", "", "x").error.rfind("the destination", 0), 0u);
}

TEST(Kiss, EscapesFendAndFescInsideTheFrame) {
  // 0xC0 ends a frame, so inside one it becomes DB DC, and DB itself becomes DB DD. The s suffix
  // keeps the zero type byte, which would otherwise end the string.
  EXPECT_EQ(kissDataFrame("a\xC0" "b\xDB" "c"), "\xC0\x00" "a\xDB\xDC" "b\xDB\xDD" "c\xC0"s);
  EXPECT_EQ(kissDataFrame(""), "\xC0\x00\xC0"s);
}

TEST(Kiss, ReadsHostAndPort) {
  struct Case {
    std::string text;
    std::optional<std::string> host, port;
  };
  // The brackets around an IPv6 host are removed, and the port must be a whole number from 1 to
  // 65535. No host and no port together mean that the text is refused.
  const Case cases[] = {
      {"127.0.0.1:8001", "127.0.0.1", "8001"},
      {"localhost:1", "localhost", "1"},
      {"[::1]:8001", "::1", "8001"},
      {"127.0.0.1", std::nullopt, std::nullopt},
      {":8001", std::nullopt, std::nullopt},
      {"host:0", std::nullopt, std::nullopt},
      {"host:65536", std::nullopt, std::nullopt},
      {"host:80x", std::nullopt, std::nullopt},
      {"host:", std::nullopt, std::nullopt},
      {"host:-1", std::nullopt, std::nullopt},
      {"my host:14580", std::nullopt, std::nullopt},
      {"host\t:14580", std::nullopt, std::nullopt},
      {"host\n:14580", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto parsed = parseHostPort(c.text);
    EXPECT_EQ(parsed ? std::optional(parsed->host) : std::nullopt, c.host) << c.text;
    EXPECT_EQ(parsed ? std::optional(parsed->port) : std::nullopt, c.port) << c.text;
  }
}

TEST(UiFrame, ARefusedAddressIsQuotedOnOneLineWhateverItHolds) {
  using namespace std::string_literals;
  // The s suffix on the first path keeps its zero byte; without it the string would end at "TCP".
  const struct {
    std::string via;
    std::string quoted;
  } cases[] = {
      {"WIDE2-1,TCP\0IP"s, "\"TCP\\x00IP\""},
      {"WIDE2-1\r\nN0CALL>X:fake", "\"WIDE2-1\\r\\nN0CALL>X:fake\""},
      {std::string(10000, 'W'), "... (10000 characters)\""},
  };
  for (const auto& c : cases) {
    const UiFrameResult built = makeUiFrame("N0CALL", "APCL04", c.via, "x");
    ASSERT_FALSE(built.frame);
    EXPECT_NE(built.error.find(c.quoted), std::string::npos) << built.error.substr(0, 300);
    // The length of 3 is passed explicitly so that the zero byte belongs to the set of characters
    // searched for.
    EXPECT_EQ(built.error.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
    // Holds for the path of 10000 characters too, because its message gives the length instead of
    // the whole text.
    EXPECT_LT(built.error.size(), 400u);
  }
}

}  // namespace
}  // namespace cirrolink
