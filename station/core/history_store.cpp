#include "station/core/history_store.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "sqlite/sqlite_statement.h"
#include "text/utc_time.h"

namespace cirrolink {
namespace {

// Long enough for another program's write to end, short enough that a
// file another program keeps locked is reported as such in a moment; the
// writer waits on its own thread, never on the window's.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kTable = "cycles";
// PRAGMA auto_vacuum's number for INCREMENTAL.
constexpr int kIncrementalVacuum = 2;

struct TextColumn {
  std::string_view column;
  std::string HistoryRow::*field;
};
// The order here sets positions: city comes first, so it is parameter ?3 in the insert and result
// column 3 in the select, where id is column 0.
constexpr TextColumn kTextColumns[] = {
    {"city", &HistoryRow::city},   {"country", &HistoryRow::country}, {"source", &HistoryRow::source},
    {"frame", &HistoryRow::frame}, {"message", &HistoryRow::message},
};

// Every column after id, cycle_utc and observed_utc, in the order of the
// statements below, with its SQL type. The names come from the tables
// above, never from outside input.
std::vector<std::pair<std::string_view, const char*>> valueColumns() {
  std::vector<std::pair<std::string_view, const char*>> columns;
  for (const TextColumn& c : kTextColumns) columns.emplace_back(c.column, "TEXT");
  for (const HistoryReading& r : kHistoryReadings) columns.emplace_back(r.column, "REAL");
  for (const HistoryLinkColumn& l : kHistoryLinkColumns) columns.emplace_back(l.column, "TEXT");
  return columns;
}

// BEGIN IMMEDIATE takes the write lock before anything is checked, so two programs starting
// together create the table one after the other, and IF NOT EXISTS makes the second attempt
// harmless. One transaction means the table never appears without its index.
std::string schemaSql() {
  std::string sql = "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS " + std::string(kTable) +
                    "(id INTEGER PRIMARY KEY, cycle_utc TEXT NOT NULL, observed_utc TEXT";
  for (const auto& [name, type] : valueColumns()) sql += ", " + std::string(name) + " " + type;
  sql += "); CREATE INDEX IF NOT EXISTS cycles_by_time ON " + std::string(kTable) + "(cycle_utc); COMMIT;";
  return sql;
}

// The id is bound as NULL for a new row, which SQLite then numbers.
std::string insertSql() {
  std::string names = "id, cycle_utc, observed_utc";
  std::string marks = "?1, ?2, ?3";
  int mark = 3;
  for (const auto& [name, type] : valueColumns()) {
    names += ", " + std::string(name);
    marks += ", ?" + std::to_string(++mark);
  }
  return "INSERT INTO " + std::string(kTable) + "(" + names + ") VALUES(" + marks + ")";
}

std::string selectSql(const std::string& where) {
  std::string sql = "SELECT id, cycle_utc, observed_utc";
  for (const auto& [name, type] : valueColumns()) sql += ", " + std::string(name);
  return sql + " FROM " + kTable + " " + where;
}

HistoryRow readRow(SqliteStatement& s) {
  HistoryRow row;
  row.id = s.integer(0);
  row.cycleUtc = parseIsoUtc(s.text(1)).value_or(std::chrono::sys_seconds{});
  row.observedUtc = parseIsoUtc(s.text(2));
  int column = 3;
  for (const TextColumn& c : kTextColumns) row.*c.field = s.text(column++);
  for (const HistoryReading& r : kHistoryReadings) row.*r.field = s.real(column++);
  for (const HistoryLinkColumn& l : kHistoryLinkColumns) row.links.*l.field = s.text(column++);
  return row;
}

}  // namespace

HistoryStore::HistoryStore(std::filesystem::path file) : file_(std::move(file)) {}

HistoryStore::~HistoryStore() { close(); }

void HistoryStore::close() {
  // Closing a null handle does nothing, and the handle is nulled afterwards, so close may be
  // called twice or before any open.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::optional<HistoryFailure> HistoryStore::failure(int sqliteCode) {
  // Extended codes carry the primary one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xFF gives 5, SQLITE_BUSY.
  const int primary = sqliteCode & 0xFF;
  HistoryFailure f;
  f.what = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(sqliteCode);
  f.damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  f.busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  return f;
}

std::optional<HistoryFailure> HistoryStore::exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return std::nullopt;
  // The message is taken before the rollback, which would replace it on the connection.
  auto result = failure(rc);
  // Autocommit is off only inside a transaction, for example when the schema text fails after its
  // BEGIN. Left open, that transaction would keep its lock and make the next BEGIN fail.
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return result;
}

