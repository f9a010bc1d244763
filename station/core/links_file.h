#pragma once
// The links file: which ways out a frame takes besides (or instead of) the
// UISS hand-over, and what they need. It lives in the data folder beside
// Cirro.ini, whose format stays as it is, and only its owner may read it,
// as it may hold the APRS-IS passcode.
//
//   Cirrolink Links 1.0
//   UISS=1
//   Call=N0CALL-13
//   KISS=0
//   KISSServer=127.0.0.1:8001
//   APRSIS=0
//   APRSISServer=rotate.aprs2.net:14580
//   Passcode=
//   Position=-32.95,-60.66
//   WxNowFile=
//
// Lines are written with CR LF and read ending at LF, CR LF or CR alike;
// text is Windows-1252. A wrong value never falls
// back to a default: the links that need it are off until it is mended,
// so that a mistyped private server never sends the operator's passcode to
// the public network.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/host_port.h"
#include "weather/geo_position.h"

namespace cirrolink {

inline constexpr std::string_view kLinksFileName = "Links.ini";

struct LinkSettings {
  bool uiss = true;
  std::string callSign;  // for the links when UISS gives none; checked before use
  bool kiss = false;
  HostPort kissServer{"127.0.0.1", "8001"};
  bool aprsIs = false;
  HostPort aprsIsServer{"rotate.aprs2.net", "14580"};
  std::optional<int> passcode;  // nothing: computed from the call sign
  // The station's own place, which the direct links' reports carry;
  // nothing: the reports go without one.
  std::optional<GeoPosition> position;
  // Where each cycle's weather is written for other APRS programs
  // (wxnow.txt); empty: not written.
  std::string wxNowFile;

  bool operator==(const LinkSettings&) const = default;
};

// A value the file holds that could not be used, as the file holds it, so
// that the dialog can show it to be mended instead of a default.
struct RejectedValue {
  std::string key;
  std::string value;

  bool operator==(const RejectedValue&) const = default;
};

struct LinksLoad {
  LinkSettings settings;  // in force: every link that needs a wrong value is off
  LinkSettings written;   // as the file has them, before those links went off
  std::vector<RejectedValue> rejected;
  std::vector<std::string> problems;  // one clear sentence per wrong value
  // Why the file must not be replaced (read-only, unreadable); nothing
  // when it may be.
  std::optional<std::string> protection;
};

// Reads the file's bytes. A wrong value is named in `problems` with the
// links it turns off; a key left out keeps its default. No file at all
// (nothing) is the first run: the defaults, and no problem.
LinksLoad parseLinksFile(const std::optional<std::string>& bytes);
std::string composeLinksFile(const LinkSettings& settings);

// Reads the file, says when others can read it, and removes what saves cut
// short left beside it (they may hold the passcode).
LinksLoad loadLinksFile(const std::filesystem::path& file);
// Written atomically and readable by its owner only; a read-only or
// unreadable file is kept as it is. False with the reason.
bool saveLinksFile(const std::filesystem::path& file, const LinkSettings& settings, std::string* error);

// Checks one value as the file and the dialog take it; nothing when it is
// good, else what is wrong.
std::optional<std::string> callSignProblem(std::string_view callSign);
std::optional<int> readPasscode(std::string_view text);

}  // namespace cirrolink
