/*
 * Supplies the edge-case tests with SQLite stores on one file shared within the process, and with
 * numbered keys that keep tests apart.
 */
#include "store_under_test.h"
#include "support/temp_dir.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace cirrolink::testing {

std::unique_ptr<RegistryStore> makeStoreUnderTest() {
  static TempDir dir;
  return std::make_unique<SqliteRegistryStore>(dir / "registry.sqlite3");
}

std::string freshTestKey() {
  static int count = 0;
  return "Software\\CirrolinkTest\\Key" + std::to_string(++count);
}

}  // namespace cirrolink::testing
