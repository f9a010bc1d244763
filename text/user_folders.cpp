#include "text/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace cirrolink {

std::filesystem::path userDataHome() {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share";
  }
  return std::filesystem::temp_directory_path();
}

std::optional<std::filesystem::path> userRuntimeFolder() {
  // What others may write is no place for a lock they could replace.
  const auto ours = [](const std::filesystem::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 022) == 0;
  };
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/' && ours(xdg)) return xdg;
  const std::filesystem::path run = "/run/user/" + std::to_string(::geteuid());
  if (ours(run)) return run;
  return std::nullopt;
}

}  // namespace cirrolink
