#include "engine/store/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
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

// Sets the damaged file aside (with its -wal/-shm files) and returns where it went.
std::string SetAside(const std::string& file) {
  std::string aside = file + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = aside;
  for (int n = 1; Files::Exists(target); ++n) target = aside + "-" + std::to_string(n);
  Files::Move(file, target);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (Files::Exists(file + suffix)) Files::Move(file + suffix, target + suffix);
  }
  Debug::LogError("PlayerPrefs: the store " + file + " was damaged and is set aside as " + target);
  return target;
}

// A row read back from a damaged store, its value kept with its own SQLite type.
struct SalvagedRow {
  int type = 0;
  sqlite3_value* value = nullptr;
};

struct Salvage {
  std::map<std::string, SalvagedRow> rows;
  int64_t total = -1;  // rows the damaged table says it has; -1 when even counting fails
  ~Salvage() {
    for (auto& [k, r] : rows) sqlite3_value_free(r.value);
  }
};

// The page-level half of the salvage: SQLite's file format read by hand, so rows survive a damaged
// interior page that stops every query. Every page that is an index b-tree page (a table without row
// ids keeps its rows in one) and not on the free list is read cell by cell; a cell whose record is a
// row of ours (text key, type 0..2, a value) is kept unless a query already found its key.
class PageReader {
 public:
  explicit PageReader(const std::string& bytes) : b_(bytes) {
    if (b_.size() >= 100 && b_.compare(0, 16, std::string("SQLite format 3\0", 16)) == 0) {
      uint32_t size = U16(16);
      if (size == 1) size = 65536;
      if (size >= 512 && size <= 65536 && (size & (size - 1)) == 0) pageSize_ = size;
      uint32_t reserved = static_cast<unsigned char>(b_[20]);
      if (reserved < pageSize_ / 2) usable_ = pageSize_ - reserved;
    }
    if (!usable_) usable_ = pageSize_;
  }

  void ReadRows(Salvage& out) {
    // Values are made through a scratch statement: SQLite has no public value constructor.
    sqlite3* mem = nullptr;
    if (sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(mem, "SELECT ?1", -1, &scratch_, nullptr) == SQLITE_OK) {
      std::vector<bool> free = FreePages();
      uint32_t pages = static_cast<uint32_t>(b_.size() / pageSize_);
      for (uint32_t n = 2; n <= pages; ++n)
        if (n >= free.size() || !free[n]) ReadPage(n, out);
    }
    sqlite3_finalize(scratch_);
    scratch_ = nullptr;
    sqlite3_close_v2(mem);
  }

 private:
  uint32_t U16(size_t at) const { return at + 2 <= b_.size() ? (Byte(at) << 8) | Byte(at + 1) : 0; }
  uint32_t U32(size_t at) const { return at + 4 <= b_.size() ? (U16(at) << 16) | U16(at + 2) : 0; }
  uint32_t Byte(size_t at) const { return static_cast<unsigned char>(b_[at]); }
  size_t PageStart(uint32_t n) const { return static_cast<size_t>(n - 1) * pageSize_; }

  // Reads a varint at `at` within [at, end); false when it runs past the end.
  bool Varint(size_t& at, size_t end, uint64_t& v) const {
    v = 0;
    for (int i = 0; i < 9; ++i) {
      if (at >= end) return false;
      uint32_t c = Byte(at++);
      if (i == 8) {
        v = (v << 8) | c;
        return true;
      }
      v = (v << 7) | (c & 0x7f);
      if (!(c & 0x80)) return true;
    }
    return true;
  }

  // Pages on the free list hold stale rows (deleted keys, old values): never read them.
  std::vector<bool> FreePages() const {
    uint32_t pages = static_cast<uint32_t>(b_.size() / pageSize_);
    std::vector<bool> free(pages + 1, false);
    uint32_t trunk = U32(32);
    for (uint32_t guard = 0; trunk >= 2 && trunk <= pages && !free[trunk] && guard < pages; ++guard) {
      free[trunk] = true;
      size_t at = PageStart(trunk);
      uint32_t leaves = U32(at + 4);
      for (uint32_t i = 0; i < leaves && 8 + 4 * (i + 1) <= usable_; ++i) {
        uint32_t leaf = U32(at + 8 + 4 * i);
        if (leaf >= 2 && leaf <= pages) free[leaf] = true;
      }
      trunk = U32(at);
    }
    return free;
  }

  void ReadPage(uint32_t n, Salvage& out) {
    size_t page = PageStart(n);
    uint32_t type = Byte(page);
    if (type != 0x02 && type != 0x0a) return;  // interior and leaf pages of an index b-tree
    bool interior = type == 0x02;
    uint32_t cells = U16(page + 3);
    size_t pointers = page + (interior ? 12 : 8);
    for (uint32_t i = 0; i < cells && pointers + 2 * (i + 1) <= page + usable_; ++i) {
      size_t at = page + U16(pointers + 2 * i);
      if (at < pointers || at >= page + usable_) continue;
      if (interior) at += 4;  // the left child's page number
      std::string payload;
      if (ReadPayload(at, page + usable_, payload)) ReadRecord(payload, out);
    }
  }