bool HistoryStore::hasTable() {
  // A read: it does not wait for a write lock another connection holds.
  SqliteStatement count(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'cycles'");
  return count.prepared() == SQLITE_OK && count.step() == SQLITE_ROW && count.integer(0) == 1;
}

std::optional<HistoryFailure> HistoryStore::open(Access access) {
  close();
  const int flags = access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
  std::optional<HistoryFailure> failed;
  if (rc != SQLITE_OK) {
    failed = failure(rc);
  } else {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Asking for a table proves the file a database; a damaged one fails here.
    failed = exec("SELECT count(*) FROM sqlite_master");
  }
  if (!failed && access == Access::Write) {
    // Pages freed by pruning go back to the disk (incrementalVacuum); a
    // file made before that is rebuilt once, on this first open to write.
    bool incremental = false;
    {
      SqliteStatement vacuumMode(db_, "PRAGMA auto_vacuum");
      incremental = vacuumMode.prepared() == SQLITE_OK && vacuumMode.step() == SQLITE_ROW &&
                    vacuumMode.integer(0) == kIncrementalVacuum;
    }
    if (!incremental) {
      // VACUUM puts the mode in force in a file that has tables already;
      // without room on the disk for it, the file stays as it was.
      exec("PRAGMA auto_vacuum=INCREMENTAL");
      exec("VACUUM");
    }
    failed = exec("PRAGMA journal_mode=WAL");
    if (!failed) failed = exec("PRAGMA synchronous=NORMAL");
    if (!failed && !hasTable()) failed = exec(schemaSql().c_str());
  }
  if (failed) close();
  return failed;
}

std::optional<HistoryFailure> HistoryStore::removeOlderThan(std::chrono::sys_seconds cutoff) {
  SqliteStatement remove(db_, "DELETE FROM cycles WHERE cycle_utc < ?1");
  if (remove.prepared() != SQLITE_OK) return failure(remove.prepared());
  remove.bindText(1, isoUtc(cutoff));
  const int rc = remove.step();
  if (rc != SQLITE_DONE) return failure(rc);
  // What the rows took is given back to the disk, not kept for new rows.
  exec("PRAGMA incremental_vacuum");
  return std::nullopt;
}

HistoryInsert HistoryStore::insert(const HistoryRow& row) { return add(row, std::nullopt); }

HistoryInsert HistoryStore::add(const HistoryRow& row, std::optional<std::int64_t> id) {
  static const std::string sql = insertSql();
  SqliteStatement insert(db_, sql);
  if (insert.prepared() != SQLITE_OK) return {0, failure(insert.prepared())};
  insert.bindInt(1, id);
  insert.bindText(2, isoUtc(row.cycleUtc));
  insert.bindText(3, row.observedUtc ? isoUtc(*row.observedUtc) : std::string());
  int index = 4;
  for (const TextColumn& c : kTextColumns) insert.bindText(index++, row.*c.field);
  for (const HistoryReading& r : kHistoryReadings) insert.bindReal(index++, row.*r.field);
  for (const HistoryLinkColumn& l : kHistoryLinkColumns) insert.bindText(index++, row.links.*l.field);
  const int rc = insert.step();
  if (rc != SQLITE_DONE) return {0, failure(rc)};
  return {sqlite3_last_insert_rowid(db_), std::nullopt};
}

std::optional<HistoryFailure> HistoryStore::setLinks(std::int64_t id, const HistoryLinks& links) {
  std::string sql = "UPDATE cycles SET ";
  int index = 0;
  for (const HistoryLinkColumn& l : kHistoryLinkColumns) {
    sql += (index ? ", " : "") + std::string(l.column) + " = ?" + std::to_string(index + 1);
    ++index;
  }
  sql += " WHERE id = ?" + std::to_string(index + 1);
  SqliteStatement update(db_, sql);
  if (update.prepared() != SQLITE_OK) return failure(update.prepared());
  index = 1;
  for (const HistoryLinkColumn& l : kHistoryLinkColumns) update.bindText(index++, links.*l.field);
  update.bindInt(index, id);
  const int rc = update.step();
  return rc == SQLITE_DONE ? std::nullopt : failure(rc);
}

std::optional<HistoryFailure> HistoryStore::select(const std::string& where, std::optional<std::string> bound,
                                                   const HistoryRowSink& take) {
  // A file made by a writer that could not finish its table reads as empty.
  if (!hasTable()) return std::nullopt;
  SqliteStatement query(db_, selectSql(where));
  if (query.prepared() != SQLITE_OK) return failure(query.prepared());
  if (bound) query.bindText(1, *bound);
  int rc;
  while ((rc = query.step()) == SQLITE_ROW) {
    if (!take(readRow(query))) return std::nullopt;
  }
  if (rc != SQLITE_DONE) return failure(rc);
  return std::nullopt;
}

namespace {

HistoryRowSink collectInto(HistoryRead& read) {
  return [&read](const HistoryRow& row) {
    read.rows.push_back(row);
    return true;
  };
}

}  // namespace

std::optional<HistoryFailure> HistoryStore::eachRow(std::optional<std::chrono::sys_seconds> since,
                                                    const HistoryRowSink& take) {
  if (!since) return select("ORDER BY cycle_utc, id", std::nullopt, take);
  return select("WHERE cycle_utc >= ?1 ORDER BY cycle_utc, id", isoUtc(*since), take);
}

HistoryRead HistoryStore::rows(std::optional<std::chrono::sys_seconds> since) {
  HistoryRead read;
  read.failure = eachRow(since, collectInto(read));
  return read;
}

HistoryRead HistoryStore::row(std::int64_t id) {
  HistoryRead read;
  read.failure = select("WHERE id = ?1", std::to_string(id), collectInto(read));
  return read;
}

std::optional<HistoryFailure> HistoryStore::checkForDamage(std::chrono::milliseconds budget) {
  // No time for it: the first read of a damaged part finds the damage.
  if (budget <= std::chrono::milliseconds::zero()) return std::nullopt;
  // The check is stopped when its time is up: a large file on a slow card
  // must not hold the history up for long at every start. SQLite checks
  // the pages' structure in one step that only an interrupt can stop.
  std::mutex mutex;
  std::condition_variable ended;
  bool checked = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    if (!ended.wait_for(lock, budget, [&] { return checked; })) sqlite3_interrupt(db_);
  });
  SqliteStatement check(db_, "PRAGMA quick_check(1)");
  int rc = check.prepared();
  std::string verdict;
  if (rc == SQLITE_OK) {
    rc = check.step();
    if (rc == SQLITE_ROW) verdict = check.text(0);
  }
  {
    const std::lock_guard lock(mutex);
    checked = true;
  }
  ended.notify_one();
  watchdog.join();
  if (rc == SQLITE_ROW && verdict == "ok") return std::nullopt;
  if (rc == SQLITE_ROW) return HistoryFailure{"the history file is damaged: " + verdict, true, false};
  if ((rc & 0xFF) == SQLITE_INTERRUPT) return std::nullopt;
  return failure(rc);
}

