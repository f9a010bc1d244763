#pragma once
// The one way into measurements: the answer of any weather source, read by
// the source its address names (see ClassifyAddress).

#include <chrono>
#include <string>
#include <string_view>

#include "weather/measurements.h"
#include "weather/source_address.h"

namespace cirrolink {

// `answer` is the body as it came; `declaredUtf8` says whether the server
// declared it UTF-8 (a page is then brought to Windows-1252 first).
// `iconImageBase` finds the page's anchor line; `now` dates a METAR report's
// day. Measurements, or why there are none.
SourceResult ReadWeatherAnswer(const SourceAddress& address, std::string_view answer,
                               bool declaredUtf8, std::string_view iconImageBase,
                               std::chrono::system_clock::time_point now);

// A page as the program holds it: Windows-1252, so that the extraction sees
// the site's characters one byte each. What the scratch file stores.
std::string PageText(std::string_view answer, bool declaredUtf8);

}  // namespace cirrolink
