#pragma once
// Open-Meteo's forecast service as the local weather site plays it: the
// "current" block of /v1/forecast for a latitude and longitude, in the
// units the request asks for, or its error answer (HTTP 400,
// {"error":true,"reason":"..."}) for a request it cannot serve.

#include <chrono>
#include <string>
#include <string_view>

namespace cirrolink {

enum class OpenMeteoForm {
  Normal,
  NoWind,     // the wind's values are null
  NoReadings, // every current value is null
};

struct OpenMeteoAnswer {
  int status = 200;
  std::string json;
};

// `target` is the request's path and query; `now` is rounded down to the
// model's 15-minute step for current.time.
OpenMeteoAnswer openMeteoAnswer(std::string_view target, std::chrono::system_clock::time_point now,
                                OpenMeteoForm form = OpenMeteoForm::Normal);

}  // namespace cirrolink
