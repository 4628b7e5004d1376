/*
 * Turns the wheel's saved record into JSON text and back. Reading is all or nothing: one member of
 * the wrong type rejects the whole record, while a missing or null member keeps its default.
 */
#include "minigames/wheel/WheelDataVO.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

std::string WheelDataVO::ToJson() const {
  nlohmann::ordered_json j;
  j["intradayWheelCount"] = intradayWheelCount;
  j["wheelTimeStamp"] = wheelTimeStamp;
  j["rewardListIndex"] = rewardListIndex;
  if (cacheRewardItem)
    j["cacheRewardItem"] = {{"RewardObtain", cacheRewardItem->RewardObtain}};
  else
    j["cacheRewardItem"] = nullptr;
  j["autoPopDayID"] = autoPopDayID;
  return j.dump();
}

std::optional<WheelDataVO> WheelDataVO::FromJson(const std::string& text, const std::string& key) {
  // With exceptions switched off, malformed text yields a discarded value, which is not an object
  // and so ends in the first failure below.
  const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  auto fail = [&](const std::string& why) -> std::optional<WheelDataVO> {
    engine::Debug::LogError("WheelDataVO: the record under " + key + " " + why + "; a new record is used: " +
                            text.substr(0, 200));
    return std::nullopt;
  };
  if (!j.is_object()) return fail("is not a JSON object");
  WheelDataVO vo;
  // Reads into the target's own type, so the time stamp keeps 64 bits. A fraction such as 2.5 or a
  // number in quotes is refused, not rounded.
  auto readInt = [&](const char* name, auto& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    out = it->get<std::decay_t<decltype(out)>>();
    return true;
  };
  if (!readInt("intradayWheelCount", vo.intradayWheelCount) || !readInt("wheelTimeStamp", vo.wheelTimeStamp) ||
      !readInt("rewardListIndex", vo.rewardListIndex))
    return fail("has a count that is not a whole number");
  if (auto it = j.find("cacheRewardItem"); it != j.end() && !it->is_null()) {
    auto slot = it->is_object() ? it->find("RewardObtain") : it->end();
    if (!it->is_object() || (slot != it->end() && !slot->is_string())) return fail("has a cached slot that is not a slot");
    // An object without RewardObtain still counts as a cached slot and takes the text of a default
    // WheelVO.
    vo.cacheRewardItem = WheelVO(slot != it->end() ? slot->get<std::string>() : WheelVO().RewardObtain);
  }
  if (auto it = j.find("autoPopDayID"); it != j.end() && !it->is_null()) {
    if (!it->is_string()) return fail("has a pop-up day that is not a text");
    vo.autoPopDayID = it->get<std::string>();
  }
  return vo;
}
