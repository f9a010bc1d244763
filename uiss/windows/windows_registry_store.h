#pragma once
// The registry itself, through the ANSI registry calls of advapi32.
// Compiled only for Windows.

#include "uiss/registry_store.h"

namespace cirrolink {

class WindowsRegistryStore final : public RegistryStore {
 public:
  long createKey(std::uint32_t root, std::string_view subKey, RegHandle* key) override;
  long setValueEx(RegHandle key, std::string_view valueName, std::uint32_t type,
                  std::string_view bytes) override;
  long openKey(std::uint32_t root, std::string_view subKey, RegHandle* key) override;
  long queryValueEx(RegHandle key, std::string_view valueName, std::uint32_t* type, char* data,
                    std::uint32_t* size) override;
  long closeKey(RegHandle key) override;
};

}  // namespace cirrolink
