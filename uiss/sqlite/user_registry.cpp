// The per-user store behind RegSetString and RegGetString without a store
// argument: made on first use and kept for the whole run, like the
// registry's own connection; keys are still opened and closed per call.
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace cirrolink {

RegistryStore& userRegistry() {
  static SqliteRegistryStore store(userRegistryPath());
  return store;
}

}  // namespace cirrolink
