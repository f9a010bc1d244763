#pragma once
// The per-user registry where the platform has none: one SQLite file that
// keeps every value's type and raw bytes, compares key paths and value
// names without regard to case as the registry does, and stays correct
// while UISS (or its stand-in) reads and writes the same file from another
// process (WAL journal, busy time-out, multi-step changes in one
// transaction). A store another process holds locked fails as busy after a
// short wait, and a store file replaced under the program is reopened.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uiss/registry_store.h"

struct sqlite3;

namespace cirrolink {

// $CIRROLINK_REGISTRY when set, else registry.sqlite3 in the cirrolink
// folder of the user's data folder ($XDG_DATA_HOME, or ~/.local/share).
std::filesystem::path userRegistryPath();

class SqliteRegistryStore final : public RegistryStore {
 public:
  // Nothing is opened here; the first call opens (and if need be creates)
  // the file, and a call that cannot open it fails like a registry call.
  explicit SqliteRegistryStore(std::filesystem::path file);
  ~SqliteRegistryStore() override;
  SqliteRegistryStore(const SqliteRegistryStore&) = delete;
  SqliteRegistryStore& operator=(const SqliteRegistryStore&) = delete;

  long createKey(std::uint32_t root, std::string_view subKey, RegHandle* key) override;
  long setValueEx(RegHandle key, std::string_view valueName, std::uint32_t type,
                  std::string_view bytes) override;
  long openKey(std::uint32_t root, std::string_view subKey, RegHandle* key) override;
  long queryValueEx(RegHandle key, std::string_view valueName, std::uint32_t* type, char* data,
                    std::uint32_t* size) override;
  long closeKey(RegHandle key) override;
  std::string failureDetail() const override;

  // In one statement: what another process writes meanwhile is never
  // overwritten unseen.
  long replaceStringIf(std::uint32_t root, std::string_view subKey, std::string_view valueName,
                       std::string_view expected, std::string_view replacement, bool* replaced) override;

  const std::filesystem::path& file() const { return file_; }
  // SQLite's own words for the last failure, for diagnostics only.
  const std::string& lastError() const { return lastError_; }

 private:
  long ensureOpen();
  void dropIfFileReplaced();
  long switchToWal();
  bool hasSchema();
  long fail(int sqliteCode, long registryCode);
  long walkKey(std::uint32_t root, std::string_view subKey, bool create, RegHandle* key);
  long findKey(std::int64_t parent, std::string_view folded, std::optional<std::int64_t>* id);
  long insertKey(std::int64_t parent, std::string_view name, std::string_view folded,
                 std::int64_t* id);
  long exec(const char* sql);
  RegHandle handOut(std::int64_t keyId);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  // The file the connection has open, to see when the name points to a
  // new one (UISS deleted and created its store again).
  std::uint64_t openedDevice_ = 0;
  std::uint64_t openedInode_ = 0;
  std::map<RegHandle, std::int64_t> openKeys_;
  RegHandle nextHandle_ = 1;
  std::string lastError_;
};

// Key names and value names compared as the registry compares them: each
// Windows-1252 letter folded to its capital.
std::string foldRegistryName(std::string_view name);

}  // namespace cirrolink
