// A weather cycle's work after the download: the page searched to its anchor
// line near line 300, the extraction, the page source and the report with
// its frame; for the live sources, one METAR or Open-Meteo answer read by
// its source and made into the report with its frame.
#include <benchmark/benchmark.h>

#include "report/weather_report.h"
#include "tools/wxpage/bundled_pages.h"
#include "weather/site_addresses.h"
#include "weather/weather_answer.h"

namespace cirrolink {
namespace {

SourceResult read(SourceKind kind, std::string_view answer, std::chrono::system_clock::time_point now,
                  std::string station = {}) {
  return ReadWeatherAnswer({kind, std::move(station)}, answer, false, iconImageBase(), now);
}

void PageAnswerToFrame(benchmark::State& state) {
  PageOptions options;
  options.forecastLines = 285;  // the anchor line lands at line 298 of 302
  const std::string page = renderConditionsPage(*findBundledCity("rosario"), options);
  const auto utc = std::chrono::system_clock::now();
  const ReportRequest request{"Rosario", "3500.00S/05800.00W_", DisplayUnits{}};
  for (auto _ : state) {
    const SourceResult got = read(SourceKind::Page, page, utc);
    const WeatherReport made = MakeReport(*got.measurements, request, utc);
    benchmark::DoNotOptimize(made.frame);
  }
}
BENCHMARK(PageAnswerToFrame);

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
  const ReportRequest request{"Rosario", "3500.00S/05800.00W_", DisplayUnits{}};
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
  const ReportRequest request{"Chicago", "4159.00N/08754.00W_", DisplayUnits{}};
  for (auto _ : state) {
    const SourceResult got = read(SourceKind::Metar, answer, now, "KORD");
    const WeatherReport made = MakeReport(*got.measurements, request, now);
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
  const ReportRequest request{"Rosario", "3254.00S/06047.00W_", DisplayUnits{}};
  for (auto _ : state) {
    const SourceResult got = read(SourceKind::OpenMeteo, answer, now);
    const WeatherReport made = MakeReport(*got.measurements, request, now);
    benchmark::DoNotOptimize(made.frame);
  }
}
BENCHMARK(OpenMeteoAnswerToFrame);

}  // namespace
}  // namespace cirrolink
