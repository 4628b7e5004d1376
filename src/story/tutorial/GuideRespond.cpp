/*
 * Passes the server's guide text unparsed to the guide manager's shared model, and for an upload
 * dumps what that model returns as JSON text; no state is kept here.
 */
#include "story/tutorial/GuideRespond.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "story/tutorial/GuideManager.h"

void GuideRespond::Process(const std::string& data) { GuideManager::Instance().mGuideModel.SyncGuideServerData(data); }

void GuideRespond::SpecialProcess(const std::string& data) {
  GuideManager::Instance().mGuideModel.DataConflictChange(data);
}

std::optional<std::string> GuideRespond::Toobtain() {
  // "[]" when nothing is finished: the key is still reported.
  return engine::json::Dump(engine::json::Value(GuideManager::Instance().mGuideModel.GetGuideDataToServer()));
}
