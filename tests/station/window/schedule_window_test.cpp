// The scheduler on the window's own timers, at a two-hundredth of their
// time: a minute passes in 0.3 s, the start-up delay in 0.15 s.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include "tests/station/window/station_fixture.h"

namespace cirrolink::testing {
namespace {

using ScheduleWindow = StationFixture;

TEST_F(ScheduleWindow, CyclesRunAtTheStartUpDelayAndWhereTheCountMeetsTheInterval) {
  struct Case {
    const char* interval;
    const char* enabled;  // the settings file's beaconing value
    int cycles;           // after the start-up delay and four minutes
    const char* title;
  };
  const Case cases[] = {
      {"2", "1", 3, "Cirrolink 2"},   // start-up, minute 2, minute 4
      {"9", "1", 1, "Cirrolink 4"},   // not reached
      {"0", "1", 1, "Cirrolink 4"},   // never reached
      {"1.5", "1", 1, "Cirrolink 4"}, // a fraction never equals the count
      {"2", "0", 0, "Cirrolink 2"},   // beaconing off: the count still runs and starts again
  };
  // No catalogue: every cycle fails at once, which is all this needs.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.interval) + " / " + c.enabled);
    writeSettings(std::string("Every=") + c.interval + "\r\nEnabled= " + c.enabled + "\r\n");
    StationConfig fast = config();
    fast.timerScale = 0.005;
    auto form = openWindow(fast);
    QSignalSpy started(&form->station(), &Station::cycleStarted);
    auto* timer1 = form->findChild<QTimer*>("minuteTimer");
    int minutes = 0;
    // Stopped right at the fourth tick, after the window has handled it.
    QObject::connect(timer1, &QTimer::timeout, timer1, [&] {
      if (++minutes == 4) timer1->stop();
    });
    ASSERT_TRUE(waitFor([&] { return minutes >= 4; }, 10000));
    EXPECT_EQ(started.count(), c.cycles);
    EXPECT_EQ(form->windowTitle(), c.title);
  }
}

TEST_F(ScheduleWindow, SwitchingBeaconingRunsACycleAtOnceOrResetsTheCount) {
  writeSettings("City=Rosario\r\n");
  auto form = openWindow();
  QSignalSpy started(&form->station(), &Station::cycleStarted);
  auto* timer1 = form->findChild<QTimer*>("minuteTimer");
  auto* check1 = control<QCheckBox>(*form, "Check1");
  for (int i = 0; i < 3; ++i) form->station().minuteElapsed();
  EXPECT_EQ(form->windowTitle(), "Cirrolink 3");

  check1->setChecked(false);
  EXPECT_EQ(form->windowTitle(), "Cirrolink 0");
  EXPECT_EQ(form->temporiz(), 0);
  EXPECT_FALSE(timer1->isActive());
  EXPECT_EQ(started.count(), 0);

  check1->setChecked(true);
  EXPECT_EQ(started.count(), 1);
  EXPECT_TRUE(timer1->isActive());
  EXPECT_EQ(form->temporiz(), 0);
}

TEST_F(ScheduleWindow, ACycleThatFallsDueWhileAnotherRunsIsSkipped) {
  writeStandardCatalogue();
  writeSettings("City=Rosario\r\n");
  auto form = openWindow();
  control<QComboBox>(*form, "Combo2")->setEditText("Argentina");
  pickCity(*form, "Mudo");  // never answers
  control<QLineEdit>(*form, "Text1")->setText("1");
  QSignalSpy started(&form->station(), &Station::cycleStarted);
  QSignalSpy ended(form.get(), &Form1::cycleEnded);
  form->Command2_Click();
  ASSERT_TRUE(form->cycleRunning());
  form->station().minuteElapsed();  // the interval is reached: a cycle falls due
  form->station().startupDelayElapsed();
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(form->temporiz(), 0);
  ASSERT_TRUE(waitFor([&] { return ended.count() == 1; }));
  form->station().minuteElapsed();
  EXPECT_EQ(started.count(), 2);
}

TEST_F(ScheduleWindow, TheLabelsBlinkTogether) {
  auto form = openWindow();
  auto* label8 = control<QWidget>(*form, "Label8");
  auto* label1 = control<QWidget>(*form, "Label1");
  for (bool shown : {true, false, true}) {
    form->Timer4_Timer();
    EXPECT_EQ(!label8->isHidden(), shown);
    EXPECT_EQ(!label1->isHidden(), shown);
  }
}

}  // namespace
}  // namespace cirrolink::testing