std::size_t HistoryStore::keepReadableRows(const std::filesystem::path& damaged) {
  HistoryStore from(damaged);
  if (from.open(Access::Read)) return 0;
  if (exec("BEGIN")) return 0;
  std::size_t kept = 0;
  std::int64_t after = 0;
  // A damaged stretch is stepped over in ever longer strides, so that a
  // large file with one bad page is read through in a few tries.
  std::int64_t stride = 1;
  for (int tries = 0; tries < 64; ++tries) {
    std::int64_t last = after;
    const auto failed = from.select("WHERE id > ?1 ORDER BY id", std::to_string(after), [&](const HistoryRow& row) {
      last = row.id;
      if (!add(row, row.id).failure) ++kept;
      return true;
    });
    if (!failed) break;
    stride = last > after ? 1 : stride * 2;
    after = last + stride;
  }
  if (exec("COMMIT")) return 0;
  return kept;
}

std::optional<HistoryFailure> eachHistoryFileRow(const std::filesystem::path& file,
                                                 std::optional<std::chrono::sys_seconds> since,
                                                 const HistoryRowSink& take) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  HistoryStore store(file);
  if (auto failed = store.open(HistoryStore::Access::Read)) return failed;
  return store.eachRow(since, take);
}

HistoryRead readHistoryFile(const std::filesystem::path& file, std::optional<std::chrono::sys_seconds> since) {
  HistoryRead read;
  read.failure = eachHistoryFileRow(file, since, collectInto(read));
  return read;
}

}  // namespace cirrolink
