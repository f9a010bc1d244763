#pragma once
// The parts of a web address or a request's target, and the values of its
// query, read the way web servers read them: names and values
// percent-decoded, "+" a space. One reader for the program, the weather
// sources and the local weather site alike.
//
//   http://host:8080/api/data/metar?ids=SAAR&format=raw#top
//   \______________/\_____________/ \_________________/ \_/
//        origin           path              query      fragment

#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

struct WebAddress {
  std::string_view origin;  // "scheme://host[:port]"; empty when the address has no scheme
  std::string_view path;
  std::string_view query;     // after the "?", without it
  std::string_view fragment;  // after the "#", without it
};

// A scheme is a letter and then letters, digits, "+", "-" or "."; without
// one, the address is a path (a request's target, a relative address).
WebAddress SplitWebAddress(std::string_view address);

// The first value of `name` in the query ("" for an item without "="), or
// nothing when no item has that name.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);

}  // namespace cirrolink
