// Cirro.ini across a station's life: what a reload finds, and the notes
// that tell the operator about the file coming and going.
#include "station/core/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "station/core/first_run.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  bool noted(NoteKind kind) const {
    return std::any_of(notes.all().begin(), notes.all().end(), [&](const StationNote& n) { return n.kind == kind; });
  }
  StationSettings inRosario() const {
    StationSettings s = newStationSettings();
    s.city = "Rosario";
    s.country = "Argentina";
    return s;
  }

  // Members are built in this order: file needs dir, and store needs both file and notes.
  testing::TempDir dir;
  std::filesystem::path file = dir / "Cirro.ini";
  StationNotes notes;
  SettingsStore store{file, notes};
};

// With no file, load gives back its second argument and counts as incomplete, though a new station
// is no error.
TEST_F(SettingsStoreTest, ANewStationIsSaidUntilItsFileIsThere) {
  const auto loaded = store.load(StationSettings{}, newStationSettings());
  EXPECT_TRUE(store.firstRun());
  EXPECT_FALSE(loaded.complete);
  EXPECT_EQ(loaded.settings, newStationSettings());
  EXPECT_TRUE(noted(NoteKind::NewStation));

  ASSERT_TRUE(store.save(inRosario()));
  // The end of the first run is checked after a reload, which finds the file that the save has
  // just written.
  EXPECT_EQ(store.reload(inRosario(), newStationSettings()), inRosario());
  EXPECT_FALSE(store.firstRun());
  EXPECT_FALSE(noted(NoteKind::NewStation));
}

TEST_F(SettingsStoreTest, AReadOnlyFileIsHeldUntilAChangeAndItsNoteGoesWhenItIsWritableAgain) {
  StationSettings saved = inRosario();
  saved.every = "07";
  ASSERT_TRUE(writeFileBytes(file, composeSettingsFile(saved)));
  ::chmod(file.c_str(), 0444);
  const StationSettings loaded = store.load(StationSettings{}, newStationSettings()).settings;
  EXPECT_TRUE(noted(NoteKind::SettingsHeld));
  // Tidying the interval ("07" shown as "7") is no change of the operator's.
  StationSettings tidied = loaded;
  tidied.every = "7";
  // The refusal must also leave the bytes alone, so the file is compared whole, "07" included.
  EXPECT_FALSE(store.save(tidied));
  EXPECT_EQ(readFileBytes(file), composeSettingsFile(saved));

  ::chmod(file.c_str(), 0644);
  // This reload finds the file writable again and drops the note; the same tidied settings that
  // were refused above are then written.
  store.reload(loaded, newStationSettings());
  EXPECT_FALSE(noted(NoteKind::SettingsHeld));
  EXPECT_TRUE(store.save(tidied));
  EXPECT_EQ(applySettingsFile(readFileBytes(file), StationSettings{}).settings.every, "7");
}

TEST_F(SettingsStoreTest, AFileRemovedUnderARunningStationKeepsTheSettingsInForceUntilTheNextSave) {
  ASSERT_TRUE(store.save(inRosario()));
  // The store has to have read the file once: its later absence then counts as a removal and not
  // as a new station.
  store.load(StationSettings{}, newStationSettings());
  std::filesystem::remove(file);
  StationSettings inForce = inRosario();
  // This change is in memory only, so the reload can return it only from the settings passed in.
  inForce.beaconing = Beaconing::On;
  EXPECT_EQ(store.reload(inForce, newStationSettings()), inForce);
  EXPECT_TRUE(noted(NoteKind::SettingsRemoved));
  EXPECT_FALSE(noted(NoteKind::NewStation));

  // The save puts the file back and clears the note by itself, without another reload.
  ASSERT_TRUE(store.save(inForce));
  EXPECT_FALSE(noted(NoteKind::SettingsRemoved));
  EXPECT_EQ(applySettingsFile(readFileBytes(file), StationSettings{}).settings, inForce);
}

}  // namespace
}  // namespace cirrolink
