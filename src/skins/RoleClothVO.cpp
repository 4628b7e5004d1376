/*
 * Turns the clothes record into JSON text and back, either whole or as the worn map, the unlocked
 * map or one outfit. File-local helpers build or read the JSON value of one layer each, and the
 * public methods add the text step around them, so the full record and the separate maps share one
 * format. Reading is lenient below the top level: entries that do not fit are dropped and the rest
 * is kept.
 */
#include "skins/RoleClothVO.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"

namespace {

using engine::json::Value;

// Both directions of the name lookup read this table, and the names are keys in saved data:
// changing one makes worn entries saved under the old name unreadable, and a type missing here is
// not saved.
constexpr std::pair<EClothType, const char*> kRoleClothTypeNames[] = {
    {EClothType::Hair, "Hair"},       {EClothType::Top, "Top"},         {EClothType::Bottom, "Bottom"},
    {EClothType::Suit, "Suit"},       {EClothType::Shoes, "Shoes"},     {EClothType::Gloves, "Gloves"},
    {EClothType::Glasses, "Glasses"}, {EClothType::EarRing, "EarRing"}, {EClothType::Necklace, "Necklace"},
};

bool RoleClothIntKey(const std::string& key, int32_t& out) { return engine::Strings::TryParse(key, out); }

Value RoleClothOutfitValue(const RoleClothMap& outfit) {
  Value v = Value::object();
  for (const auto& [type, id] : outfit)
    if (const char* name = EClothTypeName(type); *name) v[name] = id;
  return v;
}

RoleClothMap RoleClothOutfitFrom(const Value& v) {
  RoleClothMap out;
  if (!v.is_object()) return out;
  for (auto it = v.begin(); it != v.end(); ++it) {
    EClothType type;
    // A bad entry costs only itself: an unknown name, or a value such as 3.5 or "3", is logged and
    // the loop goes on.
    if (!EClothTypeFromName(it.key(), type) || !it.value().is_number_integer()) {
      engine::Debug::LogError("RoleClothVO: skipped the worn entry \"" + it.key() + "\"");
      continue;
    }
    out[type] = it.value().get<int32_t>();
  }
  return out;
}

Value RoleClothWornValue(const std::map<int32_t, RoleClothMap>& worn) {
  Value v = Value::object();
  for (const auto& [cha, outfit] : worn) v[std::to_string(cha)] = RoleClothOutfitValue(outfit);
  return v;
}

std::map<int32_t, RoleClothMap> RoleClothWornFrom(const Value& v) {
  std::map<int32_t, RoleClothMap> out;
  if (!v.is_object()) return out;
  for (auto it = v.begin(); it != v.end(); ++it) {
    int32_t cha = 0;
    if (!RoleClothIntKey(it.key(), cha)) continue;
    // A value that is not an object still leaves the character in the map, with an empty outfit.
    out[cha] = RoleClothOutfitFrom(it.value());
  }
  return out;
}

Value RoleClothUnlockedValue(const std::map<int32_t, std::vector<int32_t>>& unlocked) {
  Value v = Value::object();
  for (const auto& [cha, ids] : unlocked) v[std::to_string(cha)] = ids;
  return v;
}

std::map<int32_t, std::vector<int32_t>> RoleClothUnlockedFrom(const Value& v) {
  std::map<int32_t, std::vector<int32_t>> out;
  if (!v.is_object()) return out;
  for (auto it = v.begin(); it != v.end(); ++it) {
    int32_t cha = 0;
    if (!RoleClothIntKey(it.key(), cha) || !it.value().is_array()) continue;
    // Creating the list before reading the ids keeps a character whose array is empty. Ids stay in
    // their saved order and duplicates are not removed.
    std::vector<int32_t>& ids = out[cha];
    for (const Value& id : it.value())
      if (id.is_number_integer()) ids.push_back(id.get<int32_t>());
  }
  return out;
}

// Valid JSON of another kind, such as [1] or 5, also counts as failure, so callers may look up
// members without checking again.
bool RoleClothParseObject(const std::string& text, Value& v, const char* what) {
  return engine::json::TryParse(text, v, what) && v.is_object();
}

}  // namespace

const char* EClothTypeName(EClothType type) {
  for (const auto& [t, name] : kRoleClothTypeNames)
    if (t == type) return name;
  return "";
}

bool EClothTypeFromName(const std::string& name, EClothType& type) {
  for (const auto& [t, n] : kRoleClothTypeNames)
    if (name == n) {
      // Written only on a match, so RoleClothOutfitFrom must test the result before it uses its
      // uninitialised type.
      type = t;
      return true;
    }
  return false;
}

std::string RoleClothVO::ToJson() const {
  Value v = Value::object();
  v["RoleClothDataDic"] = RoleClothWornValue(RoleClothDataDic);
  v["RoleUnlockClothDic"] = RoleClothUnlockedValue(RoleUnlockClothDic);
  v["ClickClothList"] = ClickClothList;
  v["guideID"] = guideID;
  v["SaveClothCount"] = SaveClothCount;
  return engine::json::Dump(v);
}

bool RoleClothVO::FromJson(const std::string& text) {
  Value v;
  if (!RoleClothParseObject(text, v, "USER_ROLE_CLOTH_DATA_KEY")) return false;
  // Reading into a fresh record means that a member absent from the text ends at its default
  // instead of keeping its earlier value.
  RoleClothVO out;
  if (auto it = v.find("RoleClothDataDic"); it != v.end()) out.RoleClothDataDic = RoleClothWornFrom(*it);
  if (auto it = v.find("RoleUnlockClothDic"); it != v.end()) out.RoleUnlockClothDic = RoleClothUnlockedFrom(*it);
  if (auto it = v.find("ClickClothList"); it != v.end() && it->is_array())
    for (const Value& key : *it)
      if (key.is_string()) out.ClickClothList.push_back(key.get<std::string>());
  if (auto it = v.find("guideID"); it != v.end() && it->is_array())
    for (const Value& id : *it)
      if (id.is_number_integer()) out.guideID.push_back(id.get<int32_t>());
  out.SaveClothCount = engine::json::GetInt(v, "SaveClothCount", 0);
  *this = std::move(out);
  return true;
}

std::string RoleClothVO::WornToJson(const std::map<int32_t, RoleClothMap>& worn) {
  return engine::json::Dump(RoleClothWornValue(worn));
}

std::string RoleClothVO::UnlockedToJson(const std::map<int32_t, std::vector<int32_t>>& unlocked) {
  return engine::json::Dump(RoleClothUnlockedValue(unlocked));
}

// Gives an empty map for unreadable text as well as for {}, so the caller cannot tell the two
// apart.
std::map<int32_t, RoleClothMap> RoleClothVO::WornFromJson(const std::string& text) {
  Value v;
  if (!RoleClothParseObject(text, v, "m_CurrentRoleClothDicKey")) return {};
  return RoleClothWornFrom(v);
}

std::map<int32_t, std::vector<int32_t>> RoleClothVO::UnlockedFromJson(const std::string& text) {
  Value v;
  if (!RoleClothParseObject(text, v, "m_UnlockClothDicKey")) return {};
  return RoleClothUnlockedFrom(v);
}

std::string RoleClothVO::OutfitToJson(const RoleClothMap& outfit) {
  return engine::json::Dump(RoleClothOutfitValue(outfit));
}

RoleClothMap RoleClothVO::OutfitFromJson(const std::string& text) {
  Value v;
  if (!RoleClothParseObject(text, v, "outfit")) return {};
  return RoleClothOutfitFrom(v);
}
