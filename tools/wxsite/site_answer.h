#pragma once
// What the local weather site answers for a path: the bundled cities'
// current-conditions pages, and the faults a real site shows, chosen by a
// path prefix ("/timeout/tiempo/rosario.html") or for every page at once.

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
};

// "slow", "timeout", "error", "empty", "lf", "nd", "utf8"; nothing for an
// unknown name.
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

// The answer for a GET of `target` (path and query).
SiteAnswer answerFor(std::string_view target, const SiteOptions& options);

}  // namespace cirrolink
