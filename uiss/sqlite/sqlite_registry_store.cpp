#include "uiss/sqlite/sqlite_registry_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "sqlite/sqlite_statement.h"
#include "text/user_folders.h"

namespace cirrolink {
namespace {

constexpr std::uint32_t kCurrentUserRoot = 0x80000001;
constexpr std::string_view kCurrentUserName = "HKEY_CURRENT_USER";
// Long enough for UISS to finish any write it has begun (a few
// milliseconds), short enough that a store another program keeps locked
// holds the window's thread for no more than a moment before the call
// fails as busy.
constexpr int kBusyTimeoutMs = 1500;

constexpr const char* kSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS registry_keys("
    "  id INTEGER PRIMARY KEY,"
    "  parent INTEGER NOT NULL,"  // 0 above a root key
    "  name BLOB NOT NULL,"       // as first written
    "  folded BLOB NOT NULL,"     // foldRegistryName(name), for lookups
    "  UNIQUE(parent, folded));"
    "CREATE TABLE IF NOT EXISTS registry_values("
    "  key INTEGER NOT NULL,"
    "  name BLOB NOT NULL,"
    "  folded BLOB NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY(key, folded));"
    "COMMIT;";

// The C registry calls take NUL-terminated names; whatever follows a NUL
// never reaches them, so it never reaches the store either.
std::string_view cutAtNul(std::string_view text) {
  const auto nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// "Software\UISS\Command" into its key names. Empty names (a doubled or a
// trailing backslash) are passed over and a leading backslash is refused,
// as the registry does.
std::optional<std::vector<std::string_view>> splitKeyPath(std::string_view path) {
  path = cutAtNul(path);
  if (!path.empty() && path.front() == '\\') return std::nullopt;
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const auto slash = path.find('\\');
    const auto name = path.substr(0, slash);
    if (!name.empty()) names.push_back(name);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return names;
}

// Creates the missing folders of the path with owner-only access.
void createPrivateFolders(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  if (std::filesystem::exists(folder, ec)) return;
  createPrivateFolders(folder.parent_path());
  ::mkdir(folder.c_str(), 0700);
}

// Creates the file readable and writable by its owner only; SQLite gives
// its WAL and shared-memory files the same permissions.
void createPrivateFile(const std::filesystem::path& file) {
  createPrivateFolders(file.parent_path());
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace

std::filesystem::path userRegistryPath() {
  if (const char* own = std::getenv("CIRROLINK_REGISTRY"); own && *own) return own;
  return userDataHome() / "cirrolink" / "registry.sqlite3";
}

std::string foldRegistryName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
      c = static_cast<char>(b - 0x20);
    else if (b >= 0xE0 && b <= 0xFE && b != 0xF7)  // à..þ except ÷
      c = static_cast<char>(b - 0x20);
    else if (b == 0x9A || b == 0x9C || b == 0x9E)  // š œ ž
      c = static_cast<char>(b - 0x10);
    else if (b == 0xFF)  // ÿ
      c = static_cast<char>(0x9F);
  }
  return folded;
}

SqliteRegistryStore::SqliteRegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

SqliteRegistryStore::~SqliteRegistryStore() { sqlite3_close_v2(db_); }

long SqliteRegistryStore::fail(int sqliteCode, long registryCode) {
  lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(sqliteCode);
  const int primary = sqliteCode & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? kErrorBusy : registryCode;
}

long SqliteRegistryStore::exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const long result = fail(rc, kErrorRegistryIoFailed);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  return kErrorSuccess;
}

long SqliteRegistryStore::switchToWal() {
  // Switching the journal needs the file to itself for a moment and does
  // not wait through the busy handler: when another process is opening
  // the same new file, try again for as long as a busy lock would wait.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    const long result = exec("PRAGMA journal_mode=WAL");
    if (result != kErrorBusy || std::chrono::steady_clock::now() >= deadline) return result;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void SqliteRegistryStore::dropIfFileReplaced() {
  // Only between calls: a key handle out there belongs to this connection.
  if (!db_ || !openKeys_.empty()) return;
  struct stat now {};
  if (::stat(file_.c_str(), &now) == 0 && now.st_dev == openedDevice_ && now.st_ino == openedInode_) return;
  // No checkpoint on the way out: the journal files by this name now
  // belong to the new store, and closing must neither write nor delete them.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

long SqliteRegistryStore::ensureOpen() {
  dropIfFileReplaced();
  if (db_) return kErrorSuccess;
  createPrivateFile(file_);
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  if (rc != SQLITE_OK) {
    const long result = fail(rc, kErrorRegistryIoFailed);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return result;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (struct stat opened {}; ::stat(file_.c_str(), &opened) == 0) {
    openedDevice_ = opened.st_dev;
    openedInode_ = opened.st_ino;
  }
  long result = switchToWal();
  if (result == kErrorSuccess) result = exec("PRAGMA synchronous=NORMAL");
  if (result == kErrorSuccess && !hasSchema()) result = exec(kSchema);
  if (result != kErrorSuccess) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  return result;
}

bool SqliteRegistryStore::hasSchema() {
  // A read: unlike the schema's own transaction it is not held up while
  // another program has the store locked for writing, so values can still
  // be read then.
  SqliteStatement count(db_,
                  "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                  "name IN ('registry_keys', 'registry_values')");
  return count.prepared() == SQLITE_OK && count.step() == SQLITE_ROW && count.integer(0) == 2;
}

long SqliteRegistryStore::findKey(std::int64_t parent, std::string_view folded,
                                  std::optional<std::int64_t>* id) {
  SqliteStatement find(db_, "SELECT id FROM registry_keys WHERE parent = ?1 AND folded = ?2");
  if (find.prepared() != SQLITE_OK) return fail(find.prepared(), kErrorRegistryIoFailed);
  find.bindInt(1, parent);
  find.bindBytes(2, folded);
  const int rc = find.step();
  if (rc == SQLITE_ROW) {
    *id = find.integer(0);
    return kErrorSuccess;
  }
  if (rc == SQLITE_DONE) {
    id->reset();
    return kErrorSuccess;
  }
  return fail(rc, kErrorRegistryIoFailed);
}

long SqliteRegistryStore::insertKey(std::int64_t parent, std::string_view name,
                                    std::string_view folded, std::int64_t* id) {
  SqliteStatement insert(db_, "INSERT INTO registry_keys(parent, name, folded) VALUES(?1, ?2, ?3)");
  if (insert.prepared() != SQLITE_OK) return fail(insert.prepared(), kErrorRegistryIoFailed);
  insert.bindInt(1, parent);
  insert.bindBytes(2, name);
  insert.bindBytes(3, folded);
  const int rc = insert.step();
  if (rc != SQLITE_DONE) return fail(rc, kErrorRegistryIoFailed);
  *id = sqlite3_last_insert_rowid(db_);
  return kErrorSuccess;
}

RegHandle SqliteRegistryStore::handOut(std::int64_t keyId) {
  const RegHandle handle = nextHandle_++;
  openKeys_[handle] = keyId;
  return handle;
}

long SqliteRegistryStore::walkKey(std::uint32_t root, std::string_view subKey, bool create,
                                  RegHandle* key) {
  if (key == nullptr) return kErrorInvalidParameter;
  *key = 0;
  if (root != kCurrentUserRoot) return kErrorInvalidHandle;
  const auto names = splitKeyPath(subKey);
  if (!names) return kErrorBadPathname;
  if (const long opened = ensureOpen(); opened != kErrorSuccess) return opened;

  std::vector<std::string_view> path{kCurrentUserName};
  path.insert(path.end(), names->begin(), names->end());

  // Look the whole path up first: the usual case, an existing key, then
  // needs no write lock at all.
  std::int64_t id = 0;
  std::size_t found = 0;
  for (; found < path.size(); ++found) {
    std::optional<std::int64_t> next;
    if (const long r = findKey(id, foldRegistryName(path[found]), &next); r != kErrorSuccess)
      return r;
    if (!next) break;
    id = *next;
  }
  if (found == path.size()) {
    *key = handOut(id);
    return kErrorSuccess;
  }
  if (!create) return kErrorFileNotFound;

  // Create the missing keys in one transaction, looking again inside it:
  // another process may have created some of them since.
  if (const long r = exec("BEGIN IMMEDIATE"); r != kErrorSuccess) return r;
  id = 0;
  for (std::string_view name : path) {
    const std::string folded = foldRegistryName(name);
    std::optional<std::int64_t> next;
    long r = findKey(id, folded, &next);
    if (r == kErrorSuccess && !next) {
      std::int64_t created = 0;
      r = insertKey(id, name, folded, &created);
      next = created;
    }
    if (r != kErrorSuccess) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return r;
    }
    id = *next;
  }
  if (const long r = exec("COMMIT"); r != kErrorSuccess) return r;
  *key = handOut(id);
  return kErrorSuccess;
}

long SqliteRegistryStore::createKey(std::uint32_t root, std::string_view subKey, RegHandle* key) {
  return walkKey(root, subKey, true, key);
}

long SqliteRegistryStore::openKey(std::uint32_t root, std::string_view subKey, RegHandle* key) {
  return walkKey(root, subKey, false, key);
}

long SqliteRegistryStore::setValueEx(RegHandle key, std::string_view valueName,
                                     std::uint32_t type, std::string_view bytes) {
  const auto open = openKeys_.find(key);
  if (open == openKeys_.end()) return kErrorInvalidHandle;
  valueName = cutAtNul(valueName);
  // One statement, so a reader in another process sees the old value or
  // the new one, never a mixture of the two.
  SqliteStatement upsert(db_,
                   "INSERT INTO registry_values(key, name, folded, type, data)"
                   " VALUES(?1, ?2, ?3, ?4, ?5)"
                   " ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type,"
                   " data = excluded.data");
  if (upsert.prepared() != SQLITE_OK) return fail(upsert.prepared(), kErrorRegistryIoFailed);
  upsert.bindInt(1, open->second);
  upsert.bindBytes(2, valueName);
  upsert.bindBytes(3, foldRegistryName(valueName));
  upsert.bindInt(4, type);
  upsert.bindBytes(5, bytes);
  const int rc = upsert.step();
  if (rc != SQLITE_DONE) return fail(rc, kErrorRegistryIoFailed);
  return kErrorSuccess;
}

long SqliteRegistryStore::queryValueEx(RegHandle key, std::string_view valueName,
                                       std::uint32_t* type, char* data, std::uint32_t* size) {
  const auto open = openKeys_.find(key);
  if (open == openKeys_.end()) return kErrorInvalidHandle;
  if (data != nullptr && size == nullptr) return kErrorInvalidParameter;
  SqliteStatement select(db_, "SELECT type, data FROM registry_values WHERE key = ?1 AND folded = ?2");
  if (select.prepared() != SQLITE_OK) return fail(select.prepared(), kErrorRegistryIoFailed);
  select.bindInt(1, open->second);
  select.bindBytes(2, foldRegistryName(cutAtNul(valueName)));
  const int rc = select.step();
  if (rc == SQLITE_DONE) {
    if (type) *type = kRegNone;
    if (size) *size = 0;
    return kErrorFileNotFound;
  }
  if (rc != SQLITE_ROW) return fail(rc, kErrorRegistryIoFailed);

  const std::string_view stored = select.bytes(1);
  const auto storedSize = static_cast<std::uint32_t>(stored.size());
  if (type) *type = static_cast<std::uint32_t>(select.integer(0));
  if (data != nullptr) {
    if (*size < storedSize) {
      *size = storedSize;
      return kErrorMoreData;
    }
    if (!stored.empty()) std::memcpy(data, stored.data(), stored.size());
  }
  if (size) *size = storedSize;
  return kErrorSuccess;
}

long SqliteRegistryStore::closeKey(RegHandle key) {
  return openKeys_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

std::string SqliteRegistryStore::failureDetail() const {
  if (lastError_.empty()) return {};
  return file_.string() + ": " + lastError_;
}

long SqliteRegistryStore::replaceStringIf(std::uint32_t root, std::string_view subKey,
                                          std::string_view valueName, std::string_view expected,
                                          std::string_view replacement, bool* replaced) {
  *replaced = false;
  RegHandle key = 0;
  if (const long r = openKey(root, subKey, &key); r != kErrorSuccess) return r;
  const std::int64_t keyId = openKeys_[key];
  closeKey(key);
  // One statement is one transaction: the comparison and the write see
  // the same value.
  SqliteStatement update(db_,
                   "UPDATE registry_values SET data = ?4"
                   " WHERE key = ?1 AND folded = ?2 AND type = ?3 AND data = ?5");
  if (update.prepared() != SQLITE_OK) return fail(update.prepared(), kErrorRegistryIoFailed);
  update.bindInt(1, keyId);
  update.bindBytes(2, foldRegistryName(cutAtNul(valueName)));
  update.bindInt(3, kRegSz);
  update.bindBytes(4, replacement);
  update.bindBytes(5, expected);
  const int rc = update.step();
  if (rc != SQLITE_DONE) return fail(rc, kErrorRegistryIoFailed);
  *replaced = sqlite3_changes(db_) == 1;
  return kErrorSuccess;
}

}  // namespace cirrolink
