#pragma once
// Where per-user files live on a desktop that follows the XDG base
// directories: the registry store, an installed program's data folder.

#include <filesystem>

namespace cirrolink {

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share, else
// (no home at all) the temporary folder.
std::filesystem::path userDataHome();

}  // namespace cirrolink
