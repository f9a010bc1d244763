// The station window without a weather cycle: layout, start-up, settings,
// the window commands and the tray icon.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "station/core/frame_dispatch.h"
#include "station/core/settings_file.h"
#include "text/line_reader.h"
#include "tests/station/window/station_fixture.h"
#include "uiss/module1.h"
#include "uiss/uiss_channel.h"

namespace cirrolink::testing {
namespace {

using StationWindow = StationFixture;

// Each line starting with ">" opens a country, "name,address" lines give its cities, "*" closes it
// and "**" ends the catalogue. The tests lean on this order: Chile comes first, Argentina last,
// and Rosario heads Argentina's two cities, so a change here shifts the expected defaults and
// counts.
const char* const kCatalogue =
    ">Chile\r\nSantiago,{site}/tiempo/santiago.html\r\n*\r\n"
    ">Argentina\r\nRosario,{site}/tiempo/rosario.html\r\nUshuaia,{site}/tiempo/ushuaia.html\r\n*\r\n**\r\n";

// Gives null, without a failure of its own, when the form has no timer of that name. The callers
// dereference the result at once, so a renamed timer shows up as a crash, not as a failed
// expectation.
QTimer* timer(Form1& form, const char* name) { return form.findChild<QTimer*>(QString::fromLatin1(name)); }

// The ways text reaches the interval box other than typing it.
void pasteWithKeyboard(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  // The key sequence passes through the box's own key handling, so its limits on input apply,
  // which a direct setText() would go round.
  QTest::keySequence(box, QKeySequence::Paste);
}

void pasteFromContextMenu(QLineEdit* box, const QString& text) {
  // The clipboard has to be filled before the menu is built, because Qt decides while building it
  // whether Paste is enabled.
  QGuiApplication::clipboard()->setText(text);
  // createStandardContextMenu() hands the menu over to the caller, hence the unique_ptr.
  std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    // Qt may append the shortcut to the entry's text, so only its beginning is compared.
    if (action->text().startsWith("&Paste")) {
      // An ASSERT in a helper leaves the helper alone; the calling test goes on and fails at its
      // next check of the box.
      ASSERT_TRUE(action->isEnabled());
      action->trigger();
      return;
    }
  }
  ADD_FAILURE() << "the context menu has no Paste entry";
}

void dropAtTheEnd(QLineEdit* box, const QString& text) {
  // Both events hold only a pointer to this data, so it has to outlive them. sendEvent() delivers
  // at once, which makes a local object enough.
  QMimeData data;
  data.setText(text);
  // A drop lands only where a drag has entered first.
  const QPoint at(box->width() - 1, box->height() / 2);
  // The point lies on the box's right edge, so the text lands behind what is already there: "4"
  // followed by "2" gives "42".
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
}

QStringList entries(const QMenu* menu) {
  QStringList names;
  for (const QAction* action : menu->actions()) {
    // Separators are left out, but the "&" marks stay in, so callers compare the keyboard letters
    // as well as the words.
    if (!action->isSeparator()) names << action->text();
  }
  return names;
}

TEST_F(StationWindow, ControlsArePlacedInTwipsWithTheirKindsCaptionsAndStates) {
  writeCatalogue(kCatalogue);
  // Because the file names a city, whatever it leaves out keeps its design value. With no city in
  // it, the new-station defaults would fill the interval and path boxes and break the empty
  // captions expected below.
  writeSettings("City=Rosario\r\n");  // a new station's values are not the design's
  auto form = openWindow();
  EXPECT_EQ(form->size(), QSize(562, 329));
  // Equal minimum and maximum sizes mean that the operator cannot resize the window.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->windowTitle(), "Cirrolink 0");
  EXPECT_FALSE(form->windowIcon().isNull());

  struct Placement {
    const char* name;
    // Positions count from the direct parent: Text1 at (48, 37) is measured inside Frame3, not
    // from the window's corner.
    QRect pixels;  // twips / 15, relative to the holder
    const char* holder;
    QString caption;
    bool shown;  // not hidden at design time
  };
  const Placement placements[] = {
      {"Label8", {8, 8, 113, 17}, "Form1", "Getting data from:", false},
      {"Label1", {120, 8, 185, 17}, "Form1", "Label1", false},
      {"Frame4", {8, 104, 545, 57}, "Form1", "UISS Weather frame", true},
      {"Command2", {8, 272, 89, 49}, "Form1", "&Get Data", true},
      {"Command7", {464, 272, 89, 49}, "Form1", "&Exit", true},
      {"Frame5", {0, 384, 321, 129}, "Form1", "", false},
      {"Command3", {472, 392, 89, 41}, "Form1", "Guardar e&n ...", true},
      {"Text1", {48, 37, 25, 19}, "Frame3", "", true},
      {"Check2", {328, 8, 153, 17}, "Frame4", "Agregar Sensación Térmica", false},
      {"Label4", {8, 16, 529, 33}, "Frame4", "", true},
      {"Label3", {8, 24, 177, 17}, "Frame4", "", false},
      {"Label17", {133, 40, 9, 17}, "Frame9", "°", true},
      {"Command10", {336, 64, 33, 20}, "Frame9", "km", true},
      {"Label2", {8, 16, 369, 17}, "Frame2", "", true},
  };
  for (const Placement& p : placements) {
    QWidget* widget = control<QWidget>(*form, p.name);
    // control() reports a missing widget but still returns null, so the test has to stop here
    // before the pointer is used.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), p.pixels) << p.name;
    // A widget lying directly on the window is listed under "Form1"; the window is recognised by
    // its address, so its own object name plays no part.
    const QString holder = widget->parentWidget() == form.get() ? "Form1" : widget->parentWidget()->objectName();
    EXPECT_EQ(holder, p.holder) << p.name;
    EXPECT_EQ(text(*form, p.name), p.caption) << p.name;
    // The window is never shown in this test, so isVisible() would be false for every widget.
    // isHidden() tells of the widget's own flag, whatever its parents do.
    EXPECT_EQ(!widget->isHidden(), p.shown) << p.name;
  }

  EXPECT_FALSE(control<QToolButton>(*form, "Command6")->isEnabled());
  EXPECT_EQ(control<QComboBox>(*form, "Combo2")->toolTip(), "Pais");
  EXPECT_EQ(control<QComboBox>(*form, "Combo1")->toolTip(), "Ciudad");
  EXPECT_EQ(control<QListWidget>(*form, "List1")->toolTip(), "Resultado de la busqueda");
  EXPECT_TRUE(control<QLineEdit>(*form, "Text6")->isReadOnly());
  // Check2 is hidden but checked; the two states are independent, and the table above covers only
  // the first.
  EXPECT_TRUE(control<QCheckBox>(*form, "Check2")->isChecked());
  for (const char* bold : {"Label8", "Label1", "Label12", "Label13", "Label16"}) {
    EXPECT_TRUE(control<QWidget>(*form, bold)->font().bold()) << bold;
  }
  EXPECT_FALSE(control<QWidget>(*form, "Label7")->font().bold());
  const QColor highlight = form->palette().color(QPalette::Highlight);
  EXPECT_EQ(control<QLabel>(*form, "Label13")->palette().color(QPalette::WindowText), highlight);
  EXPECT_EQ(control<QLineEdit>(*form, "Text5")->palette().color(QPalette::Text), highlight);
  EXPECT_EQ(control<QLabel>(*form, "Label4")->palette().color(QPalette::WindowText), QColor(Qt::red));
  for (const char* picture : {"Command1", "Command2", "Command3", "Command6", "Command7"}) {
    EXPECT_FALSE(control<QToolButton>(*form, picture)->icon().isNull()) << picture;
  }
  EXPECT_NE(control<QLabel>(*form, "Image1")->pixmap().size(), QSize(0, 0));
  // After start-up only the start-up delay runs. The minute timer, the hand-over and Timer4 are
  // still idle, so no beacon is being counted down yet.
  const auto* timer2 = timer(*form, "startupTimer");
  EXPECT_TRUE(timer2->isActive());
  EXPECT_FALSE(timer(*form, "minuteTimer")->isActive());
  EXPECT_FALSE(form->handOverArmed());
  EXPECT_FALSE(timer(*form, "Timer4")->isActive());
}

TEST_F(StationWindow, KeyboardGoesFromThePickersToTheButtonsStartingOnTheSaveButton) {
  writeCatalogue(kCatalogue);
  // With the start-up delay stopped, no scheduled cycle can disable a button or move the focus
  // while the keys are sent.
  auto form = openQuietWindow();
  form->show();
  form->activateWindow();
  // Qt reports a focus widget only for the active window, so without this wait the first check
  // could meet a null pointer.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(*form, "Command3"));

  // Tab goes round the visible, enabled controls: the pickers, beaconing,
  // the path, then the buttons. Force Tx is passed over while it is
  // disabled, the read-only readings always.
  const QStringList expected = {"Combo2",   "Combo1",      "Check1",        "Text1",    "Text2",
                                "Command9", "Command8",    "Command10",     "Command2", "linksButton",
                                "historyButton", "Command1", "Command7",    "Command3"};
  QStringList visited;
  // One Tab for each of the 14 names, beginning on Command3. The last one has to land on Command3
  // again, which proves that the chain closes and that no further control sits in it.
  for (int i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // An editable combo box's line edit takes the focus for its box.
    while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
    visited << (focus ? focus->objectName() : QString());
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(StationWindow, ANewStationStartsOnARealCityAndStaysQuiet) {
  const struct Case {
    const char* what;
    const char* locale;
    // A value here and no value are different cases: an existing file, even one without a city,
    // suppresses the "New station" note, while the missing values are still filled with
    // new-station defaults.
    std::optional<std::string> settings;  // Cirro.ini; nothing: there is none
    const char* country;
    const char* city;
    const char* every;
    bool newStation;  // the note that says what to do first
  } cases[] = {
      {"Chilean locale", "es_CL", std::nullopt, "Chile", "Santiago", "10", true},
      {"Argentine locale", "es_AR.UTF-8", std::nullopt, "Argentina", "Rosario", "10", true},
      {"a locale the catalogue lacks", "en_US", std::nullopt, "Chile", "Santiago", "10", true},
      {"settings without a city", "es_AR", "Cirrolink Station 1.0\r\n\r\nEvery=5\r\n", "Argentina", "Rosario",
       "5", false},
      {"settings naming only a country", "en_US", "Country=Argentina\r\n", "Argentina", "Rosario", "10", false},
  };
  writeCatalogue(kCatalogue);
  // With a working UISS in place, the status note holds no complaint about it and the cycle has a
  // position to build a frame from.
  installUiss("LU1ABC", "1.5.3", "[General]\r\n[APRS]\r\n 3257.00S 06039.00W\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The window and cycle of the previous case may have left a settings file, which would turn
    // "there is none" into a different case.
    std::filesystem::remove(dataDir / "Cirro.ini");
    if (c.settings) writeSettings(*c.settings);
    StationConfig newStation = config();
    // The locale picks the country when the settings name none: "es_AR.UTF-8" gives Argentina, and
    // "en_US", which matches no country in the catalogue, falls back to the first one, Chile. The
    // city is then the first of that country. A country in the settings wins over the locale, as
    // in the last case.
    newStation.locale = c.locale;
    auto form = openWindow(newStation);
    EXPECT_EQ(text(*form, "Combo2"), c.country);
    EXPECT_EQ(text(*form, "Combo1"), c.city);
    EXPECT_FALSE(control<QCheckBox>(*form, "Check1")->isChecked());
    EXPECT_EQ(text(*form, "Text1"), c.every);
    EXPECT_EQ(text(*form, "Text2"), "WIDE2-1");
    EXPECT_EQ(text(*form, "Command8"), "°C");
    EXPECT_EQ(form->statusNote().contains("New station: pick your city"), c.newStation)
        << form->statusNote().toStdString();
    // Control names are of no use to the operator, so the note must not mention them.
    EXPECT_FALSE(form->statusNote().contains("Combo")) << form->statusNote().toStdString();
    // Nothing is written before the operator changes something or leaves.
    EXPECT_EQ(readData("Cirro.ini"), c.settings);
    // The first cycle reads that city; beaconing off, nothing is sent.
    const CycleResult result = runCycle(*form, text(*form, "Combo2"), text(*form, "Combo1"));
    EXPECT_EQ(result.outcome, CycleResult::Outcome::Frame) << result.reason;
    EXPECT_TRUE(result.frame.ends_with("<" + std::string(c.city) + ">")) << result.frame;
    // The frame was built but not passed on: the value UISS would read for sending is still empty.
    EXPECT_EQ(registryValue(uiss::kTxDataKey, uiss::kStringValue), "");
  }
}

TEST_F(StationWindow, ASettingsFileKeepsTheDesignValuesOfWhatItLeavesOut) {
  writeCatalogue(kCatalogue);
  installUiss("LU1ABC", "1.5.3", "[General]\r\n[APRS]\r\n 3257.00S 06039.00W\r\n");
  // Naming a city makes this an established station, so the missing lines keep the design values:
  // no interval, beaconing on and an empty path, where a new station gets "10", off and "WIDE2-1".
  writeSettings("City=Ushuaia\r\n");
  auto form = openWindow();
  EXPECT_EQ(text(*form, "Text1"), "");
  EXPECT_EQ(text(*form, "Combo1"), "Ushuaia");
  EXPECT_EQ(text(*form, "Combo2"), "Argentina");  // the catalogue's last country
  EXPECT_TRUE(control<QCheckBox>(*form, "Check1")->isChecked());
  EXPECT_EQ(text(*form, "Text2"), "");
  EXPECT_EQ(text(*form, "Label2"), "");
  EXPECT_EQ(text(*form, "Command8"), "°C");
  EXPECT_EQ(text(*form, "Command9"), "km/h");
  EXPECT_EQ(text(*form, "Command10"), "km");
  auto* combo1 = control<QComboBox>(*form, "Combo1");
  // The count has to be certain before the item at index 1 is read. Two entries also show that the
  // list is Argentina's, as Chile has one city.
  ASSERT_EQ(combo1->count(), 2);
  EXPECT_EQ(combo1->itemText(1), "Ushuaia");
  EXPECT_EQ(control<QComboBox>(*form, "Combo2")->count(), 2);
  EXPECT_EQ(text(*form, "Label12"), "1.5.3");
  EXPECT_EQ(text(*form, "Label13"), "LU1ABC");
  // The position line of UISS.ini loses its leading blank, the blank between latitude and
  // longitude becomes "/", and "_" closes it.
  EXPECT_EQ(form->baliza_Wx, "3257.00S/06039.00W_");
  // Start-up also registers the program with UISS, under this name.
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kApplicationValue), "MyProgram");
  EXPECT_TRUE(form->statusNote().isEmpty()) << form->statusNote().toStdString();
}

TEST_F(StationWindow, AnUncheckedBeaconingLineRunsTheClickAndLeavesTheMinuteTimerOff) {
  writeCatalogue(kCatalogue);
  // No city is named, so new-station defaults apply to what is missing, yet the interval given in
  // the file wins: "5", not "10".
  writeSettings("Cirrolink Station 1.0\r\n\r\nEvery=5\r\nEnabled= 0\r\n");
  auto form = openWindow();
  EXPECT_FALSE(control<QCheckBox>(*form, "Check1")->isChecked());
  EXPECT_EQ(form->windowTitle(), "Cirrolink 0");
  // Switching beaconing off leaves the minute count at zero and its timer stopped, while the
  // start-up delay runs on: the first cycle does not depend on beaconing.
  EXPECT_EQ(form->temporiz(), 0);
  EXPECT_FALSE(timer(*form, "minuteTimer")->isActive());
  EXPECT_TRUE(timer(*form, "startupTimer")->isActive());
  EXPECT_EQ(text(*form, "Text1"), "5");
}

TEST_F(StationWindow, ABeaconingLineWithoutANumberStopsTheSettingsButNotTheStartUp) {
  writeCatalogue(kCatalogue);
  installUiss("EA4XYZ", "1.6", "[APRS]\r\n 4024.00N 00342.00W\r\n");
  // The bad line stands in the middle on purpose: what comes before it has been applied, what
  // follows keeps its design value. The last string is split after \xB0 because the F would
  // otherwise be read as a further hexadecimal digit of the escape.
  writeSettings(
      "Cirrolink Station 1.0\r\n\r\nPath=/tmp/wx.txt\r\nEvery=10\r\nCity=Rosario\r\nCountry=Argentina\r\n"
      "Enabled= si\r\nUPath=wide1-1\r\nUnit1=\xB0" "F\r\n");
  auto form = openWindow();
  EXPECT_EQ(text(*form, "Label2"), "/tmp/wx.txt");
  EXPECT_EQ(text(*form, "Text1"), "10");
  EXPECT_EQ(text(*form, "Combo1"), "Rosario");
  EXPECT_TRUE(control<QCheckBox>(*form, "Check1")->isChecked());
  EXPECT_EQ(text(*form, "Text2"), "");       // after the line that stopped the reading
  EXPECT_EQ(text(*form, "Command8"), "°C");  // likewise
  // The call sign and the city list are filled after the settings are read, so they show that
  // start-up carried on past the bad line.
  EXPECT_EQ(text(*form, "Label13"), "EA4XYZ");
  EXPECT_EQ(control<QComboBox>(*form, "Combo1")->count(), 2);
  EXPECT_TRUE(form->statusNote().isEmpty()) << form->statusNote().toStdString();
}

TEST_F(StationWindow, ASettingsFileWithTheThirdBeaconingStateStopsTheMinuteCount) {
  writeCatalogue(kCatalogue);
  // The number is the check box state itself: 0 is unchecked, 1 checked and 2 partially checked.
  // The third state counts as not beaconing for the timer, and it has to survive a save unchanged,
  // not be rounded to 0 or 1.
  writeSettings("Enabled= 2\r\n");
  auto form = openWindow();
  EXPECT_EQ(control<QCheckBox>(*form, "Check1")->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(timer(*form, "minuteTimer")->isActive());
  EXPECT_TRUE(form->SaveSettings());
  EXPECT_NE(readData("Cirro.ini")->find("Enabled= 2\r\n"), std::string::npos);
}

TEST_F(StationWindow, OpensWithWhatCouldBeFilledWhenCatalogueAndUissAreMissing) {
  auto form = openWindow();
  EXPECT_EQ(control<QComboBox>(*form, "Combo2")->count(), 0);
  EXPECT_EQ(control<QComboBox>(*form, "Combo1")->count(), 0);
  EXPECT_EQ(text(*form, "Label12"), "");
  EXPECT_EQ(form->baliza_Wx, "");
  // Each missing source adds its own complaint, and one does not hide the other.
  EXPECT_TRUE(form->statusNote().contains("Catalogue")) << form->statusNote().toStdString();
  EXPECT_TRUE(form->statusNote().contains("UISS")) << form->statusNote().toStdString();
  // The window is not shown, so this asks whether the label would be visible if it were.
  EXPECT_TRUE(control<QLabel>(*form, "statusNote")->isVisibleTo(form.get()));
  // The first cycle stays scheduled even with no city to read.
  EXPECT_TRUE(timer(*form, "startupTimer")->isActive());
}

TEST_F(StationWindow, SaysQuietlyWhyFramesGoWithoutAPosition) {
  struct Case {
    const char* name;
    std::string ini;
    // The beacon position is built from whatever the line holds, even when it is unusable: an
    // empty line gives just "/_", and "3500.00S 05" gives "3500.00S/05_". Only a missing section
    // leaves it empty.
    std::string baliza;
    QString note;  // empty: nothing to say
  };
  const Case cases[] = {
      {"well-formed", "[APRS]\r\n 3257.00S 06039.00W\r\n", "3257.00S/06039.00W_", ""},
      {"no section", "[General]\r\n", "", "has no [APRS] line"},
      {"empty position line", "[APRS]\r\n\r\n", "/_", "no usable position"},
      {"short position line", "[APRS]\r\n 3500.00S 05\r\n", "3500.00S/05_", "no usable position"},
  };
  writeCatalogue(kCatalogue);
  // A named city keeps the new-station note away, so the well-formed case can demand a completely
  // empty note.
  writeSettings("City=Rosario\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // UISS is read while the window starts up, so its files have to be in place before the window
    // is opened.
    installUiss("LU1ABC", "1.5.3", c.ini);
    auto form = openWindow();
    EXPECT_EQ(form->baliza_Wx, c.baliza);
    if (c.note.isEmpty()) {
      EXPECT_TRUE(form->statusNote().isEmpty()) << form->statusNote().toStdString();
    } else {
      EXPECT_TRUE(form->statusNote().contains(c.note)) << form->statusNote().toStdString();
      // Several notes would stand on separate lines, so no line break means exactly one.
      EXPECT_EQ(form->statusNote().count('\n'), 0) << "one note, said once";
    }
    // A bad position costs only the position; the call sign comes from the registry and is still
    // shown.
    EXPECT_EQ(text(*form, "Label13"), "LU1ABC");
  }
}

TEST_F(StationWindow, WhatWasWrongInTheLinksFileIsSaidUntilItIsSaved) {
  writeCatalogue(kCatalogue);
  installUiss("LU1ABC", "1.5.3", "[APRS]\r\n 3257.00S 06039.00W\r\n");
  // The word "yes" is a value the KISS line does not accept. The file has to exist before the
  // window opens, since it is read at start-up.
  ASSERT_TRUE(writeFileBytes(dataDir / "Links.ini", "Cirrolink Links 1.0\r\nKISS=yes\r\n"));
  writeSettings("City=Rosario\r\n");
  auto form = openWindow();
  EXPECT_TRUE(form->statusNote().contains("KISS \"yes\" is not 0 or 1")) << form->statusNote().toStdString();
  std::string error;
  // Saving the settings just as they were read is enough: it writes a well-formed file, and the
  // complaint about the old one goes with it.
  ASSERT_TRUE(form->links().saveSettings(form->links().fileSettings(), &error)) << error;
  // statusNote() is up to date at once, while the label on the window is refreshed later, which is
  // why the two are checked in different ways.
  EXPECT_TRUE(form->statusNote().isEmpty()) << form->statusNote().toStdString();
  // The status place follows once the event loop has run.
  auto* shown = control<QLabel>(*form, "statusNote");
  EXPECT_TRUE(waitFor([&] { return !shown->text().contains("KISS"); })) << shown->text().toStdString();
}

TEST_F(StationWindow, ExitSavesTheSettingsAndEnds) {
  writeCatalogue(kCatalogue);
  writeSettings("City=Rosario\r\n");
  auto form = openWindow();
  control<QLineEdit>(*form, "Text1")->setText("15");
  control<QLineEdit>(*form, "Text2")->setText("ARISS");
  // Ushuaia can be picked because the list already holds Argentina's cities, opened through
  // Rosario in the settings.
  pickCity(*form, "Ushuaia");
  control<QCheckBox>(*form, "Check1")->setChecked(false);
  control<QToolButton>(*form, "Command7")->click();
  EXPECT_EQ(quitCalls, 1);
  // The whole file is compared, so the order of the lines, the CRLF ends, the blank after
  // "Enabled=" and the degree sign as the single Windows-1252 byte B0 are all fixed here.
  EXPECT_EQ(readData("Cirro.ini"),
            "Cirrolink Station 1.0\r\n\r\nPath=\r\nEvery=15\r\nCity=Ushuaia\r\nCountry=Argentina\r\n"
            "Enabled= 0\r\nUPath=ARISS\r\nUnit1=\xB0" "C\r\nUnit2=km/h\r\nUnit3=km\r\n");
  // Once the station has ended, no timer may start another cycle or beacon while the application
  // is still closing.
  for (const char* name : {"minuteTimer", "startupTimer", "Timer4"}) EXPECT_FALSE(timer(*form, name)->isActive()) << name;
  EXPECT_FALSE(form->handOverArmed());

  // What was saved comes back at the next start.
  auto again = openWindow();
  EXPECT_EQ(text(*again, "Text1"), "15");
  EXPECT_EQ(text(*again, "Combo1"), "Ushuaia");
  EXPECT_EQ(text(*again, "Text2"), "ARISS");
  EXPECT_FALSE(control<QCheckBox>(*again, "Check1")->isChecked());
}

TEST_F(StationWindow, AFailedSaveIsShownKeepsTheOldFileAndExitStillEnds) {
  writeCatalogue(kCatalogue);
  writeSettings("Every=3\r\n");
  auto form = openWindow();
  control<QLineEdit>(*form, "Text1")->setText("9");
  // The disk fills up ten bytes into the new file.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The limit counts for every file the process writes, so it is held only around the action and
  // the checks come after it is lifted. With SIGXFSZ ignored, a write beyond it fails with an
  // error instead of killing the test.
  auto withFullDisk = [&](const std::function<void()>& action) {
    rlimit small = saved;
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // but could not undo a lowered hard limit.
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    action();
    setrlimit(RLIMIT_FSIZE, &saved);
  };

  // The warning tells of the last save only: said once, gone once a save works.
  withFullDisk([&] {
    form->Text1_LostFocus();
    form->Text1_LostFocus();
  });
  // The old content is intact after two failed saves, which is possible only because a save does
  // not write over the existing file in place.
  EXPECT_EQ(readData("Cirro.ini"), "Every=3\r\n");
  EXPECT_EQ(form->statusNote().count("Settings not saved"), 1) << form->statusNote().toStdString();
  form->Text1_LostFocus();
  EXPECT_FALSE(form->statusNote().contains("Settings not saved")) << form->statusNote().toStdString();
  EXPECT_NE(readData("Cirro.ini").value_or("").find("Every=9\r\n"), std::string::npos);

  // The box now says 4 and the file 9. Exit has to end the program even though its save fails, and
  // the file has to keep the last value that was saved, 9.
  control<QLineEdit>(*form, "Text1")->setText("4");
  withFullDisk([&] { control<QToolButton>(*form, "Command7")->click(); });
  EXPECT_EQ(quitCalls, 1);
  EXPECT_NE(readData("Cirro.ini").value_or("").find("Every=9\r\n"), std::string::npos);
  EXPECT_TRUE(form->statusNote().contains("Settings not saved")) << form->statusNote().toStdString();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir), std::filesystem::directory_iterator()), 2)
      << "only the catalogue and the old settings file are left";
}

