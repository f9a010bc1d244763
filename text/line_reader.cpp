#include "text/line_reader.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

namespace {

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// mode: the new file's permissions; nothing keeps those of the file
// replaced (0644 for a new one).
bool replaceWithMode(const std::filesystem::path& path, std::string_view bytes,
                     std::optional<mode_t> mode, std::string* error) {
  // mkstemp gives a name no other writer uses, in the same folder, so that
  // the rename below stays on one file system and is atomic.
  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(error, "cannot create a file beside " + path.string());
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    if (!written) errno = writeErrno;
    fail(error, "cannot write " + temp);
    ::unlink(temp.c_str());
    return false;
  }
  // mkstemp makes the file private; keep the mode of the file replaced
  // unless one is asked for.
  struct stat old {};
  ::chmod(temp.c_str(), mode ? *mode : ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    fail(error, "cannot replace " + path.string());
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool replaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error) {
  return replaceWithMode(path, bytes, std::nullopt, error);
}

bool replacePrivateFileBytes(const std::filesystem::path& path, std::string_view bytes,
                             std::string* error) {
  return replaceWithMode(path, bytes, 0600, error);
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
