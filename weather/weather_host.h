#pragma once
// Points a catalogue address at another weather host: its scheme, host and
// port are replaced, its path and query kept. The demo and the tests use it
// to send the real catalogue's requests to the local weather site.

#include <string>
#include <string_view>

namespace cirrolink {

// `host` is "scheme://host[:port]" (a trailing "/" is dropped). An empty
// host, or an address without a scheme, comes back unchanged.
std::string RedirectToHost(std::string_view address, std::string_view host);

// The address's "scheme://host[:port]", up to its path, query or fragment;
// empty when the address has no scheme.
std::string_view AddressOrigin(std::string_view address);

}  // namespace cirrolink