// A settings file the operator protected (or that is no file at all) is not
// replaced by the program's own saves; a setting the operator changes is.
TEST_F(StationWindow, AProtectedSettingsFileIsKeptUntilASettingChanges) {
  writeCatalogue(kCatalogue);
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    // Applied to a fresh settings file before the window opens, so that start-up already finds it
    // protected.
    std::function<void(const fs::path&)> protect;
  };
  // The FIFO case removes the file first because mkfifo() fails on a name that exists. A FIFO also
  // must not be opened like a file: reading one with no writer would block.
  const Case cases[] = {
      {"read-only", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::group_read); }},
      {"unreadable", [](const fs::path& f) { fs::permissions(f, fs::perms::none); }},
      {"a FIFO", [](const fs::path& f) { fs::remove(f); ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dataDir / "Cirro.ini";
    fs::remove(file);
    writeSettings("Every=3\r\n");
    c.protect(file);
    // Taken after the protection is applied, so it is the state that the program's own saves have
    // to leave alone.
    const auto before = fs::status(file).permissions();
    auto form = openQuietWindow();
    EXPECT_TRUE(form->statusNote().contains("settings are not saved until you change one"))
        << form->statusNote().toStdString();
    // The text of the box has not changed, so this counts as one of the program's own saves and
    // leaves the file untouched.
    form->Text1_LostFocus();
    form->Command3_Click();
    EXPECT_EQ(fs::status(file).permissions(), before);
    // The FIFO has no content to compare, and reading it would hang. For the other two, read
    // permission is added just for the look and then put back, so that the save below still meets
    // the protected file.
    if (fs::is_regular_file(file)) {
      fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(readData("Cirro.ini"), "Every=3\r\n");
      fs::permissions(file, before);
    }
    // Here the operator changes the interval from 3 to 7, which lifts the protection: the file is
    // replaced and the note goes.
    control<QLineEdit>(*form, "Text1")->setText("7");
    form->Text1_LostFocus();
    EXPECT_FALSE(form->statusNote().contains("settings are not saved")) << form->statusNote().toStdString();
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_NE(readData("Cirro.ini").value_or("").find("Every=7\r\n"), std::string::npos);
    // Replacing the file does not loosen it: the new one is still without write permission for its
    // owner.
    if (std::string(c.what) == "read-only") {
      EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
    }
    form.reset();
    fs::permissions(file, fs::perms::owner_all);
  }
}

