#include "Database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace gameserver {

Database::~Database() { Close(); }

bool Database::Open(const std::string& path, bool ownFolder, std::string& error) {
  namespace fs = std::filesystem;
  Close();
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    // The folders made here are owner-only; an existing folder is left as it is unless it is ours.
    std::vector<fs::path> made;
    for (fs::path p = parent; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
      made.push_back(p);
      if (p == p.parent_path()) break;
    }
    fs::create_directories(parent, ec);
    for (const auto& p : made) ::chmod(p.c_str(), 0700);
    if (ownFolder) ::chmod(parent.c_str(), 0700);
  }
  // Sessions and device ids: the file is made owner-only before SQLite opens it (its journal files take
  // the file's access), and an older file readable by others is narrowed.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  ::chmod(path.c_str(), 0600);
  for (const char* suffix : {"-wal", "-shm"})
    if (fs::exists(path + suffix, ec)) ::chmod((path + suffix).c_str(), 0600);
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
    CountFailedWrite();
    return false;
  }
  return true;
}

Database::Transaction::Transaction(Database& db) : db_(db), failedBefore_(db.FailedWrites()) {
  std::string error;
  open_ = db_.Exec("BEGIN IMMEDIATE", error);
}

Database::Transaction::~Transaction() {
  std::string error;
  if (open_) db_.Exec("ROLLBACK", error);
}

bool Database::Transaction::Commit() {
  if (!open_) return false;
  open_ = false;
  std::string error;
  if (db_.FailedWrites() == failedBefore_ && db_.Kept() && db_.Exec("COMMIT", error)) return true;
  db_.Exec("ROLLBACK", error);
  return false;
}

int64_t Database::Bytes() {
  const auto pragma = [this](const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    const int64_t value = s && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_finalize(s);
    return value;
  };
  return pragma("PRAGMA page_count") * pragma("PRAGMA page_size");
}

bool Database::Kept() {
  if (!db_) return false;
  // SQLite compares the open file with what the path names now (its inode): an unlinked or replaced file
  // "has moved".
  int moved = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
  return moved == 0;
}

}  // namespace gameserver
