/*
 * Runs its operations as SQL over the shared handle db_, so lasting state sits in the tables and
 * nothing is cached between calls. Prepare comes first, since the other methods assume its tables.
 * A device id leads to an Account through ByDevice or CreateAccount, NewSession ties a token to
 * that account, and SessionUser turns the token back into a user id. Moving a device adds a
 * redirect in moved_devices that ByDevice follows, leaving the accounts rows alone; Unbind removes
 * it. SaveDocument joins an account's counters with its saves rows into one JSON object.
 */
#include "GameStore.h"

#include <sqlite3.h>

#include "SqlStatement.h"
#include "engine/crypto/SecureRandom.h"

namespace gameserver {
namespace {

// The order is a contract with ReadAccount, which reads by position: a column added in the middle
// shifts every index after it.
constexpr const char* kAccountColumns =
    "user_id, device_id, name, avatar, increment, commit_no, online, online_day, signin, signin_time, ad_free";

// The statement must already stand on a row selected with kAccountColumns.
Account ReadAccount(SqlStatement& s) {
  Account a;
  a.userId = s.Int(0);
  a.deviceId = s.Text(1);
  a.name = s.Text(2);
  a.avatar = s.Int(3);
  a.increment = s.Int(4);
  a.commit = s.Int(5);
  a.online = s.Int(6);
  a.onlineDay = s.Text(7);
  a.signin = s.Int(8);
  a.signinTime = s.Int(9);
  a.adFree = s.Int(10);
  return a;
}

}  // namespace

// Can run at every start: existing tables and rows are left as they are. The meta table must exist
// beforehand, as it is not created here. The version is stored as text, so it is cast to compare
// as a number: 1 becomes 2, while 3 stays 3. Filling bound_accounts from bindings keeps
// FirstBinding from reporting accounts that are already bound as new.
bool GameStore::Prepare(std::string& error) {
  return db_.Exec(
      "CREATE TABLE IF NOT EXISTS accounts (user_id INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT UNIQUE NOT NULL,"
      " name TEXT NOT NULL DEFAULT '', avatar INTEGER NOT NULL DEFAULT 0, increment INTEGER NOT NULL DEFAULT 0,"
      " commit_no INTEGER NOT NULL DEFAULT 0, online INTEGER NOT NULL DEFAULT 0, online_day TEXT NOT NULL DEFAULT '',"
      " signin INTEGER NOT NULL DEFAULT 0, signin_time INTEGER NOT NULL DEFAULT 0, ad_free INTEGER NOT NULL DEFAULT 0);"
      "CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user_id INTEGER NOT NULL, created INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS saves (user_id INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
      " PRIMARY KEY (user_id, key));"
      "CREATE TABLE IF NOT EXISTS bindings (login_key TEXT NOT NULL, external_id TEXT NOT NULL,"
      " user_id INTEGER NOT NULL, PRIMARY KEY (login_key, external_id));"
      "CREATE TABLE IF NOT EXISTS moved_devices (device_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS bound_accounts (user_id INTEGER PRIMARY KEY);"
      "INSERT OR IGNORE INTO bound_accounts (user_id) SELECT DISTINCT user_id FROM bindings;"
      "CREATE TABLE IF NOT EXISTS session_devices (token TEXT PRIMARY KEY, device_id TEXT NOT NULL);"
      "CREATE INDEX IF NOT EXISTS session_devices_by_device ON session_devices (device_id);"
      "CREATE TABLE IF NOT EXISTS notice (id INTEGER PRIMARY KEY CHECK (id = 1), body TEXT NOT NULL);"
      "UPDATE meta SET value = '2' WHERE key = 'schema_version' AND CAST(value AS INTEGER) < 2;",
      error);
}

std::optional<Account> GameStore::ByDevice(const std::string& deviceId) {
  SqlStatement moved(db_, "SELECT user_id FROM moved_devices WHERE device_id = ?");
  moved.Bind(1, deviceId);
  // A redirect to an account that no longer exists falls through to the device's own row.
  if (moved.Row())
    if (auto account = ById(moved.Int(0))) return account;
  SqlStatement s(db_, (std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE device_id = ?").c_str());
  s.Bind(1, deviceId);
  if (!s.Row()) return std::nullopt;
  return ReadAccount(s);
}

std::optional<Account> GameStore::ById(int64_t userId) {
  SqlStatement s(db_, (std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE user_id = ?").c_str());
  s.Bind(1, userId);
  if (!s.Row()) return std::nullopt;
  return ReadAccount(s);
}

// Reads the row back because user_id and the counters are filled in by the database. If the device
// id already has a row, the UNIQUE constraint refuses the insert and the lookup returns the
// existing account, with its old name and avatar.
std::optional<Account> GameStore::CreateAccount(const std::string& deviceId, const std::string& name, int64_t avatar) {
  SqlStatement s(db_, "INSERT INTO accounts (device_id, name, avatar) VALUES (?, ?, ?)");
  s.Bind(1, deviceId).Bind(2, name).Bind(3, avatar).Run();
  return ByDevice(deviceId);  // none when the database refused the row
}

// Overwrites all columns but user_id, so pass an Account that was read in full: a field left at
// its default resets the stored one. An unknown userId changes nothing.
void GameStore::SaveAccount(const Account& a) {
  SqlStatement s(db_,
         "UPDATE accounts SET device_id = ?, name = ?, avatar = ?, increment = ?, commit_no = ?, online = ?,"
         " online_day = ?, signin = ?, signin_time = ?, ad_free = ? WHERE user_id = ?");
  s.Bind(1, a.deviceId).Bind(2, a.name).Bind(3, a.avatar).Bind(4, a.increment).Bind(5, a.commit).Bind(6, a.online);
  s.Bind(7, a.onlineDay).Bind(8, a.signin).Bind(9, a.signinTime).Bind(10, a.adFree).Bind(11, a.userId).Run();
}

std::string GameStore::NewSession(int64_t userId, const std::string& deviceId) {
  // A session is as good as the account's device id: 128 bits from the system's secure generator.
  const std::string token = engine::SecureRandom::Hex(16);
  // Checked before anything is deleted, so a failure here leaves the device's older session
  // working.
  if (token.empty()) return {};
  // A device holds one session: a new login ends its older ones, so that logins without end leave one
  // row each behind, not one per login.
  SqlStatement ended(db_, "DELETE FROM sessions WHERE token IN (SELECT token FROM session_devices WHERE device_id = ?)");
  ended.Bind(1, deviceId).Run();
  // Must follow the delete above, which finds the old tokens through these rows; the other way
  // round, the old sessions would stay usable.
  SqlStatement endedDevices(db_, "DELETE FROM session_devices WHERE device_id = ?");
  endedDevices.Bind(1, deviceId).Run();
  SqlStatement s(db_, "INSERT INTO sessions (token, user_id, created) VALUES (?, ?, strftime('%s','now'))");
  s.Bind(1, token).Bind(2, userId).Run();
  SqlStatement d(db_, "INSERT OR REPLACE INTO session_devices (token, device_id) VALUES (?, ?)");
  d.Bind(1, token).Bind(2, deviceId).Run();
  return token;
}

std::string GameStore::SessionDevice(const std::string& token) {
  SqlStatement s(db_, "SELECT device_id FROM session_devices WHERE token = ?");
  s.Bind(1, token);
  return s.Row() ? s.Text(0) : std::string();
}

std::optional<int64_t> GameStore::SessionUser(const std::string& token) {
  if (token.empty()) return std::nullopt;
  SqlStatement s(db_, "SELECT user_id FROM sessions WHERE token = ?");
  s.Bind(1, token);
  if (!s.Row()) return std::nullopt;
  return s.Int(0);
}

std::optional<std::string> GameStore::Value(int64_t userId, const std::string& key) {
  SqlStatement s(db_, "SELECT value FROM saves WHERE user_id = ? AND key = ?");
  s.Bind(1, userId).Bind(2, key);
  if (!s.Row()) return std::nullopt;
  return s.Text(0);
}

void GameStore::SetValue(int64_t userId, const std::string& key, const std::string& value) {
  // The upsert keeps the row's rowid, and with it the key's place in SaveDocument; a REPLACE would
  // move a changed key to the end.
  SqlStatement s(db_, "INSERT INTO saves (user_id, key, value) VALUES (?, ?, ?)"
                       " ON CONFLICT (user_id, key) DO UPDATE SET value = excluded.value");
  s.Bind(1, userId).Bind(2, key).Bind(3, value).Run();
}

size_t GameStore::SaveBytes(int64_t userId) {
  // length() of a text counts characters, of a blob bytes: the value "é" with its quotes is 3
  // characters but 4 bytes. SUM over no rows is NULL, which COALESCE turns into 0.
  SqlStatement s(db_, "SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0)"
                      " FROM saves WHERE user_id = ?");
  s.Bind(1, userId);
  return s.Row() ? static_cast<size_t>(s.Int(0)) : 0;
}

// The text must already be valid JSON, because Text() copies it out unchecked. The search is
// linear, which keeps the members in order of first insertion.
void GameStore::Document::Set(const std::string& name, std::string json) {
  for (auto& member : members_)
    if (member.first == name) {
      member.second = std::move(json);
      return;
    }
  members_.emplace_back(name, std::move(json));
}

std::string GameStore::Document::Text() const {
  size_t size = 2;
  for (const auto& [name, json] : members_) size += name.size() + json.size() + 4;
  std::string out;
  // Four extra bytes a member cover two quotes, a colon and a comma: {"amount":0} reserves 2 + 6 +
  // 1 + 4 = 13 and uses 12. A name that needs escaping can go beyond the estimate, and the string
  // then grows.
  out.reserve(size);
  out += '{';
  for (const auto& [name, json] : members_) {
    // Only the opening brace is there before the first member, so that one gets no comma.
    if (out.size() > 1) out += ',';
    (out += nlohmann::ordered_json(name).dump()) += ':';
    out += json;
  }
  return out += '}';
}

GameStore::Document GameStore::SaveDocument(const Account& a) {
  using Json = nlohmann::ordered_json;
  Document doc;
  // These go in first and fix the leading order. A data key of the same name replaces the text in
  // place: a stored "chapter" of 3 turns the 0 here into 3 without a second member.
  const std::pair<const char*, Json> counters[] = {
      {"increment", a.increment}, {"commit", a.commit},     {"online", a.online},
      {"signin", a.signin},       {"signinTime", a.signinTime}, {"chapter", 0},
      {"id", std::to_string(a.userId)}, {"adFree", a.adFree}, {"mails", Json::object()},
      {"amount", 0},              {"labels", Json::array()}};
  for (const auto& [name, value] : counters) doc.Set(name, value.dump());
  // What the account has paid for verified orders (the order verifier's table; none before its first order).
  SqlStatement paid(db_, "SELECT amount FROM pay_totals WHERE user_id = ?");
  paid.Bind(1, a.userId);
  if (paid.Row()) doc.Set("amount", Json(paid.Double(0)).dump());
  SqlStatement s(db_, "SELECT key, value FROM saves WHERE user_id = ? ORDER BY rowid");
  s.Bind(1, a.userId);
  while (s.Row()) {
    std::string value = s.Text(1);
    // Checked without building it (the check keeps no tree and walks no recursion, however deep).
    if (Json::accept(value)) doc.Set(s.Text(0), std::move(value));
  }
  return doc;
}

std::optional<int64_t> GameStore::BoundUser(const std::string& loginKey, const std::string& externalId) {
  SqlStatement s(db_, "SELECT user_id FROM bindings WHERE login_key = ? AND external_id = ?");
  s.Bind(1, loginKey).Bind(2, externalId);
  if (!s.Row()) return std::nullopt;
  return s.Int(0);
}

// The primary key is the pair, so binding an id again moves it to the new account, while one
// account can hold several ids.
void GameStore::Bind(const std::string& loginKey, const std::string& externalId, int64_t userId) {
  SqlStatement s(db_, "INSERT OR REPLACE INTO bindings (login_key, external_id, user_id) VALUES (?, ?, ?)");
  s.Bind(1, loginKey).Bind(2, externalId).Bind(3, userId).Run();
}

// With device D moved to account 7, this ends D's sessions on 7 and drops its redirect, so
// ByDevice finds D's own row again. Sessions on 7 from devices that were not moved there stay.
// bound_accounts is left alone, so a later binding is not a first one.
bool GameStore::Unbind(int64_t userId) {
  Transaction transaction(*this);
  // The devices a binding moved here, and their sessions on this account, leave with the ids.
  SqlStatement sessions(db_,
                "DELETE FROM sessions WHERE user_id = ?1 AND token IN (SELECT token FROM session_devices WHERE device_id IN"
                " (SELECT device_id FROM moved_devices WHERE user_id = ?1))");
  sessions.Bind(1, userId).Run();
  // Only after the sessions: their delete picks the devices from these rows.
  SqlStatement moved(db_, "DELETE FROM moved_devices WHERE user_id = ?");
  moved.Bind(1, userId).Run();
  SqlStatement s(db_, "DELETE FROM bindings WHERE user_id = ?");
  s.Bind(1, userId).Run();
  return transaction.Commit();
}

bool GameStore::FirstBinding(int64_t userId) {
  SqlStatement s(db_, "INSERT OR IGNORE INTO bound_accounts (user_id) VALUES (?)");
  // An ignored duplicate still runs successfully but changes 0 rows, so the count tells a first
  // binding from a repeat. It belongs to the connection's latest write, so no other statement may
  // come between.
  return s.Bind(1, userId).Run() && sqlite3_changes(db_.Handle()) == 1;
}

// A device has one redirect, so a later move replaces the earlier one. Open sessions keep their
// user until SetSessionUser changes it.
void GameStore::MoveDevice(const std::string& deviceId, int64_t toUser) {
  SqlStatement s(db_, "INSERT OR REPLACE INTO moved_devices (device_id, user_id) VALUES (?, ?)");
  s.Bind(1, deviceId).Bind(2, toUser).Run();
}

// The token's row in session_devices is untouched, so the session still counts as its device's for
// NewSession and Unbind.
void GameStore::SetSessionUser(const std::string& token, int64_t userId) {
  SqlStatement s(db_, "UPDATE sessions SET user_id = ? WHERE token = ?");
  s.Bind(1, userId).Bind(2, token).Run();
}

void GameStore::SetNotice(const nlohmann::ordered_json& notice) {
  // The fixed id 1, which the table's CHECK enforces, keeps a single notice that each call
  // overwrites.
  SqlStatement s(db_, "INSERT INTO notice (id, body) VALUES (1, ?) ON CONFLICT (id) DO UPDATE SET body = excluded.body");
  s.Bind(1, notice.dump()).Run();
}

nlohmann::ordered_json GameStore::Notice() {
  SqlStatement s(db_, "SELECT body FROM notice WHERE id = 1");
  if (!s.Row()) return nlohmann::ordered_json::object();
  // With exceptions off, a broken text parses to a discarded value, which is not an object and so
  // ends as {} like a missing notice.
  auto v = nlohmann::ordered_json::parse(s.Text(0), nullptr, false);
  return v.is_object() ? v : nlohmann::ordered_json::object();
}

}  // namespace gameserver