TEST_F(StationWindow, ASaveClearsWhatEarlierSavesCutShortLeftBehind) {
  writeCatalogue(kCatalogue);
  writeSettings("Every=3\r\n");
  // The leftovers and the backup get the same age, so the age alone cannot explain why only the
  // leftovers are removed.
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  for (const char* name : {"Cirro.ini.saving-Ab12Cd", "Cirro.ini.saving-x9Y8z7"}) {
    ASSERT_TRUE(writeFileBytes(dataDir / name, "Every="));
    std::filesystem::last_write_time(dataDir / name, longAgo);
  }
  // This name also begins with "Cirro.ini." but lacks the "saving-" part, so it is not a leftover
  // of the program and has to stay.
  ASSERT_TRUE(writeFileBytes(dataDir / "Cirro.ini.backup", "Every=5\r\n"));
  std::filesystem::last_write_time(dataDir / "Cirro.ini.backup", longAgo);
  auto form = openQuietWindow();
  // Any successful save does the clearing; leaving the interval box is the simplest way to cause
  // one.
  form->Text1_LostFocus();
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Cirro.ini.backup"));
  EXPECT_FALSE(std::filesystem::exists(dataDir / "Cirro.ini.saving-Ab12Cd"));
  EXPECT_FALSE(std::filesystem::exists(dataDir / "Cirro.ini.saving-x9Y8z7"));
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Cirro.ini"));
}

