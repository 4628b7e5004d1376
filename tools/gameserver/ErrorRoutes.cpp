// Error reports of the game's error-reporting client and native crash reporter.
//   POST /errors/<project>   one JSON report of at most kMaxReportBytes (else 413); the header
//                            X-Report-Key must be the client key that the "error_report_url" setting
//                            carries (its user part), else 401
//   GET  /errors/<project>   the stored reports as a JSON array, oldest first, for the read key only (as
//                            header or ?key=): the server's own, in its report key file (made at the first
//                            start, owner-only); the game's client key, which every copy of the data
//                            holds, can write reports but not read them (401)
// Reports are kept in the table error_reports, the newest 1,000 of every project together (an older one
// is dropped as a new one comes); neither key is ever logged.
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "GameServer.h"
#include "Limits.h"
#include "SecretFile.h"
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
// The newest kMaxStoredReports (Limits.h) are kept, over every project (a project is any name the
// poster gives), so that what the pack's client key can write stays a bounded part of the database.
void DropOldestReports(Database& db) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db.Handle(),
                     "DELETE FROM error_reports WHERE id <= (SELECT id FROM error_reports ORDER BY id DESC LIMIT 1 OFFSET ?)",
                     -1, &st, nullptr);
  sqlite3_bind_int64(st, 1, kMaxStoredReports);
  sqlite3_step(st);
  sqlite3_finalize(st);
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
        " time INTEGER, received INTEGER DEFAULT (strftime('%s','now')));",
        error);
  }
  server.Http().Post(R"(/errors/([A-Za-z0-9_-]+))", [&server](const httplib::Request& req, httplib::Response& res) {
    if (!Authorized(ClientKey(server), req)) return Refuse(res);
    if (req.body.size() > kMaxReportBytes) {
      res.status = 413;
      res.set_content("{\"message\":\"a report is at most 64 KiB\"}", "application/json");
      return;
    }
    engine::json::Value report;
    if (!engine::json::TryParseShallow(req.body, report, kMaxBodyDepth) || !report.is_object()) {
      res.status = 400;
      res.set_content("{\"message\":\"a report is a JSON object\"}", "application/json");
      return;
    }
    auto lock = server.Db().Lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(server.Db().Handle(),
                       "INSERT INTO error_reports (project, source, level, message, stack, release, device, debug, time)"
                       " VALUES (?,?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    const std::string project = req.matches[1];
    const std::string fields[] = {project,         Text(report, "source"),  Text(report, "level"),
                                  Text(report, "message"), Text(report, "stack"), Text(report, "release"),
                                  Text(report, "device")};
    for (int i = 0; i < 7; ++i) sqlite3_bind_text(st, i + 1, fields[i].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 8, engine::json::GetBool(report, "debug") ? 1 : 0);
    sqlite3_bind_int64(st, 9, engine::json::GetInt64(report, "time"));
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (ok) DropOldestReports(server.Db());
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
