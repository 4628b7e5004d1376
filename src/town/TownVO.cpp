/*
 * Turns a town record into JSON and back. Both directions use the same key names, so a change to
 * one needs the same change in the other.
 */
#include "town/TownVO.h"

#include <nlohmann/json.hpp>

engine::json::Value TownVO::ToValue() const {
  engine::json::Value v = engine::json::Value::object();
  v["townID"] = townID;
  v["isCanOpen"] = isCanOpen;
  v["isUnLock"] = isUnLock;
  v["unLockAnimFinish"] = unLockAnimFinish;
  // Null stands for parts never recorded, while a recorded but empty list is written as [].
  if (mapParts) {
    engine::json::Value parts = engine::json::Value::array();
    for (const TKV& p : *mapParts) parts.push_back({{"k", p.k}, {"v", p.v}});
    v["mapParts"] = std::move(parts);
  } else {
    v["mapParts"] = nullptr;
  }
  return v;
}

void TownVO::FromValue(const engine::json::Value& v) {
  if (!v.is_object()) return;
  townID = engine::json::GetInt(v, "townID", townID);
  isCanOpen = engine::json::GetBool(v, "isCanOpen", isCanOpen);
  isUnLock = engine::json::GetBool(v, "isUnLock", isUnLock);
  unLockAnimFinish = engine::json::GetBool(v, "unLockAnimFinish", unLockAnimFinish);
  auto it = v.find("mapParts");
  if (it == v.end() || !it->is_array()) return;
  // Starts a fresh list, so reading into a used record replaces its parts instead of adding to
  // them. Entries that are no objects are skipped.
  mapParts.emplace();
  for (const auto& p : *it) {
    if (!p.is_object()) continue;
    mapParts->push_back({engine::json::GetString(p, "k"), engine::json::GetInt(p, "v")});
  }
}
