// A weather cycle's work after the download: the stored page file read back
// to its anchor line near line 300, the extraction, the page source and the
// report with its frame; for the live sources, one METAR or Open-Meteo
// answer read by its source and made into the report with its frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "report/weather_report.h"
#include "tools/wxpage/bundled_pages.h"
#include "weather/extraction.h"
#include "weather/metar_source.h"
#include "weather/open_meteo_source.h"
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

// A US report with remarks (tenths, hourly rain): the longest common form.
void MetarAnswerToFrame(benchmark::State& state) {
  using namespace std::chrono;
  const auto now = sys_days{2026y / December / 16} + 15h + 30min;
  const std::string answer =
      "METAR KORD 161451Z 04012G22KT 1 1/2SM -SN BR FEW004 OVC008 M03/M05 A2996 RMK AO2 "
      "SLP155 P0003 60010 T10281050 53012\n";
  const ReportRequest request{"Chicago", "4159.00N/08754.00W_", UnitCaptions{}};
  for (auto _ : state) {
    const SourceResult read = MeasurementsFromMetar(answer, "KORD", now);
    const WeatherReport made = MakeReport(*read.measurements, request, now);
    benchmark::DoNotOptimize(made.frame);
  }
}
BENCHMARK(MetarAnswerToFrame);

void OpenMeteoAnswerToFrame(benchmark::State& state) {
  using namespace std::chrono;
  const auto now = sys_days{2026y / December / 16} + 15h + 30min;
  const std::string answer =
      R"({"latitude":-32.875,"longitude":-60.625,"generationtime_ms":0.04,)"
      R"("utc_offset_seconds":0,"timezone":"GMT","timezone_abbreviation":"GMT","elevation":25.0,)"
      R"("current_units":{"time":"iso8601","interval":"seconds","temperature_2m":"\u00b0C",)"
      R"("relative_humidity_2m":"%","apparent_temperature":"\u00b0C","weather_code":"wmo code",)"
      R"("cloud_cover":"%","pressure_msl":"hPa","wind_speed_10m":"km/h",)"
      R"("wind_direction_10m":"\u00b0","wind_gusts_10m":"km/h"},"current":{)"
      R"("time":"2026-12-16T15:15","interval":900,"temperature_2m":24.3,)"
      R"("relative_humidity_2m":62,"apparent_temperature":25.1,"weather_code":2,)"
      R"("cloud_cover":40,"pressure_msl":1014.6,"wind_speed_10m":15.1,)"
      R"("wind_direction_10m":23,"wind_gusts_10m":29.5}})";
  const ReportRequest request{"Rosario", "3254.00S/06047.00W_", UnitCaptions{}};
  for (auto _ : state) {
    const SourceResult read = MeasurementsFromOpenMeteo(answer);
    const WeatherReport made = MakeReport(*read.measurements, request, now);
    benchmark::DoNotOptimize(made.frame);
  }
}
BENCHMARK(OpenMeteoAnswerToFrame);

}  // namespace
}  // namespace cirrolink
