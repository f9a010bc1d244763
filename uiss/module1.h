#pragma once
// Module1: the program's only access to the per-user registry. Each call
// opens its key, does its work and closes the key again; nothing is kept
// between calls. RegSetString and RegGetString report no failure: a write
// that fails is without effect, a read that fails gives no value, and every
// caller treats no value as the empty text. RegSetStringChecked, for the
// hand-over, does report one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "uiss/registry_store.h"

namespace cirrolink {

inline constexpr std::uint32_t kHkeyCurrentUser = 0x80000001;

// Stores data as a REG_SZ value, counted without a terminating NUL.
void RegSetString(std::uint32_t root, std::string_view subKey, std::string_view valueName,
                  std::string_view data);

// The text of a REG_SZ value, cut at its first NUL; no value for a missing
// key or value and for a value of any other type.
std::optional<std::string> RegGetString(std::uint32_t root, std::string_view subKey,
                                        std::string_view valueName);

// The same two over a given store (tests, the UISS stand-in).
void RegSetString(RegistryStore& store, std::uint32_t root, std::string_view subKey,
                  std::string_view valueName, std::string_view data);
std::optional<std::string> RegGetString(RegistryStore& store, std::uint32_t root,
                                        std::string_view subKey, std::string_view valueName);

// RegSetString with the registry's result: kErrorSuccess, or the first
// failure met (creating the key, writing the value). For the hand-over,
// which must not say a frame went to UISS when it did not; RegSetString
// itself stays silent, as its callers expect.
long RegSetStringChecked(RegistryStore& store, std::uint32_t root, std::string_view subKey,
                         std::string_view valueName, std::string_view data);

// The per-user store this platform uses: the registry on Windows, the
// SQLite file of userRegistryPath() elsewhere.
RegistryStore& userRegistry();

}  // namespace cirrolink
