#include "server/DataKeyResponds.h"

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookModel.h"
#include "skins/CosplayDataModel.h"
#include "town/TownModel.h"

namespace {
ObjectManager& Models() { return ObjectManager::GetInstance(); }

// The local value as the JSON text of a full upload; none for a model that answers none.
std::optional<std::string> Reported(const std::string& json) {
  if (json.empty() || json == "null") return std::nullopt;
  return json;
}
}  // namespace

void GoodsRespond::Process(const std::string& data) { Models().itemDataModel->SyncServerData(data, true); }
void GoodsRespond::SpecialProcess(const std::string& data) { Models().itemDataModel->DataConflictChange(data); }
std::optional<std::string> GoodsRespond::Toobtain() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [id, n] : Models().itemDataModel->GetItemDataToServer()) out[std::to_string(id)] = n;
  return out.dump();
}

void SkinsRespond::Process(const std::string& data) { Models().cosplayDataModel->SyncSlotCosplayServerData(data); }
void SkinsRespond::SpecialProcess(const std::string& data) { Models().townModel->DataConflictChangeSkin(data); }
std::optional<std::string> SkinsRespond::Toobtain() {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (const auto& [slot, skin] : Models().townModel->GetSlotCosplayDataToServer()) obj[std::to_string(slot)] = skin;
  return obj.empty() ? std::nullopt : std::optional<std::string>(obj.dump());
}


void RecipeRespond::Process(const std::string& data) { Models().cookBookModel->SyncRecipeServerData(data); }
void RecipeRespond::SpecialProcess(const std::string& data) { Models().cookBookModel->DataConflictChange(data); }
std::optional<std::string> RecipeRespond::Toobtain() { return Reported(Models().cookBookModel->GetRecipeDataToServer()); }

void HeadIconRespond::Process(const std::string& data) { Models().userDataModel->SyncHeadServerData(data); }
void HeadIconRespond::SpecialProcess(const std::string& data) { Models().userDataModel->DataConflictChangeHead(data); }
std::optional<std::string> HeadIconRespond::Toobtain() {
  return std::to_string(Models().userDataModel->GetHeadIdDataToServer());
}

void NickNameRespond::Process(const std::string& data) { Models().userDataModel->SyncNickNameServerData(data); }
void NickNameRespond::SpecialProcess(const std::string& data) { Models().userDataModel->DataConflictChangeNick(data); }
std::optional<std::string> NickNameRespond::Toobtain() {
  return nlohmann::ordered_json(Models().userDataModel->GetNickNameDataToServer()).dump();
}

void GameStageRespond::Process(const std::string& data) { Models().gameDataModel->SyncGameStageServerData(data); }
void GameStageRespond::SpecialProcess(const std::string& data) { Models().gameDataModel->DataConflictChange(data); }
std::optional<std::string> GameStageRespond::Toobtain() {
  return std::to_string(Models().gameDataModel->GetGameStageDataToServer());
}
