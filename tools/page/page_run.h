#pragma once
// cirrolink-page: runs the weather cycle's steps on a saved answer of a
// weather source (a page, a METAR answer, an Open-Meteo answer), for
// operators who want to see what a source gives.
//
//   cirrolink-page FILE --city CITY [--source page|metar|open-meteo]
//                  [--station ICAO] [--position BALIZA]
//                  [--utc YYYY-MM-DDTHH:MM] [--icon-base URL]
//
// Arguments and output are UTF-8. The last line is the frame (exit 0), the
// cycle's failure message (exit 1), or the note that the wind is not
// available (exit 3); bad usage exits 2.

#include <chrono>
#include <string>
#include <vector>

namespace cirrolink {

enum PageExit { kPageFrame = 0, kPageCycleFails = 1, kPageUsage = 2, kPageWindNotAvailable = 3 };

struct PageRunOutput {
  int exitStatus = kPageUsage;
  std::string out;  // UTF-8
  std::string err;  // UTF-8
};

// `args` without the program name; `now` is used when --utc is not given.
PageRunOutput runPageTool(const std::vector<std::string>& args,
                          std::chrono::system_clock::time_point now);

}  // namespace cirrolink
