#pragma once
// Every frame the tests expect, with the readings that went into it: the
// frame tests compare the composed text, the decoder test feeds each one to
// a real APRS decoder and checks that it reads those readings back.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "report/weather_frame.h"
#include "weather/measurements.h"
#include "weather/source_address.h"

namespace cirrolink {

struct ExpectedFrame {
  std::string what;
  FrameReadings readings;
  std::string uissPosition;
  std::string city;  // Windows-1252
  std::chrono::system_clock::time_point utc;
  std::string frame;
  // Set when the frame is what cirrolink-page prints for a sample page in
  // data/pages/ (with --position uissPosition and --utc at `utc`).
  std::string samplePage;
  // Set when the frame is what the report makes of these measurements at
  // sampleUtc() (the frame is then stamped with `utc`, their observation time
  // or sampleUtc()).
  std::optional<Measurements> measurements = std::nullopt;
  // Set when the frame is what `source` makes of this answer of a METAR or
  // Open-Meteo service at sampleUtc(), through the report.
  std::string sourceAnswer = {};
  // Set when the frame is what cirrolink-page prints for a saved answer in
  // data/answers/ (with --source of `source`, --position uissPosition and --utc
  // at sampleUtc()).
  std::string sampleAnswer = {};
  SourceKind source = SourceKind::Page;
};

const std::vector<ExpectedFrame>& expectedFrames();

// A Complete Weather Report the direct links send with the station's own
// position, given as Links.ini's Position= gives it.
struct ExpectedDirectFrame {
  std::string what;
  std::string position;  // "LAT,LON" in decimal degrees
  FrameReadings readings;
  std::string city;
  std::chrono::system_clock::time_point utc;
  std::string frame;
};

const std::vector<ExpectedDirectFrame>& expectedDirectFrames();

// 2024-12-16 15:30 UTC, the time stamp of most expected frames.
std::chrono::system_clock::time_point sampleUtc();

}  // namespace cirrolink
