#include "home/MainPopManager.h"

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "engine/base/Singleton.h"
#include "home/MainPopAutoBoardOrderVO.h"

MainPopManager& MainPopManager::Instance() { return engine::Singleton<MainPopManager>::Instance(); }

void MainPopManager::ExitUpdatePopList() {
  Orv::CallTrace::Record("MainPopManager.ExitUpdatePopList");
  CanPop = true;
  curPopCount = 0;
}

void MainPopManager::InitAutoBoardOrderConfig() {
  Orv::CallTrace::Record("MainPopManager.InitAutoBoardOrderConfig");
  autoBoardOrder.clear();
  for (const auto& row : StaticDataManager::GetInstance().autoBoardOrderList.list) autoBoardOrder.push_back(row.id);
}
