// Weather cycles driven through the window against the local weather site:
// the full cycle, every ending of the cycle's table, the unit buttons, the
// hand-over to UISS and Force Tx.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "tests/station/window/station_fixture.h"
#include "uiss/uiss_channel.h"

namespace cirrolink::testing {
namespace {

// Each test starts from the same files: a standard catalogue, an installed UISS whose settings
// carry the position 3257.00S 06039.00W, and a station set to Rosario. The full-cycle test looks
// for those same coordinates in its frame.
class WeatherCycleWindow : public StationFixture {
 protected:
  void SetUp() override {
    StationFixture::SetUp();
    writeStandardCatalogue();
    installUiss("LU1ABC", "1.5.3", "[APRS]\r\n 3257.00S 06039.00W\r\n");
    // A station that has been set up: beaconing on, as the window's design has it.
    writeSettings("City=Rosario\r\nCountry=Argentina\r\n");
  }

  // The texts of the conditions list from top to bottom. An empty list is a real answer here: the
  // endings test expects 0 lines after a failure and 7 after a page that was read.
  QStringList conditions(Form1& form) {
    QStringList lines;
    auto* list = control<QListWidget>(form, "List1");
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  // True only when every sign of a running cycle is gone: the five inputs accept changes again,
  // both labels are hidden and the blink timer is stopped.
  bool unlocked(Form1& form) {
    for (const char* name : {"Command2", "Combo1", "Combo2", "Text1", "Check1"}) {
      if (!control<QWidget>(form, name)->isEnabled()) return false;
    }
    // isHidden looks at the label's own flag. Asking for "not visible" instead would also hold for
    // any label in a window that has not been shown, so it could pass without the label having
    // been hidden.
    return control<QWidget>(form, "Label8")->isHidden() && control<QWidget>(form, "Label1")->isHidden() &&
           !form.findChild<QTimer*>("Timer4")->isActive();
  }
};

TEST_F(WeatherCycleWindow, AFullCycleFillsTheReadingsTheFrameAndTheConditionsAndArmsUiss) {
  auto form = openQuietWindow();
  // The path has to be typed before the cycle, because with beaconing on the hand-over starts as
  // the cycle ends and the Via value is checked right after.
  control<QLineEdit>(*form, "Text2")->setText("WIDE2-2");
  const CycleResult outcome = runCycle(*form, "Argentina", "Rosario");
  ASSERT_EQ(outcome.outcome, CycleResult::Outcome::Frame) << outcome.reason;

  const QString frame = text(*form, "Label4");
  EXPECT_EQ(frame.toStdString(), outcome.shown);
  EXPECT_TRUE(frame.startsWith("@")) << frame.toStdString();
  EXPECT_TRUE(frame.contains("3257.00S/06039.00W_")) << frame.toStdString();
  EXPECT_TRUE(frame.endsWith("<Rosario>")) << frame.toStdString();
  for (const char* box : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}) {
    EXPECT_FALSE(text(*form, box).isEmpty()) << box;
  }
  EXPECT_EQ(text(*form, "Frame9"), "Rosario weather data");
  EXPECT_EQ(text(*form, "Frame5"), "Condiciones en: Rosario (Argentina)");
  EXPECT_TRUE(text(*form, "Label10").endsWith("/tiempo/rosario.html"));
  const QStringList lines = conditions(*form);
  // This one must stop the test on failure, since the lines below index the list at 0 and 6.
  ASSERT_EQ(lines.size(), 7);
  EXPECT_TRUE(lines[0].startsWith("Viento:"));
  EXPECT_TRUE(lines[6].startsWith("Sensación Térmica:"));
  EXPECT_TRUE(control<QToolButton>(*form, "Command6")->isEnabled());
  EXPECT_TRUE(unlocked(*form));
  EXPECT_FALSE(std::filesystem::exists(dataDir / "meteo.txt"));

  // Beaconing is on: the destination is set at once, the frame goes two
  // (scaled) seconds later.
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kToValue), "APCL04");
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kViaValue), "WIDE2-2");
  // Read before the event loop runs again. The waitFor below lets the armed timer fire, and then
  // this same value turns from /SETTVF/ to /TXDATA/.
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "/SETTVF/");
  EXPECT_TRUE(waitFor([] { return registryValue(uiss::kCommandKey, uiss::kCommandValue) == "/TXDATA/"; }));
  EXPECT_EQ(registryValue(uiss::kTxDataKey, uiss::kStringValue), frame.toStdString());
}

