#pragma once
// What the local weather site answers for a path: the bundled cities'
// current-conditions pages, the catalogue cities' METAR reports at the
// paths of the Aviation Weather Center and the NWS station files, Open-Meteo
// answers, and the faults a real site shows, chosen by a path prefix
// ("/timeout/tiempo/rosario.html", "/stale/api/data/metar?ids=SAAR") or for
// every answer at once.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

enum class SiteFault {
  None,
  Slow,           // the page, after a delay
  NoAnswer,       // the request is taken and never answered
  HttpError,      // 500 Internal Server Error
  EmptyPage,      // 200 with no content
  BareLineFeeds,  // the page with LF line ends only
  NoWind,         // the page with the wind reported as "N/D"
  Utf8,           // the page sent as UTF-8, and declared so
  Nil,            // a NIL report; Open-Meteo: every current value null
  Stale,          // an observation three hours old
};

// "slow", "timeout", "error", "empty", "lf", "nd", "utf8", "nil", "stale";
// nothing for an unknown name.
std::optional<SiteFault> siteFaultNamed(std::string_view name);
std::string_view siteFaultName(SiteFault fault);

struct SiteOptions {
  std::string imageServer;  // scheme and host put before the icon path
  SiteFault fault = SiteFault::None;  // for every page without a fault prefix
  int slowMs = 3000;
};

struct SiteAnswer {
  int status = 200;
  std::string contentType = "text/html; charset=windows-1252";
  std::string body;
  int delayMs = 0;
  bool noAnswer = false;
};

// The answer for a GET of `target` (path and query); `now` dates the
// observations, a few minutes before it.
SiteAnswer answerFor(std::string_view target, const SiteOptions& options,
                     std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace cirrolink
