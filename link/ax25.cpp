/*
 * Builds AX.25 UI frames from text and writes them out in two forms. makeUiFrame parses the
 * addresses and checks the limits, stopping at the first fault with a message for the operator;
 * the UiFrame it returns then goes to encodeUiFrame for the octets or to monitorLine for readable
 * text. Those two check nothing themselves, so a frame filled in by hand must already keep the
 * limits on calls, SSIDs, path and information.
 */
#include "link/ax25.h"

#include "text/message_text.h"
#include "text/trim.h"

namespace cirrolink {
namespace {

constexpr unsigned char kControlUi = 0x03;
constexpr unsigned char kPidNoLayer3 = 0xF0;

bool isCallCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Each address is six characters shifted left one bit, padded with spaces,
// then the SSID octet: 0 1 1 SSID with the command/has-been-repeated bit on
// top and the end-of-addresses bit at the bottom.
void appendAddress(std::string& out, const Ax25Address& address, bool topBit, bool last) {
  // Always six octets: a short call is filled with spaces, which go out as 0x40, and anything past
  // the sixth character would be lost.
  for (std::size_t i = 0; i < 6; ++i) {
    const char c = i < address.call.size() ? address.call[i] : ' ';
    out += static_cast<char>(static_cast<unsigned char>(c) << 1);
  }
  // SSID 5 gives 0x6A here; the top bit would make it 0xEA, the last bit 0x6B. An ssid above 15
  // would run into the bits above its four.
  unsigned char ssid = 0x60 | static_cast<unsigned char>(address.ssid << 1);
  if (topBit) ssid |= 0x80;
  if (last) ssid |= 0x01;
  out += static_cast<char>(ssid);
}

std::string invalidAddress(std::string_view role, std::string_view text) {
  return std::string(role) + " \"" + cutForMessage(text) +
         "\" is not a valid AX.25 address (1 to 6 capital letters or digits, then -0 to -15 if "
         "any)";
}

}  // namespace

std::optional<Ax25Address> parseAx25Address(std::string_view text) {
  const auto dash = text.find('-');
  const std::string_view call = text.substr(0, dash);
  if (call.empty() || call.size() > 6) return std::nullopt;
  for (char c : call)
    if (!isCallCharacter(c)) return std::nullopt;
  Ax25Address address{std::string(call), 0};
  if (dash == std::string_view::npos) return address;

  const std::string_view ssid = text.substr(dash + 1);
  // Refuses a bare dash and leading zeros such as "-05", while "-0" passes and means the same as
  // no SSID. A second dash in the text ends up in this part and fails here or at the digit check.
  if (ssid.empty() || ssid.size() > 2 || (ssid.size() == 2 && ssid[0] == '0')) return std::nullopt;
  for (char c : ssid)
    if (c < '0' || c > '9') return std::nullopt;
  // At most two digits are left by now, so stoi cannot throw and the largest value to refuse is
  // 99.
  address.ssid = std::stoi(std::string(ssid));
  if (address.ssid > 15) return std::nullopt;
  return address;
}

std::string formatAx25Address(const Ax25Address& address) {
  // An SSID of 0 is left off, so an address given as "CALL-0" comes back as "CALL".
  return address.ssid == 0 ? address.call : address.call + "-" + std::to_string(address.ssid);
}

UiFrameResult makeUiFrame(std::string_view source, std::string_view destination,
                          std::string_view via, std::string_view info) {
  UiFrame frame;
  const auto from = parseAx25Address(source);
  if (!from) return {std::nullopt, invalidAddress("the call sign", source)};
  const auto to = parseAx25Address(destination);
  if (!to) return {std::nullopt, invalidAddress("the destination", destination)};
  frame.source = *from;
  frame.destination = *to;

  if (!trimSpaces(via).empty()) {
    // "WIDE1-1, WIDE2-1" gives two digipeaters in the order written. An empty element, as in
    // "A,,B" or after a trailing comma, is refused by the parser rather than skipped.
    while (true) {
      const auto comma = via.find(',');
      const std::string_view element = trimSpaces(via.substr(0, comma));
      const auto digipeater = parseAx25Address(element);
      if (!digipeater) return {std::nullopt, invalidAddress("the path element", element)};
      frame.path.push_back(*digipeater);
      if (comma == std::string_view::npos) break;
      via.remove_prefix(comma + 1);
    }
  }
  if (frame.path.size() > kMaxDigipeaters)
    return {std::nullopt, "the path has " + std::to_string(frame.path.size()) +
                              " digipeaters, more than the " + std::to_string(kMaxDigipeaters) +
                              " AX.25 allows"};
  // Counts bytes, not characters; exactly 256 still passes.
  if (info.size() > kMaxInfoBytes)
    return {std::nullopt, "the frame has " + std::to_string(info.size()) +
                              " bytes, more than the " + std::to_string(kMaxInfoBytes) +
                              " an AX.25 frame may carry"};
  frame.info = std::string(info);
  return {std::move(frame), {}};
}

std::string monitorLine(const UiFrame& frame) {
  std::string line = formatAx25Address(frame.source) + ">" + formatAx25Address(frame.destination);
  for (const Ax25Address& digipeater : frame.path) line += "," + formatAx25Address(digipeater);
  return line + ":" + frame.info;
}

// The order on the wire is destination, source, path, control, PID, information. Without a path 16
// octets come before the information, and each digipeater adds 7.
std::string encodeUiFrame(const UiFrame& frame) {
  std::string out;
  // A UI frame sent as a command: C bit set in the destination's SSID
  // octet and clear in the source's. Digipeaters go out not yet repeated.
  appendAddress(out, frame.destination, true, false);
  // Only the final address may carry the end bit, so the source has it when no digipeater follows.
  appendAddress(out, frame.source, false, frame.path.empty());
  for (std::size_t i = 0; i < frame.path.size(); ++i)
    appendAddress(out, frame.path[i], false, i + 1 == frame.path.size());
  out += static_cast<char>(kControlUi);
  out += static_cast<char>(kPidNoLayer3);
  out += frame.info;
  return out;
}

}  // namespace cirrolink
