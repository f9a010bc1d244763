// What a new operator meets first: the window in their language, the city
// picker's Enter, the keyboard, settings kept as they change, and notes and
// failures that say what happened.

#include <QAbstractItemView>
#include <QChartView>
#include <QDateTimeAxis>
#include <QValueAxis>
#include <QGraphicsTextItem>
#include <QXYSeries>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>

#include "station/window/history_charts.h"
#include "station/window/links_dialog.h"
#include "station/window/note_texts.h"
#include "station/window/translations.h"
#include "station/window/widget_text.h"
#include "support/qt_application.h"
#include "tests/station/window/station_fixture.h"

namespace cirrolink::testing {
namespace {

using FirstUse = StationFixture;

// Drives the station's window as an operator would, with clicks, keys and typed text, and checks
// captions, notes, the settings file and the charts. Window tests write the catalogue and any
// settings first, then call openQuietWindow(); the plain TEST cases make the application object
// themselves and call the text functions or widgets directly. Translators and the default locale
// belong to the whole process, so a test that changes them holds an object that undoes it.
// Catalogue text is in Latin-1, where the byte F3 is ó.
const char* const kCatalogue =
    ">Argentina\r\nC\xF3rdoba,{site}/tiempo/cordoba.html\r\nRosario,{site}/tiempo/rosario.html\r\n"
    "Ushuaia,{site}/tiempo/ushuaia.html\r\n*\r\n**\r\n";

// The translators a test installed, taken out again so that the next test
// starts in English.
struct TranslationsInstalled {
  // Finds the translators as children of the application object, so one with another parent would
  // be missed. The tests declare this object before the window, which is therefore destroyed first
  // and never sees the language change back.
  ~TranslationsInstalled() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
};

// The letter after '&' in a caption; none for a caption without one.
QChar mnemonic(const QString& text) {
  const qsizetype at = text.indexOf('&');
  // Only the first '&' counts, and one at the very end gives no letter. Lower case makes letters
  // comparable: "Forzar &Tx" gives t and "&Get Data" gives g.
  return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

QStringList menuTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    // A separator has no caption and would be reported as an entry without a mnemonic.
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

// Every text holds a mnemonic, and no two share one.
void expectUniqueMnemonics(const QStringList& texts) {
  std::map<QChar, QString> seen;
  for (const QString& text : texts) {
    const QChar key = mnemonic(text);
    EXPECT_FALSE(key.isNull()) << text.toStdString() << " has no mnemonic";
    // Kept out of the map, or two captions without a letter would also be reported as sharing one.
    if (key.isNull()) continue;
    // emplace() leaves an entry that is already there, so on a clash the message can name the
    // caption that had the letter first.
    const auto [at, added] = seen.emplace(key, text);
    EXPECT_TRUE(added) << text.toStdString() << " shares its mnemonic with " << at->second.toStdString();
  }
}

// The window's buttons. "Force Tx" keeps the caption the window's
// description gives it, with no mnemonic; its tray entry has one.
const char* const kWindowButtons[] = {"Command2", "Command6", "Command1", "Command7",
                                      "Command3", "linksButton", "historyButton"};
constexpr const char* kButtonWithoutMnemonic = "Command6";

QStringList windowButtonTexts(Form1& form) {
  QStringList texts;
  for (const char* name : kWindowButtons) {
    if (qstrcmp(name, kButtonWithoutMnemonic) == 0) continue;
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    // A button that is not found gives an empty text, which then fails as having no mnemonic
    // instead of crashing here.
    texts << (button ? button->text() : QString());
  }
  return texts;
}

// The window is shown and Command1_Click() run before the tray icon is looked up. The result is
// null when there is no icon, so callers assert on it before use; they only borrow the menu.
QMenu* trayMenu(Form1& form) {
  form.show();
  form.Command1_Click();
  auto* tray = form.findChild<QSystemTrayIcon*>("trayIcon");
  return tray ? tray->contextMenu() : nullptr;
}

TEST_F(FirstUse, UnderASpanishLocaleTheWindowItsMenusAndDialogsAreInSpanish) {
  writeCatalogue(kCatalogue);
  const TranslationsInstalled cleanUp;
  // The region is dropped: es_AR is answered with "es". This comes before the window is opened, so
  // that its captions are Spanish from the start.
  ASSERT_EQ(installTranslations(QLocale("es_AR"), {QStringLiteral(CIRROLINK_BINARY_DIR "/translations")}), "es");
  auto form = openQuietWindow();
  const std::pair<const char*, QString> captions[] = {
      {"Command2", "&Obtener datos"}, {"Command7", "&Salir"},   {"Frame6", QStringLiteral("País")},
      {"Frame1", "Ciudad"},           {"Check1", "Activada"},   {"linksButton", QStringLiteral("&Enlaces…")},
      {"Label8", "Consultando:"},     {"Label14", "Viento:"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(*form, name), caption) << name;
  QMenu* menu = trayMenu(*form);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menuTexts(*menu), (QStringList{"&Restaurar", "&Obtener datos", "Forzar &Tx", QStringLiteral("&Enlaces…"),
                                           QStringLiteral("&Historial…"), "&Salir"}));
  // The menu and the window are checked apart, because a letter has to be unique only within each:
  // "&Salir" stands in both.
  expectUniqueMnemonics(menuTexts(*menu));
  expectUniqueMnemonics(windowButtonTexts(*form));
  // Built directly and never shown, so its texts can be read without a modal loop to get out of.
  LinksDialog links(form->links());
  EXPECT_EQ(links.windowTitle(), "Enlaces");
  EXPECT_EQ(links.findChild<QLabel*>("kissResult")->text(), QStringLiteral("Última trama: ninguna todavía"));
  control<QPushButton>(*form, "historyButton")->click();
  auto* history = form->findChild<QWidget*>("historyWindow");
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->windowTitle(), "Historial de Cirrolink");
  EXPECT_EQ(history->findChild<QPushButton*>("exportCsv")->text(), QStringLiteral("E&xportar CSV…"));
  EXPECT_EQ(history->findChild<QTableWidget*>("historyTable")->horizontalHeaderItem(0)->text(), "Hora");
}

// What the core writes in English (--once and the service print it so) is
// said in Spanish where its form is fixed; what it found is kept as it is.
TEST(StationTexts, FixedFormsAreSaidInSpanishWithWhatWasFoundKeptAsItIs) {
  ensureQApplication();
  const TranslationsInstalled cleanUp;
  ASSERT_EQ(installTranslations(QLocale("es_AR"), {QStringLiteral(CIRROLINK_BINARY_DIR "/translations")}), "es");
  // The first row fits no fixed form and comes back unchanged. In the others, hosts, numbers,
  // paths and the system's own words pass through, while forms can nest: "failed: connection
  // refused" has both its halves translated.
  const std::pair<const char*, const char*> texts[] = {
      {"Unknown to the window", "Unknown to the window"},
      {"no connection: aviationweather.gov not found", "sin conexión: no se encontró aviationweather.gov"},
      {"no connection: the proxy proxy.lan not found", "sin conexión: no se encontró el proxy proxy.lan"},
      {"no connection: nothing answers at 127.0.0.1:1", "sin conexión: nada responde en 127.0.0.1:1"},
      {"no connection: nothing answers at the proxy 127.0.0.1:3128",
       "sin conexión: nada responde en el proxy 127.0.0.1:3128"},
      {"no answer within 15000 ms", "sin respuesta en 15000 ms"},
      {"the page is larger than 1048576 bytes", "la página ocupa más de 1048576 bytes"},
      // A source's failure with the site's own error words after it.
      {"the page ends after 12 lines without the icon address (server replied: 404 Not Found)",
       "la página termina después de 12 líneas sin la dirección del icono (el servidor respondió: 404 Not Found)"},
      {"The observation for C\xF3rdoba is 3 h 05 min old: no frame sent",
       "La observación de Córdoba tiene 3 h 05 min de antigüedad: no se envió ninguna trama"},
      {"There isn't info for Rosario!", "¡No hay información para Rosario!"},
      // The history's words, and what was found inside them.
      {"failed: connection refused", "falló: conexión rechazada"},
      {"failed: cannot connect to the TNC at 127.0.0.1:8001: Connection refused",
       "falló: no se puede conectar con el TNC en 127.0.0.1:8001: Connection refused"},
      {"off", "desactivado"},
      {"Inetrnet timeout! (no answer within 1500 ms)", "¡Tiempo de espera de Internet agotado! (sin respuesta en 1500 ms)"},
      {"another station runs on /home/op/.local/share/cirrolink: process 4242, started 2026-12-17T14:35:00Z; only "
       "one station may use a data folder",
       "otra estación usa /home/op/.local/share/cirrolink: proceso 4242, iniciado 2026-12-17T14:35:00Z; solo una "
       "estación puede usar una carpeta de datos"},
  };
  // The columns are encoded differently: the left holds the core's bytes, with ó as the single
  // byte F3, and the right is UTF-8. Reading both the same way would break the Córdoba row.
  for (const auto& [english, spanish] : texts) EXPECT_EQ(stationText(english), QString::fromUtf8(spanish)) << english;

  // A note's kind says which words are fixed; the rest is said as above.
  EXPECT_EQ(noteText({NoteKind::Catalogue, "Catalogue: The catalogue wx_web.txt cannot be read: No such file or directory", {}}),
            QStringLiteral("Catálogo: El catálogo wx_web.txt no se puede leer: No such file or directory"));
  EXPECT_EQ(noteText({NoteKind::UissMissing, std::string(kUissMissingNote), {}}),
            QStringLiteral("UISS no encontrado — Enlaces… para enviar por TNC o APRS-IS"));
  // This text starts like a catalogue note, but its kind is LinksFile, so it must stay as it is.
  // Going by the prefix would translate a value quoted from a file.
  EXPECT_EQ(noteText({NoteKind::LinksFile, "Catalogue: is what this value reads", {}}),
            "Catalogue: is what this value reads");
  EXPECT_TRUE(noteDetail({NoteKind::NewStation, std::string(kNewStationNote), "the core's words"})
                  .contains(QStringLiteral("botón Enlaces…")));

  // The links' status lines: the link's name as it is.
  FrameOutcome outcome;
  // The KISS name holds a colon itself, so a status line cannot be split at its first colon; the
  // outcome passed along lists the names whole.
  outcome.links = {{LinkKind::Kiss, "KISS 127.0.0.1:8001", LinkResult{true, "", 1}},
                   {LinkKind::AprsIs, "APRS-IS", std::nullopt}};
  EXPECT_EQ(linkLineText("KISS 127.0.0.1:8001: sent", outcome), "KISS 127.0.0.1:8001: enviada");
  EXPECT_EQ(linkLineText("APRS-IS: sending", outcome), QStringLiteral("APRS-IS: enviándose"));
  EXPECT_EQ(linkLineText("APRS-IS: login not verified", outcome), QStringLiteral("APRS-IS: inicio de sesión no verificado"));
}

TEST_F(FirstUse, UnderAnEnglishOrPlainLocaleTheWindowStaysInEnglish) {
  writeCatalogue(kCatalogue);
  for (const char* locale : {"en_US", "C"}) {
    // Inside the loop, so that nothing installed for one locale is still there for the next.
    const TranslationsInstalled cleanUp;
    // An empty answer means no translation was installed, and the captions stay as the window has
    // them.
    EXPECT_EQ(installTranslations(QLocale(locale), {QStringLiteral(CIRROLINK_BINARY_DIR "/translations")}), "")
        << locale;
    auto form = openQuietWindow();
    EXPECT_EQ(text(*form, "Command2"), "&Get Data") << locale;
    EXPECT_EQ(text(*form, "Frame6"), "Country") << locale;
  }
}

TEST_F(FirstUse, WindowButtonsAndMenusHaveTheirOwnMnemonicsAndAltPressesTheButton) {
  writeCatalogue(kCatalogue);
  writeSettings("City=Rosario\r\nCountry=Argentina\r\n");
  // Both languages are run because a translation brings its own letters: Command2 is "&Get Data"
  // in one and "&Obtener datos" in the other.
  for (const char* language : {"en_US", "es_AR"}) {
    SCOPED_TRACE(language);
    const TranslationsInstalled cleanUp;
    installTranslations(QLocale(language), {QStringLiteral(CIRROLINK_BINARY_DIR "/translations")});
    auto form = openQuietWindow();
    expectUniqueMnemonics(windowButtonTexts(*form));
    // windowButtonTexts() leaves this button out, so its lack of a mnemonic is checked here.
    EXPECT_TRUE(mnemonic(text(*form, kButtonWithoutMnemonic)).isNull()) << text(*form, kButtonWithoutMnemonic).toStdString();
    form->show();
    form->activateWindow();
    // The keys below go to the application's focus widget, which is null while no window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Each button's clicks, counted instead of acted on.
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (const char* name : kWindowButtons) {
      auto* button = control<QAbstractButton>(*form, name);
      // Cuts the button's connections to the window only. With them in place, Alt and the letter
      // of Command7 would run Exit in the middle of the loop.
      QObject::disconnect(button, nullptr, form.get(), nullptr);
      // Held by pointer, since a spy cannot be copied into the map.
      clicks[QString::fromLatin1(name)] = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    }
    int pressed = 0;
    for (const char* name : kWindowButtons) {
      // Read from the caption and not written out here, so the same loop serves both languages.
      const QChar key = mnemonic(text(*form, name));
      if (key.isNull()) continue;
      QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
      ++pressed;
      // A mnemonic presses its button and lets it go a moment later.
      EXPECT_TRUE(waitFor([&] { return clicks[QString::fromLatin1(name)]->count() > 0; })) << "Alt+" << key.toLatin1();
      // All the spies are looked at, not just the expected one, so a letter that also presses a
      // second button is caught.
      for (const auto& [button, spy] : clicks) {
        EXPECT_EQ(spy->count(), button == QLatin1String(name) ? 1 : 0) << "Alt+" << key.toLatin1() << " and "
                                                                      << button.toStdString();
      }
      // Back to zero, because the next letter expects no clicks on this button.
      clicks[QString::fromLatin1(name)]->clear();
    }
    // Seven buttons less the one without a mnemonic leaves six. This fails if the loop skipped a
    // button whose letter was lost.
    EXPECT_EQ(pressed, static_cast<int>(std::size(kWindowButtons)) - 1);

    // Works although the buttons are cut off from the window, because trayMenu() calls
    // Command1_Click() itself. It comes after the key presses, which need the window active.
    QMenu* menu = trayMenu(*form);
    ASSERT_NE(menu, nullptr);
    expectUniqueMnemonics(menuTexts(*menu));
  }
}

// Types over a picker's text and presses Enter where the operator would:
// in the list of matches when it is open, else in the box.
void typeInPickerAndEnter(QComboBox* picker, const QString& typed) {
  picker->lineEdit()->setFocus();
  // Selected so that the first key replaces the old name instead of adding to it.
  picker->lineEdit()->selectAll();
  QTest::keyClicks(picker->lineEdit(), typed);
  // The box may have no completer, and a completer's list may be closed; in both cases Return goes
  // to the line edit.
  QAbstractItemView* popup = picker->completer() ? picker->completer()->popup() : nullptr;
  QTest::keyClick(popup && popup->isVisible() ? static_cast<QWidget*>(popup) : picker->lineEdit(), Qt::Key_Return);
}

TEST_F(FirstUse, EnterInTheCityPickerTakesTheFirstCityHoldingTheTextAndRefusesTextNamingNone) {
  writeCatalogue(kCatalogue);
  writeSettings("City=Ushuaia\r\nCountry=Argentina\r\n");
  auto form = openQuietWindow();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto* city = control<QComboBox>(*form, "Combo1");
  // Every time the settings are written, what they said.
  std::vector<std::string> saved;
  // Connected once the window is built, so it runs after the slots connected to this timer before
  // it and reads the file as they left it.
  QObject::connect(form->findChild<QTimer*>("saveTimer"), &QTimer::timeout,
                   [&] { saved.push_back(readData("Cirro.ini").value_or("")); });
  const auto typeAndEnter = [&](const QString& typed) { typeInPickerAndEnter(city, typed); };
  // The rows cover an accent left out, capitals, a piece from the middle of a name, and a whole
  // name in small letters. Rosario comes last because the refusal below falls back to it.
  const std::pair<QString, QString> picks[] = {
      {"cord", QStringLiteral("Córdoba")}, {"ROS", "Rosario"}, {"uaia", "Ushuaia"}, {"rosario", "Rosario"}};
  for (const auto& [typed, picked] : picks) {
    typeAndEnter(typed);
    EXPECT_EQ(city->currentText(), picked) << typed.toStdString();
  }
  // Four picks leave no note, so the one looked for next can only come from "Lima".
  EXPECT_TRUE(form->refusalNote().isEmpty());

  typeAndEnter("Lima");
  EXPECT_EQ(city->currentText(), "Rosario") << "the text naming no city is not kept";
  EXPECT_TRUE(form->refusalNote().contains("Lima")) << form->refusalNote().toStdString();
  EXPECT_EQ(city->findText("Lima"), -1);
  // Saving waits for a timer, so the list may still be empty at this point. Once Rosario has
  // reached the file, the loop below goes through all the saves seen, including those made on the
  // way.
  EXPECT_TRUE(waitFor([&] { return !saved.empty() && saved.back().find("City=Rosario\r\n") != std::string::npos; }));
  for (const std::string& file : saved) EXPECT_EQ(file.find("City=Lima"), std::string::npos) << file;
}

// The country picker picks as the city picker does, and typed text that
// names no country is never the station's.
TEST_F(FirstUse, TheCountryPickerTakesAMatchRefusesTextNamingNoneAndNeverSavesTypedText) {
  // Each country has one city of its own, so a change of country has to change the city as well.
  writeCatalogue(">Argentina\r\nRosario,{site}/tiempo/rosario.html\r\n*\r\n"
                 ">Chile\r\nSantiago,{site}/tiempo/santiago.html\r\n*\r\n**\r\n");
  writeSettings("City=Rosario\r\nCountry=Argentina\r\n");
  auto form = openQuietWindow();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto* country = control<QComboBox>(*form, "Combo2");
  const auto typeAndEnter = [&](const QString& typed) { typeInPickerAndEnter(country, typed); };
  typeAndEnter("Narnia");
  EXPECT_EQ(country->currentText(), "Argentina");
  EXPECT_TRUE(form->refusalNote().contains("Narnia")) << form->refusalNote().toStdString();
  // Both the box and the station's settings are checked, as the box could show the old country
  // while the settings had taken the typed one.
  EXPECT_EQ(form->station().settings().country, "Argentina");

  typeAndEnter("chi");
  EXPECT_EQ(country->currentText(), "Chile");
  EXPECT_EQ(form->station().settings().country, "Chile");
  // Rosario is not listed under Chile, so the pick moves the city to one that is.
  EXPECT_EQ(form->station().settings().city, "Santiago");

  // Typed over and left unpicked: Exit saves the country picked last.
  country->lineEdit()->selectAll();
  QTest::keyClicks(country->lineEdit(), "Narnia");
  // No Enter was pressed, so the box still reads "Narnia" when Exit runs.
  form->Command7_Click();
  EXPECT_NE(readData("Cirro.ini").value_or("").find("Country=Chile\r\n"), std::string::npos)
      << readData("Cirro.ini").value_or("");
}

// Typed text is no pick: every save keeps the city last picked.
TEST_F(FirstUse, TextTypedInTheCityBoxIsNotSavedByExitOrByLeavingTheIntervalBox) {
  writeCatalogue(kCatalogue);
  // Each way of saving takes the window as an argument, because each round opens a new one.
  const std::pair<const char*, std::function<void(Form1&)>> saves[] = {
      {"Exit", [](Form1& form) { form.Command7_Click(); }},
      {"leaving the interval box",
       [](Form1& form) {
         control<QLineEdit>(form, "Text1")->setFocus();
         // Tab moves the focus out of the interval box, and that is the event being tested.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
       }},
  };
  for (const auto& [how, save] : saves) {
    SCOPED_TRACE(how);
    // Written again for each round, so the second does not start from what the first saved.
    writeSettings("City=Ushuaia\r\nCountry=Argentina\r\nEvery=10\r\n");
    auto form = openQuietWindow();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* city = control<QComboBox>(*form, "Combo1");
    city->lineEdit()->setFocus();
    city->lineEdit()->selectAll();
    QTest::keyClicks(city->lineEdit(), "cord");
    save(*form);
    const std::string written = readData("Cirro.ini").value_or("");
    // Shows that a save took place. The test's own settings already say Ushuaia, so the next check
    // alone would also pass if nothing had been written.
    EXPECT_NE(written.find("Cirrolink Station 1.0"), std::string::npos) << "not saved: " << written;
    EXPECT_NE(written.find("City=Ushuaia\r\n"), std::string::npos) << written;
    EXPECT_EQ(form->station().settings().city, "Ushuaia");
  }
}

// A cycle is for the picked city, and the box says so when it starts.
TEST_F(FirstUse, GetDataOverTypedTextRunsForThePickedCity) {
  writeCatalogue(kCatalogue);
  writeSettings("City=Ushuaia\r\nCountry=Argentina\r\nEvery=10\r\n");
  auto form = openQuietWindow();
  auto* city = control<QComboBox>(*form, "Combo1");
  city->lineEdit()->selectAll();
  QTest::keyClicks(city->lineEdit(), "cord");
  // Started by a direct call while the box reads "cord" and no pick has been made. The checks
  // follow at once, without waiting for the cycle to end, since the box is put right at its start.
  form->Command2_Click();
  EXPECT_EQ(city->currentText(), "Ushuaia");
  EXPECT_EQ(form->station().settings().city, "Ushuaia");
}

TEST_F(FirstUse, ChangesReachTheSettingsFileWithoutExit) {
  writeCatalogue(kCatalogue);
  writeSettings("City=Rosario\r\nCountry=Argentina\r\nEvery= 10\r\n");
  auto form = openQuietWindow();
  // One change at a time, each waited for before the next, so each has to reach the file by
  // itself.
  const std::pair<std::function<void()>, const char*> changes[] = {
      {[&] { pickCity(*form, "Ushuaia"); }, "City=Ushuaia\r\n"},
      {[&] { control<QLineEdit>(*form, "Text2")->setText("WIDE1-1"); }, "WIDE1-1"},
      {[&] { control<QLineEdit>(*form, "Text1")->setText("15"); }, "Every=15\r\n"},
  };
  for (const auto& [change, written] : changes) {
    change();
    EXPECT_TRUE(waitFor([&] { return readData("Cirro.ini").value_or("").find(written) != std::string::npos; }))
        << written << " not in " << readData("Cirro.ini").value_or("");
  }
  // Rules out that the settings were written by way of Exit.
  EXPECT_EQ(quitCalls, 0);
}

TEST_F(FirstUse, AFailedCycleSaysItsCauseBesideTheMessage) {
  // An address on this machine where nothing is expected to listen, so the cycle fails without
  // needing an outside network.
  writeCatalogue(">Argentina\r\nRosario,http://127.0.0.1:1/nothing-listens-here\r\n*\r\n**\r\n");
  writeSettings("City=Rosario\r\nCountry=Argentina\r\n");
  auto form = openQuietWindow();
  const CycleResult result = runCycle(*form, "Argentina", "Rosario");
  ASSERT_EQ(result.outcome, CycleResult::Outcome::NoInfo);
  EXPECT_EQ(text(*form, "Label4"), "There isn't info for Rosario!");
  auto* cause = control<QLabel>(*form, "failureCause");
  // The window has not been shown, so isVisible() would be false whatever the label's state.
  // isVisibleTo() asks whether it would show along with the window.
  EXPECT_TRUE(cause->isVisibleTo(form.get()));
  // In plain words: what did not answer.
  EXPECT_EQ(result.reason, "no connection: nothing answers at 127.0.0.1:1");
  EXPECT_EQ(cause->text(), "Cause: " + QString::fromStdString(result.reason));
}

// A message long enough to take two lines pushes the cause down; the cause
// stays inside the frame either way.
TEST_F(FirstUse, AFailedCyclesCauseNeverCoversItsMessage) {
  // In Latin-1, like the catalogue it goes into; toWidgetText() turns it into the picker's text
  // further down.
  const std::string longCity = "Villa General San Mart\xEDn de los Andes del Lago Nahuel Huapi Norte y "
                               "Alrededores de la Cordillera";
  writeCatalogue(">Argentina\r\nRosario,http://127.0.0.1:1/nothing-listens-here\r\n" + longCity +
                 ",http://127.0.0.1:1/nothing-listens-here\r\n*\r\n**\r\n");
  writeSettings("City=Rosario\r\nCountry=Argentina\r\n");
  auto form = openQuietWindow();
  form->show();
  auto* message = control<QLabel>(*form, "Label4");
  auto* cause = control<QLabel>(*form, "failureCause");
  // The short name goes first in the same window, so the cause has to move down when the longer
  // message arrives.
  for (const std::string& city : {std::string("Rosario"), longCity}) {
    SCOPED_TRACE(city);
    ASSERT_EQ(runCycle(*form, "Argentina", toWidgetText(city)).outcome, CycleResult::Outcome::NoInfo);
    // The height the wrapped text needs at the label's width. The label's own height could be too
    // small for the text and hide an overlap.
    const int messageBottom = message->y() + message->heightForWidth(message->width());
    // Proves that the long name really wraps, without which the case would test nothing. With a
    // line spacing of 16 the limit is 24: one line stays under it, two lines at 32 pass.
    if (city == longCity) EXPECT_GT(messageBottom - message->y(), message->fontMetrics().lineSpacing() * 3 / 2);
    EXPECT_GE(cause->y(), messageBottom) << "the cause covers the message's last line";
    // Room for at least one line of text, so the cause is not squeezed flat to stay inside the
    // frame.
    EXPECT_GE(cause->height(), cause->fontMetrics().height());
    EXPECT_LE(cause->geometry().bottom(), cause->parentWidget()->height()) << "the cause leaves its frame";
  }
}

TEST_F(FirstUse, TheNewStationNoteFitsAndItsDetailIsOneClickAway) {
  writeCatalogue(kCatalogue);
  // No settings are written beforehand; the assertion below makes sure that this gives the note
  // for a new station.
  auto form = openQuietWindow();
  auto* note = control<QLabel>(*form, "statusNote");
  ASSERT_TRUE(form->statusNote().contains("New station"));
  // The label's text already holds its line breaks, so each line can be measured by itself, and
  // then the height of all of them together.
  const QStringList lines = note->text().split('\n');
  EXPECT_LE(lines.size(), kStatusLines);
  for (const QString& line : lines) EXPECT_LE(note->fontMetrics().horizontalAdvance(line), note->width()) << line.toStdString();
  EXPECT_LE(lines.size() * note->fontMetrics().lineSpacing(), note->height());
  EXPECT_FALSE(note->toolTip().contains("Cirro.ini"));
  EXPECT_FALSE(note->toolTip().contains("Software\\"));

  QString shown;
  // Queued before the click, because a modal box runs its own event loop and the click does not
  // return until it is closed. The timer fires inside that loop, reads the text and closes the
  // box. If there is no box, shown stays empty and the checks fail.
  QTimer::singleShot(0, [&] {
    auto* box = form->findChild<QMessageBox*>("notesWhole");
    if (box) {
      shown = box->text();
      box->accept();
    }
  });
  QTest::mouseClick(note, Qt::LeftButton);
  // It names the button the window has, not a file or a menu.
  EXPECT_TRUE(shown.contains(QStringLiteral("the Links… button"))) << shown.toStdString();
  EXPECT_FALSE(shown.contains("right-click") || shown.contains("Cirro.ini")) << shown.toStdString();
}

TEST_F(FirstUse, LinksAndHistoryOpenFromTheWindowItself) {
  writeCatalogue(kCatalogue);
  auto form = openQuietWindow();
  bool linksOpened = false;
  // Queued first for the same reason: the click on Links returns only once the dialog is closed,
  // and this closes it. The History window does not block, so it can be looked up straight after
  // its click.
  QTimer::singleShot(0, [&] {
    auto* dialog = form->findChild<QDialog*>("linksDialog");
    linksOpened = dialog != nullptr;
    if (dialog) dialog->reject();
  });
  control<QPushButton>(*form, "linksButton")->click();
  EXPECT_TRUE(linksOpened);
  control<QPushButton>(*form, "historyButton")->click();
  EXPECT_NE(form->findChild<QWidget*>("historyWindow"), nullptr);
}

// Run at the screen's own scale and again at 1.5 (QT_SCALE_FACTOR), where
// the offscreen screen's 800 × 600 pixels hold 533 × 400 of the window's.
TEST_F(FirstUse, HistoryAndLinksOpenWithinTheScreenWithTheirButtonsInSight) {
  writeCatalogue(kCatalogue);
  auto form = openQuietWindow();
  form->show();
  const QRect screen = form->screen()->availableGeometry();
  // A failed assertion in here leaves only this lambda, so the other buttons are still checked.
  const auto expectInSight = [&](QWidget* window, const char* buttonName, QAbstractButton* button) {
    ASSERT_NE(button, nullptr) << buttonName;
    const QRect placed = window->geometry();
    EXPECT_TRUE(screen.contains(placed)) << buttonName << ": window at " << placed.x() << "," << placed.y() << " "
                                         << placed.width() << "x" << placed.height() << ", screen at " << screen.x()
                                         << "," << screen.y() << " " << screen.width() << "x" << screen.height();
    // Brings the button's corner into the window's coordinates, since it may sit inside nested
    // widgets. A window made smaller to fit the screen must not push the button past its edge.
    const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
    EXPECT_TRUE(window->rect().contains(at)) << buttonName << " is out of its window";
  };
  LinksDialog links(form->links(), {}, form.get());
  links.show();
  // Lets the pending show and layout events run, so that positions and sizes are final when
  // measured.
  QApplication::processEvents();
  expectInSight(&links, "Save", links.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save));
  expectInSight(&links, "Cancel", links.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
  links.reject();

  control<QPushButton>(*form, "historyButton")->click();
  auto* history = form->findChild<QWidget*>("historyWindow");
  ASSERT_NE(history, nullptr);
  QApplication::processEvents();
  expectInSight(history, "Export CSV", history->findChild<QPushButton*>("exportCsv"));
}

TEST(HistoryChartAxes, LabelsAreRoundAndNeverRepeat) {
  ensureQApplication();
  HistoryCharts charts;
  // Two days of a pressure that hardly moves and a temperature that does.
  const auto to = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const auto from = to - std::chrono::hours(48);
  std::vector<HistoryRow> rows;
  for (int minutes = 0; minutes <= 48 * 60; minutes += 30) {
    HistoryRow row;
    row.cycleUtc = from + std::chrono::minutes(minutes);
    // Runs only from 1011.2 to 1012.1, less than one unit. With steps of 0.2, whole-number labels
    // at 1011.0 and 1011.2 would both read 1011.
    row.pressureHpa = 1011.2 + (minutes % 120) / 100.0;
    // Goes from 5 to 6.75 and starts again every four hours.
    row.temperatureC = 5 + (minutes % 240) / 120.0;
    // A flat line has no range at all, and its axis still needs steps of at least one unit.
    row.windSpeedKmh = 3;
    rows.push_back(row);
  }
  charts.draw(rows, from, to, DisplayUnits{});
  const QList<QChartView*> views = charts.findChildren<QChartView*>();
  ASSERT_EQ(views.size(), 3);
  for (QChartView* view : views) {
    SCOPED_TRACE(view->objectName().toStdString());
    auto* value = static_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).front());
    // Whole-unit labels one step apart: no two alike.
    EXPECT_GE(value->tickInterval(), 1.0);
    EXPECT_EQ(value->min(), std::floor(value->min()));
    auto* time = static_cast<QDateTimeAxis*>(view->chart()->axes(Qt::Horizontal).front());
    EXPECT_EQ(time->min().time().minute(), 0);
    // Ticks fall on 0, 6, 12 or 18 o'clock, whatever the time of day the range starts.
    EXPECT_EQ(time->min().time().hour() % 6, 0);
    // The axis is a whole number of six-hour steps. A range of 48 hours from 05:20 widens to 00:00
    // until 06:00, which is 54 hours: nine steps, ten ticks and 194400 seconds.
    EXPECT_EQ(time->min().secsTo(time->max()), qint64(time->tickCount() - 1) * 6 * 3600);
    // Rounding may only widen the axis; a row at either end of the range has to stay on it.
    EXPECT_LE(time->min(), QDateTime::fromSecsSinceEpoch(from.time_since_epoch().count()));
    EXPECT_GE(time->max(), QDateTime::fromSecsSinceEpoch(to.time_since_epoch().count()));
  }
}