  // A cell's payload, following its overflow pages when it does not fit on the page.
  bool ReadPayload(size_t at, size_t pageEnd, std::string& payload) const {
    uint64_t size = 0;
    if (!Varint(at, pageEnd, size) || size > (1u << 24)) return false;
    const uint64_t u = usable_;
    const uint64_t maxLocal = (u - 12) * 64 / 255 - 23, minLocal = (u - 12) * 32 / 255 - 23;
    uint64_t local = size;
    if (size > maxLocal) {
      local = minLocal + (size - minLocal) % (u - 4);
      if (local > maxLocal) local = minLocal;
    }
    if (at + local > pageEnd) return false;
    payload.assign(b_, at, local);
    uint32_t next = local < size ? U32(at + local) : 0;
    uint32_t pages = static_cast<uint32_t>(b_.size() / pageSize_);
    for (uint32_t guard = 0; payload.size() < size && guard < pages; ++guard) {
      if (next < 2 || next > pages) return false;
      size_t o = PageStart(next);
      size_t take = std::min<uint64_t>(size - payload.size(), u - 4);
      payload.append(b_, o + 4, take);
      next = U32(o);
    }
    return payload.size() == size;
  }

  // A record of three columns: text key, integer type 0..2, a text, integer or real value.
  void ReadRecord(const std::string& r, Salvage& out) const {
    PageReader view(r, 0);
    size_t at = 0;
    uint64_t headerSize = 0;
    if (!view.Varint(at, r.size(), headerSize) || headerSize > r.size()) return;
    uint64_t types[3];
    for (auto& t : types)
      if (!view.Varint(at, headerSize, t)) return;
    if (at != headerSize) return;
    size_t body = headerSize;
    auto width = [](uint64_t t) -> uint64_t {
      static const uint64_t w[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
      return t < 10 ? w[t] : (t >= 12 ? (t - 12) / 2 : 0);
    };
    auto integer = [&](size_t o, uint64_t t) {
      uint64_t w = width(t);
      int64_t v = (w && (static_cast<unsigned char>(r[o]) & 0x80)) ? -1 : 0;
      for (uint64_t k = 0; k < w; ++k) v = static_cast<int64_t>((static_cast<uint64_t>(v) << 8) | static_cast<unsigned char>(r[o + k]));
      return t == 8 ? 0 : t == 9 ? 1 : v;
    };
    uint64_t kt = types[0], tt = types[1], vt = types[2];
    if (kt < 13 || kt % 2 == 0 || !(tt <= 6 || tt == 8 || tt == 9)) return;  // text key, integer type
    uint64_t kw = width(kt), tw = width(tt), vw = width(vt);
    if (vt == 10 || vt == 11 || (vt >= 12 && vt % 2 == 0) || body + kw + tw + vw != r.size()) return;
    std::string key = r.substr(body, kw);
    int64_t rowType = integer(body + kw, tt);
    if (rowType < 0 || rowType > 2 || key.empty() || out.rows.count(key)) return;
    size_t vo = body + kw + tw;
    sqlite3_value* value = nullptr;
    if (sqlite3_stmt* st = scratch_) {
      {
        Use u(st);
        if (vt >= 13) {
          sqlite3_bind_text(st, 1, r.data() + vo, static_cast<int>(vw), SQLITE_TRANSIENT);
        } else if (vt == 7) {
          uint64_t bits = static_cast<uint64_t>(integer(vo, 6));
          double d;
          std::memcpy(&d, &bits, sizeof d);
          sqlite3_bind_double(st, 1, d);
        } else if (vt != 0) {
          sqlite3_bind_int64(st, 1, integer(vo, vt));
        }
        if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_value_dup(sqlite3_column_value(st, 0));
      }
    }
    if (value) out.rows[key] = {static_cast<int>(rowType), value};
  }

  PageReader(const std::string& bytes, int) : b_(bytes) {}  // a view for reading varints of a record

  const std::string& b_;
  uint32_t pageSize_ = 4096;
  uint32_t usable_ = 0;
  sqlite3_stmt* scratch_ = nullptr;
};

// Reads every row it can from a damaged store: through SQLite forwards in key order up to the first
// unreadable page and backwards from the end (these see the write-ahead log too), then page by page
// for the rest, so only the rows on damaged pages are lost.
void SalvageRows(const std::string& file, Salvage& out) {
  sqlite3* db = nullptr;
  bool open = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key",
                          "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
    sqlite3_stmt* st = nullptr;
    if (!open || sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) break;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* k = sqlite3_column_text(st, 0);
      if (!k) continue;
      std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
      if (out.rows.count(key)) break;  // the backward walk has met the forward one
      out.rows[key] = {sqlite3_column_int(st, 1), sqlite3_value_dup(sqlite3_column_value(st, 2))};
    }
    sqlite3_finalize(st);
  }
  std::string bytes;
  if (Files::ReadAllBytes(file, bytes)) PageReader(bytes).ReadRows(out);
  sqlite3_stmt* count = nullptr;
  if (open && sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW)
    out.total = sqlite3_column_int64(count, 0);
  sqlite3_finalize(count);
  sqlite3_close_v2(db);
}

