#pragma once
// `cirrolink --service`: the station's schedule with no window and no
// display, for systemd. The first cycle 30 s after the start, then every
// N minutes as Cirro.ini says; one line per cycle on standard output (the
// frame, or why there is none, and what each link did with it), messages
// on standard error. SIGTERM and SIGINT end it cleanly; SIGHUP reads
// Cirro.ini and Links.ini again.

#include <string>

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

// Runs inside the application's event loop until a signal ends it; gives
// the exit status. `unixSignals` has been in place since the start.
int runService(Station& station, UnixSignals& unixSignals);

}  // namespace cirrolink
