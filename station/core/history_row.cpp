/*
 * Builds a history row from a cycle's result: readings are converted to fixed units, then rounded
 * in place, and texts become UTF-8. The rounding and the link columns are driven by the tables in
 * the header, but a new reading also needs its own conversion here. What was not measured stays
 * absent instead of turning into zero, except the speed of a calm wind.
 */
#include "station/core/history_row.h"

#include <cmath>

#include "station/core/frame_dispatch.h"
#include "text/cp1252.h"
#include "weather/units.h"

namespace cirrolink {
namespace {

constexpr std::string_view kOff = "off";

std::string_view sourceName(const std::optional<SourceKind>& kind) {
  if (!kind) return "";
  switch (*kind) {
    case SourceKind::Page: return "page";
    case SourceKind::Metar: return "metar";
    case SourceKind::OpenMeteo: return "open-meteo";
  }
  return "";
}

// Absent comes out both when there is no reading and when the conversion gives nothing.
std::optional<double> converted(const std::optional<Reading>& reading,
                                std::optional<double> (*to)(const Reading&)) {
  return reading ? to(*reading) : std::nullopt;
}

// A reading in another unit is dropped, not converted.
std::optional<double> percent(const Reading& reading) {
  return reading.unit == Unit::Percent ? std::optional(reading.value) : std::nullopt;
}

// Where the wind blows from, 360 for north as the reports write it; a calm
// or variable wind has no direction.
std::optional<double> windDirection(const WindMeasurement& wind) {
  if (wind.kind != WindMeasurement::Kind::FromDirection || !wind.degrees) return std::nullopt;
  const double whole = wholeDegrees(*wind.degrees);
  // Only 0 is changed, so north has one spelling in the history.
  return whole == 0 ? 360.0 : whole;
}

void fillReadings(const Measurements& m, HistoryRow& row) {
  row.observedUtc = m.observedAt ? std::optional(std::chrono::floor<std::chrono::seconds>(*m.observedAt))
                                 : std::nullopt;
  row.temperatureC = converted(m.temperature, celsius);
  row.dewPointC = converted(m.dewPoint, celsius);
  row.humidityPct = converted(m.humidity, percent);
  row.pressureHpa = converted(m.pressure, hectopascals);
  row.windDirDeg = windDirection(m.wind);
  row.windSpeedKmh = converted(m.wind.speed, kilometresPerHour);
  // A calm report without a speed is a known 0, unlike a speed nobody reported; the direction
  // stays absent.
  if (!row.windSpeedKmh && m.wind.kind == WindMeasurement::Kind::Calm) row.windSpeedKmh = 0.0;
  row.windGustKmh = converted(m.wind.gust, kilometresPerHour);
  row.rainMmH = converted(m.rainLastHour, millimetres);
  // Runs after every field is filled, because it rounds the stored values themselves.
  for (const HistoryReading& r : kHistoryReadings) {
    std::optional<double>& value = row.*r.field;
    if (!value) continue;
    const double scale = std::pow(10.0, r.decimals);
    // With one decimal, 21.46 becomes 214.6, rounds to 215 and is kept as 21.5. A value of -0.04
    // rounds to negative zero, which the next line replaces.
    value = std::round(*value * scale) / scale;
    if (*value == 0) value = 0.0;  // no "-0.0"
  }
}

// Why a cycle gave no frame, in the words the window and --once use.
std::string failureMessage(const CycleResult& result) {
  switch (result.outcome) {
    case CycleResult::Outcome::Frame: return "";
    case CycleResult::Outcome::NoWind: return "No frame: " + result.reason;
    case CycleResult::Outcome::TooOld: return result.shown;
    case CycleResult::Outcome::TimedOut:
    case CycleResult::Outcome::NoInfo: break;
  }
  // Shared by TimedOut and NoInfo: shown "No data" with reason "no answer" gives "No data (no
  // answer)".
  return result.reason.empty() ? result.shown : result.shown + " (" + result.reason + ")";
}

}  // namespace

HistoryLinks historyLinks(const FrameOutcome& outcome) {
  HistoryLinks links;
  for (const HistoryLinkColumn& column : kHistoryLinkColumns) {
    std::string& text = links.*column.field;
    // Stands unless a link of this kind is found below; if there are several, the last one
    // decides.
    text = kOff;
    for (const LinkOutcome& link : outcome.links) {
      if (link.kind != column.kind) continue;
      // Empty means the link has not answered yet, which must stay distinct from "off".
      if (!link.result) text.clear();
      else text = link.result->sent ? "sent" : "failed: " + cp1252ToUtf8(link.result->reason);
    }
  }
  return links;
}

HistoryRow historyRow(const CycleResult& result, const std::optional<FrameOutcome>& sent) {
  HistoryRow row;
  row.cycleUtc = std::chrono::floor<std::chrono::seconds>(result.at);
  row.city = cp1252ToUtf8(result.city);
  row.country = cp1252ToUtf8(result.country);
  // These names are plain ASCII, so they need no conversion from CP1252.
  row.source = sourceName(result.source);
  if (result.measurements) fillReadings(*result.measurements, row);
  row.frame = cp1252ToUtf8(result.frame);
  row.message = cp1252ToUtf8(failureMessage(result));
  if (sent) {
    row.links = historyLinks(*sent);
  } else if (!result.frame.empty()) {
    // A frame without an outcome marks every link "off"; with no frame either, the columns stay
    // empty.
    for (const HistoryLinkColumn& column : kHistoryLinkColumns) row.links.*column.field = kOff;
  }
  return row;
}

}  // namespace cirrolink
