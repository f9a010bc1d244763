/*
 * Joins ready-made field texts into one line of APRS weather report. The wind comes first, in a
 * form that depends on whether a position precedes it, then weatherFields adds the rest in a fixed
 * order, and the cleaned city closes the line. Field widths are not checked here, so each text
 * must arrive already padded or dotted. Times are cut to the minute and split into UTC calendar
 * parts.
 */
#include "report/weather_frame.h"

#include <cstdio>

#include "report/aprs_position.h"

namespace cirrolink {
namespace {

struct UtcStamp {
  unsigned month, day, hour, minute;
};

UtcStamp utcStamp(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // Rounding down keeps the stamp from running ahead of the time given: 23:59:40 stays 23:59 and
  // does not become 00:00 of the next day.
  const auto minutes = floor<std::chrono::minutes>(time);
  const auto day = floor<days>(minutes);
  const year_month_day date{day};
  const hh_mm_ss clock{minutes - day};
  return {static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
          static_cast<unsigned>(clock.hours().count()),
          static_cast<unsigned>(clock.minutes().count())};
}

std::string twoDigits(unsigned value) {
  // Two digits and the terminating null; the remainder by 100 keeps any value within that room.
  char text[3];
  std::snprintf(text, sizeof text, "%02u", value % 100);
  return text;
}

// Every field after the wind. No source gives the rain of the last 24
// hours or since midnight.
std::string weatherFields(const FrameReadings& r) {
  std::string text;
  text += 'g' + r.gust;
  text += 't' + r.temperature;
  text += 'r' + r.rainLastHour;
  text += 'p' + aprsNoReading(AprsField::RainLast24Hours);
  text += 'P' + aprsNoReading(AprsField::RainSinceMidnight);
  text += 'h' + r.humidity;
  text += 'b' + r.pressure;
  return text;
}

std::string comment(std::string_view city) { return '<' + aprsCommentText(city) + '>'; }

// DDHHMM "z": the time stamp of a report with a position.
std::string zuluDayTime(std::chrono::system_clock::time_point time) {
  const UtcStamp stamp = utcStamp(time);
  return twoDigits(stamp.day) + twoDigits(stamp.hour) + twoDigits(stamp.minute) + "z";
}

}  // namespace

std::string aprsCommentText(std::string_view city) {
  std::string text;
  for (const char c : city) {
    // Plain char may be signed: without the cast an accented Windows-1252 letter such as 0xF3
    // would be negative, count as below 0x20 and cut the city there.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) break;
    text += c == '|' || c == '~' ? ' ' : c;
  }
  return text;
}

std::string ComposeWeatherFrame(const FrameReadings& readings, std::string_view uissPosition,
                                std::string_view city,
                                std::chrono::system_clock::time_point utcTime) {
  if (isUsableAprsPosition(uissPosition)) {
    // Position report with a DDHHMM zulu time stamp, then direction/speed.
    return "@" + zuluDayTime(utcTime) + std::string(uissPosition) + ComposeWeatherPart(readings) +
           comment(city);
  }
  // Positionless weather report: "_" MMDDHHMM, "c" direction, "s" speed.
  const UtcStamp stamp = utcStamp(utcTime);
  // This stamp carries the month and no "z": 7 March 09:05 gives "03070905", where the form with a
  // position gives "070905z".
  return "_" + twoDigits(stamp.month) + twoDigits(stamp.day) + twoDigits(stamp.hour) +
         twoDigits(stamp.minute) + "c" + readings.direction + "s" + readings.speed +
         weatherFields(readings) + comment(city);
}

std::string ComposeCompleteWeatherReport(const FrameReadings& readings, std::string_view stationPosition,
                                         std::string_view city,
                                         std::chrono::system_clock::time_point utcTime) {
  // The position is copied in as it stands, with no fallback to the positionless form, so the
  // caller must pass a complete one.
  return "/" + zuluDayTime(utcTime) + std::string(stationPosition) + ComposeWeatherPart(readings) +
         comment(city);
}

std::string ComposeWeatherPart(const FrameReadings& readings) {
  return readings.direction + "/" + readings.speed + weatherFields(readings);
}

}  // namespace cirrolink
