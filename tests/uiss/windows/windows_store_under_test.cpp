/*
 * Creates the WindowsRegistryStore that tests run against and gives out distinct key names, then
 * checks through Win32 calls that RegSetString, called without a store, writes to the current
 * user's real registry.
 */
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

#include <gtest/gtest.h>

#include "uiss/module1.h"

namespace cirrolink {
namespace {

TEST(WindowsUserRegistry, Module1WithoutAStoreUsesTheRegistryItself) {
  const std::string key = testing::freshTestKey();
  RegSetString(kHkeyCurrentUser, key, "String", "EA4XYZ");
  EXPECT_EQ(RegGetString(kHkeyCurrentUser, key, "String"), "EA4XYZ");

  // Reading back through the Win32 API matters: RegSetString and RegGetString could agree with
  // each other while both used some other place.
  HKEY opened = nullptr;
  ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, key.c_str(), &opened), ERROR_SUCCESS);
  DWORD type = 0;
  // With null data and size pointers the call reports only the value's type.
  EXPECT_EQ(RegQueryValueExA(opened, "String", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  RegCloseKey(opened);
}

}  // namespace
}  // namespace cirrolink
