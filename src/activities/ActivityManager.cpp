#include "activities/ActivityManager.h"

#include <nlohmann/json.hpp>

#include "activities/ActivityModel.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "server/ServerManager.h"

namespace {
// Applies data's "activities" member, when data is an object holding one.
void ActivityApplyReply(ActivityModel& model, const std::string& data, bool isClose) {
  engine::json::Value doc;
  if (!engine::json::TryParseQuiet(data, doc) || !doc.is_object()) {
    if (!data.empty()) engine::Debug::LogWarning("ActivityManager: the reply data is not an object: " + data.substr(0, 200));
    return;
  }
  auto it = doc.find("activities");
  // The reply data of a login is the whole save: the line names only the activity records.
  if (!isClose) {
    std::string ids;
    if (it != doc.end() && it->is_object())
      for (auto r = it->begin(); r != it->end(); ++r) ids += (ids.empty() ? "" : ",") + r.key();
    engine::Debug::Log("ActivityManager: activity reply " + (it != doc.end() ? "records [" + ids + "]" : "without activities"));
  }
  if (it != doc.end()) model.ApplyListObject(*it, isClose);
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

void ActivityManager::GetActivityCallback(const std::string& data) { ActivityApplyReply(*model, data, false); }

void ActivityManager::CloseActivityCallback(const std::string& data) { ActivityApplyReply(*model, data, true); }
