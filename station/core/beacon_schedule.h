#pragma once
// When a weather cycle falls due: the minute count shown in the title, the
// one-shot start-up delay and the beaconing switch. Pure: the station owns
// the timers and does what each outcome says.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

// The beaconing switch. Its third state, neither on nor off, comes only from
// a settings file: it runs the start-up cycle but no interval's.
enum class Beaconing {
  Off = 0,
  On = 1,
  Undetermined = 2,
};

// What the station does after one of the schedule's events.
struct ScheduleStep {
  bool runCycle = false;
  std::optional<bool> minuteTimerOn;    // turn the minute timer on or off; nothing = leave it
  std::optional<std::string> title;     // the new window title; nothing = leave it
};

class BeaconSchedule {
 public:
  std::int64_t minutes() const { return temporiz_; }

  // Beaconing was switched: on runs a cycle and starts the minute count
  // (after the cycle); any other state stops it and resets the title.
  ScheduleStep beaconingChanged(Beaconing beaconing);

  // The one tick of the start-up delay.
  ScheduleStep startupDelayElapsed(Beaconing beaconing);

  // A minute tick: the count rises, and where it meets the interval exactly
  // a cycle runs (beaconing on) and the count starts again.
  ScheduleStep minuteElapsed(double interval, Beaconing beaconing);

  // The settings were read again: the count starts afresh, towards the
  // interval they give.
  ScheduleStep restart();

  static std::string titleFor(std::int64_t minutes);

 private:
  std::int64_t temporiz_ = 0;
};

// The interval in minutes as the operator or Cirro.ini wrote it: its
// leading number, with either decimal mark ("1.5" or "1,5").
double readInterval(std::string_view text);

// The interval box's text after it loses the focus: the magnitude of its
// leading number, whole numbers as plain digits, fractions as decimals
// with a point.
std::string normaliseInterval(double leadingNumber);

// What the interval box shows once left: the typed text read with either
// mark and normalised.
std::string tidyInterval(std::string_view typed);

}  // namespace cirrolink
