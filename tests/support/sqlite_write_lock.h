#pragma once
// Another program holding a SQLite file's write lock, as a second writer
// in the middle of its transaction does, for as long as the object lives.
// Header only: a test that uses it links SQLite itself.

#include <sqlite3.h>

#include <filesystem>

namespace cirrolink::testing {

class SqliteWriteLock {
 public:
  explicit SqliteWriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    // Waits out a write the station may be in the middle of.
    sqlite3_busy_timeout(db_, 5000);
    locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~SqliteWriteLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  SqliteWriteLock(const SqliteWriteLock&) = delete;
  SqliteWriteLock& operator=(const SqliteWriteLock&) = delete;

  bool locked() const { return locked_; }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

}  // namespace cirrolink::testing
