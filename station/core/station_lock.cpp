#include "station/core/station_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "text/message_text.h"
#include "text/user_folders.h"
#include "text/utc_time.h"

namespace cirrolink {
namespace {

// Whether the folder refused to hold a lock file at all: the station then
// locks elsewhere.
bool folderCannotBeWritten(int error) { return error == EACCES || error == EPERM || error == EROFS; }

struct Attempt {
  int fd = -1;  // the lock file, locked
  std::string refusal;
  bool folderReadOnly = false;
};

// "process 4242, started 2026-12-18T14:00:00Z", from what the holder wrote;
// empty when it wrote nothing readable (it is still starting).
std::string holderOf(int fd) {
  char bytes[128];
  const ssize_t n = ::pread(fd, bytes, sizeof bytes - 1, 0);
  if (n <= 0) return "";
  const std::string_view text(bytes, static_cast<std::size_t>(n));
  const std::size_t end = text.find('\n');
  long long pid = 0;
  const auto [last, ec] = std::from_chars(text.data(), text.data() + std::min(end, text.size()), pid);
  if (ec != std::errc() || pid <= 0) return "";
  std::string holder = "process " + std::to_string(pid);
  if (end != std::string_view::npos) {
    const std::string_view started = text.substr(end + 1, text.find('\n', end + 1) - end - 1);
    if (parseIsoUtc(started)) holder += ", started " + std::string(started);
  }
  return holder;
}

}  // namespace

std::filesystem::path stationLockInRuntimeFolder(const std::filesystem::path& runtime,
                                                 const std::filesystem::path& dataDir) {
  std::error_code error;
  std::filesystem::path real = std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir), error);
  if (error) real = std::filesystem::absolute(dataDir).lexically_normal();
  // FNV-1a: a short name that stays the same from one build to the next.
  std::uint64_t hash = 1469598103934665603ull;
  for (const unsigned char c : real.string()) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  const auto end = std::to_chars(hex, hex + 16, hash, 16).ptr;
  return runtime / ("cirrolink-" + std::string(hex, end) + ".lock");
}

StationLock::~StationLock() {
  // Removed while still held: whoever opened it meanwhile sees it is gone
  // (takeFile compares the file it locked with the one on the path).
  ::unlink(file_.c_str());
  ::close(fd_);
}

namespace {

Attempt attempt(const std::filesystem::path& file, const std::filesystem::path& dataDir) {
  Attempt result;
  const auto refuse = [&](std::string why) {
    result.refusal = std::move(why);
    return std::move(result);
  };
  // A file replaced between the open and the lock is locked again.
  for (int tries = 0; tries < 8; ++tries) {
    struct stat shape {};
    if (::lstat(file.c_str(), &shape) == 0 && !S_ISREG(shape.st_mode)) {
      // Never opened: a FIFO would hang the start, a link may lead anywhere.
      const char* what = S_ISLNK(shape.st_mode)   ? "a symbolic link"
                         : S_ISDIR(shape.st_mode) ? "a folder"
                                                  : "not a regular file";
      return refuse("the station lock " + cutForMessage(file.string()) + " is " + what +
                    "; remove it so that the station can start");
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    const int openError = errno;
    if (fd < 0 && openError == EACCES && ::lstat(file.c_str(), &shape) == 0) {
      // A lock file of this user's that it may not open is made readable
      // again and locked as any other. Another user's may be held by a
      // station of theirs: it is never removed here.
      if (shape.st_uid != ::geteuid()) {
        return refuse("the station lock " + cutForMessage(file.string()) +
                      " belongs to another user and cannot be opened; remove it, once no station of that user runs "
                      "on " + dataDir.string() + ", so that the station can start");
      }
      if (::fchmodat(AT_FDCWD, file.c_str(), 0600, AT_SYMLINK_NOFOLLOW) == 0) continue;
      if (errno == EROFS) {
        result.folderReadOnly = true;
        return result;
      }
      return refuse("the station lock " + cutForMessage(file.string()) + " cannot be opened or made readable: " +
                    std::strerror(errno) + "; remove it so that the station can start");
    }
    if (fd < 0) {
      if (folderCannotBeWritten(openError)) {
        result.folderReadOnly = true;
        return result;
      }
      return refuse("the station lock " + cutForMessage(file.string()) + " cannot be made: " +
                    std::strerror(openError));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return refuse("the station lock " + cutForMessage(file.string()) + " is not a regular file; remove it");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const std::string holder = holderOf(fd);
      ::close(fd);
      return refuse("another station runs on " + dataDir.string() + (holder.empty() ? "" : ": " + holder) +
                    "; only one station may use a data folder");
    }
    struct stat onPath {};
    if (::lstat(file.c_str(), &onPath) != 0 || onPath.st_dev != opened.st_dev || onPath.st_ino != opened.st_ino) {
      ::close(fd);
      continue;
    }
    const std::string info =
        std::to_string(::getpid()) + "\n" +
        isoUtc(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())) + "\ncirrolink\n";
    // What the file held before (another program's, or junk) goes. A
    // failed write leaves the lock held all the same; only a refusal of
    // another station then names no process.
    [[maybe_unused]] const bool written =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, info.data(), info.size(), 0) == static_cast<ssize_t>(info.size());
    result.fd = fd;
    return result;
  }
  return refuse("the station lock " + cutForMessage(file.string()) + " keeps being replaced");
}

}  // namespace

std::unique_ptr<StationLock> StationLock::takeFile(const std::filesystem::path& file,
                                                   const std::filesystem::path& dataDir, std::string* refusal) {
  const Attempt taken = attempt(file, dataDir);
  if (taken.folderReadOnly) {
    *refusal = "the station lock " + cutForMessage(file.string()) + " cannot be made: its folder is read-only";
    return nullptr;
  }
  if (taken.fd < 0) {
    *refusal = taken.refusal;
    return nullptr;
  }
  return std::unique_ptr<StationLock>(new StationLock(file, taken.fd));
}

std::unique_ptr<StationLock> StationLock::take(const std::filesystem::path& dataDir, std::string* refusal) {
  const std::filesystem::path file = dataDir / kStationLockName;
  const Attempt taken = attempt(file, dataDir);
  if (!taken.folderReadOnly) {
    if (taken.fd >= 0) return std::unique_ptr<StationLock>(new StationLock(file, taken.fd));
    *refusal = taken.refusal;
    return nullptr;
  }
  // Two stations on one read-only folder would both beacon: the lock goes
  // where this user can always write.
  const auto runtime = userRuntimeFolder();
  if (!runtime) {
    *refusal = "the data folder " + dataDir.string() +
               " is read-only and there is no runtime folder ($XDG_RUNTIME_DIR or /run/user/" +
               std::to_string(::geteuid()) + ") to lock it in";
    return nullptr;
  }
  return takeFile(stationLockInRuntimeFolder(*runtime, dataDir), dataDir, refusal);
}

}  // namespace cirrolink
