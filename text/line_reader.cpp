#include "text/line_reader.h"

#include "text/regular_file.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace cirrolink {

LineReader::LineReader(std::string content, Ends ends) : content_(std::move(content)), ends_(ends) {}

std::optional<std::string> LineReader::next() {
  if (atEnd()) return std::nullopt;
  const std::size_t end = ends_ == Ends::Any ? content_.find_first_of("\r\n", pos_) : content_.find('\r', pos_);
  std::string line;
  if (end == std::string::npos) {
    line = content_.substr(pos_);
    pos_ = content_.size();
  } else {
    line = content_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (content_[end] == '\r' && pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  }
  ++lines_;
  return line;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::size_t maxBytes) {
  return readRegularFile(path, maxBytes).bytes;
}

std::optional<LineReader> openLines(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return LineReader(std::move(*bytes));
}

bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::string problem;
  const int fd = openRegularFileForWriting(path, false, &problem);
  return fd >= 0 && writeAndClose(fd, bytes, &problem);
}

namespace {

// The umask as the kernel reports it; reading it with umask() would change
// it for a moment under every other thread.
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// The file a replace writes before renaming it over the old one is named
// after it with this mark and six letters or digits from mkstemp. The mark
// keeps the operator's own copies ("Cirro.ini.backup") apart from ours.
constexpr std::string_view kSavingMark = ".saving-";

bool isReplaceLeftover(const std::string& name, const std::string& base) {
  const std::size_t marked = base.size() + kSavingMark.size();
  if (name.size() != marked + 6 || name.compare(0, base.size(), base) != 0 ||
      name.compare(base.size(), kSavingMark.size(), kSavingMark) != 0)
    return false;
  for (std::size_t i = marked; i < name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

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
// replaced (the umask's for a new one).
bool replaceWithMode(const std::filesystem::path& path, const ByteProducer& produce,
                     std::optional<mode_t> mode, std::string* error) {
  // mkstemp gives a name no other writer uses, in the same folder, so that
  // the rename below stays on one file system and is atomic.
  std::string temp = path.string() + std::string(kSavingMark) + "XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(error, "cannot create a file beside " + path.string());
  bool writeFailed = false;
  std::string produceError;
  const bool produced = produce(
      [&](std::string_view bytes) {
        if (!writeFailed && !writeAll(fd, bytes)) writeFailed = true;
        return !writeFailed;
      },
      &produceError);
  const bool written = !writeFailed && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!produced && !writeFailed) {
    if (error) *error = produceError;
    ::unlink(temp.c_str());
    return false;
  }
  if (!written || !closed) {
    if (!written) errno = writeErrno;
    fail(error, "cannot write " + temp);
    ::unlink(temp.c_str());
    return false;
  }
  // mkstemp makes the file private; keep the mode of the file replaced
  // unless one is asked for, and give a new one the mode every other new
  // file gets.
  struct stat old {};
  ::chmod(temp.c_str(), mode                                    ? *mode
                        : ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777)
                                                          : 0666 & ~currentUmask());
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    fail(error, "cannot replace " + path.string());
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

namespace {

ByteProducer allAtOnce(std::string_view bytes) {
  return [bytes](const ByteSink& write, std::string*) { return write(bytes); };
}

}  // namespace

bool replaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error) {
  return replaceWithMode(path, allAtOnce(bytes), std::nullopt, error);
}

bool replaceFileStreamed(const std::filesystem::path& path, const ByteProducer& produce, std::string* error) {
  return replaceWithMode(path, produce, std::nullopt, error);
}

bool replacePrivateFileBytes(const std::filesystem::path& path, std::string_view bytes,
                             std::string* error) {
  return replaceWithMode(path, allAtOnce(bytes), 0600, error);
}

std::size_t removeReplaceLeftovers(const std::filesystem::path& path,
                                   std::filesystem::file_time_type olderThan) {
  std::error_code ec;
  const std::string base = path.filename().string();
  std::size_t removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    if (!isReplaceLeftover(entry.path().filename().string(), base)) continue;
    std::error_code entryError;
    // Only a plain file of ours: never a link, never a folder.
    if (!entry.is_regular_file(entryError) || entry.is_symlink(entryError)) continue;
    if (entry.last_write_time(entryError) >= olderThan || entryError) continue;
    if (std::filesystem::remove(entry.path(), entryError)) ++removed;
  }
  return removed;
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
