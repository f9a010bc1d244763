#pragma once
// UISS discovery at start-up: announce the program to UISS, learn its call
// sign and version, and take the station's APRS position from the line
// after "[APRS]" in UISS.ini, in the folder UISS names. Nothing here stops
// start-up: what could not be learnt is left empty, and `problem` says why
// no position was found, for the window to show in a quiet place.

#include <filesystem>
#include <string>
#include <string_view>

#include "text/line_reader.h"
#include "uiss/registry_store.h"

namespace cirrolink {

struct UissDiscovery {
  std::string version;    // UISS's version, empty when UISS gave none
  std::string callSign;   // UISS's call sign, empty when UISS gave none
  std::string uissPosition;  // latitude "/" longitude "_", or empty
  std::string problem;    // empty when the position was found
  // Why the store refused the announcement (hand-overs will fail alike);
  // empty when it took it.
  std::string registryProblem;
  // UISS has not published its folder: it is not installed here (the
  // usual case on a computer that sends by TNC or APRS-IS).
  bool absent = false;
  // True when the step itself failed: UISS.ini could not be opened, or it
  // ends right after "[APRS]". A file without an "[APRS]" line is no
  // failure; it only leaves the position empty (and says so in `problem`).
  bool failed = false;
};

// Runs the whole step against the given store (userRegistry(), in the
// program).
UissDiscovery DiscoverUiss(RegistryStore& store);

// UISS's folder with "\UISS.ini" appended unchanged: no separator is added
// or removed, and no folder gives just "\UISS.ini".
std::string uissIniFileName(std::string_view folder);

// Where the file of that name is opened. On Windows the name is used as it
// is; elsewhere every backslash becomes a slash so that it still leads into
// the folder ("dir\\UISS.ini" gives "dir//UISS.ini", the same file), and the
// Windows-1252 name becomes the file system's UTF-8.
std::filesystem::path localFilePath(std::string_view fileName);

// Characters 2 to 9 of the line, "/", characters 11 to 19, "_"; a piece
// past the end of the line is cut short or left empty.
std::string balizaFromPositionLine(std::string_view line);

enum class AprsLookup { kFound, kNoSection, kEndsAfterSection };

struct AprsPosition {
  AprsLookup outcome = AprsLookup::kNoSection;
  std::string uissPosition;  // set when found
};

// Reads up to the first line that is exactly "[APRS]" (case and spaces
// count) and takes the position from the line after it.
AprsPosition findAprsPosition(LineReader& lines);

}  // namespace cirrolink
