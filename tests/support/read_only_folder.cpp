/*
 * Takes write access to a folder away in the constructor and gives it back in the destructor;
 * mounted_ records which of the two ways was used, so that the destructor undoes that one.
 */
#include "read_only_folder.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace cirrolink::testing {

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) {
    std::error_code error;
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec, error);
    made_ = !error;
    return;
  }
  // Private from the root down, so that nothing mounted here is seen
  // outside this process.
  mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             ::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0;
  // The first bind mount cannot be made read-only in the same call, hence the remount. If that
  // fails, mounted_ stays true and the destructor still detaches the mount.
  made_ = mounted_ &&
          ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder() {
  namespace fs = std::filesystem;
  if (mounted_) {
    ::umount2(folder_.c_str(), MNT_DETACH);
  } else {
    std::error_code error;
    fs::permissions(folder_, fs::perms::owner_all, error);
  }
}

}  // namespace cirrolink::testing