// The charts' dates follow the window's locale: Spanish day names in a
// Spanish window, wherever the date is written.
TEST(HistoryChartAxes, DatesAreWrittenInTheWindowsLocale) {
  ensureQApplication();
  // The default locale is shared by the whole process, so it is put back to C when the test ends,
  // also after a failed assertion. Declared before the charts, it outlives them.
  struct DefaultLocale {
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
  } spanish(QLocale(QLocale::Spanish, QLocale::Argentina));
  // Built without arguments, so it takes the default just set.
  const QLocale es;
  // A day whose names differ in the two languages: Wednesday, "mié".
  const QDateTime wednesday(QDate(2026, 12, 16), QTime(12, 0));
  const auto to = std::chrono::sys_seconds(std::chrono::seconds(wednesday.toSecsSinceEpoch()));
  // From midnight to noon, so all the rows lie on that one Wednesday.
  const auto from = to - std::chrono::hours(12);
  std::vector<HistoryRow> rows;
  for (int hours = 0; hours <= 12; ++hours) {
    HistoryRow row;
    row.cycleUtc = from + std::chrono::hours(hours);
    row.temperatureC = 20;
    rows.push_back(row);
  }
  HistoryCharts charts;
  charts.resize(800, 600);
  charts.show();
  charts.draw(rows, from, to, DisplayUnits{});
  // The labels are read from the scene below, so the showing and laying out must be done by then.
  QApplication::processEvents();
  const QString spanishDay = es.dayName(wednesday.date().dayOfWeek(), QLocale::ShortFormat);
  const QString englishDay = QLocale::c().dayName(wednesday.date().dayOfWeek(), QLocale::ShortFormat);
  // If both names were equal, finding one and not the other could not be tested.
  ASSERT_NE(spanishDay, englishDay);

  QStringList labels;
  for (QChartView* view : charts.findChildren<QChartView*>()) {
    for (QGraphicsItem* item : view->scene()->items()) {
      // The scene also holds lines and other shapes; the cast gives null for those and they are
      // passed over.
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) labels << text->toPlainText();
    }
  }
  EXPECT_TRUE(labels.join(' ').contains(spanishDay)) << labels.join(" | ").toStdString();
  EXPECT_FALSE(labels.join(' ').contains(englishDay)) << labels.join(" | ").toStdString();

  const std::vector<QXYSeries*> temperature = charts.lineSeries(QStringLiteral("Temperature"));
  ASSERT_FALSE(temperature.empty());
  // Emits the signal that a pointer over the last point would cause, so the hover text is tested
  // without working out where that point lies in pixels.
  emit temperature.front()->hovered(temperature.front()->points().back(), true);
  EXPECT_TRUE(charts.hoverText().contains(spanishDay)) << charts.hoverText().toStdString();
  EXPECT_FALSE(charts.hoverText().contains(englishDay)) << charts.hoverText().toStdString();
}

