#pragma once
// KISS framing, as a TNC on a serial line or a TCP port takes frames.

#include <string>
#include <string_view>

namespace cirrolink {

// A KISS data frame for TNC port 0: FEND, command 0, the escaped octets,
// FEND.
std::string kissDataFrame(std::string_view frame);

}  // namespace cirrolink