TEST_F(WeatherCycleWindow, TheWindowStaysLockedAndBlinksWhileASlowPageArrives) {
  auto form = openQuietWindow();
  // The blink timer runs while the cycle waits; what each tick does is
  // TheLabelsBlinkTogether's to check.
  auto* timer4 = form->findChild<QTimer*>("Timer4");
  int ticks = 0;
  QObject::connect(timer4, &QTimer::timeout, [&] { ++ticks; });
  QTimer watch;
  // The watch timer fires inside runCycle, while that call waits for the cycle to end, so these
  // checks see the window in mid-cycle. The cycleRunning guard skips the ticks before the start
  // and after the end, when the inputs are rightly enabled.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (form->cycleRunning()) {
      EXPECT_TRUE(timer4->isActive());
      EXPECT_FALSE(control<QWidget>(*form, "Command2")->isEnabled());
      EXPECT_FALSE(control<QWidget>(*form, "Check1")->isEnabled());
      EXPECT_EQ(text(*form, "Label1").toStdString(), site->baseAddress());
    }
  });
  watch.start(1);
  const CycleResult outcome = runCycle(*form, "Argentina", "Lento");
  EXPECT_EQ(outcome.outcome, CycleResult::Outcome::Frame) << outcome.reason;
  // Two answers of 400 ms leave room for about 320 ticks of 2.5 ms. Asking for just one lets the
  // test pass on a busy machine and still fail if the timer never runs.
  EXPECT_GE(ticks, 1);  // two slow answers of 400 ms, a tick every 2.5 ms
  EXPECT_TRUE(unlocked(*form));
}

TEST_F(WeatherCycleWindow, EveryEndingLeavesTheWindowAsItsTableSays) {
  // Each case follows a good cycle, so that what a cycle clears, keeps or
  // switches off can be seen.
  struct Case {
    const char* city;
    CycleResult::Outcome ending;
    const char* label4;
    const char* pagePath;  // the end of Label10's address; "" for none
    // Whether meteo.txt is still in the data folder once the cycle has ended.
    bool meteoLeft;
  };
  // NoInfo comes in three shapes: with an address and the file left behind (Roto, Perdido, Vacio),
  // with an address but no file (Cerrado), and with neither (SinDireccion, Atlantida). Calmo is
  // the one case that counts as read, and it leaves Label4 empty.
  const Case cases[] = {
      {"Mudo", CycleResult::Outcome::TimedOut, "Inetrnet timeout!", "/timeout/tiempo/rosario.html", false},
      // The site's error pages arrive and fail at the anchor search.
      {"Roto", CycleResult::Outcome::NoInfo, "There isn't info for Roto!", "/error/tiempo/rosario.html", true},
      {"Perdido", CycleResult::Outcome::NoInfo, "There isn't info for Perdido!", "/tiempo/atlantida.html", true},
      {"Vacio", CycleResult::Outcome::NoInfo, "There isn't info for Vacio!", "/empty/tiempo/rosario.html", true},
      {"Cerrado", CycleResult::Outcome::NoInfo, "There isn't info for Cerrado!", "/tiempo/rosario.html", false},
      {"SinDireccion", CycleResult::Outcome::NoInfo, "There isn't info for SinDireccion!", "", false},
      {"Atlantida", CycleResult::Outcome::NoInfo, "There isn't info for Atlantida!", "", false},
      {"Calmo", CycleResult::Outcome::NoWind, "", "/nd/tiempo/rosario.html", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    // Cases such as Roto leave this file behind, and the data folder is shared by the whole loop,
    // so it is cleared before the next case.
    std::filesystem::remove(dataDir / "meteo.txt");
    auto form = openQuietWindow();
    ASSERT_EQ(runCycle(*form, "Argentina", "Rosario").outcome, CycleResult::Outcome::Frame);
    // The good cycle has armed a hand-over of its own. It must be over before the channel is
    // cleared, or its late /TXDATA/ would look like something the failing cycle had sent.
    ASSERT_TRUE(waitFor([&] { return !form->handOverArmed(); }));
    clearChannel();

    const CycleResult outcome = runCycle(*form, "Argentina", c.city);
    EXPECT_EQ(outcome.outcome, c.ending) << outcome.reason;
    EXPECT_EQ(text(*form, "Label4"), c.label4);
    const bool noWind = c.ending == CycleResult::Outcome::NoWind;
    EXPECT_EQ(conditions(*form).size(), noWind ? 7 : 0);
    // Force Tx is switched off by a failure and left as it was by a page
    // without wind.
    EXPECT_EQ(control<QToolButton>(*form, "Command6")->isEnabled(), noWind);
    EXPECT_EQ(std::filesystem::exists(dataDir / "meteo.txt"), c.meteoLeft);
    EXPECT_EQ(text(*form, "Frame9"), "");
    EXPECT_EQ(text(*form, "Frame5"), QString("Condiciones en: %1 (Argentina)").arg(c.city));
    EXPECT_TRUE(text(*form, "Label10").endsWith(c.pagePath)) << text(*form, "Label10").toStdString();
    // Every text ends with "", so the check above proves nothing for a case without an address.
    // This one does: the first character of pagePath is 0 only for the empty string, and then the
    // label must be empty too.
    EXPECT_EQ(text(*form, "Label10").isEmpty(), *c.pagePath == 0);
    // The readings a cycle shows before it ends stay; the direction is
    // never shown without wind.
    for (const char* box : {"Text3", "Text5", "Text6", "Text7", "Text8"}) {
      // The comparison turns with the ending: after a page without wind each box must hold a
      // reading, after any other ending in the table each must be empty.
      EXPECT_EQ(text(*form, box).isEmpty(), !noWind) << box;
    }
    EXPECT_EQ(text(*form, "Text4"), "");
    EXPECT_EQ(text(*form, "Label16"), "");
    EXPECT_TRUE(unlocked(*form));
    EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "");  // nothing handed to UISS
  }
}

