#pragma once
// AX.25 UI frames as the station and the UISS stand-in send them: the
// addresses of a frame, its octets, and the monitor line that shows it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink {

// AX.25 2.2: an N1 of 256 octets of information per frame by default, and
// at most eight digipeaters in the address field.
inline constexpr std::size_t kMaxInfoBytes = 256;
inline constexpr std::size_t kMaxDigipeaters = 8;

struct Ax25Address {
  std::string call;  // 1 to 6 capital letters or digits
  int ssid = 0;      // 0 to 15
};

// APRS's destination for frames from this program.
inline constexpr std::string_view kAprsDestination = "APCL04";

// "CALL" or "CALL-SSID"; nothing when the text is not such an address.
std::optional<Ax25Address> parseAx25Address(std::string_view text);
std::string formatAx25Address(const Ax25Address& address);

struct UiFrame {
  Ax25Address source;
  Ax25Address destination;
  std::vector<Ax25Address> path;
  std::string info;
};

struct UiFrameResult {
  std::optional<UiFrame> frame;
  std::string error;  // why the frame was refused, when it was
};

// Builds a UI frame: via is the unproto path as the station's box holds
// it, digipeaters separated by commas (spaces around them ignored).
UiFrameResult makeUiFrame(std::string_view source, std::string_view destination,
                          std::string_view via, std::string_view info);

// "SOURCE>DEST,DIGI1,DIGI2:info" (no digipeater part for an empty path).
std::string monitorLine(const UiFrame& frame);

// The frame's octets from the first address to the end of the information
// field; the TNC adds the flags and the check sum.
std::string encodeUiFrame(const UiFrame& frame);

}  // namespace cirrolink
