#pragma once
// One station per data folder: a second window, --once or --service on
// the same folder is refused at once, so two never write the same files or
// log in twice under one call sign. The lock is the kernel's lock on the
// open lock file, so it goes with the process that holds it: a file left by
// a station that died, however it looks inside, blocks nobody (one of this
// user's that it may not open is made readable again; another user's is
// named, to be removed). The file holds the holder's process number and
// start time, for the refusal.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace cirrolink {

inline constexpr std::string_view kStationLockName = "cirrolink.lock";

class StationLock {
 public:
  // Takes the lock of `dataDir`; nothing, with `refusal` saying who holds
  // it or why it cannot be taken. A folder the station cannot write is
  // locked in the user's runtime folder under a name made from its real
  // path (stationLockInRuntimeFolder).
  static std::unique_ptr<StationLock> take(const std::filesystem::path& dataDir, std::string* refusal);
  // Takes the lock in `file`, for the folder `dataDir` that the refusal
  // names.
  static std::unique_ptr<StationLock> takeFile(const std::filesystem::path& file,
                                               const std::filesystem::path& dataDir, std::string* refusal);
  ~StationLock();
  StationLock(const StationLock&) = delete;
  StationLock& operator=(const StationLock&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  StationLock(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}
  std::filesystem::path file_;
  int fd_;
};

// The lock file of a data folder the station cannot write, in `runtime`:
// the same for every spelling of the folder's path.
std::filesystem::path stationLockInRuntimeFolder(const std::filesystem::path& runtime,
                                                 const std::filesystem::path& dataDir);

}  // namespace cirrolink
