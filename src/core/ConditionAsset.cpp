/*
 * Reads a condition asset leniently: only a text that is not a JSON object gives no asset, while
 * list entries that are not objects are passed over.
 */
#include "core/ConditionAsset.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/Json.h"

std::optional<ConditionAsset> ConditionAsset::Parse(const std::string& text, const std::string& name) {
  engine::json::Value v;
  if (!engine::json::TryParse(text, v, name) || !v.is_object()) {
    engine::Debug::LogError("ConditionCtrl: the condition asset " + name + " is not a JSON object; not used");
    return std::nullopt;
  }
  ConditionAsset asset;
  auto list = v.find("conditionList");
  if (list == v.end() || !list->is_array()) return asset;
  // Set for an empty array too. ConditionCtrl relies on the difference: on a reload, an asset
  // without a list leaves the current set alone, while an empty list replaces it with an empty
  // set.
  asset.hasList = true;
  for (const auto& c : *list) {
    if (!c.is_object()) continue;
    ConditionItem item;
    item.Id = engine::json::GetInt(c, "Id");
    item.DisappearNext = engine::json::GetInt(c, "DisappearNext");
    item.LogicType = engine::json::GetInt(c, "LogicType");
    auto clauses = c.find("contentList");
    if (clauses != c.end() && clauses->is_array()) {
      // An empty clause list is still a list; without this flag the lookup by id answers null.
      item.hasContentList = true;
      for (const auto& k : *clauses) {
        if (!k.is_object()) continue;
        ConditionContent clause;
        clause.ConditionType = engine::json::GetInt(k, "ConditionType");
        clause.Operation = engine::json::GetInt(k, "Operation");
        clause.Param = engine::json::GetInt(k, "Param");
        item.contentList.push_back(clause);
      }
    }
    asset.conditionList.push_back(std::move(item));
  }
  return asset;
}
