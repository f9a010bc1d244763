// Any page, any bytes: the anchor search and the extraction return a line, an
// observation or a failure, and never read outside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "weather/extraction.h"
#include "weather/scratch_page.h"
#include "weather/site_addresses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string page(reinterpret_cast<const char*>(data), size);
  const std::string icon = cirrolink::iconImageBase();
  const auto anchor = cirrolink::findAnchorLineInText(page + "\r\n", icon);
  if (anchor.line) cirrolink::ExtractObservation(*anchor.line, icon);
  // The raw bytes as an anchor line too, so that the markers need no line end.
  cirrolink::ExtractObservation(page, icon);
  cirrolink::ExtractObservation(page, "");
  return 0;
}
