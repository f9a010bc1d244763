#pragma once
// Line-by-line reading of the program's text files (catalogue, settings,
// scratch page, UISS.ini). A line ends at CR or at CR LF; a bare LF is an
// ordinary character of the line, so a file with Unix line ends reads as one
// long line. The last line needs no terminator. Reading past the last line
// is reported, never undefined.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink {

class LineReader {
 public:
  explicit LineReader(std::string content);

  // True when every line has been read; the next call to next() fails.
  bool atEnd() const { return pos_ >= content_.size(); }

  // The next line without its terminator, or nothing past the end.
  std::optional<std::string> next();

  // Lines handed out so far.
  std::size_t lineCount() const { return lines_; }

 private:
  std::string content_;
  std::size_t pos_ = 0;
  std::size_t lines_ = 0;
};

// The whole file as bytes, or nothing when it cannot be opened or read.
// A file longer than maxBytes is treated as unreadable.
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::size_t maxBytes = 64u << 20);

// A reader over the file's lines, or nothing when it cannot be read.
std::optional<LineReader> openLines(const std::filesystem::path& path);

// Writes the bytes as the whole file (created or emptied first).
bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Replaces the file with the bytes so that it is never seen half written:
// the bytes go to a new file in the same folder, are flushed to the disk and
// then renamed over the old one. On any failure the old file is untouched,
// the new one removed, and the reason is given in `error` when asked for.
bool replaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

// The same for a file only its owner may read or write (it may hold a
// secret): the new file is private from its creation on, whatever the mode
// of the file it replaces.
bool replacePrivateFileBytes(const std::filesystem::path& path, std::string_view bytes,
                             std::string* error = nullptr);

// Joins lines, ending every one, the last included, with CR LF.
std::string joinCrLf(const std::vector<std::string>& lines);

}  // namespace cirrolink
