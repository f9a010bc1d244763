#pragma once
// `cirrolink --service`: the station's schedule with no window and no
// display, for systemd. The first cycle 30 s after the start, then every
// N minutes as Cirro.ini says; one line per cycle on standard output (the
// frame, or why there is none, and what each link did with it), messages
// on standard error. SIGTERM and SIGINT end it cleanly; SIGHUP reads
// Cirro.ini and Links.ini again.

#include <string>
#include <vector>

#include "station/core/cycle_result.h"
#include "station/core/frame_dispatch.h"
#include "station/core/station_notes.h"

namespace cirrolink {

class Station;
class UnixSignals;

// The line a cycle leaves in the log; `links` is what became of its frame,
// when one was sent.
std::string serviceLine(const CycleResult& result, bool beaconing, const FrameOutcome* links);

// What the log says when a problem it reported is over.
std::string problemOver(const StationNote& note);

// The log's account of the station's problems: each one, known by its
// kind, when it starts, again in its new words when they change, and once
// more when it is over, so that the log tells how long it lasted.
class ProblemLog {
 public:
  // The lines to log for the notes the station gives now.
  std::vector<std::string> update(const std::vector<StationNote>& now);

 private:
  std::vector<StationNote> said_;
};

// Runs inside the application's event loop until a signal ends it; gives
// the exit status. `unixSignals` has been in place since the start.
int runService(Station& station, UnixSignals& unixSignals);

}  // namespace cirrolink
