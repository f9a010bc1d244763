// A weather cycle's work after the download: the stored page file read back
// to its anchor line near line 300, the extraction, the page source and the
// report with its frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "report/weather_report.h"
#include "tools/wxpage/bundled_pages.h"
#include "weather/extraction.h"
#include "weather/page_source.h"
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
  const ReportRequest request{"Rosario", "3500.00S/05800.00W_", UnitCaptions{}};
  for (auto _ : state) {
    const AnchorLine anchor = findAnchorLine(file, icon);
    const Extraction extraction = ExtractObservation(*anchor.line, icon);
    const WeatherReport made = MakeReport(MeasurementsFromPage(*extraction.observation), request, utc);
    benchmark::DoNotOptimize(made.frame);
  }
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(PageFileToFrame);

// The report alone, from measurements in units that all need converting.
void MeasurementsToFrame(benchmark::State& state) {
  const auto now = std::chrono::system_clock::now();
  Measurements m;
  m.observedAt = now - std::chrono::minutes(20);
  m.wind = {WindMeasurement::Kind::FromDirection, 200, Reading{15, Unit::Knots, {}},
            Reading{25, Unit::Knots, {}}};
  m.temperature = Reading{14.2, Unit::Celsius, {}};
  m.humidity = Reading{45, Unit::Percent, {}};
  m.pressure = Reading{29.92, Unit::InchesOfMercury, {}};
  m.visibility = Reading{10, Unit::StatuteMiles, {}};
  m.rainLastHour = Reading{0.12, Unit::Inches, {}};
  const ReportRequest request{"Rosario", "3500.00S/05800.00W_", UnitCaptions{}};
  for (auto _ : state) {
    const WeatherReport made = MakeReport(m, request, now);
    benchmark::DoNotOptimize(made.frame);
  }
}
BENCHMARK(MeasurementsToFrame);

}  // namespace
}  // namespace cirrolink
