#pragma once
// The data folder when the command line names none. A program run from
// its build tree, or copied whole into a folder of its own, finds its
// catalogue beside it and uses that folder. An installed program lies in a
// folder the operator cannot write; it keeps its files in a per-user folder
// instead, seeded with the installed catalogue on its first run.

#include <filesystem>
#include <optional>
#include <string>

namespace cirrolink {

struct DataFolderChoice {
  std::filesystem::path folder;
  // The installed catalogue to copy in when the folder has none yet.
  std::optional<std::filesystem::path> seedCatalogue;
};

// programFolder: where the program file lies; installedData: where an
// installation puts the bundled data; userFolder: the per-user data folder.
DataFolderChoice chooseDataFolder(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& installedData,
                                  const std::filesystem::path& userFolder);

// Creates the folder and copies the catalogue in when it has none. An
// operator's own catalogue is never replaced. Nothing, or what went wrong.
std::optional<std::string> prepareDataFolder(const DataFolderChoice& choice);

}  // namespace cirrolink
