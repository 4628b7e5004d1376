/*
 * Sends the game's analytics events and user properties. The event helpers build a small JSON text
 * and hand it to OnEvent, which adds the common parameters read from the models, sends the event,
 * then sets part of those values as public properties. User properties skip that step and go
 * straight to the analytics manager. Most model lookups accept a missing model and leave its
 * values out, so events can be sent early in loading.
 */
#include "platform/AnalyticInit.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "challenge/ChallengeLevelModel.h"
#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/ABTest.h"
#include "platform/ABTestManager.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
using Json = engine::json::Value;

// Answers null while the registry does not exist; the callers then leave out what depends on it.
ObjectManager* Models() {
  return engine::Singleton<ObjectManager>::Exists() ? &ObjectManager::GetInstance() : nullptr;
}

// With no manager the user property is dropped, not queued; the call trace still shows the
// attempt.
Orv::AnalyticManager* Manager() {
  return engine::Singleton<SDKManager>::Exists() ? SDKManager::Instance().analyticManager.get() : nullptr;
}

// Adds `value` under `name` unless the caller gave it; public ones also go to the public properties.
void Add(Json& e, Json* p, const char* name, Json value) {
  // Returns before either object is touched: if the caller gave g_common_coin, the event keeps
  // that value and the public properties get no coin value from this call.
  if (e.contains(name)) return;
  // The copy has to come before the move on the next line, which leaves `value` unusable.
  if (p) (*p)[name] = value;
  e[name] = std::move(value);
}

// "easy" is looked for first, so a name holding both words gives 1; a name with neither gives 0.
void AddLevel(Json& e, Json& p, GameDataModel& level) {
  const std::string file = level.stageFileName();
  const int difficulty = file.find("easy") != std::string::npos ? 1 : file.find("hard") != std::string::npos ? 2 : 0;
  // Public whenever the file name is known, also when the caller gave its own value.
  p["g_level_difficult"] = difficulty;
  if (!e.contains("g_level_difficult")) e["g_level_difficult"] = difficulty;
}

// A stage or level id below 1 is left out altogether rather than sent as 0.
void AddProgress(Json& e, Json& p, GameDataModel& level) {
  Orv::GameDataVO* main = level.GetGameDataVO(GameCSVType::MainLine);
  if (!main) return;
  if (main->stage >= 1) Add(e, &p, "g_common_stage", main->stage);
  const int id = level.GetStageId(GameCSVType::MainLine, 0);
  if (id >= 1) Add(e, &p, "g_common_level", id);
}

// The ids travel as one string of JSON text, not as a JSON array.
void AddTasks(Json& e, Json& p, const TownTaskModel& tasks) {
  const std::vector<int> ids = tasks.GetReceiveTaskIDList();
  if (!ids.empty()) Add(e, &p, "g_common_taskIdList", engine::json::Dump(Json(ids)));
  const std::string pro = tasks.GetTaskProStr();
  if (!pro.empty()) Add(e, &p, "g_common_taskPro", pro);
}

// Assigns directly instead of using Add, so these two values replace any that the caller gave, and
// they do not become public. Without the challenge model or its record, the caller's values stay.
void AddChallenge(Json& e, ObjectManager& models) {
  ChallengeLevelModel* challenge = models.challengeLevelModel.get();
  if (!challenge) return;
  if (!challenge->GetChallengeOpenState()) {
    e["g_common_challenge_stage"] = 0;
    e["g_level_step"] = 0;
    return;
  }
  // During a challenge, both values follow the level in the current record.
  if (GameViewLogicData::Instance().GameCsvType() == GameCSVType::Challenge) {
    Orv::GameDataVO* record = models.gameDataModel ? models.gameDataModel->GetGameDataVO(GameCSVType::Challenge) : nullptr;
    if (!record) return;
    e["g_common_challenge_stage"] = record->stage;
    e["g_level_step"] = challenge->GetStageByLevelId(record->level_id);
    return;
  }
  // Outside a challenge, the stage is looked up from the highest challenge level id and the step
  // is the stored challenge stage.
  e["g_common_challenge_stage"] = challenge->GetStageIdByLevelId(challenge->challengeLevelVo.maxChallengeLevelId);
  e["g_level_step"] = challenge->challengeLevelVo.challengeStage;
}
}  // namespace

// Empty text, invalid JSON or JSON that is not an object counts as {}, so the event still goes out
// with the common values. `publicProperties` may be null when the caller does not need them.
std::string AnalyticInit::WithCommonParameters(const std::string& paramsJson, std::string* publicProperties) {
  Json e;
  if (paramsJson.empty() || !engine::json::TryParseQuiet(paramsJson, e) || !e.is_object()) e = Json::object();
  Json p = Json::object();
  ObjectManager* models = Models();
  GameDataModel* level = models ? models->gameDataModel.get() : nullptr;
  Add(e, nullptr, "g_stage_test", ABTest::stageTag);
  Add(e, nullptr, "g_signinlevel_test", ABTest::signLevelTag);
  Add(e, nullptr, "g_signintype_test", ABTest::signTypeTag);
  if (level) AddLevel(e, p, *level);
  Add(e, nullptr, "g_cosplay_test", ABTestManager::GetCosplayABTestTag());
  if (level) AddProgress(e, p, *level);
  if (models && models->townTaskModel) AddTasks(e, p, *models->townTaskModel);
  // A count of 0 is sent too, unlike the progress values above.
  if (ItemDataModel* items = models ? models->itemDataModel.get() : nullptr) {
    Add(e, &p, "g_current_energy", items->GetItemNum(1012));
    Add(e, &p, "g_common_coin", items->GetItemNum(1001));
    Add(e, &p, "g_common_diamond", items->GetItemNum(1004));
    Add(e, &p, "g_common_star", items->GetItemNum(1002));
  }
  Add(e, nullptr, "g_common_language", GameConst::LanguageName(GameConst::GetLanguage(true)));
  if (models) AddChallenge(e, *models);
  if (publicProperties) *publicProperties = engine::json::Dump(p);
  return engine::json::Dump(e);
}

