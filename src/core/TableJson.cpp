#include "core/TableJson.h"

#include "engine/json/Json.h"

namespace Orv {

std::string TableJson::Write(engine::RecordAccess& table) { return engine::json::ToJson(table); }

bool TableJson::Read(const std::string& text, engine::RecordAccess& table) {
  return engine::json::FromJsonOverwrite(text, table, "table");
}

}  // namespace Orv
