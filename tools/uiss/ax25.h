#pragma once
// The AX.25 side of the UISS stand-in: the addresses of a frame, the UI
// frame it sends, the monitor line it prints, and KISS framing for a TNC.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink::standin {

// AX.25 2.2: an N1 of 256 octets of information per frame by default, and
// at most eight digipeaters in the address field.
inline constexpr std::size_t kMaxInfoBytes = 256;
inline constexpr std::size_t kMaxDigipeaters = 8;

struct Ax25Address {
  std::string call;  // 1 to 6 capital letters or digits
  int ssid = 0;      // 0 to 15
};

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

// Builds the frame UISS would send: via is the unproto path as the station
// wrote it, digipeaters separated by commas (spaces around them ignored).
UiFrameResult makeUiFrame(std::string_view source, std::string_view destination,
                          std::string_view via, std::string_view info);

// "SOURCE>DEST,DIGI1,DIGI2:info" (no digipeater part for an empty path).
std::string monitorLine(const UiFrame& frame);

// The frame's octets from the first address to the end of the information
// field; the TNC adds the flags and the check sum.
std::string encodeUiFrame(const UiFrame& frame);

// A KISS data frame for TNC port 0: FEND, command 0, the escaped octets,
// FEND.
std::string kissDataFrame(std::string_view frame);

}  // namespace cirrolink::standin
