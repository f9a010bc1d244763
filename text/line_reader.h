#pragma once
// Line-by-line reading of the program's text files (catalogue, settings,
// scratch page, UISS.ini). A line ends at CR or at CR LF; a bare LF is an
// ordinary character of the line, so a file with Unix line ends reads as one
// long line (Links.ini alone also ends lines at LF). The last line needs no terminator. Reading past the last line
// is reported, never undefined.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/regular_file.h"

namespace cirrolink {

class LineReader {
 public:
  // Our own newer files (Links.ini) are also written by Linux editors and
  // `echo >>`: they end a line at LF, CR LF or CR alike.
  enum class Ends { CrOrCrLf, Any };
  explicit LineReader(std::string content, Ends ends = Ends::CrOrCrLf);

  // True when every line has been read; the next call to next() fails.
  bool atEnd() const { return pos_ >= content_.size(); }

  // The next line without its terminator, or nothing past the end.
  std::optional<std::string> next();

  // Lines handed out so far.
  std::size_t lineCount() const { return lines_; }

 private:
  std::string content_;
  Ends ends_;
  std::size_t pos_ = 0;
  std::size_t lines_ = 0;
};

// The whole file as bytes, or nothing when it cannot be opened or read,
// is not a regular file, or is longer than maxBytes (readRegularFile says
// which).
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::size_t maxBytes = kDataFileLimit);

// A reader over the file's lines, or nothing when it cannot be read.
std::optional<LineReader> openLines(const std::filesystem::path& path);

// Writes the bytes as the whole file (created or emptied first); anything
// but a regular file is refused.
bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Replaces the file with the bytes so that it is never seen half written:
// the bytes go to a new file in the same folder, are flushed to the disk and
// then renamed over the old one. On any failure the old file is untouched,
// the new one removed, and the reason is given in `error` when asked for.
bool replaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

// The same for bytes made a piece at a time, so that a large file is never
// held whole: `produce` hands each piece to the sink, and returns false
// (with its reason) to give up, which leaves the old file untouched.
using ByteSink = std::function<bool(std::string_view)>;
using ByteProducer = std::function<bool(const ByteSink& write, std::string* error)>;
bool replaceFileStreamed(const std::filesystem::path& path, const ByteProducer& produce,
                         std::string* error = nullptr);

// The same for a file only its owner may read or write (it may hold a
// secret): the new file is private from its creation on, whatever the mode
// of the file it replaces.
bool replacePrivateFileBytes(const std::filesystem::path& path, std::string_view bytes,
                             std::string* error = nullptr);

// Removes what saves of `path` that were cut short left behind (the
// "name.saving-XXXXXX" files replaceFileBytes writes first) when they
// were last written before `olderThan`; gives how many went.
std::size_t removeReplaceLeftovers(const std::filesystem::path& path,
                                   std::filesystem::file_time_type olderThan);

// Joins lines, ending every one, the last included, with CR LF.
std::string joinCrLf(const std::vector<std::string>& lines);

}  // namespace cirrolink
