#pragma once
// One weather cycle as the history keeps it: when it ran, where it asked,
// what the source read (in fixed units: °C, %, hPa, degrees, km/h, mm),
// the frame or why there was none, and what each link did with the frame.
// Text is UTF-8 here, as SQLite and the CSV keep it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "link/frame_link.h"
#include "station/core/cycle_result.h"

namespace cirrolink {

struct FrameOutcome;

// Each link's result for the cycle's frame: "sent", "failed: why", "off"
// (not set up, or beaconing off); empty while the link works on it, or
// when there was no frame.
struct HistoryLinks {
  std::string uiss;
  std::string kiss;
  std::string aprsIs;

  bool operator==(const HistoryLinks&) const = default;
};

struct HistoryRow {
  std::int64_t id = 0;  // the store's number for the row, once written
  std::chrono::sys_seconds cycleUtc{};
  std::string city;
  std::string country;
  std::string source;  // "page", "metar", "open-meteo"; empty when the city had no address
  std::optional<std::chrono::sys_seconds> observedUtc;
  std::optional<double> temperatureC;
  std::optional<double> dewPointC;
  std::optional<double> humidityPct;
  std::optional<double> pressureHpa;
  std::optional<double> windDirDeg;  // 1..360, 360 for north; none for calm or variable
  std::optional<double> windSpeedKmh;
  std::optional<double> windGustKmh;
  std::optional<double> rainMmH;
  std::string frame;    // empty when none was made
  std::string message;  // why there was no frame; empty when there was one
  HistoryLinks links;

  bool operator==(const HistoryRow&) const = default;
};

// The readings, each with its column (in the store and the CSV) and the
// decimals it is kept to.
struct HistoryReading {
  std::string_view column;
  std::optional<double> HistoryRow::*field;
  int decimals;
};
inline constexpr HistoryReading kHistoryReadings[] = {
    {"temperature_c", &HistoryRow::temperatureC, 1}, {"dew_point_c", &HistoryRow::dewPointC, 1},
    {"humidity_pct", &HistoryRow::humidityPct, 0},   {"pressure_hpa", &HistoryRow::pressureHpa, 1},
    {"wind_dir_deg", &HistoryRow::windDirDeg, 0},    {"wind_speed_kmh", &HistoryRow::windSpeedKmh, 1},
    {"wind_gust_kmh", &HistoryRow::windGustKmh, 1},  {"rain_mm_h", &HistoryRow::rainMmH, 1},
};

// The link columns, each with the kind of link it keeps.
struct HistoryLinkColumn {
  std::string_view column;
  std::string HistoryLinks::*field;
  LinkKind kind;
};
inline constexpr HistoryLinkColumn kHistoryLinkColumns[] = {
    {"uiss", &HistoryLinks::uiss, LinkKind::Uiss},
    {"kiss", &HistoryLinks::kiss, LinkKind::Kiss},
    {"aprs_is", &HistoryLinks::aprsIs, LinkKind::AprsIs},
};

// What a cycle leaves in the history. `sent`: the frame's outcome so far
// when the station sent the frame; nothing when it did not (no frame, or
// beaconing off).
HistoryRow historyRow(const CycleResult& result, const std::optional<FrameOutcome>& sent);

// The link columns for what became of a frame; a link the dispatch does
// not have is "off".
HistoryLinks historyLinks(const FrameOutcome& outcome);

}  // namespace cirrolink
