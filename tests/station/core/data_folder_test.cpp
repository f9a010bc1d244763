#include "station/core/data_folder.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

using testing::TempDir;

// An installation's layout: the program in bin/, the bundled data in
// share/cirrolink/, and a per-user folder that may not exist yet.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(installed);
  }
  TempDir dir;
  std::filesystem::path bin = dir / "bin";
  std::filesystem::path installed = dir / "share" / "cirrolink";
  std::filesystem::path user = dir / "home" / ".local" / "share" / "cirrolink";
};

TEST_F(DataFolder, AProgramWithItsCatalogueBesideItKeepsItsOwnFolder) {
  // The build tree, or a copy of the program in a folder of its own.
  ASSERT_TRUE(writeFileBytes(bin / "wx_web.txt", ">A\r\n"));
  ASSERT_TRUE(writeFileBytes(installed / "wx_web.txt", ">B\r\n"));
  const DataFolderChoice choice = chooseDataFolder(bin, installed, user);
  EXPECT_EQ(choice.folder, bin);
  EXPECT_FALSE(choice.seedCatalogue.has_value());
  EXPECT_EQ(prepareDataFolder(choice), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(user));
}

TEST_F(DataFolder, AnInstalledProgramUsesThePerUserFolderSeededOnce) {
  ASSERT_TRUE(writeFileBytes(installed / "wx_web.txt", ">Installed\r\n"));
  const DataFolderChoice choice = chooseDataFolder(bin, installed, user);
  EXPECT_EQ(choice.folder, user);
  ASSERT_EQ(prepareDataFolder(choice), std::nullopt);
  EXPECT_EQ(readFileBytes(user / "wx_web.txt"), ">Installed\r\n");

  // The operator's own catalogue survives the next start and an update.
  ASSERT_TRUE(writeFileBytes(user / "wx_web.txt", ">Mine\r\n"));
  ASSERT_TRUE(writeFileBytes(installed / "wx_web.txt", ">Updated\r\n"));
  ASSERT_EQ(prepareDataFolder(chooseDataFolder(bin, installed, user)), std::nullopt);
  EXPECT_EQ(readFileBytes(user / "wx_web.txt"), ">Mine\r\n");
}

TEST_F(DataFolder, TheCitiesPositionsComeWithTheCatalogueAndAnOwnTableStays) {
  ASSERT_TRUE(writeFileBytes(installed / "wx_web.txt", ">Installed\r\n"));
  ASSERT_TRUE(writeFileBytes(installed / "wx_places.txt", ">Installed\r\n"));
  ASSERT_EQ(prepareDataFolder(chooseDataFolder(bin, installed, user)), std::nullopt);
  EXPECT_EQ(readFileBytes(user / "wx_places.txt"), ">Installed\r\n");
  ASSERT_TRUE(writeFileBytes(user / "wx_places.txt", ">Mine\r\n"));
  ASSERT_EQ(prepareDataFolder(chooseDataFolder(bin, installed, user)), std::nullopt);
  EXPECT_EQ(readFileBytes(user / "wx_places.txt"), ">Mine\r\n");
}

TEST_F(DataFolder, WithNoCatalogueAnywhereTheProgramFolderIsUsedAsItIs) {
  const DataFolderChoice choice = chooseDataFolder(bin, installed, user);
  EXPECT_EQ(choice.folder, bin);
  EXPECT_EQ(prepareDataFolder(choice), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(user));
}

TEST_F(DataFolder, AFolderThatCannotBeMadeIsReported) {
  ASSERT_TRUE(writeFileBytes(installed / "wx_web.txt", ">Installed\r\n"));
  // A file where the folder's parent should be: no one can make it.
  ASSERT_TRUE(writeFileBytes(dir / "blocked", ""));
  const auto problem = prepareDataFolder(chooseDataFolder(bin, installed, dir / "blocked" / "cirrolink"));
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("cannot create"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace cirrolink
