#include "station/core/station_lock.h"

#include <QString>

namespace cirrolink {

std::unique_ptr<StationLock> StationLock::take(const std::filesystem::path& dataDir, std::string* refusal) {
  const std::filesystem::path path = dataDir / "cirrolink.lock";
  auto file = std::make_unique<QLockFile>(QString::fromStdString(path.string()));
  // A station runs for months: only a lock whose process is gone is stale,
  // never one that is merely old.
  file->setStaleLockTime(0);
  if (file->tryLock(0)) return std::unique_ptr<StationLock>(new StationLock(std::move(file)));
  qint64 pid = 0;
  QString host, program;
  switch (file->error()) {
    case QLockFile::LockFailedError:
      if (file->getLockInfo(&pid, &host, &program)) {
        *refusal = "another station runs on " + dataDir.string() + ": process " + std::to_string(pid) + " (" +
                   program.toStdString() + (host.isEmpty() ? "" : " on " + host.toStdString()) +
                   "); only one station may use a data folder";
      } else {
        *refusal = "another station runs on " + dataDir.string() + "; only one station may use a data folder";
      }
      break;
    case QLockFile::PermissionError:
      // A folder the station cannot write holds no files it could spoil;
      // it runs unlocked, as it runs without saving its settings there.
      return std::unique_ptr<StationLock>(new StationLock(nullptr));
    case QLockFile::NoError:
    case QLockFile::UnknownError:
      *refusal = "cannot take " + path.string();
      break;
  }
  return nullptr;
}

}  // namespace cirrolink
