#include <windows.h>

#include "store_under_test.h"
#include "uiss/windows/windows_registry_store.h"

namespace cirrolink::testing {

std::unique_ptr<RegistryStore> makeStoreUnderTest() {
  return std::make_unique<WindowsRegistryStore>();
}

std::string freshTestKey() {
  // The prefix keeps its registry from run to run: each run gets a key of
  // its own.
  static const std::string run =
      std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
  static int count = 0;
  return "Software\\CirrolinkTest\\" + run + "\\Key" + std::to_string(++count);
}

}  // namespace cirrolink::testing
