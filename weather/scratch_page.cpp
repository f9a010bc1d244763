/*
 * Writes the scratch page to a newly created file and finds the anchor line in text held in
 * memory. Storing a page and searching a downloaded one both build their text with scratchContent,
 * so both see the same closing CR LF. The searches never read the file back.
 */
#include "weather/scratch_page.h"

#include "text/line_reader.h"
#include "text/regular_file.h"

namespace cirrolink {

namespace {

bool writeFresh(const std::filesystem::path& file, std::string_view content, std::string* problem) {
  std::string ignored;
  std::string& why = problem ? *problem : ignored;
  // `why` refers to a real string even when the caller passed no `problem`, so both helpers have
  // somewhere to put a reason.
  const int fd = createFreshFile(file, &why);
  // A negative descriptor means the file was not created, and the write is then skipped.
  return fd >= 0 && writeAndClose(fd, content, &why);
}

// The file holds the page and a CR LF that ends its last line.
std::string scratchContent(std::string_view page) {
  std::string content(page);
  content += "\r\n";
  return content;
}

}  // namespace

bool createScratchPage(const std::filesystem::path& file, std::string* problem) {
  return writeFresh(file, {}, problem);
}

bool storeScratchPage(const std::filesystem::path& file, std::string_view page, std::string* problem) {
  return writeFresh(file, scratchContent(page), problem);
}

AnchorLine findAnchorLineInText(std::string text, std::string_view iconImageBase) {
  if (text.empty()) return {.line = std::nullopt, .failure = "the page file is empty"};
  // What the cycle stores for a page that came without a single byte.
  if (text == "\r\n") return {.line = std::nullopt, .failure = "the site sent an empty page"};
  LineReader lines(std::move(text));
  std::string line;
  for (std::size_t read = 0; read < kAnchorLineLimit; ++read) {
    auto next = lines.next();
    if (!next) {
      // `read` counts the lines already searched: when the third call to next() gives nothing, the
      // message says 2.
      return {.line = std::nullopt,
              .failure = "the page ends after " + std::to_string(read) +
                         " lines without the icon address"};
    }
    line = std::move(*next);
    // `line` outlives the loop, so reaching the limit leaves the last line read in it, and that
    // line is returned like a match.
    if (line.find(iconImageBase) != std::string::npos) break;
  }
  return {.line = std::move(line), .failure = {}};
}

AnchorLine findAnchorLineInPage(std::string_view page, std::string_view iconImageBase) {
  return findAnchorLineInText(scratchContent(page), iconImageBase);
}

}  // namespace cirrolink
