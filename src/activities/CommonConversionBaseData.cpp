/*
 * Converts milestone states and the unlock count to stored JSON text and back, giving no value at
 * all when any part of the text is malformed.
 */
#include "activities/CommonConversionBaseData.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

std::string CommonConversionBaseData::ToStoredJson() const {
  nlohmann::ordered_json states = nlohmann::ordered_json::object();
  // Milestone numbers become decimal text keys, which FromStoredJson turns back into integers.
  for (const auto& [idx, state] : m_RewardStateDic) states[std::to_string(idx)] = state;
  return nlohmann::ordered_json{{"m_RewardStateDic", states}, {"m_UnLockNum", m_UnLockNum}}.dump();
}

std::optional<CommonConversionBaseData> CommonConversionBaseData::FromStoredJson(const std::string& text,
                                                                                 const std::string& key) {
  // Every refusal goes through here, so each is logged with its key, its reason and at most 200
  // bytes of the text.
  const auto fail = [&](const std::string& why) -> std::optional<CommonConversionBaseData> {
    engine::Debug::LogError("CommonConversionBaseData: the progress under " + key + " " + why +
                            "; starting with none: " + text.substr(0, 200));
    return std::nullopt;
  };
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) return fail("is not a JSON object");
  CommonConversionBaseData out;
  // An absent count keeps its default, but a present one must be an integer.
  if (auto it = json.find("m_UnLockNum"); it != json.end()) {
    if (!it->is_number_integer()) return fail("has a non-integer m_UnLockNum");
    out.m_UnLockNum = it->get<int32_t>();
  }
  // Absent and null states both mean no milestones.
  if (auto it = json.find("m_RewardStateDic"); it != json.end() && !it->is_null()) {
    if (!it->is_object()) return fail("has a m_RewardStateDic that is not an object");
    for (const auto& [name, value] : it->items()) {
      char* end = nullptr;
      const long idx = std::strtol(name.c_str(), &end, 10);
      // One bad entry such as "3a" refuses the whole record, so no partly read progress is
      // returned.
      if (name.empty() || *end != '\0' || !value.is_number_integer()) return fail("has a bad milestone entry \"" + name + "\"");
      out.m_RewardStateDic[static_cast<int32_t>(idx)] = value.get<int32_t>();
    }
  }
  return out;
}
