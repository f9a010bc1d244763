#include "text/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cirrolink {
namespace {

constexpr const char* kNotRegular = "not a regular file";

std::string cannot(const char* what, const char* why) { return std::string("cannot be ") + what + ": " + why; }

// O_NONBLOCK: opening a FIFO without a partner would otherwise wait for
// ever; it is cleared again once the file is known to be regular.
int openChecked(const std::filesystem::path& path, int flags, const char* what, std::string* problem,
                bool* missing = nullptr) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT;
    // A FIFO opened for writing with no reader answers ENXIO.
    // ELOOP: a link where only a file of our own may be written.
    *problem = cannot(what, errno == ENXIO ? kNotRegular : errno == ELOOP ? "a symbolic link" : std::strerror(errno));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *problem = cannot(what, kNotRegular);
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

namespace {

// "64 MiB", "64 KiB", "100 bytes": the limit as the operator reads it.
std::string sizeForMessage(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

FileBytes readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileBytes result;
  const int fd = openChecked(path, O_RDONLY, "read", &result.problem, &result.missing);
  if (fd < 0) return result;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.problem = cannot("read", std::strerror(errno));
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      result.problem = "is too large (over " + sizeForMessage(maxBytes) + ")";
      ::close(fd);
      return result;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.bytes = std::move(bytes);
  return result;
}

int openRegularFileForWriting(const std::filesystem::path& path, bool append, std::string* problem) {
  const int fd = openChecked(path, O_WRONLY | O_CREAT | O_NOFOLLOW | (append ? O_APPEND : 0), "written", problem);
  // Emptied only now that it is known to be a regular file.
  if (fd >= 0 && !append && ::ftruncate(fd, 0) != 0) {
    *problem = cannot("written", std::strerror(errno));
    ::close(fd);
    return -1;
  }
  return fd;
}

int createFreshFile(const std::filesystem::path& path, std::string* problem) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    *problem = cannot("replaced", std::strerror(errno));
    return -1;
  }
  // O_EXCL with O_NOFOLLOW: a link planted after the unlink makes the
  // open fail instead of writing where the link points.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) *problem = cannot("created", std::strerror(errno));
  return fd;
}

bool writeAndClose(int fd, std::string_view bytes, std::string* problem) {
  bool ok = true;
  while (ok && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    else bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!ok) *problem = cannot("written", std::strerror(errno));
  if (::close(fd) != 0 && ok) {
    *problem = cannot("written", std::strerror(errno));
    ok = false;
  }
  return ok;
}

}  // namespace cirrolink