TEST_F(WeatherCycleWindow, PagesWithBareLineFeedsOrSentAsUtf8GiveTheSameFrame) {
  auto form = openQuietWindow();
  const CycleResult plain = runCycle(*form, "Argentina", "Rosario");
  ASSERT_EQ(plain.outcome, CycleResult::Outcome::Frame) << plain.reason;
  // The readings, between the time stamp ("@DDHHMMz") and the city.
  auto readingsOf = [](const std::string& frame) { return frame.substr(8, frame.find('<') - 8); };
  for (const char* city : {"Unicode", "Saltos"}) {
    const CycleResult other = runCycle(*form, "Argentina", city);
    ASSERT_EQ(other.outcome, CycleResult::Outcome::Frame) << city << ": " << other.reason;
    EXPECT_EQ(readingsOf(other.shown), readingsOf(plain.shown)) << city;
  }
}

TEST_F(WeatherCycleWindow, UnitButtonsSwitchTheShownReadingsOnly) {
  auto form = openQuietWindow();
  auto* command8 = control<QPushButton>(*form, "Command8");
  command8->click();  // before any cycle: nothing to switch
  EXPECT_EQ(command8->text(), "°C");

  ASSERT_EQ(runCycle(*form, "Argentina", "Rosario").outcome, CycleResult::Outcome::Frame);
  const QString frame = text(*form, "Label4");
  // One unit button, the box whose reading it converts, and its two captions in the order the
  // clicks show them.
  struct Row {
    const char* button;
    const char* box;
    const char* first;
    const char* second;
  };
  for (const Row& row : {Row{"Command8", "Text5", "°C", "°F"}, Row{"Command9", "Text3", "km/h", "mi/h"},
                         Row{"Command10", "Text8", "km", "mi"}}) {
    auto* button = control<QPushButton>(*form, row.button);
    // Two clicks must bring back exactly this text, so a conversion that lost digits on the way
    // there and back would fail.
    const QString firstValue = text(*form, row.box);
    button->click();
    EXPECT_EQ(button->text(), row.second);
    EXPECT_NE(text(*form, row.box), firstValue) << row.box;
    button->click();
    EXPECT_EQ(button->text(), row.first);
    EXPECT_EQ(text(*form, row.box), firstValue);
  }
  // After six clicks the frame is still the one the cycle made: the buttons change what is shown,
  // not what is sent.
  EXPECT_EQ(text(*form, "Label4"), frame);

  // A cycle shows each reading in the unit its button names.
  command8->click();
  ASSERT_EQ(runCycle(*form, "Argentina", "Rosario").outcome, CycleResult::Outcome::Frame);
  EXPECT_EQ(command8->text(), "°F");
  command8->click();
  const QString celsius = text(*form, "Text5");
  command8->click();
  EXPECT_NE(text(*form, "Text5"), celsius);
}

TEST_F(WeatherCycleWindow, ForceTxHandsTheShownFrameToUissWhenBeaconingIsOff) {
  auto form = openQuietWindow();
  // Beaconing goes off before the cycle, so the cycle's end hands nothing over and the command
  // value stays empty until the button is clicked.
  control<QCheckBox>(*form, "Check1")->setChecked(false);
  clearChannel();
  ASSERT_EQ(runCycle(*form, "Argentina", "Rosario").outcome, CycleResult::Outcome::Frame);
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "");

  // Typed after the cycle has ended, so finding ARISS in the Via value shows that the path is
  // taken at the click and not kept from the cycle.
  control<QLineEdit>(*form, "Text2")->setText("ARISS");
  control<QToolButton>(*form, "Command6")->click();
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kToValue), "APCL04");
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kViaValue), "ARISS");
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "/SETTVF/");
  EXPECT_TRUE(waitFor([] { return registryValue(uiss::kCommandKey, uiss::kCommandValue) == "/TXDATA/"; }));
  EXPECT_EQ(registryValue(uiss::kTxDataKey, uiss::kStringValue), text(*form, "Label4").toStdString());
}

