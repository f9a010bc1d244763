// Finding a country or a city by typing into its picker.

#include "station/window/picker_search.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_application.h"

namespace cirrolink {
namespace {

TEST(PickerSearch, FoldDropsAccentsAndLetterCase) {
  // Only accents and case are folded; apostrophes and spaces stay, and an empty text stays empty.
  const std::pair<QString, QString> cases[] = {
      {"C\u00F3rdoba", "cordoba"},
      {"C\u00D3RDOBA", "cordoba"},
      {"cordoba", "cordoba"},
      {"Bogot\u00E1", "bogota"},
      {"Espa\u00F1a", "espana"},
      {"Mayag\u00FCez", "mayaguez"},
      {"\u00C1\u00C9\u00CD\u00D3\u00DA\u00D1\u00DC", "aeiounu"},
      {"L'Hospitalet de Llobregat", "l'hospitalet de llobregat"},
      {"San Juan", "san juan"},
      {"", ""},
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(foldForSearch(text), folded) << text.toStdString();
}

class PickerSearchTyping : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQApplication(); }

  // The picker is made editable first, because attachPickerSearch leaves one that is not editable
  // alone and lineEdit() would be null.
  void SetUp() override {
    picker_.setEditable(true);
    fill({"C\u00F3rdoba", "Rosario", "San Juan", "San Juan Bautista", "Villa de San Juan"});
    attachPickerSearch(&picker_);
    picker_.show();
    picker_.activateWindow();
    picker_.lineEdit()->setFocus();
  }

  // A combo box that was empty selects its first entry as entries are added. Index and text are
  // both cleared so that each test starts with nothing picked.
  void fill(const QStringList& names) {
    picker_.clear();
    picker_.addItems(names);
    picker_.setCurrentIndex(-1);
    picker_.clearEditText();
  }

  // Sends real key presses, since a completer reacts to edits by the user and not to text set from
  // code.
  void type(const QString& text) {
    picker_.clearEditText();
    QTest::keyClicks(picker_.lineEdit(), text);
  }

  QAbstractItemView* popup() { return picker_.completer()->popup(); }

  // A key as the operator presses it: the popup takes the keys while it shows.
  void press(Qt::Key key) {
    QTest::keyClick(popup()->isVisible() ? static_cast<QWidget*>(popup()) : picker_.lineEdit(), key);
  }

  // What the popup offers; nothing when it does not show.
  QStringList offered() {
    // A hidden popup may still hold rows from an earlier search, so they are not read. A visible
    // popup without rows counts as a failure.
    QStringList names;
    if (!popup()->isVisible()) return names;
    EXPECT_GT(popup()->model()->rowCount(), 0) << "an empty popup shows";
    for (int row = 0; row < popup()->model()->rowCount(); ++row) {
      names << popup()->model()->index(row, 0).data().toString();
    }
    return names;
  }

  QComboBox picker_;
};

TEST_F(PickerSearchTyping, OffersEveryEntryHoldingTheTextWhateverItsAccentsAndCase) {
  // A match may start anywhere in the name: "juan b" runs across two words, and "o" finds Rosario
  // but none of the San Juan entries, which have no such letter.
  const std::pair<QString, QStringList> cases[] = {
      {"cordoba", {"C\u00F3rdoba"}},
      {"C\u00D3RD", {"C\u00F3rdoba"}},
      {"san juan", {"San Juan", "San Juan Bautista", "Villa de San Juan"}},
      {"juan b", {"San Juan Bautista"}},
      {"ros", {"Rosario"}},
      {"o", {"C\u00F3rdoba", "Rosario"}},
      {"lima", {}},
  };
  for (const auto& [typed, names] : cases) {
    type(typed);
    EXPECT_EQ(offered(), names) << typed.toStdString();
  }
}

TEST_F(PickerSearchTyping, PickingAnOfferSetsThePickerToTheNameAsListedOnce) {
  // The popup and the picker could each report the same pick; the count of exactly one below rules
  // out a doubled textActivated.
  QSignalSpy picked(&picker_, &QComboBox::textActivated);
  type("cordoba");
  ASSERT_EQ(offered(), QStringList{"C\u00F3rdoba"});
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(picker_.currentText(), "C\u00F3rdoba");
  EXPECT_EQ(picker_.currentIndex(), 0);
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.front().front().toString(), "C\u00F3rdoba");
}