TEST_F(StationWindow, LeavingTheIntervalBoxNormalisesItAndSaves) {
  writeCatalogue(kCatalogue);
  auto form = openWindow();
  auto* text1 = control<QLineEdit>(*form, "Text1");
  // Text without a number becomes 0, a sign and leading zeros are dropped, and a fraction stays as
  // it is.
  const std::pair<QString, QString> cases[] = {{"ab", "0"}, {"-5", "5"}, {"07", "7"}, {"1.5", "1.5"}};
  for (const auto& [typed, normal] : cases) {
    // setText() does not go through the typing limit of two characters, so "1.5" can be tried
    // here.
    text1->setText(typed);
    form->Text1_LostFocus();
    EXPECT_EQ(text1->text(), normal) << typed.toStdString();
    // The file has to hold the normalised text, not what was typed, so the box is rewritten before
    // the save.
    EXPECT_NE(readData("Cirro.ini").value_or("").find("Every=" + normal.toStdString() + "\r\n"), std::string::npos);
  }
  auto* text2 = control<QLineEdit>(*form, "Text2");
  text2->setText("wide2-2,ariss");
  form->Text2_LostFocus();
  EXPECT_EQ(text2->text(), "WIDE2-2,ARISS");
}

TEST_F(StationWindow, TheIntervalBoxTakesTwoTypedCharactersButKeepsALongerStoredOne) {
  writeCatalogue(kCatalogue);
  writeSettings("Every=1234\r\n");
  auto form = openWindow();
  auto* text1 = control<QLineEdit>(*form, "Text1");
  EXPECT_EQ(text1->text(), "1234");
  // The stored text has to go first; then "7" and "8" are taken and "9" is refused as a third
  // character, leaving "78".
  text1->clear();
  QTest::keyClicks(text1, "789");
  EXPECT_EQ(text1->text(), "78");
}

