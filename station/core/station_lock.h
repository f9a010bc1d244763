#pragma once
// One station per data folder: a second window, --once or --service on
// the same folder is refused at once, so two never write the same files or
// log in twice under one call sign. The lock goes with the process that
// holds it; one left by a station that died blocks nobody.

#include <QLockFile>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace cirrolink {

class StationLock {
 public:
  // Takes the lock of `dataDir`; nothing, with `refusal` saying who holds
  // it, when another station has it. A folder the station cannot write is
  // not locked at all.
  static std::unique_ptr<StationLock> take(const std::filesystem::path& dataDir, std::string* refusal);

 private:
  explicit StationLock(std::unique_ptr<QLockFile> file) : file_(std::move(file)) {}
  std::unique_ptr<QLockFile> file_;
};

}  // namespace cirrolink
