/*
 * Drives a BeaconSchedule through plain calls, with no real timer, and checks the ScheduleStep
 * each call returns: whether to run a cycle, what title to show and whether the minute timer is to
 * run. The schedule keeps its count between calls, so a test of several steps depends on their
 * order. The interval comes in with each tick, which lets a test change it in mid-count. Two
 * tables cover how the interval's text is read and written.
 */
#include "station/core/beacon_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace cirrolink {
namespace {

constexpr Beaconing kOff = Beaconing::Off;
constexpr Beaconing kOn = Beaconing::On;
constexpr Beaconing kNeither = Beaconing::Undetermined;

// Runs minute ticks and gives, for each, whether a cycle ran and the title.
std::vector<std::pair<bool, std::string>> ticks(BeaconSchedule& schedule, int count, double interval,
                                                Beaconing check1) {
  std::vector<std::pair<bool, std::string>> seen;
  for (int i = 0; i < count; ++i) {
    const ScheduleStep step = schedule.minuteElapsed(interval, check1);
    // A step without a title is listed as "(unchanged)", so it cannot pass for a count that was
    // shown.
    seen.emplace_back(step.runCycle, step.title.value_or("(unchanged)"));
  }
  return seen;
}

TEST(BeaconSchedule, RunsACycleWhenTheCountMeetsTheIntervalAndStartsAgain) {
  BeaconSchedule schedule;
  const auto seen = ticks(schedule, 7, 3, kOn);
  // With interval 3 the third tick still shows 3 while it runs the cycle; the count is back at 1
  // on the tick after.
  const std::vector<std::pair<bool, std::string>> expected = {
      {false, "Cirrolink 1"}, {false, "Cirrolink 2"}, {true, "Cirrolink 3"}, {false, "Cirrolink 1"},
      {false, "Cirrolink 2"}, {true, "Cirrolink 3"}, {false, "Cirrolink 1"},
  };
  EXPECT_EQ(seen, expected);
}

TEST(BeaconSchedule, IntervalsTheCountNeverMeetsRunNothing) {
  struct Case {
    double interval;
    Beaconing check1;
    bool resets;  // the count starts again at the interval even without a cycle
  };
  // The count must equal the interval exactly: 1, 2, 3, 4 never equals 0, 1.5 or -2, so the title
  // reaches 4. With interval 2 and beaconing not on, it goes 1, 2, 1, 2.
  for (const Case c : {Case{0, kOn, false}, Case{1.5, kOn, false}, Case{-2, kOn, false}, Case{2, kOff, true},
                       Case{2, kNeither, true}}) {
    BeaconSchedule schedule;
    const auto seen = ticks(schedule, 4, c.interval, c.check1);
    for (const auto& [ran, title] : seen) EXPECT_FALSE(ran) << c.interval << " " << static_cast<int>(c.check1);
    EXPECT_EQ(seen.back().second, c.resets ? "Cirrolink 2" : "Cirrolink 4") << c.interval;
  }
}

TEST(BeaconSchedule, LoweringTheIntervalBelowTheCountStopsTheCyclesUntilBeaconingIsSwitchedOff) {
  BeaconSchedule schedule;
  ticks(schedule, 7, 10, kOn);
  EXPECT_EQ(schedule.minutes(), 7);
  // The count stands at 7, past the new interval of 5, so the ticks from 8 to 27 never equal it.
  for (const auto& [ran, title] : ticks(schedule, 20, 5, kOn)) EXPECT_FALSE(ran);
  EXPECT_EQ(schedule.minutes(), 27);

  const ScheduleStep off = schedule.beaconingChanged(kOff);
  EXPECT_FALSE(off.runCycle);
  EXPECT_EQ(off.minuteTimerOn, false);
  EXPECT_EQ(off.title, "Cirrolink 0");
  EXPECT_EQ(schedule.minutes(), 0);

  const ScheduleStep on = schedule.beaconingChanged(kOn);
  EXPECT_TRUE(on.runCycle);
  EXPECT_EQ(on.minuteTimerOn, true);
  EXPECT_EQ(on.title, std::nullopt);
  EXPECT_EQ(ticks(schedule, 5, 5, kOn).back().first, true);
}

TEST(BeaconSchedule, TheStartupDelayStartsTheCountAndRunsACycleUnlessUnchecked) {
  // Here only Off holds the cycle back; Undetermined runs it, unlike in beaconingChanged() below.
  for (const auto& [check1, runs] : {std::pair{kOff, false}, std::pair{kOn, true}, std::pair{kNeither, true}}) {
    BeaconSchedule schedule;
    const ScheduleStep step = schedule.startupDelayElapsed(check1);
    EXPECT_EQ(step.runCycle, runs) << static_cast<int>(check1);
    EXPECT_EQ(step.minuteTimerOn, true);
  }
  // The third state is not "checked": it stops the count like unchecking.
  BeaconSchedule schedule;
  EXPECT_FALSE(schedule.beaconingChanged(kNeither).runCycle);
}

TEST(BeaconSchedule, IntervalTextAfterLeavingTheBox) {
  // The sign is dropped, negative zero included, and a large number is written out without an
  // exponent.
  const std::pair<double, const char*> cases[] = {
      {5, "5"}, {-5, "5"}, {7, "7"}, {0, "0"}, {-0.0, "0"}, {1.5, "1.5"}, {-0.25, "0.25"},
      {1e20, "100000000000000000000"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(normaliseInterval(number), text) << number;
}

// The operator may write the interval with either decimal mark; the
// schedule and the box read it alike.
TEST(BeaconSchedule, TheIntervalIsReadWithEitherDecimalMark) {
  // Text after the number is ignored; text that does not start with one reads as 0, an interval
  // that runs no cycle.
  const std::pair<const char*, double> cases[] = {
      {"10", 10}, {"1,5", 1.5}, {"1.5", 1.5}, {" 2 min", 2}, {"", 0}, {"x5", 0},
  };
  for (const auto& [text, minutes] : cases) EXPECT_EQ(readInterval(text), minutes) << text;
}

TEST(BeaconSchedule, ARestartCountsAfreshTowardsTheNewInterval) {
  BeaconSchedule schedule;
  for (int i = 0; i < 7; ++i) schedule.minuteElapsed(10, kOn);
  const ScheduleStep restarted = schedule.restart();
  EXPECT_EQ(restarted.title, "Cirrolink 0");
  EXPECT_FALSE(restarted.runCycle);
  EXPECT_EQ(schedule.minutes(), 0);
  // A shorter interval read at the restart is met, not passed by.
  EXPECT_TRUE(schedule.minuteElapsed(1, kOn).runCycle);
}

}  // namespace
}  // namespace cirrolink