TEST(FitLines, KeepsWordsWholeAndCutsOnlyTheLastLine) {
  ensureQApplication();
  QFontMetrics metrics(QApplication::font());
  // Measured from a sample text instead of a fixed number of pixels, so the cases hold for
  // whatever font is in use.
  const int width = metrics.horizontalAdvance("pick your city, set");
  // In turn: a text that fits, one that wraps, one that must be cut to a single line, and one
  // whose first word has no space to break at.
  const struct Case {
    QString text;
    int lines;
  } cases[] = {
      {"short", 2},
      {"New station: pick your city, set Links and turn beaconing on", 2},
      {"New station: pick your city, set Links and turn beaconing on", 1},
      {"Averyveryveryveryverylongwordwithoutanyspaceinitatall and more", 2},
  };
  for (const Case& c : cases) {
    const QStringList shown = fitLines(c.text, metrics, width, c.lines).split('\n');
    EXPECT_LE(shown.size(), c.lines) << c.text.toStdString();
    for (const QString& line : shown) EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    // Even when the first word is too long, the first line begins with its first letter and is not
    // left empty.
    EXPECT_EQ(shown.front().front(), c.text.front()) << shown.front().toStdString();
  }
  EXPECT_EQ(fitLines("short", metrics, width, 2), "short");
  // Every line but the last holds whole words, never cut, whatever the
  // width, with the dash and the ellipsis a note may hold.
  const QString note = QStringLiteral("UISS no encontrado — Enlaces… para enviar por TNC o APRS-IS");
  const QStringList words = note.split(' ');
  // Tries each width in pixels from that of the note's longest word, below which a word would have
  // to be cut, to just under the whole note, so that one line is never enough.
  for (int w = metrics.horizontalAdvance("encontrado"); w < metrics.horizontalAdvance(note); ++w) {
    const QStringList shown = fitLines(note, metrics, w, 2).split('\n');
    // The index of the first word not yet found in a line. It carries over from line to line, so a
    // word dropped or repeated at a break is noticed too.
    qsizetype next = 0;
    // Stops before the last line, the one that may be cut.
    for (qsizetype line = 0; line + 1 < shown.size(); ++line) {
      // Adds words until they equal the line: for "UISS no encontrado" count goes from 1 to 3 and
      // next moves to 3. A cut word matches nothing, so count runs past the last of the 11 words
      // and the assertion fails.
      qsizetype count = 1;
      while (next + count <= words.size() && words.mid(next, count).join(' ') != shown[line]) ++count;
      ASSERT_LE(next + count, words.size()) << w << " pixels: \"" << shown[line].toStdString() << "\" is cut";
      next += count;
    }
  }
  EXPECT_EQ(fitLines("New station: pick", metrics, width, 2), "New station: pick");
}

}  // namespace
}  // namespace cirrolink::testing
