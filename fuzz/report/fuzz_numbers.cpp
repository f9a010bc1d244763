// Any page text as a reading: the number reading, the digit formatting, the
// conversion of a whole observation, the wind direction and the frame, whose
// numeric fields always keep their widths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/numbers.h"
#include "report/readings.h"
#include "report/weather_frame.h"
#include "report/wind_direction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = cirrolink::ReadLeadingNumber(text);
  cirrolink::FormatDigits(value, static_cast<int>(size % 8));
  cirrolink::FormatDigits(cirrolink::readPageNumber(text).value, 3);
  cirrolink::readFirstWholeNumber(text);

  // The same bytes in every reading of an observation.
  cirrolink::WeatherObservation o{text, text, text, text, text, text, text};
  const auto readings = cirrolink::ConvertReadings(o, cirrolink::UnitCaptions{});
  const auto wind = cirrolink::ResolveWindDirection(o);
  if (!readings.fault && wind.status == cirrolink::WindDirection::Status::Resolved) {
    auto frame = readings.frame;
    frame.direction = wind.direction;
    // A field wider or narrower than its width shifts every field after it.
    if (frame.direction.size() != 3 || frame.speed.size() != 3 ||
        frame.temperature.size() != 3 || frame.humidity.size() != 2 ||
        frame.pressure.size() != 5) {
      std::abort();
    }
    cirrolink::ComposeWeatherFrame(frame, text, text, std::chrono::system_clock::time_point{});
  }
  return 0;
}
