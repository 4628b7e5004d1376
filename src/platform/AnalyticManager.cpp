#include "platform/AnalyticManager.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

AnalyticManager& AnalyticManager::Instance() { return engine::Singleton<AnalyticManager>::Instance(); }

void AnalyticManager::SetAccount(const std::string& userId) {
  Orv::CallTrace::Record("AnalyticManager.SetAccount(" + userId + ")");
  Instance().account = userId;
}
