// Any answer, any bytes: the Open-Meteo source returns measurements or a
// failure; no nesting, number or escape in the JSON can crash it, and
// neither can the report made of what it read.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "report/weather_report.h"
#include "weather/weather_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const auto now = sys_days{2026y / March / 1} + 12h;
  const cirrolink::SourceAddress openMeteo{cirrolink::SourceKind::OpenMeteo, {}};
  const auto read = cirrolink::ReadWeatherAnswer(openMeteo, answer, true, "", now);
  if (read.measurements) cirrolink::MakeReport(*read.measurements, {"x", "", {}}, now);
  return 0;
}
