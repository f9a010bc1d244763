#include "station/core/beacon_schedule.h"

#include <charconv>
#include <cmath>

#include "text/number_reading.h"

namespace cirrolink {

std::string BeaconSchedule::titleFor(std::int64_t minutes) {
  return "Cirrolink " + std::to_string(minutes);
}

ScheduleStep BeaconSchedule::beaconingChanged(int beaconing) {
  if (beaconing == 1) return {.runCycle = true, .minuteTimerOn = true, .title = {}};
  temporiz_ = 0;
  return {.runCycle = false, .minuteTimerOn = false, .title = titleFor(0)};
}

ScheduleStep BeaconSchedule::startupDelayElapsed(int beaconing) {
  return {.runCycle = beaconing != 0, .minuteTimerOn = true, .title = {}};
}

ScheduleStep BeaconSchedule::minuteElapsed(double interval, int beaconing) {
  ++temporiz_;
  ScheduleStep step{.runCycle = false, .minuteTimerOn = {}, .title = titleFor(temporiz_)};
  if (interval == static_cast<double>(temporiz_)) {
    step.runCycle = beaconing == 1;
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
  char buffer[400];
  const bool whole = std::trunc(value) == value;
  const auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed, 0)
                            : std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace cirrolink
