/*
 * Makes up weather history rows by calculation alone. Each row follows entirely from the
 * arguments, with no random numbers and no stored state, so fixtureHistory is just fixtureRow for
 * every index, and a caller can make rows one at a time. Sine curves of different periods give the
 * readings, humidity is worked out from temperature and dew point, and the frame text is composed
 * last from the finished readings.
 */
#include "history_fixture.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace cirrolink::testing {
namespace {

// A curve with a period of `hours`, at `at` hours since the epoch.
double wave(double at, double hours, double phase = 0) {
  // phase is a share of the period, not an angle: 0.25 is a quarter of a turn.
  return std::sin(2 * std::numbers::pi * (at / hours + phase));
}

double tenths(double value) { return std::round(value * 10) / 10; }

}  // namespace

std::vector<HistoryRow> fixtureHistory(std::chrono::sys_seconds end, std::chrono::minutes every, int count) {
  std::vector<HistoryRow> rows;
  for (int i = 0; i < count; ++i) rows.push_back(fixtureRow(end, every, count, i));
  return rows;
}

HistoryRow fixtureRow(std::chrono::sys_seconds end, std::chrono::minutes every, int count, int i) {
  HistoryRow row;
  // The last index falls on end: with count 3 and 10 minutes, the rows are 20, 10 and 0 minutes
  // before it.
  row.cycleUtc = end - every * (count - 1 - i);
  row.city = "Rosario";
  row.country = "Argentina";
  row.source = "metar";
  const double hours = static_cast<double>(row.cycleUtc.time_since_epoch().count()) / 3600.0;
  // Covers 90 minutes' worth of rows after the first third: count 100 at 10 minutes gives rows 34
  // to 42. every is a divisor here, so it must not be zero.
  const bool outage = i > count / 3 && i <= count / 3 + 90 / static_cast<int>(every.count());
  if (outage || i % 40 == 39) {
    // A failed cycle keeps its time, place, source and message only; readings, frame and links
    // stay unset.
    row.message = "Inetrnet timeout! (no answer within 60 s)";
    return row;
  }
  // METAR reports come at twenty to the hour.
  row.observedUtc = row.cycleUtc - std::chrono::minutes((row.cycleUtc.time_since_epoch().count() / 60 + 20) % 60);
  // The daily curve peaks at 15:00 UTC, where 15/24 - 0.375 is a quarter turn.
  row.temperatureC = tenths(19 + 6 * wave(hours, 24, -0.375) + 0.4 * wave(hours, 1.7));
  row.dewPointC = tenths(11 + 1.5 * wave(hours, 24, 0.1) + 0.3 * wave(hours, 2.3));
  // The Magnus formula: vapour pressure at the dew point over that at the air temperature. It
  // needs both values set above.
  row.humidityPct = std::round(100 * std::exp(17.625 * *row.dewPointC / (243.04 + *row.dewPointC)) /
                               std::exp(17.625 * *row.temperatureC / (243.04 + *row.temperatureC)));
  row.pressureHpa = tenths(1012 + 4 * wave(hours, 40) + 0.6 * wave(hours, 12, 0.2));
  row.windDirDeg = std::round(std::fmod(200 + 80 * wave(hours, 30), 360) / 10) * 10;
  row.windSpeedKmh = tenths(std::max(0.0, 14 + 9 * wave(hours, 24, -0.3) + 3 * wave(hours, 0.9)));
  if (*row.windSpeedKmh > 18) row.windGustKmh = tenths(*row.windSpeedKmh + 9 + 3 * wave(hours, 1.3));
  row.rainMmH = 0.0;
  char frame[128];
  // Converts to the frame's units: miles per hour, Fahrenheit and tenths of a hectopascal. The
  // remainder by 100 writes 100 percent as 00.
  std::snprintf(frame, sizeof frame, "_%03.0f/%03.0fg%03.0ft%03.0fh%02.0fb%05.0fRosario", *row.windDirDeg,
                *row.windSpeedKmh / 1.609344, row.windGustKmh.value_or(0) / 1.609344,
                *row.temperatureC * 9 / 5 + 32, std::fmod(*row.humidityPct, 100), *row.pressureHpa * 10);
  row.frame = frame;
  row.links = {"sent", "off", i % 25 == 7 ? "failed: connection refused" : "sent"};
  return row;
}

}  // namespace cirrolink::testing
