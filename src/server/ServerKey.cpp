#include "server/ServerKey.h"
#include "engine/json/Json.h"
#include "engine/json/JsonBounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

// Values nested deeper than kMaxValueDepth are not read at all (they could not be walked or written
// back safely).
std::optional<Json> Parse(const std::string& text) {
  Json v;
  if (!engine::json::TryParseShallow(text, v, kMaxValueDepth)) return std::nullopt;
  // A JSON text holding JSON (a value that was queued as its text form) is read once more.
  if (v.is_string()) {
    Json inner;
    if (engine::json::TryParseShallow(v.get<std::string>(), inner, kMaxValueDepth) &&
        (inner.is_object() || inner.is_array()))
      return inner;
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

// An integer a 64-bit signed count holds (an unsigned number above its range is not one).
bool IsInt(const Json& v) {
  return v.is_number_integer() &&
         (!v.is_number_unsigned() || v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
}

// a + b, held at the ends of the 64-bit range; `clipped` is set when it had to be.
int64_t SaturatingAdd(int64_t a, int64_t b, bool* clipped) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  if (clipped) *clipped = true;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// An object of integer-named members whose values pass `valueOk`.
template <class F>
bool IsIdObject(const Json& v, F valueOk) {
  if (!v.is_object() || v.size() > kMaxListLength) return false;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (!IsIntName(it.key()) || !valueOk(it.value())) return false;
  return true;
}

bool IsIntArray(const Json& v) {
  if (!v.is_array() || v.size() > kMaxListLength) return false;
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

// The comma lists' union in first-seen order, in one pass over each.
std::string UnionText(const std::string& older, const std::string& newer) {
  std::vector<std::string> items = SplitComma(older);
  std::unordered_set<std::string> seen(items.begin(), items.end());
  for (auto& item : SplitComma(newer))
    if (seen.insert(item).second) items.push_back(std::move(item));
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out;
}

// Folds the members of `newer` into `older`: a member both hold is combined by `combine`, a new one is
// appended until `older` holds kMaxListLength (`clipped` says when one was dropped). The older members are
// found through a hash index and the new ones appended straight to the member list, so the fold takes
// time linear in both (the ordered object's own look-up and insertion walk its members).
template <class Combine>
void MergeMembers(Json& older, const Json& newer, bool* clipped, Combine combine) {
  auto& members = static_cast<Json::object_t::Container&>(*older.get_ptr<Json::object_t*>());
  // Room for every member the fold can add, so that the names the index points into never move.
  members.reserve(std::min(members.size() + newer.size(), std::max(members.size(), kMaxListLength)));
  std::unordered_map<std::string_view, size_t> places;
  places.reserve(members.capacity());
  for (size_t i = 0; i < members.size(); ++i) places.emplace(members[i].first, i);
  for (auto it = newer.begin(); it != newer.end(); ++it) {
    if (const auto have = places.find(it.key()); have != places.end()) {
      combine(members[have->second].second, it.value());
    } else if (members.size() < kMaxListLength) {
      members.emplace_back(it.key(), it.value());
      places.emplace(members.back().first, members.size() - 1);
    } else if (clipped) {
      *clipped = true;
    }
  }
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

std::string GetIncrementalData(std::string_view key, const std::string& older, const std::string& newer, bool* clipped) {
  if (IsNone(older)) return IsNone(newer) ? "null" : newer;
  if (IsNone(newer)) return older;
  auto o = Parse(older);
  auto n = Parse(newer);
  if (!o) return older;
  if (!n) return o->dump();
  const auto anyInt = [](const Json& v) { return IsInt(v); };
  if (key == GoodsData || key == Skins) {
    if (!IsIdObject(*o, anyInt) || !IsIdObject(*n, anyInt)) return IsIdObject(*o, anyInt) ? o->dump() : older;
    // Both objects hold at most kMaxListLength members (their form), and so does the result.
    MergeMembers(*o, *n, clipped, [key, clipped](Json& have, const Json& add) {
      have = key == GoodsData ? Json(SaturatingAdd(have.get<int64_t>(), add.get<int64_t>(), clipped)) : add;
    });
    return o->dump();
  }
  if (key == UnlockSlotData) {
    const auto anyText = [](const Json& v) { return v.is_string(); };
    if (!IsIdObject(*o, anyText) || !IsIdObject(*n, anyText)) return IsIdObject(*o, anyText) ? o->dump() : older;
    MergeMembers(*o, *n, clipped, [](Json& have, const Json& add) {
      have = UnionText(have.get<std::string>(), add.get<std::string>());
    });
    // The texts' unions have no count of their own: the whole value stops growing at kMaxMergedBytes.
    std::string merged = o->dump();
    if (merged.size() <= kMaxMergedBytes) return merged;
    if (clipped) *clipped = true;
    return older;
  }
  if (key == PhotoData || key == UnlockCharacterData || key == GuideData) {
    if (!IsIntArray(*o) || !IsIntArray(*n)) return IsIntArray(*o) ? engine::json::Dump(*o) : older;
    // The union in first-seen order, in one pass over each list; it never grows past kMaxListLength
    // (the ids beyond it are dropped and `clipped` says so).
    Json out = Json::array();
    std::unordered_set<int64_t> seen;
    for (const Json* list : {&*o, &*n})
      for (const auto& id : *list) {
        if (!seen.insert(id.get<int64_t>()).second) continue;
        if (out.size() == kMaxListLength) {
          if (clipped) *clipped = true;
          break;
        }
        out.push_back(id);
      }
    return engine::json::Dump(out);
  }
  return older;
}

std::string MergeValue(std::string_view key, const std::string& older, const std::string& newer, bool* clipped) {
  return GetChangeType(key) == kAccumulate ? GetIncrementalData(key, older, newer, clipped) : newer;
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
