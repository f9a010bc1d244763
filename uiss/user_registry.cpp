// The per-user store behind RegSetString and RegGetString without a store
// argument: made on first use and kept for the whole run, like the
// registry's own connection; keys are still opened and closed per call.
#include "uiss/module1.h"

#ifdef _WIN32
#include "uiss/windows/windows_registry_store.h"
#else
#include "uiss/sqlite/sqlite_registry_store.h"
#endif

namespace cirrolink {

RegistryStore& userRegistry() {
#ifdef _WIN32
  static WindowsRegistryStore store;
#else
  static SqliteRegistryStore store(userRegistryPath());
#endif
  return store;
}

}  // namespace cirrolink
