// Error reports of the game's error-reporting client and native crash reporter.
//   POST /errors/<project>   one JSON report of at most kMaxReportBytes (else 413); the header
//                            X-Report-Key must be the client key that the "error_report_url" setting
//                            carries (its user part), else 401
//   GET  /errors/<project>   the stored reports as a JSON array, oldest first, for the read key only (as
//                            header or ?key=): the server's own, in its report key file (made at the first
//                            start, owner-only); the game's client key, which every copy of the data
//                            holds, can write reports but not read them (401)
// Reports are kept in the table error_reports, filed by their sender: the report's "device" (the game
// sends a digest of its device id; at most kMaxReportSenderBytes, else 400). The client key is in every
// copy of the game, so what one sender posts must not push out everyone else's (Limits.h for the numbers):
//   - a sender keeps its newest kReportsPerSender (its own oldest goes as a new one comes);
//   - a sender posts kReportBurst at once, then kReportsPerSecond (429 with Retry-After beyond), and one
//     client address brings kNewSenderBurst senders not yet kept at once, then kNewSendersPerSecond;
//   - the table holds kMaxStoredReports of every project together; when it is full, the room is taken
//     from the sender holding the most reports while that sender holds more than
//     kProtectedReportsPerSender; else from the client address (the one each report came from) holding
//     the most, while it holds more than the poster's address; else from the poster's own reports; a
//     poster holding none is then answered 507. So a sender's newest kProtectedReportsPerSender are
//     pushed out by no other sender's flood, and senders made up by the thousand at a few addresses give
//     way to a new player's first report;
//   - a report older than kReportDays goes, whoever sent it.
// A report the database did not keep is answered 500. Neither key is ever logged.
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "GameServer.h"
#include "Limits.h"
#include "RateBound.h"
#include "SecretFile.h"
#include "SqlStatement.h"
#include "engine/json/Json.h"
#include "engine/json/JsonBounds.h"

