// The per-user store behind RegSetString and RegGetString without a store
// argument: the registry itself; keys are opened and closed per call.
#include "uiss/module1.h"
#include "uiss/windows/windows_registry_store.h"

namespace cirrolink {

RegistryStore& userRegistry() {
  static WindowsRegistryStore store;
  return store;
}

}  // namespace cirrolink