TEST_F(StationWindow, TheIntervalBoxLetsInByPasteOrDropOnlyWhatTypingCouldGive) {
  writeCatalogue(kCatalogue);
  auto form = openQuietWindow();
  auto* text1 = control<QLineEdit>(*form, "Text1");
  using Way = void (*)(QLineEdit*, const QString&);
  const std::pair<const char*, Way> ways[] = {
      {"keyboard paste", pasteWithKeyboard}, {"context menu paste", pasteFromContextMenu}, {"drop", dropAtTheEnd}};
  for (const auto& [name, bringIn] : ways) {
    SCOPED_TRACE(name);
    text1->clear();
    // Refusal is all or nothing: "123" is not cut to "12", nor "4x" to "4".
    for (const char* refused : {"123", "4x"}) {
      bringIn(text1, refused);
      EXPECT_EQ(text1->text(), "") << refused;
    }
    bringIn(text1, "4");
    bringIn(text1, "2");
    EXPECT_EQ(text1->text(), "42");
    // At "42" the box is full, so neither a bad text nor a single good digit changes it any more.
    bringIn(text1, "4x");
    bringIn(text1, "1");
    EXPECT_EQ(text1->text(), "42");
    form->Text1_LostFocus();
    EXPECT_NE(readData("Cirro.ini").value_or("").find("Every=42\r\n"), std::string::npos);
  }
}

