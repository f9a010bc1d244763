#include "text/line_reader.h"

#include <fstream>
#include <iterator>

namespace cirrolink {

LineReader::LineReader(std::string content) : content_(std::move(content)) {}

std::optional<std::string> LineReader::next() {
  if (atEnd()) return std::nullopt;
  const std::size_t cr = content_.find('\r', pos_);
  std::string line;
  if (cr == std::string::npos) {
    line = content_.substr(pos_);
    pos_ = content_.size();
  } else {
    line = content_.substr(pos_, cr - pos_);
    pos_ = cr + 1;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  }
  ++lines_;
  return line;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[8192];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<LineReader> openLines(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return LineReader(std::move(*bytes));
}

bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

std::string joinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace cirrolink
