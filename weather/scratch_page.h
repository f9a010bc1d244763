#pragma once
// The scratch page file meteo.txt: each cycle stores the downloaded page in
// it and reads it back, line by line, to the line that holds the icon image
// base address (the anchor line), where the observation starts.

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

// Reads up to kAnchorLineLimit lines and stops after the first that contains
// `iconImageBase`. When none of the first kAnchorLineLimit lines does, the
// last of them is the anchor line; reading past the end is a failure.
AnchorLine findAnchorLine(const std::filesystem::path& file, std::string_view iconImageBase);
AnchorLine findAnchorLineInText(std::string text, std::string_view iconImageBase);

}  // namespace cirrolink
