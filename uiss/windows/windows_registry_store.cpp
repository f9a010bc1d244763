#include "uiss/windows/windows_registry_store.h"

#include <windows.h>

#include <string>

namespace cirrolink {
namespace {

// A 32-bit root such as 0x80000001 is a negative LONG that the registry
// sign-extends into a pointer-sized handle.
HKEY rootHandle(std::uint32_t root) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

HKEY keyHandle(RegHandle key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

long WindowsRegistryStore::createKey(std::uint32_t root, std::string_view subKey, RegHandle* key) {
  HKEY opened = nullptr;
  const LONG result = RegCreateKeyA(rootHandle(root), std::string(subKey).c_str(), &opened);
  *key = reinterpret_cast<RegHandle>(opened);
  return result;
}

long WindowsRegistryStore::setValueEx(RegHandle key, std::string_view valueName,
                                      std::uint32_t type, std::string_view bytes) {
  // The bytes are handed over with a NUL behind them, exactly as a caller
  // passing a C string would, and counted without it.
  const std::string data(bytes);
  return RegSetValueExA(keyHandle(key), std::string(valueName).c_str(), 0, type,
                        reinterpret_cast<const BYTE*>(data.c_str()),
                        static_cast<DWORD>(data.size()));
}

long WindowsRegistryStore::openKey(std::uint32_t root, std::string_view subKey, RegHandle* key) {
  HKEY opened = nullptr;
  const LONG result = RegOpenKeyA(rootHandle(root), std::string(subKey).c_str(), &opened);
  *key = reinterpret_cast<RegHandle>(opened);
  return result;
}

long WindowsRegistryStore::queryValueEx(RegHandle key, std::string_view valueName,
                                        std::uint32_t* type, char* data, std::uint32_t* size) {
  DWORD valueType = type ? *type : 0;
  DWORD valueSize = size ? *size : 0;
  const LONG result =
      RegQueryValueExA(keyHandle(key), std::string(valueName).c_str(), nullptr,
                       type ? &valueType : nullptr, reinterpret_cast<BYTE*>(data),
                       size ? &valueSize : nullptr);
  if (type) *type = valueType;
  if (size) *size = valueSize;
  return result;
}

long WindowsRegistryStore::closeKey(RegHandle key) { return RegCloseKey(keyHandle(key)); }

}  // namespace cirrolink