void AnalyticInit::OnEvent(const std::string& eventName, const std::string& paramsJson) {
  // The trace holds the caller's own parameters, before the common ones are added.
  Orv::CallTrace::Record("AnalyticInit.OnEvent(" + eventName + "," + paramsJson + ")");
  std::string publicProperties;
  const std::string data = WithCommonParameters(paramsJson, &publicProperties);
  SDKManager& sdk = SDKManager::Instance();
  sdk.OnAnalyticEvent(eventName, data);
  // Set after the event has been handed over, and also when nothing public was found, then as an
  // empty object.
  if (sdk.analyticManager) sdk.analyticManager->SetPublicEventProperties(publicProperties);
}

void AnalyticInit::OnUserSet(const std::string& name, int64_t value) {
  Orv::CallTrace::Record("AnalyticInit.OnUserSet(" + name + "," + engine::NumberFormat::ToString(value) + ")");
  if (Orv::AnalyticManager* m = Manager()) m->SetUserProperty(name, value);
}

void AnalyticInit::OnUserSet(const std::string& name, const std::string& value) {
  Orv::CallTrace::Record("AnalyticInit.OnUserSet(" + name + "," + value + ")");
  if (Orv::AnalyticManager* m = Manager()) m->SetUserProperty(name, value);
}

// The trace spells the value as "True" or "False"; the manager receives a real bool.
void AnalyticInit::OnUserSet(const std::string& name, bool value) {
  Orv::CallTrace::Record("AnalyticInit.OnUserSet(" + name + "," + (value ? "True" : "False") + ")");
  if (Orv::AnalyticManager* m = Manager()) m->SetUserProperty(name, value);
}

void AnalyticInit::GetLocalDataAnalytic(int step) {
  // Joining the JSON by hand works because only a number is inserted; text would need the escaping
  // that GameLoading gets from Dump.
  OnEvent("g_getLocalDataFinish", "{\"g_getLocalDataFinish_index\":" + engine::NumberFormat::ToString(step) + "}");
}

void AnalyticInit::GameLoading(const std::string& eventName, const std::string& step, int64_t milliseconds) {
  Json params = Json::object();
  params["g_loading_step"] = step;
  params["g_loading_dur"] = milliseconds;
  OnEvent(eventName, engine::json::Dump(params));
}

// The empty object still gains the common parameters in OnEvent.
void AnalyticInit::GameLoadFinish(const std::string& eventName) { OnEvent(eventName, "{}"); }

void AnalyticInit::EnterGame(const std::string& eventName, const std::string& openValue) {
  // The argument is not used: the open value is read again from the notice manager.
  (void)openValue;
  SDKManager& sdk = SDKManager::Instance();
  // Without a notice manager the value is "-1", which reports "nopush". The comparison is on text,
  // so any other string, even an empty one, reports "push".
  const std::string open = sdk.noticeManager ? sdk.noticeManager->GetPushOpenValue() : "-1";
  Json params = Json::object();
  params["g_open_push"] = open == "-1" ? "nopush" : "push";
  OnEvent(eventName, engine::json::Dump(params));
}

void AnalyticInit::EnterGamePushNotice() {
  SDKManager& sdk = SDKManager::Instance();
  const int open = engine::Strings::ToInt(sdk.noticeManager ? sdk.noticeManager->GetPushOpenValue() : "-1", -1);
  // 101 reports "level" and 102 reports "build"; any other number, -1 included, sends no event.
  const char* kind = open == 101 ? "level" : open == 102 ? "build" : nullptr;
  if (!kind) return;
  Json params = Json::object();
  params["g_click_notification"] = kind;
  OnEvent("g_notification", engine::json::Dump(params));
}

void AnalyticInit::TownTaskAnalytic() {
  ObjectManager* models = Models();
  if (!models || !models->townTaskModel) return;
  std::vector<int> ids = models->townTaskModel->GetReceiveTaskIDList();
  // With no tasks nothing is sent, so the properties set earlier keep their values.
  if (ids.empty()) return;
  OnUserSet("g_user_task_id", engine::json::Dump(Json(ids)));
  // Sorted only after the full list has been sent, which therefore keeps the task model's order.
  // For 30, 10, 20 the numbered properties become 10, 20, 30, -1, -1.
  std::sort(ids.begin(), ids.end());
  // All five are written each time, with -1 overwriting slots left from a longer list. Of more
  // than five tasks, only the five lowest ids get a numbered property.
  for (size_t i = 0; i < 5; ++i)
    OnUserSet("g_user_task_id_" + std::to_string(i), static_cast<int64_t>(i < ids.size() ? ids[i] : -1));
}

// Takes the same route as GetLocalDataAnalytic: a single number in hand-built JSON, passed to
// OnEvent.
void AnalyticInit::SyncDataStepAnalytic(int step) {
  OnEvent("g_dataOverlays_info", "{\"g_dateOverlays_index\":" + engine::NumberFormat::ToString(step) + "}");
}

// Both ids go in as 64-bit JSON integers, so large ones are not rounded when the text is built.
void AnalyticInit::ServerDataParsing(int step, int64_t localID, int64_t serverID) {
  Json params = Json::object();
  params["g_serverDateParsingFinish_index"] = step;
  params["g_serverDateParsingFinish_localID"] = localID;
  params["g_serverDateParsingFinish_serverID"] = serverID;
  OnEvent("g_serverDateParsingFinish", engine::json::Dump(params));
}
