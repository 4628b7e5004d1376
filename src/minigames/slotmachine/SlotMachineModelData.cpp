/*
 * Holds the saved counters and turns them into one JSON text and back. Reading fills a fresh
 * record, so a text that is not an object yields no record at all, while a single bad field only
 * falls back to zero or is left out.
 */
#include "minigames/slotmachine/SlotMachineModelData.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "restaurantevents/EventParams.h"

namespace {

using SlotDataJson = nlohmann::ordered_json;

// A missing key or a value that is not a number gives zero, so a save lacking a field still loads.
template <class T>
T SlotDataNumber(const SlotDataJson& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<T>() : T{};
}

}  // namespace

void SlotMachineModelData::Clear() {
  times = 0;
  freeTime = 0;
  tenTimes = 0;
  totalTimes = 0;
  totalMoney = 0;
  totalReward = 0;
  slotChipDic.clear();
}

// The read can change the record: an unknown id is entered with 0 and from then on appears in
// ToJson.
int32_t SlotMachineModelData::GetNowNumById(int32_t id) {
  if (auto it = slotChipDic.find(id); it != slotChipDic.end()) return it->second;
  slotChipDic.insert_or_assign(id, 0);
  return 0;
}

void SlotMachineModelData::SetNowNumById(int32_t id, int32_t chips) {
  auto it = slotChipDic.find(id);
  if (chips >= 0) {
    // The value is added, not set: with 3 chips held, 2 makes 5; with no entry it makes 2.
    slotChipDic.insert_or_assign(id, (it != slotChipDic.end() ? it->second : 0) + chips);
  } else if (it != slotChipDic.end() && it->second > 0) {
    // The size of a negative value does not matter: -1 removes an entry of 7. An entry of 0 stays.
    slotChipDic.erase(id);
  }
}

std::string SlotMachineModelData::ToJson() const {
  SlotDataJson chips = SlotDataJson::object();
  for (const auto& [id, count] : slotChipDic) chips[std::to_string(id)] = count;
  const SlotDataJson out = {{"times", times},           {"freeTime", freeTime},       {"tenTimes", tenTimes},
                            {"totalTimes", totalTimes}, {"totalMoney", totalMoney},   {"totalReward", totalReward},
                            {"slotChipDic", chips}};
  return out.dump();
}

std::optional<SlotMachineModelData> SlotMachineModelData::FromJson(const std::string& text) {
  // With exceptions off, broken text parses to a discarded value, which fails the object test
  // below.
  const SlotDataJson json = SlotDataJson::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogError("SlotMachineModel: the save KEY_SLOTMACHINE_DATA is not a record; starting afresh");
    return std::nullopt;
  }
  SlotMachineModelData vo;
  vo.times = SlotDataNumber<int32_t>(json, "times");
  vo.freeTime = SlotDataNumber<double>(json, "freeTime");
  vo.tenTimes = SlotDataNumber<int32_t>(json, "tenTimes");
  vo.totalTimes = SlotDataNumber<int32_t>(json, "totalTimes");
  vo.totalMoney = SlotDataNumber<int32_t>(json, "totalMoney");
  vo.totalReward = SlotDataNumber<int32_t>(json, "totalReward");
  if (const auto chips = json.find("slotChipDic"); chips != json.end() && chips->is_object()) {
    for (const auto& [key, count] : chips->items()) {
      const auto id = EventParams::TryInt(key);
      if (!id || !count.is_number_integer()) {
        engine::Debug::LogError("SlotMachineModel: the save KEY_SLOTMACHINE_DATA holds chips \"" + key +
                                "\" that are not a count; left out");
        continue;
      }
      vo.slotChipDic.insert_or_assign(*id, count.get<int32_t>());
    }
  }
  return vo;
}
