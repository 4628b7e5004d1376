#include "MailStore.h"

#include <sqlite3.h>

#include <charconv>
#include <vector>

#include "SeedRecords.h"

namespace gameserver {
namespace {

bool MailIdOf(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && at == end;
}

}  // namespace

bool MailStore::Prepare(std::string& error) {
  return db_.Exec(
      "CREATE TABLE IF NOT EXISTS mails (seq INTEGER PRIMARY KEY AUTOINCREMENT, id INTEGER UNIQUE NOT NULL,"
      " record TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS mail_claims (user_id INTEGER NOT NULL, mail_id INTEGER NOT NULL,"
      " PRIMARY KEY (user_id, mail_id));",
      error);
}

bool MailStore::Put(const nlohmann::ordered_json& mails, std::string& error) {
  if (!mails.is_object()) {
    error = "the mails are not an object by mail id";
    return false;
  }
  std::vector<std::pair<int64_t, std::string>> rows;  // record "" removes
  for (auto it = mails.begin(); it != mails.end(); ++it) {
    int64_t id = 0;
    if (!MailIdOf(it.key(), id)) {
      error = "mail id " + it.key() + " is not a decimal number";
      return false;
    }
    if (it.value().is_null()) {
      rows.emplace_back(id, "");
      continue;
    }
    if (!it.value().is_object()) {
      error = "mail " + it.key() + " is not an object";
      return false;
    }
    nlohmann::ordered_json record = it.value();
    record["id"] = id;
    rows.emplace_back(id, record.dump());
  }
  for (const auto& [id, record] : rows) {
    sqlite3_stmt* s = nullptr;
    const char* sql = record.empty() ? "DELETE FROM mails WHERE id = ?"
                                     : "INSERT INTO mails (id, record) VALUES (?, ?)"
                                       " ON CONFLICT(id) DO UPDATE SET record = excluded.record";
    sqlite3_prepare_v2(db_.Handle(), sql, -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, id);
    if (!record.empty()) sqlite3_bind_text(s, 2, record.c_str(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    const bool ok = s && sqlite3_step(s) == SQLITE_DONE;
    sqlite3_finalize(s);
    if (!ok) {
      error = std::string("mail table: ") + sqlite3_errmsg(db_.Handle());
      return false;
    }
  }
  return true;
}

bool MailStore::LoadSeed(const std::string& path, std::string& error) {
  nlohmann::ordered_json doc;
  if (!ReadSeedFile(path, "mail", doc, error)) return false;
  if (!Put(doc, error)) {
    error = "mail seed " + path + ": " + error;
    return false;
  }
  return true;
}

bool MailStore::Has(int64_t id) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db_.Handle(), "SELECT 1 FROM mails WHERE id = ?", -1, &s, nullptr);
  sqlite3_bind_int64(s, 1, id);
  const bool found = s && sqlite3_step(s) == SQLITE_ROW;
  sqlite3_finalize(s);
  return found;
}

nlohmann::ordered_json MailStore::List(int64_t userId) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  ForEachMarkedRecord(db_,
                      "SELECT m.id, m.record, c.user_id IS NOT NULL FROM mails m LEFT JOIN mail_claims c"
                      " ON c.mail_id = m.id AND c.user_id = ? ORDER BY m.seq",
                      userId, [&](sqlite3_stmt* s, nlohmann::ordered_json record, bool claimed) {
                        const int64_t id = sqlite3_column_int64(s, 0);
                        if (claimed) record["mailClaim"] = id;
                        out[std::to_string(id)] = std::move(record);
                      });
  return out;
}

void MailStore::Claim(int64_t userId, int64_t id) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db_.Handle(), "INSERT OR IGNORE INTO mail_claims (user_id, mail_id) VALUES (?, ?)", -1, &s, nullptr);
  sqlite3_bind_int64(s, 1, userId);
  sqlite3_bind_int64(s, 2, id);
  if (!s || sqlite3_step(s) != SQLITE_DONE) db_.CountFailedWrite();
  sqlite3_finalize(s);
}

}  // namespace gameserver
