#include "activities/ActivityManager.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "server/ServerManager.h"

ActivityManager& ActivityManager::Instance() { return engine::Singleton<ActivityManager>::Instance(); }

void ActivityManager::RequestActivityList(const std::string& activityId) { ServerManager::Instance().GetActivityList(activityId); }

void ActivityManager::RequestActivityAlter(const std::string& activityId) { ServerManager::Instance().CloseActivity(activityId); }

void ActivityManager::GetActivityCallback(const std::string& data) {
  Orv::CallTrace::Record("ActivityManager.GetActivityCallback");
  lastActivityList = data;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::REQUEST_ACTIVITY_LIST_UPDATE);
}

void ActivityManager::CloseActivityCallback(const std::string& data) {
  Orv::CallTrace::Record("ActivityManager.CloseActivityCallback");
  lastClosing = data;
}
