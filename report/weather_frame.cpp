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
  const auto minutes = floor<std::chrono::minutes>(time);
  const auto day = floor<days>(minutes);
  const year_month_day date{day};
  const hh_mm_ss clock{minutes - day};
  return {static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
          static_cast<unsigned>(clock.hours().count()),
          static_cast<unsigned>(clock.minutes().count())};
}

std::string twoDigits(unsigned value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02u", value % 100);
  return text;
}

// Gust and the three rainfall fields are not on the page: sent as zero.
constexpr std::string_view kGust = "g000";
constexpr std::string_view kRain = "r000p000P000";

std::string weatherFields(const FrameReadings& r, std::string_view city) {
  std::string text;
  text += kGust;
  text += 't' + r.temperature;
  text += kRain;
  text += 'h' + r.humidity;
  text += 'b' + r.pressure;
  text += '<';
  text += city;
  text += '>';
  return text;
}

}  // namespace

std::string ComposeWeatherFrame(const FrameReadings& readings, std::string_view baliza_Wx,
                                std::string_view city,
                                std::chrono::system_clock::time_point utcTime) {
  const UtcStamp stamp = utcStamp(utcTime);
  std::string frame;
  if (!isUsableAprsPosition(baliza_Wx)) {
    // Positionless weather report: "_" MMDDHHMM, "c" direction, "s" speed.
    frame = "_" + twoDigits(stamp.month) + twoDigits(stamp.day) + twoDigits(stamp.hour) +
            twoDigits(stamp.minute);
    frame += "c" + readings.direction + "s" + readings.speed;
  } else {
    // Position report with a DDHHMM zulu time stamp, then direction/speed.
    frame = "@" + twoDigits(stamp.day) + twoDigits(stamp.hour) + twoDigits(stamp.minute) + "z";
    frame += baliza_Wx;
    frame += readings.direction + "/" + readings.speed;
  }
  frame += weatherFields(readings, city);
  return frame;
}

}  // namespace cirrolink
