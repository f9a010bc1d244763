// Any answer, any bytes: the METAR source returns measurements or a failure,
// and never reads outside the text. The address that picks the source comes
// from outside too, so it is read here as well.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "weather/metar_decoder.h"
#include "weather/metar_source.h"
#include "weather/source_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const auto now = sys_days{2026y / March / 1} + 12h;
  cirrolink::MeasurementsFromMetar(answer, "SAAR", now);
  cirrolink::MeasurementsFromMetar(answer, "", now);
  cirrolink::DecodeMetar(answer);
  cirrolink::ClassifyAddress(answer);
  return 0;
}
