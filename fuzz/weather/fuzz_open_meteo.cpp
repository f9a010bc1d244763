// Any answer, any bytes: the Open-Meteo source returns measurements or a
// failure; no nesting, number or escape in the JSON can crash it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "weather/open_meteo_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  cirrolink::MeasurementsFromOpenMeteo(answer);
  return 0;
}
