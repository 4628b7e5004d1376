#pragma once
// One prepared statement of the server database, finalised on scope exit. A statement that does not run
// to its end counts as a failed write of its database (Database::CountFailedWrite), so that the
// transaction it ran in is not committed as if it had. The caller holds the database's lock.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "Database.h"

namespace gameserver {

class SqlStatement {
 public:
  SqlStatement(Database& db, const char* sql) : db_(db) { sqlite3_prepare_v2(db.Handle(), sql, -1, &s_, nullptr); }
  ~SqlStatement() { sqlite3_finalize(s_); }
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  SqlStatement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  SqlStatement& Bind(int i, double v) {
    sqlite3_bind_double(s_, i, v);
    return *this;
  }
  SqlStatement& Bind(int i, const std::string& v) {
    sqlite3_bind_text(s_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // The next row of a query; false at its end (or when it failed).
  bool Row() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
  // Runs a statement without rows; false (counted as a failed write) when it did not run to its end.
  bool Run() {
    const bool done = s_ && sqlite3_step(s_) == SQLITE_DONE;
    if (!done) db_.CountFailedWrite();
    return done;
  }
  int64_t Int(int c) { return sqlite3_column_int64(s_, c); }
  double Double(int c) { return sqlite3_column_double(s_, c); }
  // The whole text, by its length: a text may hold a NUL (a device id or a name as sent).
  std::string Text(int c) {
    const unsigned char* t = sqlite3_column_text(s_, c);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s_, c))) : "";
  }

 private:
  Database& db_;
  sqlite3_stmt* s_ = nullptr;
};

}  // namespace gameserver
