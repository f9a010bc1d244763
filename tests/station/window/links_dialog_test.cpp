// The Links dialog under the offscreen platform, over a dispatch on a
// folder of the test's own.
#include "station/window/links_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "station/core/frame_dispatch.h"
#include "station/core/online_parts.h"
#include "support/child_process.h"
#include "support/qt_application.h"
#include "support/scoped_locale.h"
#include "station/core/links_file.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace cirrolink {
namespace {

// Each test has a folder of its own for Links.ini and the registry. The folder is declared before
// the store: the store's path is built from it, and members go in reverse order, so the store is
// closed before its folder is removed.
class LinksDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQApplication(); }

  // The settings are taken from Links.ini by the time this returns, so a test that needs certain
  // contents writes the file first.
  std::unique_ptr<FrameDispatch> dispatch() {
    return std::make_unique<FrameDispatch>(file(), LinkOverrides{}, LinkTiming{}, store, directOnlineParts());
  }
  std::filesystem::path file() const { return dir / "Links.ini"; }
  // Looks a widget up by type and object name together. Renaming a widget in the dialog still
  // compiles and shows up here as a failed expectation.
  template <typename T>
  static T* field(LinksDialog& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Gives the message the operator would see, or an empty string while the label is hidden. It
  // asks isVisibleTo because most tests never show the dialog, and isVisible would then be false
  // for every widget in it.
  static QString problem(LinksDialog& dialog) {
    QLabel* label = field<QLabel>(dialog, "problem");
    return label->isVisibleTo(&dialog) ? label->text() : QString();
  }

  testing::TempDir dir;
  SqliteRegistryStore store{dir / "registry.sqlite3"};
};

TEST_F(LinksDialogTest, EachFieldShowsItsWholeTextAtTheSmallestSize) {
  auto links = dispatch();
  LinksDialog dialog(*links);
  dialog.show();
  dialog.resize(1, 1);  // the layout keeps it at its smallest
  QApplication::processEvents();
  ASSERT_EQ(dialog.size(), dialog.minimumSize());
  for (const char* name : {"kissServer", "aprsIsServer", "passcode", "callSign", "latitude", "longitude", "wxNowFile"}) {
    QLineEdit* edit = field<QLineEdit>(dialog, name);
    // Masked characters have other widths than the real ones, so a field that hides its text is
    // measured with the text itself.
    edit->setEchoMode(QLineEdit::Normal);
    // Both strings are copied into the list before the loop changes the field. The placeholder is
    // then set as real text, since the cursor check below measures only that.
    for (const QString& text : {edit->text(), edit->placeholderText()}) {
      if (text.isEmpty()) continue;
      SCOPED_TRACE(text.toStdString());
      edit->setText(text);
      edit->end(false);
      edit->repaint();  // the line edit scrolls its text as it paints it
      // Nothing scrolled out on the left with the cursor after the last
      // character: the whole text is in sight.
      EXPECT_EQ(edit->cursorPositionAt(QPoint(0, edit->height() / 2)), 0);
    }
  }
  // The loop leaves the field holding the last text it measured, so this also proves that the
  // server address was among those checked.
  EXPECT_EQ(field<QLineEdit>(dialog, "aprsIsServer")->text(), "rotate.aprs2.net:14580");
}

TEST_F(LinksDialogTest, APositionIsTypedWithEitherDecimalMarkAndABadOneIsRefused) {
  struct Case {
    QString latitude, longitude;
    QString problem;  // empty: saved
  };
  // The accepted row has to stay last: after a refusal the loop expects no file at all, which
  // holds only while nothing has been saved. The second row shows that a pair pasted into one
  // field is not split, the third that a good latitude does not hide a bad longitude, the fourth
  // that spaces around a number are dropped.
  const Case cases[] = {
      {"91", "0", "the latitude 91 is outside -90 to 90"},
      {"-32.95;-60.66", "", "the latitude \"-32.95;-60.66\" is no number of degrees: e.g. -32.95 or -32,95"},
      {"-32,95", "-60.6,6", "the longitude \"-60.6,6\" is no number of degrees: e.g. -32.95 or -32,95"},
      {"-32,95", " -60,66 ", ""},
  };
  auto links = dispatch();
  for (const Case& c : cases) {
    SCOPED_TRACE((c.latitude + " " + c.longitude).toStdString());
    LinksDialog dialog(*links);
    field<QLineEdit>(dialog, "latitude")->setText(c.latitude);
    field<QLineEdit>(dialog, "longitude")->setText(c.longitude);
    EXPECT_EQ(dialog.save(), c.problem.isEmpty());
    EXPECT_EQ(problem(dialog), c.problem);
    EXPECT_EQ(readFileBytes(file()).has_value(), c.problem.isEmpty());
  }
  ASSERT_TRUE(links->fileSettings().position);
  EXPECT_EQ(*links->fileSettings().position, (GeoPosition{-32.95, -60.66}));
  // The file holds points whatever the operator typed, and the next dialog
  // shows what was saved.
  EXPECT_NE(readFileBytes(file()).value_or("").find("\r\nPosition=-32.95,-60.66\r\n"), std::string::npos);

  // The city's position fills both fields when asked for, and is saved as
  // it is shown, under a decimal-comma locale too.
  testing::ScopedLocale argentina("es_AR.UTF-8");
  ASSERT_TRUE(argentina.active()) << "es_AR.UTF-8 is not installed: scripts/install-deps.sh generates it";
  // The second argument supplies the city's position when the button asks for it. Both numbers are
  // expected with points in the fields, although this locale writes a comma.
  LinksDialog dialog(*links, [] { return std::optional(GeoPosition{-31.42, -64.18}); });
  field<QPushButton>(dialog, "useCityPosition")->click();
  EXPECT_EQ(field<QLineEdit>(dialog, "latitude")->text(), "-31.42");
  EXPECT_EQ(field<QLineEdit>(dialog, "longitude")->text(), "-64.18");
  EXPECT_TRUE(dialog.save()) << problem(dialog).toStdString();
  EXPECT_EQ(*links->fileSettings().position, (GeoPosition{-31.42, -64.18}));
  // The file keeps its points, and the next start reads it without a word.
  EXPECT_NE(readFileBytes(file()).value_or("").find("\r\nPosition=-31.42,-64.18\r\n"), std::string::npos);
  const LinksLoad next = loadLinksFile(file());
  EXPECT_TRUE(next.problems.empty()) << next.problems.front();
  EXPECT_EQ(next.settings.position, (GeoPosition{-31.42, -64.18}));
}

