/*
 * Picks the folder the station keeps its data in, then makes it ready for use. The choice only
 * looks at the disk; preparation acts on it, and writes only when the choice carries a catalogue
 * to seed from. File system errors come back as text or count as "not there".
 */
#include "station/core/data_folder.h"

#include <system_error>

#include "weather/catalogue.h"
#include "weather/city_positions.h"

namespace cirrolink {
namespace {

bool holdsCatalogue(const std::filesystem::path& folder) {
  std::error_code error;
  // The error_code overload keeps a folder that cannot be examined from throwing; it counts as one
  // without a catalogue.
  return std::filesystem::is_regular_file(folder / kCatalogueFileName, error);
}

}  // namespace

DataFolderChoice chooseDataFolder(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& installedData,
                                  const std::filesystem::path& userFolder) {
  // Tested first, so a catalogue beside the program wins even where an installed one exists.
  if (holdsCatalogue(programFolder)) return {programFolder, std::nullopt};
  if (holdsCatalogue(installedData)) return {userFolder, installedData / kCatalogueFileName};
  // Neither: the program's folder, where start-up will say what is missing.
  return {programFolder, std::nullopt};
}

std::optional<std::string> prepareDataFolder(const DataFolderChoice& choice) {
  if (!choice.seedCatalogue) return std::nullopt;
  std::error_code error;
  // A folder that already exists is no error, so this can run at every start.
  std::filesystem::create_directories(choice.folder, error);
  if (error) return "cannot create " + choice.folder.string() + ": " + error.message();
  // The cities' positions come with the catalogue; a table already there
  // is the operator's and stays.
  const std::filesystem::path places = choice.seedCatalogue->parent_path() / kCityPositionsFileName;
  // Done before the catalogue check, so a folder that already has its catalogue can still gain the
  // positions. A failed copy here is not reported: the next calls reuse the error variable.
  if (std::filesystem::is_regular_file(places, error) &&
      !std::filesystem::exists(choice.folder / kCityPositionsFileName, error)) {
    std::filesystem::copy_file(places, choice.folder / kCityPositionsFileName, error);
  }
  if (holdsCatalogue(choice.folder)) return std::nullopt;
  std::filesystem::copy_file(*choice.seedCatalogue, choice.folder / kCatalogueFileName, error);
  if (error) {
    return "cannot copy " + choice.seedCatalogue->string() + " to " + choice.folder.string() + ": " +
           error.message();
  }
  return std::nullopt;
}

}  // namespace cirrolink
