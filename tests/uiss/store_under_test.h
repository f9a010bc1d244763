#pragma once
// The registry edge cases run unchanged on each back end; the back end's
// own file says which store they run on.

#include <memory>
#include <string>

#include "uiss/registry_store.h"

namespace cirrolink::testing {

std::unique_ptr<RegistryStore> makeStoreUnderTest();

// A key path below HKEY_CURRENT_USER that no earlier run has used.
std::string freshTestKey();

}  // namespace cirrolink::testing
