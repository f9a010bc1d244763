#pragma once
// Runs Debian's decode_aprs (from the direwolf package), an independent APRS
// decoder, over a batch of frames and reads back what it understood.

#include <optional>
#include <string>
#include <vector>

namespace cirrolink {

struct DecodedReport {
  bool seen = false;         // the decoder echoed the frame
  std::string kind;          // "Weather Report, ..." or "Positionless Weather Report, ..."
  std::optional<double> latitude, longitude;  // degrees, south and west negative
  std::optional<int> direction;
  std::optional<double> windMph;
  std::optional<int> gustMph;
  std::optional<double> rainLastHourInches;
  std::optional<int> temperature;
  std::optional<int> humidity;
  std::optional<double> barometerInHg;
  std::string comment;                 // the text after the weather fields
  std::vector<std::string> complaints; // any other line: warnings, errors
};

// decode_aprs's report on `input` as the decoder reads it (monitor lines,
// or a KISS frame as two-digit hexadecimal numbers), colours taken out.
// Nothing, with `error` set, when decode_aprs cannot be run.
std::optional<std::string> runDecodeAprs(const std::string& input, std::string& error);

// One decoded report per frame (the APRS information field), in order.
// Nothing, with `error` set, when decode_aprs cannot be run.
std::optional<std::vector<DecodedReport>> decodeFrames(const std::vector<std::string>& frames,
                                                       std::string& error);

}  // namespace cirrolink