TEST_F(StationWindow, AnIntervalFromTheSettingsFileCanBeShortenedButNotGrown) {
  writeCatalogue(kCatalogue);
  writeSettings("Every=1234\r\n");
  auto form = openQuietWindow();
  auto* text1 = control<QLineEdit>(*form, "Text1");
  // Neither gets in: "5" would lengthen a text that is already over two characters, and "4x" is
  // not a number.
  pasteWithKeyboard(text1, "5");
  dropAtTheEnd(text1, "4x");
  EXPECT_EQ(text1->text(), "1234");
  // Moves the cursor behind the last digit without selecting anything, so that Backspace removes
  // just the 4.
  text1->end(false);
  QTest::keyClick(text1, Qt::Key_Backspace);
  EXPECT_EQ(text1->text(), "123");
  // "123" is shorter than what the file held but still longer than typing allows, so nothing may
  // be added yet.
  pasteFromContextMenu(text1, "9");
  EXPECT_EQ(text1->text(), "123");
}

TEST_F(StationWindow, SaveAsTakesTheChosenNameAndACancelKeepsThePreset) {
  writeCatalogue(kCatalogue);
  writeSettings("Path=/home/op/old.txt\r\n");
  StationConfig c = config();
  // The chooser captures this and the preset by reference. Both are declared before the form and
  // so outlive it, and changing them between clicks changes what the next dialog does.
  std::optional<QString> answer = QString("/home/op/new.txt");
  QString preset;
  c.chooseSaveFile = [&](const QString& shown) {
    preset = shown;
    return answer;
  };
  auto form = openWindow(c);
  // The first click is offered the path from the settings file; the chosen one is then both shown
  // and saved.
  form->Command3_Click();
  EXPECT_EQ(preset, "/home/op/old.txt");
  EXPECT_EQ(text(*form, "Label2"), "/home/op/new.txt");
  EXPECT_NE(readData("Cirro.ini")->find("Path=/home/op/new.txt\r\n"), std::string::npos);

  // An empty answer stands for a cancelled dialog. The preset of this second click is the name
  // chosen in the first, and it stays on the window and in the file.
  answer.reset();
  form->Command3_Click();
  EXPECT_EQ(preset, "/home/op/new.txt");
  EXPECT_EQ(text(*form, "Label2"), "/home/op/new.txt");
  EXPECT_NE(readData("Cirro.ini")->find("Path=/home/op/new.txt\r\n"), std::string::npos);
}

