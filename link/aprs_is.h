#pragma once
// The APRS-IS protocol lines the station sends and the one answer it
// reads: the login, the server's "# logresp", and one packet per frame.
// Widget-free and socket-free; AprsIsClient carries the lines.

#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

// The passcode APRS-IS servers expect for a call sign: the standard hash of
// the call sign in capitals without its SSID, 0 to 32767.
int aprsIsPasscode(std::string_view callSign);

// A citizen weather (CWOP) id: "CW", "DW" or "EW" followed by digits only.
bool isCwopId(std::string_view callSign);

// The passcode a login uses: the operator's when given, -1 for a CWOP id
// (those servers take no passcode), else the hash.
int loginPasscode(std::string_view callSign, std::optional<int> given);

// "user CALL pass CODE vers Cirrolink VERSION" with CR LF.
std::string aprsIsLoginLine(std::string_view callSign, int passcode, std::string_view version);

// "CALL>APCL04,TCPIP*:frame" with CR LF: a station on the internet gives
// TCPIP* as its path. The frame is Windows-1252, as the program holds it;
// the line carries it as UTF-8, as APRS-IS clients read it. CR and LF
// inside the frame would end the line early and are left out.
std::string aprsIsPacketLine(std::string_view callSign, std::string_view frame);

enum class LoginAnswer { kNone, kVerified, kUnverified };

// Reads one line the server sent (without its line end): "# logresp CALL
// verified, ..." or "# logresp CALL unverified, ..."; any other line, or a
// logresp for another call sign, is kNone.
LoginAnswer readLoginAnswer(std::string_view line, std::string_view callSign);

}  // namespace cirrolink
