// Any page, any bytes: the anchor search and the extraction return a line, an
// observation or a failure, and never read outside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "weather/extraction.h"
#include "weather/site_addresses.h"
#include "weather/weather_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string page(reinterpret_cast<const char*>(data), size);
  const std::string icon = cirrolink::iconImageBase();
  const cirrolink::SourceAddress pageAddress{cirrolink::SourceKind::Page, {}};
  for (const bool declaredUtf8 : {false, true}) {
    cirrolink::ReadWeatherAnswer(pageAddress, page, declaredUtf8, icon, {});
  }
  // The raw bytes as an anchor line too, so that the markers need no line end.
  cirrolink::ExtractObservation(page, icon);
  cirrolink::ExtractObservation(page, "");
  return 0;
}
