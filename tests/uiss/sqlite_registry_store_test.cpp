/*
 * Checks what is particular to the SQLite back end: permissions of the file and its folders,
 * stored sizes, the reading of key paths, and calls on a database that cannot be opened. It then
 * checks how userRegistryPath chooses the file from the environment, and that the registry
 * functions called without a store end up in that file. Tests that touch a database use a TempDir
 * of their own, and environment variables are set through ScopedEnv for one block.
 */
#include "uiss/sqlite/sqlite_registry_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "uiss/module1.h"

namespace cirrolink {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
using namespace std::string_literals;

// Keeps only the nine permission bits, dropping the file type, so that the result compares
// directly with 0600 or 0700. A path that cannot be examined gives 0, which matches neither.
mode_t permissions(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

TEST(SqliteRegistryStore, CreatesItsFileAndFoldersForTheOwnerOnly) {
  TempDir dir;
  const auto file = dir / "data/cirrolink/registry.sqlite3";
  {
    SqliteRegistryStore store(file);
    RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "To", "APCL04");
    EXPECT_EQ(permissions(file), 0600);
    // Checked while the store is open, because SQLite normally removes the -wal file when the last
    // connection closes.
    EXPECT_EQ(permissions(file.string() + "-wal"), 0600) << "the journal must be in WAL mode";
    EXPECT_EQ(permissions(dir / "data"), 0700);
    EXPECT_EQ(permissions(dir / "data/cirrolink"), 0700);
  }
  // Another store on the same file (another process, a later run) sees
  // the value with its type and its bytes.
  SqliteRegistryStore again(file);
  EXPECT_EQ(RegGetString(again, kHkeyCurrentUser, "software\\uiss\\command", "to"), "APCL04");
}

// Stricter than the edge cases shared by the back ends, which allow one byte more: here "/TXDATA/"
// must count 8 and empty text 0. The rows overwrite one value, so a size left over from the row
// before would show.
TEST(SqliteRegistryStore, StoresTheTextCountedWithoutTerminator) {
  TempDir dir;
  SqliteRegistryStore store(dir / "r.sqlite3");
  struct Case {
    std::string data;
    std::uint32_t size;
  };
  for (const Case& c : {Case{"/TXDATA/", 8}, Case{"", 0}, Case{"abc", 3}}) {
    RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "Command", c.data);
    RegHandle key = 0;
    ASSERT_EQ(store.openKey(kHkeyCurrentUser, "Software\\UISS\\Command", &key), kErrorSuccess);
    std::uint32_t type = kRegNone;
    // Starts at a size no row expects, so a query that leaves it untouched fails even for the
    // empty text.
    std::uint32_t size = 99;
    EXPECT_EQ(store.queryValueEx(key, "Command", &type, nullptr, &size), kErrorSuccess);
    EXPECT_EQ(type, kRegSz);
    EXPECT_EQ(size, c.size) << c.data;
    store.closeKey(key);
  }
}

TEST(SqliteRegistryStore, TreatsKeyPathsAsTheRegistryDoes) {
  TempDir dir;
  SqliteRegistryStore store(dir / "r.sqlite3");
  RegSetString(store, kHkeyCurrentUser, "Software\\Paths", "V", "here");
  struct Case {
    std::uint32_t root;
    std::string path;
    long result;
  };
  // A path ends at its first NUL, as a C string does, so the "Ignored" row still opens
  // Software\Paths. A doubled or trailing backslash is harmless, but a leading one is refused.
  const Case cases[] = {
      {kHkeyCurrentUser, "Software\\Paths", kErrorSuccess},
      {kHkeyCurrentUser, "Software\\\\Paths\\", kErrorSuccess},  // empty names passed over
      {kHkeyCurrentUser, "\\Software\\Paths", kErrorBadPathname},
      {kHkeyCurrentUser, "Software\\Paths\0\\Ignored"s, kErrorSuccess},
      {0x80000002, "Software\\Paths", kErrorInvalidHandle},  // not a per-user root
  };
  for (const Case& c : cases) {
    RegHandle key = 0;
    EXPECT_EQ(store.openKey(c.root, c.path, &key), c.result) << c.path;
    if (c.result == kErrorSuccess) {
      // Finding the value shows that the odd spelling led to the same key and not merely to some
      // key that opens.
      EXPECT_EQ(RegGetString(store, c.root, c.path, "V"), "here") << c.path;
    }
    store.closeKey(key);
  }
  // Creating a key refuses a leading backslash just as opening does, and leaves the handle at
  // zero.
  RegHandle key = 0;
  EXPECT_EQ(store.createKey(kHkeyCurrentUser, "\\Leading", &key), kErrorBadPathname);
  EXPECT_EQ(key, 0u);
}

// The constructor gives no sign of the failure; it comes out in the calls. RegSetString returns as
// usual, a read gives no value, createKey returns an error code and lastError holds the reason.
TEST(SqliteRegistryStore, AFileThatCannotBeOpenedFailsEveryCallQuietly) {
  TempDir dir;
  ASSERT_TRUE(std::filesystem::create_directory(dir / "occupied"));
  // The path names a folder, which SQLite cannot open as a database.
  SqliteRegistryStore store(dir / "occupied");
  RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "To", "APCL04");
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "To"), std::nullopt);
  RegHandle key = 0;
  EXPECT_EQ(store.createKey(kHkeyCurrentUser, "Software", &key), kErrorRegistryIoFailed);
  EXPECT_EQ(key, 0u);
  EXPECT_FALSE(store.lastError().empty());
}

// Writes and reads through the overloads that take no store, then opens the named file directly.
// Only the second look proves that the value went to that file and not to a default one.
TEST(UserRegistry, Module1WithoutAStoreUsesTheFileTheEnvironmentNames) {
  TempDir dir;
  const auto file = dir / "station2.sqlite3";
  {
    ScopedEnv own("CIRROLINK_REGISTRY", file.string());
    RegSetString(kHkeyCurrentUser, "Software\\UISS\\Command", "Application", "MyProgram");
    EXPECT_EQ(RegGetString(kHkeyCurrentUser, "Software\\UISS\\Command", "Application"),
              "MyProgram");
  }
  SqliteRegistryStore same(file);
  EXPECT_EQ(RegGetString(same, kHkeyCurrentUser, "Software\\UISS\\Command", "Application"),
            "MyProgram");
}

TEST(UserRegistryPath, FollowsTheOverrideThenXdgThenHome) {
  struct Case {
    std::optional<std::string> own, xdg, home;
    std::string expected;
  };
  // Each row shows one step of the fallback. An empty override counts as none, so the second row
  // moves on to /x. XDG_DATA_HOME must be an absolute path: "relative" is passed over and the
  // result is built from /h with .local/share added.
  const Case cases[] = {
      {"/srv/station2.sqlite3", "/x", "/h", "/srv/station2.sqlite3"},
      {"", "/x", "/h", "/x/cirrolink/registry.sqlite3"},
      {std::nullopt, "/x", "/h", "/x/cirrolink/registry.sqlite3"},
      {std::nullopt, "relative", "/h", "/h/.local/share/cirrolink/registry.sqlite3"},
      {std::nullopt, std::nullopt, "/h", "/h/.local/share/cirrolink/registry.sqlite3"},
  };
  for (const Case& c : cases) {
    // All three variables are set for each row, so the environment the tests are started in cannot
    // change the result.
    ScopedEnv own("CIRROLINK_REGISTRY", c.own);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(userRegistryPath(), c.expected);
  }
}

}  // namespace
}  // namespace cirrolink
