/*
 * Announces the program in the registry, reads what UISS published there, then follows the
 * published folder to the ini file and cuts the station position out of it. DiscoverUiss runs the
 * steps in that order and gathers everything, faults included, in the returned UissDiscovery. The
 * announcement comes first because its result may later explain why no folder was found.
 */
#include "uiss/discovery.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/message_text.h"
#include "text/regular_file.h"
#include "uiss/module1.h"
#include "uiss/uiss_channel.h"

namespace cirrolink {
namespace {

// Characters first..first+count-1 of the line, counted from 1, cut at its end.
std::string_view piece(std::string_view line, std::size_t first, std::size_t count) {
  // substr throws when it starts past the end, so a short line is caught here. Counting from 1,
  // first must not be 0.
  if (first > line.size()) return {};
  return line.substr(first - 1, count);
}

std::string readOrEmpty(RegistryStore& store, std::string_view key, std::string_view value) {
  return RegGetString(store, kHkeyCurrentUser, key, value).value_or("");
}

}  // namespace

std::string uissIniFileName(std::string_view folder) {
  return std::string(folder) + std::string(uiss::kIniFileSuffix);
}

std::filesystem::path localFilePath(std::string_view fileName) {
#ifdef _WIN32
  return std::filesystem::path(std::string(fileName));
#else
  std::string mapped(fileName);
  std::replace(mapped.begin(), mapped.end(), '\\', '/');
  return std::filesystem::path(cp1252ToUtf8(mapped));
#endif
}

// "!3456.78S/05832.10W_" gives "3456.78S/05832.10W_": characters 1 and 10 are skipped, whatever
// they are. The content is not checked, so a short "!3456" gives "3456/_".
std::string balizaFromPositionLine(std::string_view line) {
  std::string baliza;
  baliza += piece(line, 2, 8);
  baliza += '/';
  baliza += piece(line, 11, 9);
  baliza += '_';
  return baliza;
}

AprsPosition findAprsPosition(LineReader& lines) {
  while (auto line = lines.next()) {
    if (*line != uiss::kAprsSection) continue;
    // The very next line is taken as the position, even a blank one.
    const auto position = lines.next();
    if (!position) return {AprsLookup::kEndsAfterSection, {}};
    return {AprsLookup::kFound, balizaFromPositionLine(*position)};
  }
  return {AprsLookup::kNoSection, {}};
}

UissDiscovery DiscoverUiss(RegistryStore& store) {
  UissDiscovery found;
  // The announcement is the one write of this step; when it fails, the
  // store itself is at fault, and that, not UISS, explains what is missing.
  const long announced = RegSetStringChecked(store, kHkeyCurrentUser, uiss::kCommandKey,
                                             uiss::kApplicationValue, uiss::kApplicationName);
  const std::string storeProblem =
      announced == kErrorSuccess ? std::string() : describeRegistryFailure(store, announced);
  found.registryProblem = storeProblem;
  found.callSign = readOrEmpty(store, uiss::kMyCallKey, uiss::kStringValue);
  found.version = readOrEmpty(store, uiss::kSetKey, uiss::kVersionValue);

  // Kept optional instead of going through readOrEmpty: the messages below must tell an
  // unpublished folder from an empty one.
  const auto folder = RegGetString(store, kHkeyCurrentUser, uiss::kPathKey, uiss::kStringValue);
  const std::string fileName = uissIniFileName(folder.value_or(""));
  FileBytes ini = readRegularFile(localFilePath(fileName));
  if (!ini.bytes) {
    // The most specific cause wins: a known folder blames the file, a refused announcement blames
    // the store, and only when neither applies is UISS taken to be absent.
    if (folder) {
      std::string_view why = ini.problem;
      // Drops the 16 characters of that prefix, since the message already opens with "Cannot
      // open".
      if (why.starts_with("cannot be read: ")) why.remove_prefix(16);
      found.problem = "Cannot open " + cutForMessage(fileName) + ": " + std::string(why) + ": no station position";
    } else if (!storeProblem.empty()) {
      found.problem = storeProblem + ": no station position";
    } else {
      found.problem = std::string("UISS has not published its folder (") +
                      std::string(uiss::kPathKey) + "): no station position";
      // failed is set as well, so a caller that treats a missing UISS as normal has to look at
      // absent too.
      found.absent = true;
    }
    found.failed = true;
    return found;
  }
  // The file's bytes move into the reader; ini.bytes must not be used after this.
  LineReader lines(std::move(*ini.bytes));
  const AprsPosition position = findAprsPosition(lines);
  switch (position.outcome) {
    case AprsLookup::kFound:
      found.uissPosition = position.uissPosition;
      break;
    case AprsLookup::kNoSection:
      // failed stays false here, unlike in the case below.
      found.problem = fileName + " has no [APRS] line: no station position";
      break;
    case AprsLookup::kEndsAfterSection:
      found.problem = fileName + " ends right after [APRS]: no station position";
      found.failed = true;
      break;
  }
  return found;
}


}  // namespace cirrolink