std::string LastGoodFile(const std::string& file) { return file + ".last-good"; }

// Copies the open store to its last-good file with SQLite's online backup: into a temporary file,
// then renamed over the old copy, so a crash leaves the previous copy whole.
void WriteLastGood(sqlite3* db, const std::string& file) {
  const std::string target = LastGoodFile(file);
  const std::string tmp = target + ".tmp~";
  Files::Delete(tmp);
  sqlite3* dst = nullptr;
  bool ok = sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", db, "main");
    ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    ok = sqlite3_backup_finish(b) == SQLITE_OK && ok;
    // A rollback-journal copy is one self-contained file, readable without -wal/-shm companions.
    ok = ok && Exec(dst, "PRAGMA journal_mode=DELETE");
  }
  std::string error = ok ? "" : DbError(dst);
  sqlite3_close_v2(dst);
  if (ok) ok = Files::Move(tmp, target);
  if (!ok) {
    Debug::LogWarning("PlayerPrefs: cannot write the last good copy " + target + ": " + error);
    Files::Delete(tmp);
  }
}

// Copies every row of the last-good file into the open (empty) store; the number of rows, or -1.
int64_t RestoreLastGood(Store& s, const std::string& file) {
  const std::string copy = LastGoodFile(file);
  if (!Files::Exists(copy)) return -1;
  sqlite3* src = nullptr;
  int64_t n = -1;
  if (sqlite3_open_v2(copy.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_backup* b = sqlite3_backup_init(s.db, "main", src, "main");
    bool ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    ok = sqlite3_backup_finish(b) == SQLITE_OK && ok;
    std::string count;
    // The copy is a rollback-journal file; the store goes on in WAL mode.
    ok = ok && Exec(s.db, "PRAGMA journal_mode=WAL");
    if (ok && Exec(s.db, "SELECT count(*) FROM prefs", &count)) n = std::stoll(count.empty() ? "0" : count);
  }
  if (n < 0) Debug::LogError("PlayerPrefs: the last good copy " + copy + " cannot be read: " + DbError(src));
  sqlite3_close_v2(src);
  return n;
}

// Writes the salvaged rows over the open store, in one transaction; the number written.
int64_t Overlay(Store& s, const Salvage& salvage) {
  if (salvage.rows.empty()) return 0;
  Exec(s.db, "BEGIN");
  int64_t n = 0;
  for (const auto& [key, row] : salvage.rows) {
    Use u(s.set.get());
    sqlite3_bind_text(u.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(u.s, 2, row.type);
    sqlite3_bind_value(u.s, 3, row.value);
    if (sqlite3_step(u.s) == SQLITE_DONE) ++n;
  }
  if (!Exec(s.db, "COMMIT")) {
    Debug::LogError("PlayerPrefs: cannot keep the salvaged rows: " + DbError(s.db));
    Exec(s.db, "ROLLBACK");
    return 0;
  }
  return n;
}

bool IsEmptyFile(const std::string& file) {
  return Files::Exists(file) && Files::Size(file) == 0 && Files::Size(file + "-wal") <= 0;
}

bool OpenLocked(Store& s, const std::string& file) {
  s.CloseDb();
  if (!s.resetHookAdded) {
    // Test fixtures reset the engine; the store must reopen afresh with it.
    s.resetHookAdded = true;
    AddEngineResetHook("PlayerPrefs", [] { PlayerPrefs::Reset(); });
  }
  const bool onDisk = file != ":memory:";
  std::string error;
  // A store cut to nothing opens as a healthy empty database; the player's values are gone from it.
  const bool emptied = onDisk && IsEmptyFile(file);
  if (TryOpen(s, file, error)) {
    if (emptied) {
      int64_t restored = RestoreLastGood(s, file);
      if (restored >= 0) {
        Debug::LogWarning("PlayerPrefs: the store " + file + " was empty (0 bytes); restored " +
                          std::to_string(restored) + " keys from the last good copy");
      } else {
        Debug::LogWarning("PlayerPrefs: the store " + file + " was empty (0 bytes) and there is no last good copy");
      }
    }
    if (onDisk) WriteLastGood(s.db, file);
    return true;
  }
  if (onDisk && Files::Exists(file)) {
    Debug::LogError("PlayerPrefs: cannot use " + file + ": " + error);
    std::string aside = SetAside(file);
    Salvage salvage;
    SalvageRows(aside, salvage);
    if (TryOpen(s, file, error)) {
      int64_t restored = RestoreLastGood(s, file);
      int64_t kept = Overlay(s, salvage);
      std::string lost = salvage.total >= 0
                             ? std::to_string(salvage.total > kept ? salvage.total - kept : 0)
                             : std::string("an unknown number of");
      std::string line = "PlayerPrefs: kept " + std::to_string(kept) + " keys read from the damaged store, lost " +
                         lost + " keys";
      line += restored >= 0 ? "; restored " + std::to_string(restored) + " keys from the last good copy first"
                            : "; there is no last good copy";
      Debug::LogError(line);
      WriteLastGood(s.db, file);
      return true;
    }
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
