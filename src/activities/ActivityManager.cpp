#include "activities/ActivityManager.h"

#include <nlohmann/json.hpp>

#include "activities/ActivityModel.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "server/ServerManager.h"

namespace {
// The text of data's "activities" member, or none.
std::optional<std::string> ActivityListText(const std::string& data, bool log) {
  engine::json::Value doc;
  if (!engine::json::TryParseQuiet(data, doc) || !doc.is_object()) {
    if (!data.empty()) engine::Debug::LogWarning("ActivityManager: the reply data is not an object: " + data.substr(0, 200));
    return std::nullopt;
  }
  auto it = doc.find("activities");
  std::optional<std::string> text;
  if (it != doc.end()) text = engine::json::Dump(*it);
  // The reply data of a login is the whole save: only its activities are worth a line.
  if (log) engine::Debug::Log("ActivityManager: activity reply " + (text ? text->substr(0, 2000) : std::string("without activities")));
  return text;
}
}  // namespace

ActivityManager::ActivityManager() : model(std::make_unique<ActivityModel>()) { model->InitModel(); }
ActivityManager::~ActivityManager() = default;

ActivityManager& ActivityManager::Instance() { return engine::Singleton<ActivityManager>::Instance(); }

void ActivityManager::RequestActivityList(const std::string& activityId) {
  ServerManager& server = ServerManager::Instance();
  engine::Debug::Log("ActivityManager: RequestActivityList id='" + activityId +
                     "' loggedIn=" + (server.isLoginSuccess ? "True" : "False"));
  server.GetActivityList(activityId);
}

void ActivityManager::RequestActivityAlter(const std::string& activityId) {
  const auto number = ActivityVO::IdNumber(activityId);
  if (!number || *number <= 0) return;
  engine::Debug::Log("ActivityManager: RequestActivityAlter id=" + activityId);
  ServerManager::Instance().CloseActivity(activityId);
}

void ActivityManager::GetActivityCallback(const std::string& data) {
  if (auto list = ActivityListText(data, true)) model->UpdateListData(*list, false);
}

void ActivityManager::CloseActivityCallback(const std::string& data) {
  if (auto list = ActivityListText(data, false)) model->UpdateListData(*list, true);
}
