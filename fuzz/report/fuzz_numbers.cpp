// Any page text as a reading: the number reading, the digit formatting, the
// page source over a whole observation and the report, whose frame fields
// always keep their widths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/numbers.h"
#include "report/weather_report.h"
#include "weather/page_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = cirrolink::ReadLeadingNumber(text);
  cirrolink::FormatDigits(value, static_cast<int>(size % 8));
  cirrolink::FormatDigits(cirrolink::readPageNumber(text).value, 3);
  cirrolink::readFirstWholeNumber(text);

  // The same bytes in every reading of an observation, and as the position.
  const cirrolink::WeatherObservation o{text, text, text, text, text, text, text};
  const cirrolink::ReportRequest request{"x", text, {}};
  const auto made = cirrolink::MakeReport(cirrolink::MeasurementsFromPage(o), request,
                                          std::chrono::system_clock::time_point{});
  if (made.ending == cirrolink::WeatherReport::Ending::Frame) {
    // A field wider or narrower than its width shifts every field after it:
    // the frame ends "g___t___r___p...P...h__b_____<x>" whatever the figures.
    const std::string& f = made.frame;
    if (f.size() < 40 || !f.ends_with("<x>")) std::abort();
    const std::size_t g = f.size() - 32;
    if (f[g] != 'g' || f[g + 4] != 't' ||
        f[g + 8] != 'r' || f[g + 12] != 'p' || f[g + 16] != 'P' || f[g + 20] != 'h' ||
        f[g + 23] != 'b') {
      std::abort();
    }
  }
  return 0;
}
