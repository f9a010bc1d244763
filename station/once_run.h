#pragma once
// `cirrolink --once`, for scripts, cron jobs and tests: the station's own
// start-up and one weather cycle, with no window at all; the frame (or why
// there is none) on standard output, and the end once every link is done
// with the frame (UISS has taken it, or a bounded wait has passed).

#include <string>

#include "station/core/cycle_result.h"

namespace cirrolink {

class Station;

struct OnceReport {
  int exitCode = 1;     // 0 with a frame
  std::string line;     // for standard output (Windows-1252)
  std::string detail;   // for standard error, may be empty (Windows-1252)
};

// What a run prints and returns for the way its cycle ended.
OnceReport onceReport(const CycleResult& result);

// Exit status when the frame went into UISS's command slot but UISS did
// not take it within the wait.
inline constexpr int kOnceNotTaken = 3;
// Exit status when beaconing is on but no link is on to send the frame.
inline constexpr int kOnceNoLink = 3;

// Runs one cycle on a station whose start-up has run, inside the
// application's event loop, and gives the exit status.
int runOnce(Station& station);

}  // namespace cirrolink
