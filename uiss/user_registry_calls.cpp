// RegSetString and RegGetString on the user's own store. A file of their
// own: code that passes its store never links the platform's back end.

#include "uiss/module1.h"

namespace cirrolink {

void RegSetString(std::uint32_t root, std::string_view subKey, std::string_view valueName,
                  std::string_view data) {
  RegSetString(userRegistry(), root, subKey, valueName, data);
}

std::optional<std::string> RegGetString(std::uint32_t root, std::string_view subKey,
                                        std::string_view valueName) {
  return RegGetString(userRegistry(), root, subKey, valueName);
}

}  // namespace cirrolink
