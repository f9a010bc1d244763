#pragma once
// A server's address as the operator writes it: "HOST:PORT".

#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

struct HostPort {
  std::string host;
  std::string port;  // digits, 1 to 65535

  bool operator==(const HostPort&) const = default;
};

// "HOST:PORT" or "[V6ADDRESS]:PORT", with a port from 1 to 65535.
std::optional<HostPort> parseHostPort(std::string_view text);

// The text parseHostPort reads back; an IPv6 address goes in brackets.
std::string formatHostPort(const HostPort& address);

}  // namespace cirrolink