TEST_F(StationWindow, MinimizeHidesToTheTrayAndOnlyADoubleClickBringsItBack) {
  writeCatalogue(kCatalogue);
  auto form = openWindow();
  // Without this the window would be hidden already, and the check after minimising would prove
  // nothing.
  form->show();
  form->setWindowTitle("Cirrolink 3");
  form->Command1_Click();
  EXPECT_FALSE(form->isVisible());
  auto* tray = form->findChild<QSystemTrayIcon*>("trayIcon");
  ASSERT_NE(tray, nullptr);
  EXPECT_TRUE(tray->isVisible());
  EXPECT_EQ(tray->toolTip(), "Cirrolink 3");
  // The tip is taken from the title at the moment of minimising; later changes do not reach it
  // until the next time.
  form->setWindowTitle("Cirrolink 4");  // the tip does not follow the title
  EXPECT_EQ(tray->toolTip(), "Cirrolink 3");

  for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick}) {
    // The signal is emitted by hand in place of a real click, so the test needs no desktop to
    // deliver one.
    emit tray->activated(reason);
    EXPECT_FALSE(form->isVisible()) << reason;
  }
  emit tray->activated(QSystemTrayIcon::DoubleClick);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isMinimized());
  // The icon exists only while the window is away; bringing the window back hides it.
  EXPECT_FALSE(tray->isVisible());

  // A long title shows in the tip as the 64-character record cuts it.
  form->setWindowTitle(QString(70, 'x'));
  form->Command1_Click();
  EXPECT_EQ(tray->toolTip(), QString(63, 'x'));
}

TEST_F(StationWindow, WhereNoDoubleClickArrivesASingleClickBringsTheWindowBack) {
  writeCatalogue(kCatalogue);
  StationConfig c = config();
  // On such a desktop a single click, reported as Trigger, takes over the part of the double
  // click. The other kinds still do nothing, so opening the menu does not bring the window back.
  c.trayReportsDoubleClick = false;
  auto form = openWindow(c);
  form->show();
  form->Command1_Click();
  auto* tray = form->findChild<QSystemTrayIcon*>("trayIcon");
  ASSERT_NE(tray, nullptr);
  for (auto reason : {QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick}) {
    emit tray->activated(reason);
    EXPECT_FALSE(form->isVisible()) << reason;
  }
  emit tray->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isMinimized());
  EXPECT_FALSE(tray->isVisible());
}

