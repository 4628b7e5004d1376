/*
 * Moves a table between its record form and JSON text. Reading goes in stages: parse the text,
 * filter the "list" rows, then write the values over the table. Only the last stage touches the
 * table, so text that fails to parse leaves it as it was.
 */
#include "core/TableJson.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/Json.h"

namespace Orv {

std::string TableJson::Write(engine::RecordAccess& table) { return engine::json::ToJson(table); }

bool TableJson::Read(const std::string& text, engine::RecordAccess& table, const std::string& what,
                     bool rowsAreRecords) {
  engine::json::Value v;
  if (!engine::json::TryParse(text, v, what)) return false;
  // A missing "list" and a root that is not an object both come out as end(), so they skip the
  // filter and reach FromValueOverwrite as parsed.
  if (auto list = v.is_object() ? v.find("list") : v.end(); rowsAreRecords && list != v.end() && list->is_array()) {
    // A row read from a string or a number would be a row of defaults (id 0) the game then trusts.
    engine::json::Value rows = engine::json::Value::array();
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i].is_object()) {
        rows.push_back(std::move((*list)[i]));
      } else {
        engine::Debug::LogError("Table '" + what + "': row " + std::to_string(i) + " is not an object (" +
                                engine::json::Dump((*list)[i]).substr(0, 40) + "); it is left out");
      }
    }
    *list = std::move(rows);
  }
  int refused = 0;
  if (!engine::json::FromValueOverwrite(v, table, what, &refused)) return false;
  // Refused values are reported but do not fail the read: the answer is still true.
  if (refused > 0)
    engine::Debug::LogError("Table '" + what + "': " + std::to_string(refused) +
                            " value(s) of the wrong type; those fields keep their defaults");
  return true;
}

}  // namespace Orv
