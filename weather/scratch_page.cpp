#include "weather/scratch_page.h"

#include "text/line_reader.h"

namespace cirrolink {

bool storeScratchPage(const std::filesystem::path& file, std::string_view page) {
  std::string content(page);
  content += "\r\n";
  return writeFileBytes(file, content);
}

AnchorLine findAnchorLineInText(std::string text, std::string_view iconImageBase) {
  if (text.empty()) return {.line = std::nullopt, .failure = "the page file is empty"};
  LineReader lines(std::move(text));
  std::string line;
  for (std::size_t read = 0; read < kAnchorLineLimit; ++read) {
    auto next = lines.next();
    if (!next) {
      return {.line = std::nullopt,
              .failure = "the page ends after " + std::to_string(read) +
                         " lines without the icon address"};
    }
    line = std::move(*next);
    if (line.find(iconImageBase) != std::string::npos) break;
  }
  return {.line = std::move(line), .failure = {}};
}

AnchorLine findAnchorLine(const std::filesystem::path& file, std::string_view iconImageBase) {
  auto text = readFileBytes(file);
  if (!text) return {.line = std::nullopt, .failure = "the page file cannot be read"};
  return findAnchorLineInText(std::move(*text), iconImageBase);
}

}  // namespace cirrolink
