/*
 * Turns configuration and server-item texts into numbers, lists, rewards and period-bound values.
 * The public functions rest on three private helpers that trim, split and strictly parse, so "+5"
 * or " 5 " reads the same in every setting. Malformed input ends in a fallback, an empty result or
 * a logged omission. Nothing is kept between calls: the period is passed in each time, and its id
 * decides whether a stored value still counts.
 */
#include "restaurantevents/EventParams.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"

namespace EventParams {

namespace {
std::string_view EventParamsTrim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Succeeds only when the whole trimmed text is one number: "12x" stops early and "99999999999" is
// out of range, so both fail. `out` is written on success alone, which lets callers preset it.
bool EventParamsParse(std::string_view text, int32_t& out) {
  text = EventParamsTrim(text);
  // std::from_chars does not accept a leading plus sign, so "+5" would fail without this.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

std::vector<std::string_view> EventParamsSplit(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    // Even an empty text yields one empty part, which is why callers may read the first part
    // unchecked. The parts are views into `text` and are valid only as long as its characters are.
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}
}  // namespace

std::string Text(const ActivityDataVO& period, std::string_view key) {
  if (key.empty() || !period.parameters || !period.parameters->is_object()) return "";
  const auto it = period.parameters->find(key);
  if (it == period.parameters->end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

int32_t Int(std::string_view text, int32_t fallback) {
  int32_t value = fallback;
  return EventParamsParse(text, value) ? value : fallback;
}

std::optional<int32_t> TryInt(std::string_view text) {
  int32_t value = 0;
  if (!EventParamsParse(text, value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) { return EventParamsSplit(text, separator); }

std::vector<int32_t> Ints(std::string_view text, char separator, int32_t fallback) {
  std::vector<int32_t> values;
  // Splitting a blank text would give one empty part, and so one `fallback`; a blank setting has
  // to mean no values at all.
  if (EventParamsTrim(text).empty()) return values;
  for (std::string_view part : EventParamsSplit(text, separator)) values.push_back(Int(part, fallback));
  return values;
}

std::optional<ItemRewardVO> Reward(std::string_view entry, std::string_view source) {
  const auto parts = EventParamsSplit(entry, '|');
  int32_t type = 0, id = 0, count = 0;
  if (parts.size() < 3 || !EventParamsParse(parts[0], type) || !EventParamsParse(parts[1], id) ||
      !EventParamsParse(parts[2], count)) {
    engine::Debug::LogError(std::string(source) + ": the reward entry \"" + std::string(entry) +
                            "\" is not type|id|count; left out");
    return std::nullopt;
  }
  // The kind goes into the reward here and the other types are dropped: "2|15|30" gives id 15,
  // count 1 and value 30, while "1|1001|50" gives id 1001 and count 50. Parts after the third are
  // ignored.
  if (type == 2) return ItemRewardVO(id, 1, ItemRewardType::Cosplay, count);
  return ItemRewardVO(id, count);
}

std::vector<ItemRewardVO> Rewards(std::string_view row, std::string_view source, char separator) {
  std::vector<ItemRewardVO> rewards;
  if (EventParamsTrim(row).empty()) return rewards;
  for (std::string_view entry : EventParamsSplit(row, separator))
    if (auto reward = Reward(entry, source)) rewards.push_back(*reward);
  return rewards;
}

std::string PeriodItem(const ActivityDataVO& period, std::string_view value) {
  if (period.activitySoleId.empty()) return "";
  return period.activitySoleId + ";" + std::string(value);
}

std::vector<std::string> PeriodFields(const ActivityDataVO& period, std::string_view stored) {
  std::vector<std::string> fields;
  if (period.activitySoleId.empty() || stored.empty()) return fields;
  const auto parts = EventParamsSplit(stored, ';');
  // The ids are compared as whole texts. With period "12" held, "12;3;4" gives "3" and "4", "12"
  // alone gives no fields, and "123;3" belongs to another period.
  if (parts.front() != period.activitySoleId) return fields;
  for (size_t i = 1; i < parts.size(); ++i) fields.emplace_back(parts[i]);
  return fields;
}

int32_t PeriodInt(const ActivityDataVO& period, std::string_view stored) {
  const auto fields = PeriodFields(period, stored);
  return fields.empty() ? 0 : Int(fields.front());
}

std::string CountDownText(ActivityStatus status, int64_t secondsLeft) {
  if (status == ActivityStatus::PLAYING && secondsLeft >= 0) {
    std::string text = Orv::TimeManager::GetTimeFormatString(secondsLeft);
    // A colon marks the clock form, which is complete as it is. Without one the text is taken as a
    // bare day count, so it still needs its unit, and the number is read back from it to choose
    // singular or plural.
    if (text.find(':') != std::string::npos) return text;
    return text + LocalizedLang::GetUIValueByKey(Int(text) > 1 ? LangTypeKey::gift_days : LangTypeKey::gift_day);
  }
  if (status == ActivityStatus::SHOW || status == ActivityStatus::REWARD)
    return LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done);
  return "";
}

}  // namespace EventParams
