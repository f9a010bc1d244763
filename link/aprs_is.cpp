/*
 * Turns call signs, passcodes and frames into the text lines of an APRS-IS session, and reads the
 * login verdict back out of a server line. loginPasscode chooses the number that aprsIsLoginLine
 * writes; readLoginAnswer takes the reply apart word by word through nextWord. Nothing is kept
 * between calls, so the order of login, verdict and packets is the caller's to hold.
 */
#include "link/aprs_is.h"

#include "link/ax25.h"
#include "text/ascii_case.h"
#include "text/cp1252.h"

namespace cirrolink {
namespace {

// The next word of the line, spaces before it skipped.
std::string_view nextWord(std::string_view& line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  const auto end = line.find(' ');
  const std::string_view word = line.substr(0, end);
  // The space that ended the word stays in line for the next call to skip; once the line is used
  // up, words come back empty.
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return word;
}

}  // namespace

int aprsIsPasscode(std::string_view callSign) {
  // The servers hash at most ten characters of the call without its SSID,
  // two at a time: the first into the high octet, the second into the low.
  std::string call(callSign.substr(0, callSign.find('-')));
  if (call.size() > 10) call.resize(10);
  unsigned hash = 0x73E2;
  for (std::size_t i = 0; i < call.size(); i += 2) {
    // "AB" takes 0x73E2 to 0x32E2 and then to 0x32A0, which is 12960. The cast stops a negative
    // char from extending its sign into the high bits.
    hash ^= static_cast<unsigned char>(asciiUpper(call[i])) << 8;
    if (i + 1 < call.size()) hash ^= static_cast<unsigned char>(asciiUpper(call[i + 1]));
  }
  return static_cast<int>(hash & 0x7FFF);
}

bool isCwopId(std::string_view callSign) {
  const std::string_view call = callSign.substr(0, callSign.find('-'));
  // Guards the two indexed reads below and demands at least one character after the W.
  if (call.size() < 3) return false;
  const char first = asciiUpper(call[0]);
  if ((first != 'C' && first != 'D' && first != 'E') || asciiUpper(call[1]) != 'W') return false;
  for (char c : call.substr(2))
    if (c < '0' || c > '9') return false;
  return true;
}

int loginPasscode(std::string_view callSign, std::optional<int> given) {
  if (given) return *given;
  return isCwopId(callSign) ? -1 : aprsIsPasscode(callSign);
}

std::string aprsIsLoginLine(std::string_view callSign, int passcode, std::string_view version) {
  return "user " + std::string(callSign) + " pass " + std::to_string(passcode) + " vers Cirrolink " +
         std::string(version) + "\r\n";
}

std::string aprsIsPacketLine(std::string_view callSign, std::string_view frame) {
  std::string line = std::string(callSign) + ">" + std::string(kAprsDestination) + ",TCPIP*:";
  for (char c : cp1252ToUtf8(frame))
    if (c != '\r' && c != '\n') line += c;
  return line + "\r\n";
}

LoginAnswer readLoginAnswer(std::string_view line, std::string_view callSign) {
  // Each nextWord call consumes a word, so these tests must stay in the order of the words in the
  // line.
  if (nextWord(line) != "#" || nextWord(line) != "logresp") return LoginAnswer::kNone;
  if (!equalsIgnoringAsciiCase(nextWord(line), callSign)) return LoginAnswer::kNone;
  std::string_view status = nextWord(line);
  if (!status.empty() && status.back() == ',') status.remove_suffix(1);
  if (status == "verified") return LoginAnswer::kVerified;
  if (status == "unverified") return LoginAnswer::kUnverified;
  return LoginAnswer::kNone;
}

}  // namespace cirrolink