TEST_F(StationWindow, TheTrayMenuRestoresAndExitsAndOffersNoForceTxBeforeAFrame) {
  writeCatalogue(kCatalogue);
  // The registry channel may hold a command from an earlier test, which would spoil the check that
  // Force Tx wrote nothing.
  clearChannel();
  auto form = openQuietWindow();
  form->show();
  form->Command1_Click();
  auto* tray = form->findChild<QSystemTrayIcon*>("trayIcon");
  ASSERT_NE(tray, nullptr);
  QMenu* menu = tray->contextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(entries(menu), (QStringList{"&Restore", "&Get Data", "Force &Tx", QStringLiteral("&Links…"),
                                        QStringLiteral("&History…"), "E&xit"}));
  const QList<QAction*> actions = menu->actions();
  // Finds an entry by its words without the "&", so "Exit" matches "E&xit". A name that is not
  // there gives null, and the cast gives both returns the same type.
  auto entry = [&](const QString& name) {
    for (QAction* action : actions) {
      if (QString(action->text()).remove('&') == name) return action;
    }
    return static_cast<QAction*>(nullptr);
  };

  // The menu is never opened on screen, so the signal is sent by hand to let the entries take up
  // their current state.
  emit menu->aboutToShow();
  EXPECT_TRUE(entry("Get Data")->isEnabled());
  EXPECT_FALSE(entry("Force Tx")->isEnabled());
  // Triggering a disabled action does nothing in Qt, so the command value stays empty.
  entry("Force Tx")->trigger();  // as the disabled button: nothing goes to UISS
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "");

  entry("Restore")->trigger();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(tray->isVisible());

  // Hides the window again, so that Exit is chosen from the tray as an operator would. It has to
  // save the changed interval just as the window's own button does, and to take the icon away.
  form->Command1_Click();
  control<QLineEdit>(*form, "Text1")->setText("12");
  entry("Exit")->trigger();
  EXPECT_EQ(quitCalls, 1);
  EXPECT_NE(readData("Cirro.ini").value_or("").find("Every=12\r\n"), std::string::npos);
  EXPECT_FALSE(tray->isVisible());
}

TEST_F(StationWindow, WithoutANotificationAreaMinimizeKeepsTheWindowOnTheTaskBar) {
  writeCatalogue(kCatalogue);
  StationConfig c = config();
  c.trayAvailable = false;
  auto form = openWindow(c);
  form->show();
  form->Command1_Click();
  // Qt counts a minimised window as visible, so the two checks together tell it apart from one
  // hidden to the tray.
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->isMinimized());
  // Where there is no notification area the icon is not created at all, not merely hidden.
  EXPECT_EQ(form->findChild<QSystemTrayIcon*>(), nullptr);
}

TEST_F(StationWindow, PickingACountryFillsItsCities) {
  // The middle country has no cities and stands between two that have some, so a list that ran on
  // into the next country would show Rosario.
  writeCatalogue(">Chile\r\nSantiago,a\r\nTemuco,b\r\n*\r\n>Vacio\r\n*\r\n>Argentina\r\nRosario,c\r\n*\r\n**\r\n");
  auto form = openWindow();
  auto* combo2 = control<QComboBox>(*form, "Combo2");
  auto* combo1 = control<QComboBox>(*form, "Combo1");
  combo2->setCurrentIndex(0);
  // The handler is called directly, since setting the index from code is not the operator's click.
  form->Combo2_Click();
  EXPECT_EQ(combo1->count(), 2);
  EXPECT_EQ(combo1->currentText(), "Santiago");
  combo2->setCurrentIndex(1);
  form->Combo2_Click();
  // Nothing of the previous country may remain, neither in the list nor as the text of the box.
  EXPECT_EQ(combo1->count(), 0);
  EXPECT_EQ(combo1->currentText(), "");
}

TEST_F(StationWindow, AtStartUpTheCityPickerListsTheCitiesAndKeepsTheRestoredCity) {
  writeCatalogue(kCatalogue);
  // The city is in no country of the catalogue. It stays as the text of the editable box, while
  // the list beside it is filled with Argentina's two cities.
  writeSettings("City=Nowhere\r\nCountry=Argentina\r\n");
  auto form = openWindow();
  auto* combo1 = control<QComboBox>(*form, "Combo1");
  EXPECT_EQ(combo1->count(), 2);
  EXPECT_EQ(combo1->currentText(), "Nowhere");
}

TEST_F(StationWindow, PickingACountryWithoutACatalogueEmptiesTheCityPickerAndSaysWhy) {
  // The city comes from the settings, so the box has a text at first although there is no list;
  // the pick then has to clear it.
  writeSettings("City=Rosario\r\nCountry=Argentina\r\n");
  auto form = openWindow();
  form->Combo2_Click();
  EXPECT_EQ(control<QComboBox>(*form, "Combo1")->count(), 0);
  EXPECT_EQ(text(*form, "Combo1"), "");
  // Start-up and the pick each read the catalogue; its problem is said once.
  EXPECT_EQ(form->statusNote().count("Catalogue: "), 1) << form->statusNote().toStdString();
}

}  // namespace
}  // namespace cirrolink::testing
