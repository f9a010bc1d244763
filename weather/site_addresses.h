#pragma once
// The program's defaults for the weather site. Out of the box they point at
// the bundled local weather site, so that a fresh installation works without
// any outside service.

#include <string>
#include <string_view>

namespace cirrolink {

// Scheme and host of the weather site; shown while a cycle runs.
inline constexpr std::string_view kWeatherSiteBase = "http://127.0.0.1:8737";

// Scheme and host of the site's image server.
inline constexpr std::string_view kIconImageServer = "http://127.0.0.1:8737";

// Path of the observation icons; the page line that holds server + path is
// where the observation starts.
inline constexpr std::string_view kIconImagePath = "/web/common/intlwxicons/52";

// The icon image base address for an image server ("scheme://host").
std::string iconImageBase(std::string_view imageServer = kIconImageServer);

}  // namespace cirrolink
