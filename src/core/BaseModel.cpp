/*
 * Passes the models' saved texts to the preference store and their records to the JSON library, so
 * that the templates in the header need neither.
 */
#include "core/BaseModel.h"

#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"

namespace Orv {

void BaseModel::SaveItem(const std::optional<std::string>& key, const std::optional<std::string>& value) {
  // Only an absent value is skipped; an empty one is written and replaces the old text.
  if (!key || !value) return;
  engine::PlayerPrefs::SetString(*key, *value);
}

std::optional<std::string> BaseModel::GetItem(const std::optional<std::string>& key) {
  if (!key) return std::nullopt;
  return engine::PlayerPrefs::GetString(*key, "");
}

void BaseModel::RemoveItem(const std::optional<std::string>& key) {
  if (!key) return;
  engine::PlayerPrefs::DeleteKey(*key);
}

std::string BaseModel::WriteAccess(engine::RecordAccess& record) { return engine::json::ToJson(record); }

bool BaseModel::ReadAccess(const std::string& text, engine::RecordAccess& record) {
  return engine::json::FromJsonOverwrite(text, record, "saved collection");
}

}  // namespace Orv
