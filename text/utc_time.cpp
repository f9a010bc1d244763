/*
 * Turns UTC text into whole seconds since the epoch and back, with no time zone or locale
 * involved. Both readers check the total length themselves and share one parser for the first
 * sixteen characters; the one for full seconds checks and adds the rest. The writer gives the
 * twenty-character form that reader accepts, for years 0 to 9999.
 */
#include "text/utc_time.h"

#include <cstdio>

namespace cirrolink {
namespace {

using namespace std::chrono;

// The date and time fields of "YYYY-MM-DDTHH:MM", checked digit by digit so
// that signs, spaces and short fields are refused.
std::optional<sys_seconds> parseMinuteFields(std::string_view text) {
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd";
  // Only a lower bound: parseIsoUtc passes all twenty characters and checks those after the
  // sixteenth itself.
  if (text.size() < kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t width) {
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                            day{static_cast<unsigned>(number(8, 2))}};
  const int hour = number(11, 2);
  const int minute = number(14, 2);
  // The shape lets impossible dates through; ok() stops them, so 2026-02-29 is refused and
  // 2024-02-29 accepted.
  if (!date.ok() || hour > 23 || minute > 59) return std::nullopt;
  return sys_days{date} + hours{hour} + minutes{minute};
}

}  // namespace

std::optional<sys_seconds> parseUtcMinute(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  return parseMinuteFields(text);
}

std::string isoUtc(sys_seconds whole) {
  // Rounds towards the past, so one second before the epoch gives 1969-12-31 and 23:59:59, not a
  // negative time of day.
  const sys_days date = floor<days>(whole);
  const year_month_day ymd{date};
  const hh_mm_ss time{whole - date};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

std::optional<sys_seconds> parseIsoUtc(std::string_view text) {
  if (text.size() != 20 || text[16] != ':' || text[19] != 'Z') return std::nullopt;
  const char tens = text[17];
  const char units = text[18];
  // The tens digit stops at 5, so a leap second written as 60 is refused.
  if (tens < '0' || tens > '5' || units < '0' || units > '9') return std::nullopt;
  const auto minute = parseMinuteFields(text);
  if (!minute) return std::nullopt;
  return *minute + seconds{(tens - '0') * 10 + (units - '0')};
}

}  // namespace cirrolink
