#include "Database.h"

#include <sqlite3.h>

#include <filesystem>

namespace gameserver {

Database::~Database() { Close(); }

bool Database::Open(const std::string& path, std::string& error) {
  Close();
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  path_ = path;
  sqlite3_busy_timeout(db_, 2000);
  // meta holds the schema version, so later endpoints can add tables and migrate.
  if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
            "INSERT OR IGNORE INTO meta (key, value) VALUES ('schema_version', '1');",
            error)) {
    error = "cannot prepare database " + path + ": " + error;
    Close();
    return false;
  }
  return true;
}

void Database::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool Database::Exec(const std::string& sql, std::string& error) {
  if (!db_) {
    error = "database not open";
    return false;
  }
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : "unknown error";
    sqlite3_free(message);
    return false;
  }
  return true;
}

}  // namespace gameserver
