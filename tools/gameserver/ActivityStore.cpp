/*
 * Keeps activity records as JSON text in SQLite and notes per account which of them were closed.
 * Given records, from a seed file or a direct call, pass through Put, which turns relative times
 * into Unix seconds before anything is written. Reading joins the records with one account's
 * closes, and closing a record answers with that same joined view. Prepare has to run first, since
 * the other statements name the tables it creates.
 */
#include "ActivityStore.h"

#include <sqlite3.h>

#include <charconv>

#include "SeedRecords.h"

namespace gameserver {
namespace {

constexpr const char* kTimeMembers[] = {"beginTime", "endTime", "showTime"};

// "now", "now+N", "now-N" as seconds; false for any other text.
bool ResolveActivityTime(const std::string& text, std::time_t now, int64_t& out) {
  // With now = 1000, "now" gives 1000, "now+60" gives 1060 and "now-60" gives 940.
  if (text.rfind("now", 0) != 0) return false;
  if (text.size() == 3) {
    out = static_cast<int64_t>(now);
    return true;
  }
  const char sign = text[3];
  if (sign != '+' && sign != '-') return false;
  int64_t offset = 0;
  const char* begin = text.data() + 4;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(begin, end, offset);
  // The digits must run to the end of the text: "now+" has none, "now+5s" leaves a rest, and a
  // number too big for int64_t sets ec.
  if (begin == end || ec != std::errc() || at != end) return false;
  out = static_cast<int64_t>(now) + (sign == '+' ? offset : -offset);
  return true;
}

// The number, when used, is bound before the texts, so its placeholder must be the first in the
// SQL. Only SQLITE_DONE counts as success, which suits statements that return no rows.
bool ActivityExec(Database& db, const char* sql, std::initializer_list<std::string> texts, int64_t number = 0,
                  bool withNumber = false) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db.Handle(), sql, -1, &s, nullptr) != SQLITE_OK) return false;
  int i = 1;
  if (withNumber) sqlite3_bind_int64(s, i++, number);
  for (const auto& t : texts) sqlite3_bind_text(s, i++, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  const bool ok = sqlite3_step(s) == SQLITE_DONE;
  sqlite3_finalize(s);
  if (!ok) db.CountFailedWrite();
  return ok;
}

}  // namespace

bool ActivityStore::Prepare(std::string& error) {
  return db_.Exec(
      "CREATE TABLE IF NOT EXISTS activities (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE NOT NULL,"
      " record TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS activity_closes (user_id INTEGER NOT NULL, activity_id TEXT NOT NULL,"
      " PRIMARY KEY (user_id, activity_id));",
      error);
}

bool ActivityStore::Put(const nlohmann::ordered_json& records, std::time_t now, std::string& error) {
  if (!records.is_object()) {
    error = "the activity records are not an object by record id";
    return false;
  }
  // All records are checked and resolved into this copy first, so a malformed one is found before
  // the first statement runs.
  nlohmann::ordered_json resolved = nlohmann::ordered_json::object();
  for (auto it = records.begin(); it != records.end(); ++it) {
    if (it.value().is_null()) {
      // The null stays in the copy as the mark for a DELETE in the second loop.
      resolved[it.key()] = nullptr;
      continue;
    }
    if (!it.value().is_object()) {
      error = "activity " + it.key() + " is not an object";
      return false;
    }
    nlohmann::ordered_json record = it.value();
    // The key wins over an "id" inside the record, so the stored JSON agrees with the id column.
    record["id"] = it.key();
    for (const char* member : kTimeMembers) {
      auto m = record.find(member);
      // A missing time stays missing, and one that is not text is stored as given.
      if (m == record.end() || !m->is_string()) continue;
      int64_t t = 0;
      if (!ResolveActivityTime(m->get<std::string>(), now, t)) {
        error = "activity " + it.key() + ": " + member + " is neither a number nor now, now+N or now-N";
        return false;
      }
      *m = t;
    }
    resolved[it.key()] = std::move(record);
  }
  for (auto it = resolved.begin(); it != resolved.end(); ++it) {
    // The upsert keeps the row's seq, so an updated record holds its place in List; one deleted
    // and given again gets a new seq and moves to the end. Closes are not deleted with a record,
    // so they apply again if its id returns.
    const bool ok = it.value().is_null()
                        ? ActivityExec(db_, "DELETE FROM activities WHERE id = ?", {it.key()})
                        : ActivityExec(db_,
                                       "INSERT INTO activities (id, record) VALUES (?, ?)"
                                       " ON CONFLICT(id) DO UPDATE SET record = excluded.record",
                                       {it.key(), it.value().dump()});
    if (!ok) {
      error = std::string("activity table: ") + sqlite3_errmsg(db_.Handle());
      return false;
    }
  }
  return true;
}

bool ActivityStore::LoadSeed(const std::string& path, std::time_t now, std::string& error) {
  nlohmann::ordered_json doc;
  if (!ReadSeedFile(path, "activity", doc, error)) return false;
  if (!Put(doc, now, error)) {
    error = "activity seed " + path + ": " + error;
    return false;
  }
  return true;
}

bool ActivityStore::Has(const std::string& id) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db_.Handle(), "SELECT 1 FROM activities WHERE id = ?", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, id.c_str(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  const bool found = s && sqlite3_step(s) == SQLITE_ROW;
  sqlite3_finalize(s);
  return found;
}

nlohmann::ordered_json ActivityStore::List(int64_t userId) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // The user id is tested in the join condition, not in a WHERE, so records the account has not
  // closed still appear. The primary key of activity_closes allows one match per record, hence no
  // duplicates.
  ForEachMarkedRecord(db_,
                      "SELECT a.id, a.record, c.user_id IS NOT NULL FROM activities a LEFT JOIN activity_closes c"
                      " ON c.activity_id = a.id AND c.user_id = ? ORDER BY a.seq",
                      userId, [&](sqlite3_stmt* s, nlohmann::ordered_json record, bool closed) {
                        if (closed) record["closed"] = 1;
                        out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = std::move(record);
                      });
  return out;
}

nlohmann::ordered_json ActivityStore::Close(int64_t userId, const std::string& id) {
  // Closing twice is harmless, as the second insert is ignored.
  ActivityExec(db_, "INSERT OR IGNORE INTO activity_closes (user_id, activity_id) VALUES (?, ?)", {id}, userId, true);
  nlohmann::ordered_json all = List(userId);
  // An id without a record gives a null JSON value.
  return all.contains(id) ? all[id] : nlohmann::ordered_json();
}

}  // namespace gameserver
