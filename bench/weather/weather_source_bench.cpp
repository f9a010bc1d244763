// A weather cycle's work after the download for the live sources: one
// service answer into measurements (the report words them).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "weather/weather_answer.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

const system_clock::time_point kNow = sys_days{2026y / December / 16} + 16h;

// The Aviation Weather Center's answer for one US station: the longest
// common form, with remarks.
const std::string kOneReport =
    "METAR KORD 161451Z 04012G22KT 1 1/2SM -SN BR FEW004 OVC008 M03/M05 A2996 RMK AO2 SLP155 "
    "P0003 60010 T10281050 53012\n";

// An NWS station file and an answer that holds a day of half-hourly reports.
const std::string kStationFile =
    "2026/12/16 15:00\nSAAR 161500Z 36010KT 9999 SCT030 24/18 Q1015\n";

std::string dayOfReports() {
  std::string answer;
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute : {0, 30}) {
      char line[96];
      std::snprintf(line, sizeof line, "METAR SAAR 16%02d%02dZ 36010KT 9999 SCT030 24/18 Q1015\n",
                    hour, minute);
      answer += line;
    }
  }
  return answer;
}

void MetarAnswerToMeasurements(benchmark::State& state, const std::string& answer) {
  for (auto _ : state) {
    SourceResult result = ReadWeatherAnswer({SourceKind::Metar, ""}, answer, false, "", kNow);
    benchmark::DoNotOptimize(result);
  }
}

void OneMetarReport(benchmark::State& state) { MetarAnswerToMeasurements(state, kOneReport); }
void NwsStationFile(benchmark::State& state) { MetarAnswerToMeasurements(state, kStationFile); }
void DayOfMetarReports(benchmark::State& state) {
  MetarAnswerToMeasurements(state, dayOfReports());
}

void OpenMeteoAnswer(benchmark::State& state) {
  const std::string answer =
      R"({"latitude":-32.875,"longitude":-60.625,"generationtime_ms":0.05,"utc_offset_seconds":0,)"
      R"("timezone":"GMT","timezone_abbreviation":"GMT","elevation":25.0,"current_units":{)"
      R"("time":"iso8601","interval":"seconds","temperature_2m":"°C","relative_humidity_2m":"%",)"
      R"("apparent_temperature":"°C","weather_code":"wmo code","cloud_cover":"%",)"
      R"("pressure_msl":"hPa","wind_speed_10m":"km/h","wind_direction_10m":"°",)"
      R"("wind_gusts_10m":"km/h"},"current":{"time":"2026-12-16T15:00","interval":900,)"
      R"("temperature_2m":24.3,"relative_humidity_2m":62,"apparent_temperature":25.1,)"
      R"("weather_code":2,"cloud_cover":40,"pressure_msl":1014.6,"wind_speed_10m":15.1,)"
      R"("wind_direction_10m":23,"wind_gusts_10m":29.5}})";
  for (auto _ : state) {
    SourceResult result = ReadWeatherAnswer({SourceKind::OpenMeteo, ""}, answer, true, "", kNow);
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK(OneMetarReport);
BENCHMARK(NwsStationFile);
BENCHMARK(DayOfMetarReports);
BENCHMARK(OpenMeteoAnswer);

}  // namespace
}  // namespace cirrolink
