#pragma once
// `cirrolink --once`, for scripts, cron jobs and tests: the window's own
// start-up and one weather cycle on a window that is never shown, the
// frame (or why there is none) on standard output, and the end once UISS
// has taken an armed hand-over (or a bounded wait has passed).

#include <string>

#include "station/weather_cycle.h"

namespace cirrolink {

class Form1;

struct OnceReport {
  int exitCode = 1;     // 0 with a frame
  std::string line;     // for standard output (Windows-1252)
  std::string detail;   // for standard error, may be empty (Windows-1252)
};

// What a run prints and returns for the way its cycle ended.
OnceReport onceReport(const CycleOutcome& outcome);

// Exit status when the frame went into UISS's command slot but UISS did
// not take it within the wait.
inline constexpr int kOnceNotTaken = 3;

// Runs the cycle on a window whose start-up has run, inside the
// application's event loop, and gives the exit status. With beaconing the
// run ends once UISS has taken the frame (its command slot no longer holds
// "/TXDATA/"), or after uissWaitMs, and says which.
int runOnce(Form1& form, int uissWaitMs);

}  // namespace cirrolink
