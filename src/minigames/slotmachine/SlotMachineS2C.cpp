/*
 * Serves the machine's prices and chip targets from a small text cache: both getters go through
 * Fetch, which asks the model only while the cached text is empty, and use DefaultOf when nothing
 * usable came back. Clear has to run when the period changes, or the old texts go on being served.
 */
#include "minigames/slotmachine/SlotMachineS2C.h"

#include "engine/base/Log.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "restaurantevents/EventParams.h"

SlotMachineS2C::SlotMachineS2C(const SlotMachineModel* owner) : model(owner) {
  for (const char* name : {freeCoinKey, tenCoinKey, cosplayCoinKey, characterCoinKey}) dic.insert_or_assign(name, "");
}

int32_t SlotMachineS2C::DefaultOf(const std::string& name) {
  if (name == freeCoinKey) return 50;
  if (name == tenCoinKey) return 450;
  if (name == cosplayCoinKey || name == characterCoinKey) return 10;
  return 0;
}

const std::string& SlotMachineS2C::Fetch(const std::string& name) {
  auto it = dic.find(name);
  if (it == dic.end()) it = dic.insert_or_assign(name, "").first;
  if (it->second.empty() && model) it->second = model->GetParametersByKey(name);
  return it->second;
}

int32_t SlotMachineS2C::GetIntNumByKey(const std::string& name) {
  const std::string& text = Fetch(name);
  if (text.empty()) return DefaultOf(name);
  const auto value = EventParams::TryInt(text);
  if (!value) {
    engine::Debug::LogError("SlotMachineModel: the parameter \"" + name + "\" holds \"" + text +
                            "\", not a whole number; its default " + std::to_string(DefaultOf(name)) + " is used");
    return DefaultOf(name);
  }
  return *value;
}

std::string SlotMachineS2C::GetNumByKey(const std::string& name) {
  const std::string& text = Fetch(name);
  // Text that is no integer gives the default here too, so a button label shows the same number
  // that GetIntNumByKey yields as the price.
  if (text.empty() || !EventParams::TryInt(text)) return std::to_string(DefaultOf(name));
  return text;
}

void SlotMachineS2C::Clear() {
  for (auto& [name, text] : dic) text.clear();
}
