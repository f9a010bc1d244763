#pragma once
// One prepared SQLite statement, finalized with its scope: the one wrapper
// the per-user registry and the history share. Texts are bound as UTF-8
// text or, where Windows-1252 bytes must come back as they went in, as a
// BLOB; an empty text and a missing figure or id are bound as NULL.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const std::string& sql) {
    rc_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
  }
  ~SqliteStatement() { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK when the statement could be prepared.
  int prepared() const { return rc_; }

  void bindInt(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
  void bindInt(int index, const std::optional<std::int64_t>& value) {
    if (value) sqlite3_bind_int64(stmt_, index, *value);
    else sqlite3_bind_null(stmt_, index);
  }
  void bindReal(int index, const std::optional<double>& value) {
    if (value) sqlite3_bind_double(stmt_, index, *value);
    else sqlite3_bind_null(stmt_, index);
  }
  void bindText(int index, std::string_view text) {
    if (text.empty()) sqlite3_bind_null(stmt_, index);
    else sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void bindBytes(int index, std::string_view bytes) {
    // A null pointer would bind SQL NULL; an empty value is an empty BLOB.
    if (bytes.empty()) sqlite3_bind_zeroblob(stmt_, index, 0);
    else sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }

  int step() { return sqlite3_step(stmt_); }

  std::int64_t integer(int column) { return sqlite3_column_int64(stmt_, column); }
  std::optional<double> real(int column) {
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_double(stmt_, column);
  }
  // NULL reads as an empty text.
  std::string text(int column) {
    const auto* bytes = sqlite3_column_text(stmt_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
  }
  // Valid until the next step.
  std::string_view bytes(int column) {
    const void* bytes = sqlite3_column_blob(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    if (bytes == nullptr) return {};
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(size)};
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

}  // namespace cirrolink
