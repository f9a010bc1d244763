/*
 * Counts minutes and answers each event with a step that tells the caller whether to run a cycle,
 * switch the minute timer or change the title. The count is the only state carried between calls:
 * minuteElapsed raises it, and meeting the interval, leaving On or restart() puts it back to 0.
 * The free functions turn typed text into an interval and a tidy text again, without touching the
 * count.
 */
#include "station/core/beacon_schedule.h"

#include <charconv>
#include <cmath>

#include "text/number_reading.h"

namespace cirrolink {

std::string BeaconSchedule::titleFor(std::int64_t minutes) {
  return "Cirrolink " + std::to_string(minutes);
}

ScheduleStep BeaconSchedule::beaconingChanged(Beaconing beaconing) {
  if (beaconing == Beaconing::On) return {.runCycle = true, .minuteTimerOn = true, .title = {}};
  temporiz_ = 0;
  return {.runCycle = false, .minuteTimerOn = false, .title = titleFor(0)};
}

ScheduleStep BeaconSchedule::startupDelayElapsed(Beaconing beaconing) {
  return {.runCycle = beaconing != Beaconing::Off, .minuteTimerOn = true, .title = {}};
}

ScheduleStep BeaconSchedule::minuteElapsed(double interval, Beaconing beaconing) {
  ++temporiz_;
  ScheduleStep step{.runCycle = false, .minuteTimerOn = {}, .title = titleFor(temporiz_)};
  // Reaching the interval starts the count over in any beaconing state; only On adds a cycle. With
  // 10, the tenth tick shows 10.
  if (interval == static_cast<double>(temporiz_)) {
    step.runCycle = beaconing == Beaconing::On;
    // The title keeps showing the interval until the next tick shows 1.
    temporiz_ = 0;
  }
  return step;
}

ScheduleStep BeaconSchedule::restart() {
  temporiz_ = 0;
  return {.runCycle = false, .minuteTimerOn = {}, .title = titleFor(0)};
}

double readInterval(std::string_view text) { return readPageNumber(text).value; }

std::string normaliseInterval(double leadingNumber) {
  const double value = std::fabs(leadingNumber);
  // Fixed notation spells out every digit: the largest double takes 309 and the tiniest fractions
  // some 326 characters, so the text always fits.
  char buffer[400];
  const bool whole = std::trunc(value) == value;
  const auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed, 0)
                            : std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string tidyInterval(std::string_view typed) { return normaliseInterval(readInterval(typed)); }

}  // namespace cirrolink
