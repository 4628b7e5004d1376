/*
 * Connects each synchronised server key with the model that holds its data. In every responder
 * Process hands the server's text to a model's sync method, SpecialProcess hands it to the
 * conflict method, and Toobtain builds the local value as JSON text for an upload. The responders
 * keep no state here and look the models up on each call, so the models must exist before a
 * responder is used.
 */
#include "server/DataKeyResponds.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Utf8.h"
#include "home/PlayerNameRule.h"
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
  // An empty text and the literal "null" both mean that there is nothing to report, so the caller
  // gets no value instead of a text that would be uploaded.
  if (json.empty() || json == "null") return std::nullopt;
  return json;
}
}  // namespace

void GoodsRespond::Process(const std::string& data) { Models().itemDataModel->SyncServerData(data, true); }
void GoodsRespond::SpecialProcess(const std::string& data) { Models().itemDataModel->DataConflictChange(data); }
std::optional<std::string> GoodsRespond::Toobtain() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // JSON object keys must be strings, so the ids are converted: item 1004 with count 5 becomes
  // {"1004":5}. The ordered object keeps the keys in the order the model lists them.
  for (const auto& [id, n] : Models().itemDataModel->GetItemDataToServer()) out[std::to_string(id)] = n;
  return engine::json::Dump(out);
}

// The sync goes to the cosplay model, while the conflict and the upload go through the town model.
// A change to the slot and skin format has to fit both.
void SkinsRespond::Process(const std::string& data) { Models().cosplayDataModel->SyncSlotCosplayServerData(data); }
void SkinsRespond::SpecialProcess(const std::string& data) { Models().townModel->DataConflictChangeSkin(data); }
std::optional<std::string> SkinsRespond::Toobtain() {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (const auto& [slot, skin] : Models().townModel->GetSlotCosplayDataToServer()) obj[std::to_string(slot)] = skin;
  return engine::json::Dump(obj);  // "{}" when no slot wears a skin: the key is still reported
}


void RecipeRespond::Process(const std::string& data) { Models().cookBookModel->SyncRecipeServerData(data); }
void RecipeRespond::SpecialProcess(const std::string& data) { Models().cookBookModel->DataConflictChange(data); }
std::optional<std::string> RecipeRespond::Toobtain() { return Reported(Models().cookBookModel->GetRecipeDataToServer()); }

void HeadIconRespond::Process(const std::string& data) { Models().userDataModel->SyncHeadServerData(data); }
void HeadIconRespond::SpecialProcess(const std::string& data) { Models().userDataModel->DataConflictChangeHead(data); }
std::optional<std::string> HeadIconRespond::Toobtain() {
  // A bare number is already valid JSON, so it needs no Dump: 12 is sent as 12, without quotes.
  return std::to_string(Models().userDataModel->GetHeadIdDataToServer());
}

void NickNameRespond::Process(const std::string& data) {
  // The server's copy may hold any bytes: a name the profile's rule refuses never becomes the nickname.
  // An empty one is the profile's "no name yet" and is taken as it is.
  engine::json::Value v;
  // Accepts a JSON string as well as plain text, so "Chef" with or without its quotes is checked
  // as the same four characters.
  const std::string name = engine::json::TryParseQuiet(data, v) && v.is_string() ? v.get<std::string>() : data;
  if (!name.empty() && PlayerNameRule::Check(name) != PlayerNameRule::Verdict::Ok) {
    engine::Debug::LogError("NickNameRespond: the server's \"name\" is not a valid player name (" +
                            std::to_string(engine::Utf8::Length(name)) + " characters, " + std::to_string(name.size()) +
                            " bytes); the local name stays");
    return;
  }
  // The model gets the text as it came, not the decoded `name`, which serves only the check.
  Models().userDataModel->SyncNickNameServerData(data);
}
void NickNameRespond::SpecialProcess(const std::string& data) { Models().userDataModel->DataConflictChangeNick(data); }
std::optional<std::string> NickNameRespond::Toobtain() {
  // Going through a JSON value adds the quotes and escapes, so a name that contains a quotation
  // mark still gives valid JSON.
  return engine::json::Dump(engine::json::Value(Models().userDataModel->GetNickNameDataToServer()));
}

void GameStageRespond::Process(const std::string& data) { Models().gameDataModel->SyncGameStageServerData(data); }
void GameStageRespond::SpecialProcess(const std::string& data) { Models().gameDataModel->DataConflictChange(data); }
std::optional<std::string> GameStageRespond::Toobtain() {
  return std::to_string(Models().gameDataModel->GetGameStageDataToServer());
}
