#include "link/host_port.h"

#include <algorithm>
#include <charconv>

namespace cirrolink {

std::optional<HostPort> parseHostPort(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  // A blank or a control character cannot be part of a host name; refusing
  // it keeps a mistyped name from ever being looked up.
  const bool blankOrControl = std::any_of(host.begin(), host.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F;
  });
  if (host.empty() || blankOrControl || host.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  int number = 0;
  const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (ec != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535)
    return std::nullopt;
  return HostPort{std::string(host), std::to_string(number)};
}

std::string formatHostPort(const HostPort& address) {
  if (address.host.find(':') != std::string::npos) return "[" + address.host + "]:" + address.port;
  return address.host + ":" + address.port;
}

}  // namespace cirrolink