TEST_F(WeatherCycleWindow, TheTrayMenuGetsDataAndForcesTxAsTheButtonsDo) {
  auto form = openQuietWindow();
  control<QCheckBox>(*form, "Check1")->setChecked(false);
  clearChannel();
  control<QComboBox>(*form, "Combo2")->setEditText("Argentina");
  pickCity(*form, "Rosario");
  form->show();
  form->Command1_Click();
  QMenu* menu = form->findChild<QMenu*>("trayMenu");
  ASSERT_NE(menu, nullptr);
  // Menu texts may carry an & that marks the shortcut letter, so it is removed before comparing:
  // "&Get Data" matches "Get Data". The first match is triggered, and a missing entry is recorded
  // as a failure instead of passing silently.
  auto trigger = [&](const QString& name) {
    for (QAction* action : menu->actions()) {
      if (QString(action->text()).remove(QLatin1Char('&')) == name) return action->trigger();
    }
    ADD_FAILURE() << "no entry " << name.toStdString();
  };

  std::optional<CycleResult> outcome;
  // Connected before the entry is triggered, so that the end of the cycle cannot be missed however
  // soon it comes.
  QObject::connect(form.get(), &Form1::cycleEnded, [&](const CycleResult& ended) { outcome = ended; });
  trigger("Get Data");
  ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
  ASSERT_EQ(outcome->outcome, CycleResult::Outcome::Frame) << outcome->reason;
  EXPECT_EQ(form->shownFrame(), text(*form, "Label4").toStdString());

  trigger("Force Tx");
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "/SETTVF/");
  EXPECT_TRUE(waitFor([] { return registryValue(uiss::kCommandKey, uiss::kCommandValue) == "/TXDATA/"; }));
  EXPECT_EQ(registryValue(uiss::kTxDataKey, uiss::kStringValue), form->shownFrame());
  // The window was put away before the menu was used, and neither entry may bring it back.
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WeatherCycleWindow, ACycleThatFailsWhileAHandOverIsArmedDoesNotSendItsMessage) {
  // Timers at a quarter of their time: the armed hand-over waits half a
  // second, long enough for a failing cycle to run before it.
  StationConfig slower = config();
  slower.timerScale = 0.25;
  auto form = openQuietWindow(slower);
  ASSERT_EQ(runCycle(*form, "Argentina", "Rosario").outcome, CycleResult::Outcome::Frame);
  // Kept now, because the failing cycle overwrites Label4 with its message and the label can no
  // longer tell what should be sent.
  const std::string frame = form->shownFrame();
  ASSERT_TRUE(form->handOverArmed());
  ASSERT_EQ(runCycle(*form, "Argentina", "SinDireccion").outcome, CycleResult::Outcome::NoInfo);
  // The test means something only if the hand-over is armed both before and after the failing
  // cycle. Had it fired in between, the frame would have gone out before there was any message to
  // confuse it with.
  ASSERT_TRUE(form->handOverArmed()) << "the failing cycle ran after the hand-over";
  EXPECT_EQ(text(*form, "Label4"), "There isn't info for SinDireccion!");
  EXPECT_TRUE(waitFor([] { return registryValue(uiss::kCommandKey, uiss::kCommandValue) == "/TXDATA/"; }));
  EXPECT_EQ(registryValue(uiss::kTxDataKey, uiss::kStringValue), frame);
}

TEST_F(WeatherCycleWindow, ExitDropsAnArmedTransmission) {
  auto form = openQuietWindow();
  ASSERT_EQ(runCycle(*form, "Argentina", "Rosario").outcome, CycleResult::Outcome::Frame);
  // The first half of the hand-over is already done: the destination is set and only the frame
  // itself is waiting. Exit comes in exactly that gap.
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "/SETTVF/");
  control<QToolButton>(*form, "Command7")->click();
  EXPECT_EQ(quitCalls, 1);
  // Dropped at once: nothing is left that could hand the frame over later.
  EXPECT_FALSE(form->handOverArmed());
  // The command still names the first step and the data value is empty, so the second step did not
  // run on the way out.
  EXPECT_EQ(registryValue(uiss::kCommandKey, uiss::kCommandValue), "/SETTVF/");
  EXPECT_EQ(registryValue(uiss::kTxDataKey, uiss::kStringValue), "");
}

}  // namespace
}  // namespace cirrolink::testing
