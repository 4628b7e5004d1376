#pragma once
// What the activity and mail stores share: reading a seed file, and listing a table's records with
// one player's mark (an activity closed, a mail claimed).
#include <sqlite3.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "Database.h"

namespace gameserver {

// The seed file at `path` as JSON; false with "no <kind> seed at <path>" or "<kind> seed <path> is not
// JSON".
bool ReadSeedFile(const std::string& path, const char* kind, nlohmann::ordered_json& doc, std::string& error);

// Runs `sql`, which selects (id, record text, marked) with the player's id as its one parameter, and hands
// each row's statement (for its id), record and mark to `row`; a record that is not a JSON object is
// skipped. The caller holds the database's lock.
template <class Row>
void ForEachMarkedRecord(Database& db, const char* sql, int64_t userId, Row row) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db.Handle(), sql, -1, &s, nullptr);
  sqlite3_bind_int64(s, 1, userId);
  while (s && sqlite3_step(s) == SQLITE_ROW) {
    auto record = nlohmann::ordered_json::parse(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), nullptr, false);
    if (!record.is_object()) continue;
    row(s, std::move(record), sqlite3_column_int(s, 2) != 0);
  }
  sqlite3_finalize(s);
}

}  // namespace gameserver
