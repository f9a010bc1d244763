/*
 * Recasts a finished report for other outputs, composing from its stored readings rather than
 * editing its frame text; both functions give nothing unless the report ended in a frame.
 */
#include "report/frame_forms.h"

#include "report/aprs_position.h"
#include "report/weather_frame.h"

namespace cirrolink {

std::string directFrame(const WeatherReport& report, const std::optional<GeoPosition>& stationPosition) {
  if (report.ending != WeatherReport::Ending::Frame) return {};
  // Empty both for an absent position and for one out of range.
  const auto position = stationPosition ? aprsWeatherStationPosition(*stationPosition) : std::nullopt;
  if (!position) return report.frame;
  return ComposeCompleteWeatherReport(report.readings, *position, report.city, report.frameTime);
}

std::string weatherPart(const WeatherReport& report) {
  if (report.ending != WeatherReport::Ending::Frame) return {};
  return ComposeWeatherPart(report.readings);
}

}  // namespace cirrolink
