/*
 * Joins server and icon path as they are; the path brings the slash between them.
 */
#include "weather/site_addresses.h"

namespace cirrolink {

std::string iconImageBase(std::string_view imageServer) {
  std::string base(imageServer);
  base += kIconImagePath;
  return base;
}

}  // namespace cirrolink
