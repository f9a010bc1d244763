#pragma once
// The scratch page file meteo.txt, where each cycle stores the downloaded
// page for anyone who wants to look at it, and the search for the page's
// line that holds the icon image base address (the anchor line), where the
// observation starts. The page is searched in memory, line by line as the
// file would be read: CR or CR LF ends a line, a bare LF does not.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

inline constexpr std::string_view kScratchPageName = "meteo.txt";

// At most this many lines are read when looking for the anchor line.
inline constexpr std::size_t kAnchorLineLimit = 300;

// Creates the file afresh, empty: whatever had the name before (a stale
// page, or a link someone planted) is removed, never written through.
bool createScratchPage(const std::filesystem::path& file, std::string* problem = nullptr);

// Creates the file afresh in the same way and writes the page followed by
// CR LF.
bool storeScratchPage(const std::filesystem::path& file, std::string_view page,
                      std::string* problem = nullptr);

struct AnchorLine {
  std::optional<std::string> line;
  std::string failure;  // why there is no line
};

// Reads up to kAnchorLineLimit lines of `text` (the scratch file's content)
// and stops after the first that contains `iconImageBase`. When none of the
// first kAnchorLineLimit lines does, the last of them is the anchor line;
// reading past the end is a failure.
AnchorLine findAnchorLineInText(std::string text, std::string_view iconImageBase);

// The same for a page as downloaded: read as the scratch file holds it, with
// its closing CR LF, so that both give the same line and the same failure.
AnchorLine findAnchorLineInPage(std::string_view page, std::string_view iconImageBase);

}  // namespace cirrolink
