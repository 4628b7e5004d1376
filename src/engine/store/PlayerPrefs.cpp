#include "engine/store/PlayerPrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

namespace engine {
namespace {

enum ValueType { kString = 0, kInt = 1, kFloat = 2 };

class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Prepare(sqlite3* db, const char* sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK;
  }
  sqlite3_stmt* get() const { return stmt_; }
  void Finalize() {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the call is done with it, whatever path it leaves by.
struct Use {
  explicit Use(sqlite3_stmt* s) : s(s) {}
  ~Use() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
  sqlite3_stmt* s;
};

struct Store {
  std::mutex mutex;
  sqlite3* db = nullptr;
  std::string file;
  bool memoryMode = false;
  bool resetHookAdded = false;
  Statement get, set, del, delAll;

  void CloseDb() {
    get.Finalize();
    set.Finalize();
    del.Finalize();
    delAll.Finalize();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    file.clear();
  }
};

Store& S() {
  static Store s;  // the process's one preference store; Reset() reopens it
  return s;
}

std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
  int rc;
  bool first = true;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (first && firstValue) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      *firstValue = t ? reinterpret_cast<const char*>(t) : "";
    }
    first = false;
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

// Opens and checks one database file; on failure `error` says why and nothing stays open.
bool TryOpen(Store& s, const std::string& file, std::string& error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = DbError(db);
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  std::string mode, check;
  bool ok = Exec(db, "PRAGMA journal_mode=WAL", &mode) && Exec(db, "PRAGMA synchronous=NORMAL") &&
            Exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                 " WITHOUT ROWID") &&
            Exec(db, "PRAGMA quick_check", &check);
  if (ok && check != "ok") {
    error = "integrity check: " + check;
    ok = false;
  } else if (!ok) {
    error = DbError(db);
  }
  if (ok) {
    s.db = db;
    ok = s.get.Prepare(db, "SELECT type, value FROM prefs WHERE key = ?1") &&
         s.set.Prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)") &&
         s.del.Prepare(db, "DELETE FROM prefs WHERE key = ?1") && s.delAll.Prepare(db, "DELETE FROM prefs");
    if (!ok) {
      error = DbError(db);
      s.CloseDb();
      return false;
    }
    s.file = file;
    return true;
  }
  sqlite3_close_v2(db);
  return false;
}

void SetAside(const std::string& file) {
  std::string aside = file + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = aside;
  for (int n = 1; Files::Exists(target); ++n) target = aside + "-" + std::to_string(n);
  Files::Move(file, target);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (Files::Exists(file + suffix)) Files::Move(file + suffix, target + suffix);
  }
  Debug::LogError("PlayerPrefs: the store " + file + " was damaged and is set aside as " + target +
                  "; starting with an empty store");
}

bool OpenLocked(Store& s, const std::string& file) {
  s.CloseDb();
  if (!s.resetHookAdded) {
    // Test fixtures reset the engine; the store must reopen afresh with it.
    s.resetHookAdded = true;
    AddEngineResetHook("PlayerPrefs", [] { PlayerPrefs::Reset(); });
  }
  std::string error;
  if (TryOpen(s, file, error)) return true;
  if (file != ":memory:" && Files::Exists(file)) {
    Debug::LogError("PlayerPrefs: cannot use " + file + ": " + error);
    SetAside(file);
    if (TryOpen(s, file, error)) return true;
  }
  Debug::LogError("PlayerPrefs: cannot open " + file + ": " + error + "; keeping preferences in memory");
  return TryOpen(s, ":memory:", error);
}

// The open store, opening the default one on first use; null only if even memory failed.
sqlite3* Db(Store& s) {
  if (!s.db) OpenLocked(s, s.memoryMode ? std::string(":memory:") : Paths::PrefsFile());
  return s.db;
}

bool StepDone(Store& s, sqlite3_stmt* st, const char* what, const std::string& key) {
  int rc = sqlite3_step(st);
  if (rc == SQLITE_DONE) return true;
  Debug::LogError(std::string("PlayerPrefs: ") + what + " '" + key + "' failed: " + DbError(s.db));
  return false;
}

bool Put(const std::string& key, int type, const std::string* text, int64_t i, double d) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!Db(s)) return false;
  Use u(s.set.get());
  sqlite3_bind_text(u.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(u.s, 2, type);
  if (type == kString) {
    sqlite3_bind_text(u.s, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  } else if (type == kInt) {
    sqlite3_bind_int64(u.s, 3, i);
  } else {
    sqlite3_bind_double(u.s, 3, d);
  }
  return StepDone(s, u.s, "set", key);
}

// Reads a key of the wanted type; false when absent or of another type.
template <class F>
bool Get(const std::string& key, int type, F read) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!Db(s)) return false;
  Use u(s.get.get());
  sqlite3_bind_text(u.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(u.s);
  if (rc == SQLITE_ROW) {
    if (type < 0 || sqlite3_column_int(u.s, 0) == type) {
      read(u.s);
      return true;
    }
    return false;
  }
  if (rc != SQLITE_DONE) Debug::LogError("PlayerPrefs: get '" + key + "' failed: " + DbError(s.db));
  return false;
}
}  // namespace

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  std::string out = defaultValue;
  Get(key, kString, [&](sqlite3_stmt* st) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    out.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
  });
  return out;
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  return Put(key, kString, &value, 0, 0);
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
  int32_t out = defaultValue;
  Get(key, kInt, [&](sqlite3_stmt* st) { out = static_cast<int32_t>(sqlite3_column_int64(st, 1)); });
  return out;
}

bool PlayerPrefs::SetInt(const std::string& key, int32_t value) { return Put(key, kInt, nullptr, value, 0); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  float out = defaultValue;
  Get(key, kFloat, [&](sqlite3_stmt* st) { out = static_cast<float>(sqlite3_column_double(st, 1)); });
  return out;
}

bool PlayerPrefs::SetFloat(const std::string& key, float value) { return Put(key, kFloat, nullptr, 0, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
  return Get(key, -1, [](sqlite3_stmt*) {});
}

bool PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!Db(s)) return false;
  Use u(s.del.get());
  sqlite3_bind_text(u.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return StepDone(s, u.s, "delete", key);
}

bool PlayerPrefs::DeleteAll() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!Db(s)) return false;
  Use u(s.delAll.get());
  return StepDone(s, u.s, "delete all", "*");
}

bool PlayerPrefs::Save() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!Db(s)) return false;
  if (s.file == ":memory:") return true;
  int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Debug::LogError("PlayerPrefs: save failed: " + DbError(s.db));
    return false;
  }
  return true;
}

bool PlayerPrefs::Open(const std::string& file) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  return OpenLocked(s, file) && s.file == file;
}

void PlayerPrefs::Close() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  s.CloseDb();
}

void PlayerPrefs::UseMemory(bool on) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  s.memoryMode = on;
}

void PlayerPrefs::Reset() { Close(); }

std::string PlayerPrefs::OpenFile() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  return s.file;
}

}  // namespace engine
