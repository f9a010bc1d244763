/*
 * Swaps an address's origin by splicing text, so what follows the origin is carried over
 * unchanged.
 */
#include "weather/weather_host.h"

#include "text/web_address.h"

namespace cirrolink {

std::string_view AddressOrigin(std::string_view address) { return SplitWebAddress(address).origin; }

std::string RedirectToHost(std::string_view address, std::string_view host) {
  while (host.ends_with('/')) host.remove_suffix(1);
  const std::string_view origin = AddressOrigin(address);
  // A host made only of slashes is empty by now and also leaves the address as it was.
  if (host.empty() || origin.empty()) return std::string(address);
  std::string redirected(host);
  redirected += address.substr(origin.size());
  return redirected;
}

}  // namespace cirrolink
