// A weather cycle's work after the download: the stored page file read back
// to its anchor line near line 300, the extraction, the readings, the wind
// direction and the frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "report/readings.h"
#include "report/weather_frame.h"
#include "report/wind_direction.h"
#include "tools/wxpage/bundled_pages.h"
#include "weather/extraction.h"
#include "weather/scratch_page.h"
#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

std::filesystem::path storeLongPage() {
  const auto folder = std::filesystem::temp_directory_path() / "cirrolink_page_bench";
  std::filesystem::create_directories(folder);
  const auto file = folder / kScratchPageName;
  PageOptions options;
  options.forecastLines = 285;  // the anchor line lands at line 298 of 302
  storeScratchPage(file, renderConditionsPage(*findBundledCity("rosario"), options));
  return file;
}

void PageFileToFrame(benchmark::State& state) {
  const auto file = storeLongPage();
  const std::string icon = iconImageBase();
  const auto utc = std::chrono::system_clock::now();
  for (auto _ : state) {
    const AnchorLine anchor = findAnchorLine(file, icon);
    const Extraction extraction = ExtractObservation(*anchor.line, icon);
    const ConvertedReadings readings = ConvertReadings(*extraction.observation, UnitCaptions{});
    FrameReadings frame = readings.frame;
    frame.direction = ResolveWindDirection(*extraction.observation).direction;
    std::string text = ComposeWeatherFrame(frame, "3500.00S/05800.00W_", "Rosario", utc);
    benchmark::DoNotOptimize(text);
  }
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(PageFileToFrame);

}  // namespace
}  // namespace cirrolink
