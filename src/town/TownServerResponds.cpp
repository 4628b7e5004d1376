/*
 * Passes the values of the server keys straight to the model that owns them: open areas to the
 * town model, slots, area and rewards to the skin model. The handlers keep no state and fetch the
 * model anew on each call. Both models have to exist before a handler is used, because the
 * accessors dereference them directly.
 */
#include "town/TownServerResponds.h"

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "engine/json/Json.h"
#include "skins/CosplayDataModel.h"
#include "town/TownModel.h"

namespace {
TownModel& Town() { return *ObjectManager::GetInstance().townModel; }
CosplayDataModel& Skins() { return *ObjectManager::GetInstance().cosplayDataModel; }
}  // namespace

void OpenAreaRespond::Process(const std::string& value) { Town().SyncOpenAreaServerData(value); }
void OpenAreaRespond::SpecialProcess(const std::string& value) { Town().DataConflictChange(value); }
// Gives the same object of part names and ids that SaveOpenAreaToServer queues. With no parts it
// returns no value, not an empty object.
std::optional<std::string> OpenAreaRespond::Toobtain() {
  auto data = Town().GetOpenAreaData();
  if (!data) return std::nullopt;
  engine::json::Value obj = engine::json::Value::object();
  for (const auto& [k, v] : *data) obj[k] = v;
  return engine::json::Dump(obj);
}

void UnlockSlotRespond::Process(const std::string& value) { Skins().SyncCosplayServerData(value); }
void UnlockSlotRespond::SpecialProcess(const std::string& value) { Skins().DataConflictChangeSlot(value); }
std::optional<std::string> UnlockSlotRespond::Toobtain() { return Skins().GetCosplayDataToServer(); }

void TownIDRespond::Process(const std::string& value) { Skins().SyncTownIDServerData(value); }
void TownIDRespond::SpecialProcess(const std::string& value) { Skins().DataConflictChangeTownID(value); }
std::optional<std::string> TownIDRespond::Toobtain() { return Skins().GetTownIDDataToServer(); }

void TownRewardRespond::Process(const std::string& value) { Skins().SyncTownRewardServerData(value); }
void TownRewardRespond::SpecialProcess(const std::string& value) { Skins().DataConflictChangeTownReward(value); }
std::optional<std::string> TownRewardRespond::Toobtain() { return Skins().GetTownRewardDataToServer(); }
