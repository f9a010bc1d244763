/*
 * Helpers built on RegistryStore's virtual calls, the same for every back end: writing a value of
 * any type, a default compare-and-replace, failure messages and DWORD encoding. The two that open
 * a key close it again before returning, and the result of closing is dropped.
 */
#include "uiss/registry_store.h"

#include <algorithm>

namespace cirrolink {

long writeRegistryValue(RegistryStore& store, std::uint32_t root, std::string_view subKey,
                        std::string_view valueName, std::uint32_t type, std::string_view bytes) {
  RegHandle key = 0;
  long result = store.createKey(root, subKey, &key);
  if (result != kErrorSuccess) return result;
  result = store.setValueEx(key, valueName, type, bytes);
  store.closeKey(key);
  return result;
}

long RegistryStore::replaceStringIf(std::uint32_t root, std::string_view subKey, std::string_view valueName,
                                    std::string_view expected, std::string_view replacement, bool* replaced) {
  *replaced = false;
  RegHandle key = 0;
  if (const long r = openKey(root, subKey, &key); r != kErrorSuccess) return r;
  std::uint32_t type = kRegNone;
  std::uint32_t size = 0;
  // The first query gives type and size only; the text is fetched just for a string, and a missing
  // value or another type falls through with *replaced still false.
  long result = queryValueEx(key, valueName, &type, nullptr, &size);
  std::string held(size, '\0');
  if (result == kErrorSuccess && type == kRegSz) result = queryValueEx(key, valueName, &type, held.data(), &size);
  // A string as the registry may hold it, with its terminating NUL.
  const std::string_view text = std::string_view(held).substr(0, std::min<std::size_t>(size, held.size()));
  // Only the text before the first NUL is compared, so a stored "CMD\0" matches an expected "CMD".
  if (result == kErrorSuccess && type == kRegSz && text.substr(0, text.find('\0')) == expected) {
    result = setValueEx(key, valueName, kRegSz, replacement);
    *replaced = result == kErrorSuccess;
  }
  closeKey(key);
  // A missing value is no error here, just nothing to replace; a missing key has already returned
  // its own code above.
  return result == kErrorFileNotFound ? kErrorSuccess : result;
}

std::string describeRegistryFailure(const RegistryStore& store, long result) {
  std::string what;
  switch (result) {
    case kErrorBusy: what = "the registry is busy: another program holds it locked"; break;
    case kErrorRegistryIoFailed: what = "the registry cannot be read or written"; break;
    default: what = "the registry refused the call (error " + std::to_string(result) + ")"; break;
  }
  const std::string detail = store.failureDetail();
  return detail.empty() ? what : what + " (" + detail + ")";
}

std::string dwordBytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  // Lowest byte first: 0x12345678 gives 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

}  // namespace cirrolink
