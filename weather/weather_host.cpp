#include "weather/weather_host.h"

#include <cctype>

namespace cirrolink {
namespace {

// Length of "scheme://" at the start of `address`, or 0 when it has none.
std::size_t schemeLength(std::string_view address) {
  const std::size_t separator = address.find("://");
  if (separator == 0 || separator == std::string_view::npos) return 0;
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return 0;
  for (char c : address.substr(0, separator)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return 0;
  }
  return separator + 3;
}

}  // namespace

std::string_view AddressOrigin(std::string_view address) {
  const std::size_t scheme = schemeLength(address);
  if (scheme == 0) return {};
  // The authority runs up to the path, the query or the fragment.
  return address.substr(0, address.find_first_of("/?#", scheme));
}

std::string RedirectToHost(std::string_view address, std::string_view host) {
  while (host.ends_with('/')) host.remove_suffix(1);
  const std::string_view origin = AddressOrigin(address);
  if (host.empty() || origin.empty()) return std::string(address);
  std::string redirected(host);
  redirected += address.substr(origin.size());
  return redirected;
}

}  // namespace cirrolink