TEST_F(PickerSearchTyping, FollowsThePickerAsItsListIsRefilled) {
  fill({"Asunci\u00F3n", "Ciudad del Este", "Concepci\u00F3n"});
  type("cion");
  EXPECT_EQ(offered(), (QStringList{"Asunci\u00F3n", "Concepci\u00F3n"}));
  // The first Down reaches Asunción and the second Concepción. That is row 1 among the offers but
  // row 2 in the picker, where Ciudad del Este lies between them, so the index must come from the
  // full list.
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_EQ(picker_.currentText(), "Concepci\u00F3n");
  EXPECT_EQ(picker_.currentIndex(), 2);
}

TEST_F(PickerSearchTyping, EnterPicksAWholeNameInAnyCaseAndNeverAddsTheTypedText) {
  type("rosario");
  press(Qt::Key_Return);
  EXPECT_EQ(picker_.currentText(), "Rosario");
  EXPECT_EQ(picker_.currentIndex(), 1);

  // An editable combo box by default adds unknown text to its list on Enter. The count staying at
  // the five names from SetUp shows that this is turned off.
  type("Lima");
  press(Qt::Key_Return);
  EXPECT_EQ(picker_.count(), 5);
  EXPECT_EQ(picker_.findText("Lima"), -1);
}

TEST_F(PickerSearchTyping, EnterOnPartOfANameTakesTheFirstEntryHoldingItAsAPick) {
  // Where several entries hold the text, list order decides: "SAN JU" is in rows 2, 3 and 4, and
  // row 2, San Juan, is taken.
  const std::pair<QString, QString> cases[] = {
      {"cord", "C\u00F3rdoba"},
      {"SAN JU", "San Juan"},
      {"bautista", "San Juan Bautista"},
      {"de san", "Villa de San Juan"},
  };
  for (const auto& [typed, picked] : cases) {
    // A new spy for each row, so that an earlier pick cannot satisfy the count.
    QSignalSpy activated(&picker_, &QComboBox::activated);
    type(typed);
    press(Qt::Key_Return);
    EXPECT_EQ(picker_.currentText(), picked) << typed.toStdString();
    EXPECT_EQ(picker_.currentIndex(), picker_.findText(picked)) << typed.toStdString();
    // A pick, as Enter on a whole name is (the picker may report it twice).
    EXPECT_GE(activated.count(), 1) << typed.toStdString();
  }
}

TEST(PickerSearch, EnterOnTextNoEntryHoldsIsHandedOverAndPicksNothing) {
  ensureQApplication();
  QComboBox picker;
  picker.setEditable(true);
  picker.addItems({"C\u00F3rdoba", "Rosario"});
  QStringList refused;
  attachPickerSearch(&picker, [&](const QString& typed) { refused << typed; });
  picker.show();
  // Setting the index from code does not emit activated, and the spy is made afterwards in any
  // case, so its count covers only the Enter presses.
  picker.setCurrentIndex(1);
  QSignalSpy activated(&picker, &QComboBox::activated);
  picker.setEditText("lima");
  QTest::keyClick(picker.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(refused, QStringList{"lima"});
  EXPECT_EQ(activated.count(), 0);
  EXPECT_EQ(picker.count(), 2);
  // Empty text is no pick and no refusal.
  QCoreApplication::processEvents();
  picker.setEditText("");
  QTest::keyClick(picker.lineEdit(), Qt::Key_Return);
  // Still the one refusal from "lima": the empty text did not reach the callback.
  EXPECT_EQ(refused.size(), 1);
  // A second Enter on text naming nothing is refused again.
  QCoreApplication::processEvents();
  picker.setEditText("quito");
  QTest::keyClick(picker.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(refused, (QStringList{"lima", "quito"}));
}

TEST(PickerSearch, LeavesAPickerThatIsNotEditableAsItIs) {
  ensureQApplication();
  QComboBox picker;
  picker.addItems({"Rosario"});
  attachPickerSearch(&picker);
  // A null picker must simply be ignored; returning without a crash is the whole check.
  attachPickerSearch(nullptr);
  EXPECT_EQ(picker.completer(), nullptr);
}

}  // namespace
}  // namespace cirrolink
