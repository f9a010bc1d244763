#include "uiss/module1.h"

#include <algorithm>

namespace cirrolink {

long RegSetStringChecked(RegistryStore& store, std::uint32_t root, std::string_view subKey,
                         std::string_view valueName, std::string_view data) {
  // A handle left at 0 makes the calls after a failure fail harmlessly;
  // the first failure is the one that explains the rest.
  RegHandle key = 0;
  long result = store.createKey(root, subKey, &key);
  const long written = store.setValueEx(key, valueName, kRegSz, data);
  if (result == kErrorSuccess) result = written;
  store.closeKey(key);
  return result;
}

void RegSetString(RegistryStore& store, std::uint32_t root, std::string_view subKey,
                  std::string_view valueName, std::string_view data) {
  // The result goes unchecked on purpose: a failed write is silent.
  RegSetStringChecked(store, root, subKey, valueName, data);
}

std::optional<std::string> RegGetString(RegistryStore& store, std::uint32_t root,
                                        std::string_view subKey, std::string_view valueName) {
  RegHandle key = 0;
  std::uint32_t type = kRegNone;
  std::uint32_t size = 0;
  store.openKey(root, subKey, &key);
  // A missing key or value leaves the type at 0, so the size query alone
  // decides whether there is a string to read.
  store.queryValueEx(key, valueName, &type, nullptr, &size);

  std::optional<std::string> result;
  if (type == kRegSz) {
    std::string buffer(size, ' ');
    std::uint32_t scratchType = kRegNone;
    if (store.queryValueEx(key, valueName, &scratchType, buffer.data(), &size) == kErrorSuccess) {
      // UISS may shorten the value between the two queries; the bytes past
      // what the second query delivered are padding, not data.
      buffer.resize(std::min<std::size_t>(size, buffer.size()));
      const auto nul = buffer.find('\0');
      if (nul != std::string::npos) buffer.resize(nul);
      result = std::move(buffer);
    }
  }
  store.closeKey(key);
  return result;
}

}  // namespace cirrolink