TEST_F(LinksDialogTest, AProtectedFileIsKeptAndAWrongValueIsShownToBeMended) {
  struct Case {
    std::string name;
    mode_t mode;
    QString problem;
    bool canSave;
  };
  // Port 0 lies below the allowed 1 to 65535, so the address is rejected while APRSIS=1 still asks
  // for the link.
  const std::string bytes = "Cirrolink Links 1.0\r\nAPRSIS=1\r\nAPRSISServer=private.example:0\r\n";
  const Case cases[] = {
      {"read-only", 0400,
       "Links.ini: APRSISServer \"private.example:0\" is not HOST:PORT (a port from 1 to 65535); the APRS-IS link is "
       "off\nLinks.ini is read-only: it is kept as it is, and changes here cannot be saved",
       false},
      {"writable", 0600,
       "Links.ini: APRSISServer \"private.example:0\" is not HOST:PORT (a port from 1 to 65535); the APRS-IS link is "
       "off",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the second round this has to succeed over the file that the first round left with mode
    // 0400.
    ASSERT_TRUE(writeFileBytes(file(), bytes));
    ::chmod(file().c_str(), c.mode);
    auto links = dispatch();
    EXPECT_FALSE(links->settings().aprsIs);
    LinksDialog dialog(*links);
    EXPECT_EQ(problem(dialog), c.problem);
    // The dialog shows what the file says, not what is in force: the box is ticked although
    // settings() has the link off, so the operator can mend the address without entering the rest
    // again.
    EXPECT_TRUE(field<QCheckBox>(dialog, "aprsIs")->isChecked());
    EXPECT_EQ(field<QLineEdit>(dialog, "aprsIsServer")->text(), "private.example:0");
    // The button is found by its label, so this depends on the word "Save" staying in it.
    QPushButton* save = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->text().contains("Save")) save = button;
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->isEnabled(), c.canSave);
    // Saved as it stands: refused either way, and the file is untouched.
    EXPECT_FALSE(dialog.save());
    EXPECT_EQ(readFileBytes(file()), bytes);
    if (!c.canSave) continue;
    // The same dialog and dispatch go on from the refused save. Changing port 0 to 14580 is enough
    // for the link to come on without a restart.
    field<QLineEdit>(dialog, "aprsIsServer")->setText("private.example:14580");
    EXPECT_TRUE(dialog.save()) << problem(dialog).toStdString();
    EXPECT_TRUE(links->settings().aprsIs);
  }
}

TEST_F(LinksDialogTest, EachLinkShowsItsNewestResult) {
  // Nothing listens on this port, so the connection is refused at once and no real TNC is needed.
  const std::string tnc = "127.0.0.1:" + std::to_string(testing::freeLoopbackPort());
  // Only KISS is switched on. The UISS line must therefore still read "none yet" after the frame
  // has gone out.
  ASSERT_TRUE(writeFileBytes(file(), "Cirrolink Links 1.0\r\nUISS=0\r\nCall=N0CALL-13\r\nKISS=1\r\nKISSServer=" +
                                         tnc + "\r\n"));
  auto links = dispatch();
  LinksDialog dialog(*links);
  EXPECT_EQ(field<QLabel>(dialog, "kissResult")->text(), "Last frame: none yet");
  links->send(StationFrames{"@frame", "@frame", ""}, "WIDE2-1", "");
  // Waiting this way keeps the event loop running. The dialog was opened before the frame was
  // sent, so its label has to follow the result by itself.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !links->busy(); }, 5000));
  EXPECT_EQ(field<QLabel>(dialog, "kissResult")->text(), "Last frame: connection refused");
  EXPECT_EQ(field<QLabel>(dialog, "uissResult")->text(), "Last frame: none yet");
}

}  // namespace
}  // namespace cirrolink
