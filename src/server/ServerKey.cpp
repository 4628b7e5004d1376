/*
 * Holds the rules for values in the server save: which type a key has, how two of its values
 * combine, and what shape a value must have. MergeValue looks up the key's rule and sends
 * accumulating keys to GetIncrementalData, which leaves the folding to MergedValue. HasKeyForm
 * parses a value and applies the shape check for its key. The code keeps no state between calls,
 * so they may come in any order.
 */
#include "server/ServerKey.h"
#include "server/MergedValue.h"
#include "server/ServerKeyForms.h"
#include "engine/json/JsonBounds.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace ServerKey {
namespace {

using Json = nlohmann::ordered_json;

struct KeyRow {
  std::string_view key;
  int type;
  int change;
};

// A key declared in the header but absent here, such as "signin", gets type -1 and the replace
// rule. The first matching row wins, so each key should have one row.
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

bool IsIntName(const std::string& name) {
  // Eleven characters fit "-2147483648", the longest 32-bit signed number. A lone "-" fails, while
  // "-7" and "007" pass.
  if (name.empty() || name.size() > 11) return false;
  size_t i = name[0] == '-' ? 1 : 0;
  if (i == name.size()) return false;
  for (; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

// An object of integer-named members whose values pass `valueOk`.
template <class F>
bool IsIdObject(const Json& v, F valueOk) {
  // The size is checked before the walk, so an oversized object costs no per-member work. An empty
  // object passes.
  if (!v.is_object() || v.size() > kMaxListLength) return false;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (!IsIntName(it.key()) || !valueOk(it.value())) return false;
  return true;
}

}  // namespace

namespace forms {

bool IsNone(const std::string& text) { return text.empty() || text == "null"; }

// Values nested deeper than kMaxValueDepth are not read at all (they could not be walked or written
// back safely).
std::optional<Json> Parse(const std::string& text) {
  Json v;
  if (!engine::json::TryParseShallow(text, v, kMaxValueDepth)) return std::nullopt;
  // A JSON text holding JSON (a value that was queued as its text form) is read once more.
  if (v.is_string()) {
    // The inner value counts only if it is an object or an array. A name held as the JSON text
    // "123" thus stays a text and does not turn into a number.
    Json inner;
    if (engine::json::TryParseShallow(v.get<std::string>(), inner, kMaxValueDepth) &&
        (inner.is_object() || inner.is_array()))
      return inner;
  }
  return v;
}

bool IsInt(const Json& v) {
  // The JSON library keeps large positive integers as unsigned, and 9223372036854775808 would turn
  // negative when read as a signed count, so it is refused here.
  return v.is_number_integer() &&
         (!v.is_number_unsigned() || v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
}

int64_t SaturatingAdd(int64_t a, int64_t b, bool* clipped) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  if (clipped) *clipped = true;
  // A sum overflows only when both numbers have the same sign, so the sign of b tells which end
  // was passed: the maximum plus 1 stays at the maximum.
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

bool IsCountObject(const Json& v) { return IsIdObject(v, [](const Json& e) { return IsInt(e); }); }
bool IsTextObject(const Json& v) { return IsIdObject(v, [](const Json& e) { return e.is_string(); }); }

bool IsIntArray(const Json& v) {
  if (!v.is_array() || v.size() > kMaxListLength) return false;
  for (const auto& e : v)
    if (!IsInt(e)) return false;
  return true;
}

}  // namespace forms

int GetServerType(std::string_view key) {
  const KeyRow* row = Find(key);
  return row ? row->type : -1;
}

int GetChangeType(std::string_view key) {
  const KeyRow* row = Find(key);
  return row ? row->change : kReplace;
}

std::string GetIncrementalData(std::string_view key, const std::string& older, const std::string& newer, bool* clipped) {
  // The accumulate rule is passed outright, without asking the catalogue; callers that want the
  // key's own rule go through MergeValue.
  MergedValue value(key, older, MergedValue::Rule::Accumulate);
  value.Merge(newer, clipped);
  return value.Text();
}

std::string MergeValue(std::string_view key, const std::string& older, const std::string& newer, bool* clipped) {
  // A replacing key returns the newer text unchecked and leaves clipped alone: "stage" going from
  // "7" to "5" gives "5".
  return GetChangeType(key) == kAccumulate ? GetIncrementalData(key, older, newer, clipped) : newer;
}

bool HasKeyForm(std::string_view key, const std::string& value) {
  using namespace forms;
  // The text "null" parses but matches none of the forms below, so it is refused as well.
  auto v = Parse(value);
  if (!v) return false;
  if (key == GoodsData || key == Skins) return IsCountObject(*v);
  if (key == UnlockSlotData) return IsTextObject(*v);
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
  // A key without a branch above is refused whatever its value, so a new catalogue key needs both
  // a row there and a branch here.
  return false;
}

}  // namespace ServerKey