namespace gameserver {

namespace {
std::string ClientKey(const GameServer& server) {
  const std::string url = server.Options().Setting("error_report_url");
  const size_t scheme = url.find("://");
  const size_t at = scheme == std::string::npos ? std::string::npos : url.find('@', scheme + 3);
  return at == std::string::npos ? std::string() : url.substr(scheme + 3, at - scheme - 3);
}

bool Authorized(const std::string& key, const httplib::Request& req) {
  if (key.empty()) return false;
  const std::string given = req.has_header("X-Report-Key") ? req.get_header_value("X-Report-Key") : req.get_param_value("key");
  return given == key;
}

void Refuse(httplib::Response& res) {
  res.status = 401;
  res.set_content("{\"message\":\"unauthorized\"}", "application/json");
}

// A member as text: a text as it is, another value as its JSON (the body's depth is bounded).
std::string Text(const engine::json::Value& v, const char* key) {
  auto it = v.find(key);
  if (it == v.end()) return "";
  return it->is_string() ? it->get<std::string>() : engine::json::Dump(*it);
}
void Answer(httplib::Response& res, int status, const char* message) {
  res.status = status;
  res.set_content(std::string("{\"message\":\"") + message + "\"}", "application/json");
}

int64_t ReportsOf(Database& db, const std::string& sender) {
  SqlStatement s(db, "SELECT COUNT(*) FROM error_reports WHERE device = ?");
  s.Bind(1, sender);
  return s.Row() ? s.Int(0) : 0;
}

void DropOldestOf(Database& db, const std::string& sender) {
  SqlStatement s(db, "DELETE FROM error_reports WHERE id = (SELECT MIN(id) FROM error_reports WHERE device = ?)");
  s.Bind(1, sender).Run();
}

int64_t ReportsFrom(Database& db, const std::string& client) {
  SqlStatement s(db, "SELECT COUNT(*) FROM error_reports WHERE client = ?");
  s.Bind(1, client);
  return s.Row() ? s.Int(0) : 0;
}

// Makes room for one more report of `sender` (who holds `held`), posted from the address `client`: false
// when there is none to make without pushing out another sender's protected reports or a report of an
// address holding no more than the poster's. Under the database lock.
bool RoomForReport(Database& db, const std::string& sender, const std::string& client, int64_t held) {
  SqlStatement aged(db, "DELETE FROM error_reports WHERE received < strftime('%s','now') - ?");
  aged.Bind(1, kReportDays * 86400).Run();
  if (held >= kReportsPerSender) {
    DropOldestOf(db, sender);
    return true;
  }
  SqlStatement total(db, "SELECT COUNT(*) FROM error_reports");
  if (!total.Row() || total.Int(0) < kMaxStoredReports) return true;
  SqlStatement largest(db, "SELECT device, COUNT(*) AS n FROM error_reports GROUP BY device ORDER BY n DESC, MIN(id) LIMIT 1");
  if (largest.Row() && largest.Int(1) > kProtectedReportsPerSender) {
    DropOldestOf(db, largest.Text(0));
    return true;
  }
  SqlStatement busiest(db, "SELECT client, COUNT(*) AS n FROM error_reports GROUP BY client ORDER BY n DESC, MIN(id) LIMIT 1");
  if (busiest.Row() && busiest.Text(0) != client && busiest.Int(1) > ReportsFrom(db, client)) {
    SqlStatement drop(db, "DELETE FROM error_reports WHERE id = (SELECT MIN(id) FROM error_reports WHERE client = ?)");
    drop.Bind(1, busiest.Text(0)).Run();
    return true;
  }
  if (held == 0) return false;
  DropOldestOf(db, sender);
  return true;
}
}  // namespace

bool RegisterErrorRoutes(GameServer& server, std::string& error) {
  // Lives as long as the process, as the routes do.
  static std::string readKey;
  if (!SecretFile::ReadOrMakeKey(server.Options().reportKeyPath, "the report read key", readKey, error)) return false;
  {
    std::string error;
    auto lock = server.Db().Lock();
    server.Db().Exec(
        "CREATE TABLE IF NOT EXISTS error_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, project TEXT NOT NULL,"
        " source TEXT, level TEXT, message TEXT, stack TEXT, release TEXT, device TEXT, debug INTEGER,"
        " time INTEGER, received INTEGER DEFAULT (strftime('%s','now')));"
        "UPDATE error_reports SET device = '' WHERE device IS NULL;"
        "CREATE INDEX IF NOT EXISTS error_reports_by_device ON error_reports (device);",
        error);
    // A table from before reports kept the address they came from: its reports count for no address.
    SqlStatement column(server.Db(), "SELECT COUNT(*) FROM pragma_table_info('error_reports') WHERE name = 'client'");
    if (column.Row() && column.Int(0) == 0)
      server.Db().Exec("ALTER TABLE error_reports ADD COLUMN client TEXT NOT NULL DEFAULT ''", error);
    server.Db().Exec("CREATE INDEX IF NOT EXISTS error_reports_by_client ON error_reports (client);", error);
  }
  static RateBound perSender(kReportBurst, kReportsPerSecond);
  static RateBound newSenders(kNewSenderBurst, kNewSendersPerSecond);
  server.Http().Post(R"(/errors/([A-Za-z0-9_-]+))", [&server](const httplib::Request& req, httplib::Response& res) {
    if (!Authorized(ClientKey(server), req)) return Refuse(res);
    if (req.body.size() > kMaxReportBytes) return Answer(res, 413, "a report is at most 64 KiB");
    engine::json::Value report;
    if (!engine::json::TryParseShallow(req.body, report, kMaxBodyDepth) || !report.is_object())
      return Answer(res, 400, "a report is a JSON object");
    const std::string sender = Text(report, "device");
    if (sender.size() > kMaxReportSenderBytes) return Answer(res, 400, "a report's device is at most 128 bytes");
    const auto tooMany = [&res](RateBound& bound, const std::string& key) {
      res.set_header("Retry-After", std::to_string(std::max(1, bound.SecondsToWait(key))));
      Answer(res, 429, "too many reports: try again later");
    };
    auto lock = server.Db().Lock();
    const int64_t held = ReportsOf(server.Db(), sender);
    if (!perSender.Take(sender)) return tooMany(perSender, sender);
    if (held == 0 && !newSenders.Take(req.remote_addr)) {
      perSender.Give(sender);
      return tooMany(newSenders, req.remote_addr);
    }
    Database::Transaction transaction(server.Db());
    if (!RoomForReport(server.Db(), sender, req.remote_addr, held)) {
      server.LogLine("errors: the report store is full; a report of a new sender is refused");
      return Answer(res, 507, "the report store is full");
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(server.Db().Handle(),
                       "INSERT INTO error_reports (project, source, level, message, stack, release, device, debug, time,"
                       " client) VALUES (?,?,?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    const std::string project = req.matches[1];
    const std::string fields[] = {project,         Text(report, "source"),  Text(report, "level"),
                                  Text(report, "message"), Text(report, "stack"), Text(report, "release"),
                                  Text(report, "device")};
    for (int i = 0; i < 7; ++i)
      sqlite3_bind_text(st, i + 1, fields[i].c_str(), static_cast<int>(fields[i].size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 8, engine::json::GetBool(report, "debug") ? 1 : 0);
    sqlite3_bind_int64(st, 9, engine::json::GetInt64(report, "time"));
    sqlite3_bind_text(st, 10, req.remote_addr.c_str(), static_cast<int>(req.remote_addr.size()), SQLITE_TRANSIENT);
    const bool stepped = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (!stepped) server.Db().CountFailedWrite();
    const bool ok = transaction.Commit();
    if (!ok) server.LogLine("errors: the database did not keep a report; answered 500");
    res.status = ok ? 200 : 500;
    res.set_content(ok ? "{\"stored\":true}" : "{\"stored\":false}", "application/json");
  });
  server.Http().Get(R"(/errors/([A-Za-z0-9_-]+))", [&server](const httplib::Request& req, httplib::Response& res) {
    if (!Authorized(readKey, req)) return Refuse(res);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    auto lock = server.Db().Lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(server.Db().Handle(),
                       "SELECT source, level, message, stack, release, device, debug, time FROM error_reports"
                       " WHERE project = ? ORDER BY id",
                       -1, &st, nullptr);
    const std::string project = req.matches[1];
    sqlite3_bind_text(st, 1, project.c_str(), -1, SQLITE_TRANSIENT);
    auto col = [&](int i) {
      const unsigned char* t = sqlite3_column_text(st, i);
      return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    while (sqlite3_step(st) == SQLITE_ROW)
      list.push_back({{"source", col(0)}, {"level", col(1)}, {"message", col(2)}, {"stack", col(3)},
                      {"release", col(4)}, {"device", col(5)}, {"debug", sqlite3_column_int(st, 6) != 0},
                      {"time", sqlite3_column_int64(st, 7)}});
    sqlite3_finalize(st);
    res.set_content(engine::json::Dump(list), "application/json");
  });
  return true;
}

}  // namespace gameserver
