// Any answer, any bytes: the METAR source returns measurements or a failure,
// and never reads outside the text. The address that picks the source comes
// from outside too, so it is read here as well.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "report/weather_report.h"
#include "weather/metar_decoder.h"
#include "weather/weather_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const auto now = sys_days{2026y / March / 1} + 12h;
  for (const char* station : {"SAAR", ""}) {
    const cirrolink::SourceAddress metar{cirrolink::SourceKind::Metar, station};
    const auto read = cirrolink::ReadWeatherAnswer(metar, answer, false, "", now);
    if (read.measurements) cirrolink::MakeReport(*read.measurements, {"x", "", {}}, now);
  }
  cirrolink::DecodeMetar(answer);
  cirrolink::ClassifyAddress(answer);
  return 0;
}
