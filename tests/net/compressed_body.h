#pragma once
// A page compressed as a server sends it under a Content-Encoding, for
// the fetch tests and the give-up benchmark.

#include <string>
#include <string_view>

namespace cirrolink::testing {

// `encoding` is "gzip", "deflate" (HTTP's name for a zlib stream) or "br".
std::string compressedBody(std::string_view plain, std::string_view encoding);

}  // namespace cirrolink::testing
