#pragma once
// One pipeline from a source's measurements to everything one weather cycle
// shows and sends, the same for every source: the conditions lines, the
// panel's boxes and the readings its unit buttons switch between, the wind
// direction boxes, and the APRS weather frame or why there is none.

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "report/readings.h"
#include "report/weather_frame.h"
#include "weather/measurements.h"

namespace cirrolink {

struct ReportRequest {
  std::string city;      // the frame's comment (Windows-1252)
  std::string uissPosition;  // the station's position and symbol
  DisplayUnits units;    // what the unit buttons show
};

// The wind direction boxes: empty when no direction is known.
struct WindBoxes {
  std::string degrees;       // "000".."337"
  std::string compassLabel;  // "N".."NNW"

  bool operator==(const WindBoxes&) const = default;
};

struct WeatherReport {
  enum class Ending {
    Frame,             // `frame` is the frame to show and send
    WindNotAvailable,  // the wind is "N/D": no frame, and no failure
    // The observation's time is not one to send: too old, or ahead of the
    // clock; `whyNoFrame` says by how much.
    TooOld,
    Fault,             // the readings cannot be made into a frame; `whyNoFrame` says why
  };

  std::array<std::string, 7> conditions;
  // Readings dropped as physically impossible, one short note each
  // ("pressure 5000 hPa is not plausible: not sent"), for the operator to be
  // told once; the rest of the frame goes out.
  std::vector<std::string> implausible;
  // Boxes after a fault stay empty; boxes before it keep their text.
  PanelTexts panel;
  StoredReadings stored;
  WindBoxes wind;
  Ending ending = Ending::Fault;
  std::string frame;
  std::string whyNoFrame;
  // What `frame` was made of, for the report's other forms (frame_forms.h);
  // set with the frame.
  FrameReadings readings;
  std::chrono::system_clock::time_point frameTime;  // the time it is stamped with
  std::string city;                                  // its comment
};

// An observation older than this is not sent.
inline constexpr std::chrono::hours kOldestObservationSent{2};

// Nor one made further ahead of the clock than this: a garbled time, or a
// clock gone wrong, and receivers would file the frame under the wrong time.
inline constexpr std::chrono::minutes kLatestObservationAhead{10};

// `now` stamps the frame when the source does not say when it observed,
// and is what the observation's time is measured against.
WeatherReport MakeReport(const Measurements& measurements, const ReportRequest& request,
                         std::chrono::system_clock::time_point now);

}  // namespace cirrolink
