#pragma once
// The one small interface behind Module1: the five registry calls it makes,
// with the registry's own handles, value types and result codes, so that
// Module1 reads the same on every back end. On Windows the calls go to the
// registry itself; elsewhere to a per-user SQLite file that behaves alike.

#include <cstdint>
#include <string>
#include <string_view>

namespace cirrolink {

// A key handle as the calls hand it out; 0 is "no key".
using RegHandle = std::uintptr_t;

// Value types, numbered as the registry numbers them.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// Result codes, numbered as the registry numbers them; 0 is success.
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorInvalidParameter = 87;
inline constexpr long kErrorBadPathname = 161;
inline constexpr long kErrorBusy = 170;
inline constexpr long kErrorMoreData = 234;
inline constexpr long kErrorRegistryIoFailed = 1016;

class RegistryStore {
 public:
  virtual ~RegistryStore() = default;

  // Opens the sub-key below root, creating it and any missing key above it.
  // *key is 0 when the result is not success.
  virtual long createKey(std::uint32_t root, std::string_view subKey, RegHandle* key) = 0;

  // Stores the bytes under the value name with the given type, replacing
  // any earlier value of that name.
  virtual long setValueEx(RegHandle key, std::string_view valueName, std::uint32_t type,
                          std::string_view bytes) = 0;

  // Opens an existing sub-key; never creates one. *key is 0 on failure.
  virtual long openKey(std::uint32_t root, std::string_view subKey, RegHandle* key) = 0;

  // Reports the value's type (when type is not null) and its size in
  // bytes. With a data buffer of *size bytes it also copies the bytes;
  // a buffer too small gives kErrorMoreData and the size needed.
  virtual long queryValueEx(RegHandle key, std::string_view valueName, std::uint32_t* type,
                            char* data, std::uint32_t* size) = 0;

  virtual long closeKey(RegHandle key) = 0;

  // The back end's own words for its last failure (the file and what went
  // wrong with it), for messages; empty when it has none to give.
  virtual std::string failureDetail() const { return {}; }

  // Compare-and-replace: the string value becomes `replacement` only while
  // it still holds `expected`; *replaced says whether it did. UISS's side
  // takes a command this way. A back end that can do it in one step (the
  // SQLite file) does; the registry API has no such call, so the default
  // reads and then writes.
  virtual long replaceStringIf(std::uint32_t root, std::string_view subKey, std::string_view valueName,
                               std::string_view expected, std::string_view replacement, bool* replaced);
};

// A failed call's result told to the operator: what the registry could
// not do, then the back end's own words when it has some.
std::string describeRegistryFailure(const RegistryStore& store, long result);

// Writes one value of any type straight through the store (creating its
// key), for tests and the UISS stand-in; Module1 writes only strings.
long writeRegistryValue(RegistryStore& store, std::uint32_t root, std::string_view subKey,
                        std::string_view valueName, std::uint32_t type, std::string_view bytes);

// The four little-endian bytes of a REG_DWORD value.
std::string dwordBytes(std::uint32_t value);

}  // namespace cirrolink
