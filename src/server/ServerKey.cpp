#include "server/ServerKey.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace ServerKey {
namespace {

using Json = nlohmann::ordered_json;

struct KeyRow {
  std::string_view key;
  int type;
  int change;
};

constexpr KeyRow kCatalogue[] = {
    {GoodsData, 1, kAccumulate},    {UnlockSlotData, 2, kAccumulate}, {Skins, 2, kAccumulate},
    {PhotoData, 3, kAccumulate},    {UnlockCharacterData, 3, kAccumulate}, {RecipeData, 4, kReplace},
    {HeadIconID, 5, kReplace},      {NickName, 5, kReplace},          {GuideData, 6, kAccumulate},
    {GameStageData, 6, kReplace},   {CurrentTownID, 6, kReplace},     {CurrentTownReward, 6, kReplace},
    {BuildingTask, 6, kReplace},    {ChapterId, 6, kReplace},         {openarea, 7, kReplace},
    {ProsperityLevel, 5, kReplace}, {ServerPrefs, 7, kReplace},       {UserTagLabels, 8, kReplace},
};

const KeyRow* Find(std::string_view key) {
  for (const auto& row : kCatalogue)
    if (row.key == key) return &row;
  return nullptr;
}

bool IsNone(const std::string& text) { return text.empty() || text == "null"; }

std::optional<Json> Parse(const std::string& text) {
  Json v = Json::parse(text, nullptr, false);
  if (v.is_discarded()) return std::nullopt;
  // A JSON text holding JSON (a value that was queued as its text form) is read once more.
  if (v.is_string()) {
    Json inner = Json::parse(v.get<std::string>(), nullptr, false);
    if (!inner.is_discarded() && (inner.is_object() || inner.is_array())) return inner;
  }
  return v;
}

bool IsIntName(const std::string& name) {
  if (name.empty() || name.size() > 11) return false;
  size_t i = name[0] == '-' ? 1 : 0;
  if (i == name.size()) return false;
  for (; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

bool IsInt(const Json& v) { return v.is_number_integer() || v.is_number_unsigned(); }

// An object of integer-named members whose values pass `valueOk`.
template <class F>
bool IsIdObject(const Json& v, F valueOk) {
  if (!v.is_object()) return false;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (!IsIntName(it.key()) || !valueOk(it.value())) return false;
  return true;
}

bool IsIntArray(const Json& v) {
  if (!v.is_array()) return false;
  for (const auto& e : v)
    if (!IsInt(e)) return false;
  return true;
}

std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string UnionText(const std::string& older, const std::string& newer) {
  std::vector<std::string> items = SplitComma(older);
  for (auto& item : SplitComma(newer)) {
    bool present = false;
    for (const auto& have : items) present = present || have == item;
    if (!present) items.push_back(std::move(item));
  }
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out;
}

}  // namespace

int GetServerType(std::string_view key) {
  const KeyRow* row = Find(key);
  return row ? row->type : -1;
}

int GetChangeType(std::string_view key) {
  const KeyRow* row = Find(key);
  return row ? row->change : kReplace;
}

std::string GetIncrementalData(std::string_view key, const std::string& older, const std::string& newer) {
  if (IsNone(older)) return IsNone(newer) ? "null" : newer;
  if (IsNone(newer)) return older;
  auto o = Parse(older);
  auto n = Parse(newer);
  if (!o) return older;
  if (!n) return o->dump();
  const auto anyInt = [](const Json& v) { return IsInt(v); };
  if (key == GoodsData || key == Skins) {
    if (!IsIdObject(*o, anyInt) || !IsIdObject(*n, anyInt)) return IsIdObject(*o, anyInt) ? o->dump() : older;
    for (auto it = n->begin(); it != n->end(); ++it) {
      if (key == GoodsData && o->contains(it.key()))
        (*o)[it.key()] = (*o)[it.key()].get<int64_t>() + it.value().get<int64_t>();
      else
        (*o)[it.key()] = it.value();
    }
    return o->dump();
  }
  if (key == UnlockSlotData) {
    const auto anyText = [](const Json& v) { return v.is_string(); };
    if (!IsIdObject(*o, anyText) || !IsIdObject(*n, anyText)) return IsIdObject(*o, anyText) ? o->dump() : older;
    for (auto it = n->begin(); it != n->end(); ++it) {
      if (o->contains(it.key()))
        (*o)[it.key()] = UnionText((*o)[it.key()].get<std::string>(), it.value().get<std::string>());
      else
        (*o)[it.key()] = it.value();
    }
    return o->dump();
  }
  if (key == PhotoData || key == UnlockCharacterData || key == GuideData) {
    if (!IsIntArray(*o) || !IsIntArray(*n)) return IsIntArray(*o) ? engine::json::Dump(*o) : older;
    Json out = Json::array();
    for (const auto& list : {*o, *n})
      for (const auto& id : list) {
        bool present = false;
        for (const auto& have : out) present = present || have == id;
        if (!present) out.push_back(id);
      }
    return engine::json::Dump(out);
  }
  return older;
}

std::string MergeValue(std::string_view key, const std::string& older, const std::string& newer) {
  return GetChangeType(key) == kAccumulate ? GetIncrementalData(key, older, newer) : newer;
}

bool HasKeyForm(std::string_view key, const std::string& value) {
  auto v = Parse(value);
  if (!v) return false;
  const auto anyInt = [](const Json& e) { return IsInt(e); };
  const auto anyText = [](const Json& e) { return e.is_string(); };
  if (key == GoodsData || key == Skins) return IsIdObject(*v, anyInt);
  if (key == UnlockSlotData) return IsIdObject(*v, anyText);
  if (key == PhotoData || key == UnlockCharacterData || key == GuideData) return IsIntArray(*v);
  if (key == GameStageData || key == HeadIconID || key == CurrentTownID || key == ChapterId) return IsInt(*v);
  if (key == NickName) return v->is_string();
  if (key == RecipeData || key == BuildingTask || key == openarea) return v->is_object();
  if (key == ServerPrefs) {
    if (!v->is_object()) return false;
    for (const auto& e : *v)
      if (!e.is_string()) return false;
    return true;
  }
  if (key == CurrentTownReward || key == UserTagLabels) return v->is_array();
  if (key == ProsperityLevel) return v->is_number();
  return false;
}

}  // namespace ServerKey
