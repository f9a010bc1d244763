#include "station/core/links_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <functional>

#include "link/ax25.h"
#include "station/core/settings_file.h"
#include "text/line_reader.h"
#include "text/message_text.h"
#include "text/trim.h"

namespace cirrolink {
namespace {

constexpr std::string_view kTitle = "Cirrolink Links 1.0";
// Far more than the file ever holds; a bigger one is no links file.
constexpr std::size_t kLinksFileLimit = 64 * 1024;

std::optional<bool> readSwitch(std::string_view text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

// The links a wrong value turns off, and how a problem names them.
using LinkSwitch = bool LinkSettings::*;
struct LinkName {
  LinkSwitch on;
  std::string_view name;
};
constexpr LinkName kLinkNames[] = {
    {&LinkSettings::uiss, "UISS"}, {&LinkSettings::kiss, "KISS"}, {&LinkSettings::aprsIs, "APRS-IS"}};

// One row per key: how to read its value into the settings (false: the
// value is wrong), how to write it, what a good value looks like, and the
// links that cannot work without it.
struct LinksKey {
  std::string_view name;
  std::string_view wanted;
  std::function<bool(std::string_view, LinkSettings&)> read;
  std::function<std::string(const LinkSettings&)> write;
  std::vector<LinkSwitch> needed;
  bool secret = false;  // its value is never repeated: a slip may be close to the real one
};

// A key that turns a link on (1) or off (0).
LinksKey switchKey(std::string_view name, LinkSwitch on) {
  return {name, "0 or 1",
          [on](std::string_view v, LinkSettings& s) {
            const auto value = readSwitch(v);
            if (value) s.*on = *value;
            return value.has_value();
          },
          [on](const LinkSettings& s) { return std::string(s.*on ? "1" : "0"); }, {on}};
}

// A key that names a link's server as HOST:PORT.
LinksKey serverKey(std::string_view name, HostPort LinkSettings::*server, LinkSwitch link) {
  return {name, "HOST:PORT (a port from 1 to 65535)",
          [server](std::string_view v, LinkSettings& s) {
            const auto value = parseHostPort(v);
            if (value) s.*server = *value;
            return value.has_value();
          },
          [server](const LinkSettings& s) { return formatHostPort(s.*server); }, {link}};
}

const std::vector<LinksKey>& linksKeys() {
  static const std::vector<LinksKey> keys = {
      switchKey("UISS", &LinkSettings::uiss),
      {"Call", "a call sign such as N0CALL-13 (1 to 6 capital letters or digits, then -0 to -15 if any)",
       [](std::string_view v, LinkSettings& s) {
         if (!v.empty() && callSignProblem(v)) return false;
         s.callSign = std::string(v);
         return true;
       },
       [](const LinkSettings& s) { return s.callSign; }, {&LinkSettings::kiss, &LinkSettings::aprsIs}},
      switchKey("KISS", &LinkSettings::kiss),
      serverKey("KISSServer", &LinkSettings::kissServer, &LinkSettings::kiss),
      switchKey("APRSIS", &LinkSettings::aprsIs),
      serverKey("APRSISServer", &LinkSettings::aprsIsServer, &LinkSettings::aprsIs),
      {"Passcode", "empty (computed from the call sign) or a number from -1 to 32767",
       [](std::string_view v, LinkSettings& s) {
         if (v.empty()) return true;
         const auto code = readPasscode(v);
         if (code) s.passcode = code;
         return code.has_value();
       },
       [](const LinkSettings& s) { return s.passcode ? std::to_string(*s.passcode) : std::string(); },
       {&LinkSettings::aprsIs}, true},
      {"Position", "empty or the latitude and longitude in decimal degrees, such as -32.95,-60.66",
       [](std::string_view v, LinkSettings& s) {
         if (v.empty()) {
           s.position.reset();
           return true;
         }
         const PositionReading read = readPosition(v);
         if (read.position) s.position = read.position;
         return read.position.has_value();
       },
       [](const LinkSettings& s) { return s.position ? formatPosition(*s.position) : std::string(); },
       {&LinkSettings::kiss, &LinkSettings::aprsIs}},
      {"WxNowFile", "empty or the path of a file",
       [](std::string_view v, LinkSettings& s) {
         s.wxNowFile = std::string(v);
         return true;
       },
       [](const LinkSettings& s) { return s.wxNowFile; }, {}},
  };
  return keys;
}

// "the KISS link is off", "the KISS and APRS-IS links are off".
std::string linksOff(const std::vector<LinkSwitch>& links) {
  std::vector<std::string_view> names;
  for (const LinkName& link : kLinkNames)
    if (std::find(links.begin(), links.end(), link.on) != links.end()) names.push_back(link.name);
  if (names.empty()) return "it is not used";
  std::string text = "the ";
  for (std::size_t i = 0; i < names.size(); ++i)
    text += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
  return text + (names.size() == 1 ? " link is off" : " links are off");
}

}  // namespace

std::optional<std::string> callSignProblem(std::string_view callSign) {
  if (parseAx25Address(callSign)) return std::nullopt;
  if (callSign.empty()) return "no call sign is set";
  return "the call sign \"" + cutValueForMessage(callSign) +
         "\" is not an AX.25 address (1 to 6 capital letters or digits, then -0 to -15 if any)";
}

std::optional<int> readPasscode(std::string_view text) {
  int code = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (ec != std::errc() || end != text.data() + text.size() || code < -1 || code > 32767) return std::nullopt;
  return code;
}

LinksLoad parseLinksFile(const std::optional<std::string>& bytes) {
  LinksLoad load;
  if (!bytes) return load;
  std::vector<LinkSwitch> off;
  LineReader lines(*bytes, LineReader::Ends::Any);
  while (const auto line = lines.next()) {
    if (lines.lineCount() == 1 && *line == kTitle) continue;
    if (trimSpaces(*line).empty()) continue;
    const auto equals = line->find('=');
    const std::string_view name = trimSpaces(std::string_view(*line).substr(0, equals));
    std::size_t index = 0;
    while (index < linksKeys().size() && linksKeys()[index].name != name) ++index;
    if (equals == std::string::npos || index == linksKeys().size()) {
      // Only a name is quoted, never a value: the line may be a mistyped
      // passcode.
      const std::string quoted = equals == std::string::npos ? "" : " (\"" + cutValueForMessage(name, 40) + "\")";
      load.problems.push_back("line " + std::to_string(lines.lineCount()) + quoted +
                              " is no setting of this file; it is ignored");
      continue;
    }
    const LinksKey& key = linksKeys()[index];
    const std::string_view value = trimSpaces(std::string_view(*line).substr(equals + 1));
    if (key.read(value, load.written)) continue;
    load.rejected.push_back({std::string(key.name), std::string(value)});
    off.insert(off.end(), key.needed.begin(), key.needed.end());
    const std::string shown = key.secret ? "" : " \"" + cutValueForMessage(value) + "\"";
    load.problems.push_back(std::string(key.name) + shown + " is not " + std::string(key.wanted) + "; " +
                            linksOff(key.needed));
  }
  load.settings = load.written;
  for (const LinkSwitch link : off) load.settings.*link = false;
  return load;
}

std::string composeLinksFile(const LinkSettings& settings) {
  std::vector<std::string> lines = {std::string(kTitle)};
  for (const LinksKey& key : linksKeys()) lines.push_back(std::string(key.name) + "=" + key.write(settings));
  return joinCrLf(lines);
}

LinksLoad loadLinksFile(const std::filesystem::path& file) {
  // Saves are made in this thread and are never under way while the file
  // is read, so every leftover is from a save that was cut short.
  removeReplaceLeftovers(file, std::filesystem::file_time_type::clock::now());
  const FileBytes read = readRegularFile(file, kLinksFileLimit);
  const std::string name(kLinksFileName);
  LinksLoad load = parseLinksFile(read.bytes);
  for (std::string& problem : load.problems) problem = name + ": " + problem;
  if (!read.bytes && !read.missing) {
    // What the file says is not known: no link may go on against it (a
    // UISS=0 read as the default would send through UISS).
    load.settings.uiss = load.settings.kiss = load.settings.aprsIs = false;
    load.problems.push_back(name + " " + read.problem + "; every link is off until it can be read");
  }
  load.protection = settingsFileProtection(file, read);
  struct stat info {};
  if (read.bytes && ::stat(file.c_str(), &info) == 0 && (info.st_mode & 0044) != 0)
    load.problems.push_back(name + " can be read by others: it may hold the passcode");
  return load;
}

bool saveLinksFile(const std::filesystem::path& file, const LinkSettings& settings, std::string* error) {
  // The operator's own choice is kept, as for Cirro.ini.
  if (const auto protection = settingsFileProtection(file, readRegularFile(file, kLinksFileLimit))) {
    *error = *protection + "; it is kept as it is";
    return false;
  }
  return replacePrivateFileBytes(file, composeLinksFile(settings), error);
}

}  // namespace cirrolink
