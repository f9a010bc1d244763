#pragma once
// Where per-user files live on a desktop that follows the XDG base
// directories: the registry store, an installed program's data folder.

#include <filesystem>
#include <optional>

namespace cirrolink {

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share, else
// (no home at all) the temporary folder.
std::filesystem::path userDataHome();

// The user's own runtime folder: $XDG_RUNTIME_DIR, else /run/user/UID,
// each only when it is a folder the user owns that no one else may write;
// nothing when there is none.
std::optional<std::filesystem::path> userRuntimeFolder();

}  // namespace cirrolink
