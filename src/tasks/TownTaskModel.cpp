/*
 * Notes start-up and save calls in the call trace and reads the table's version from static data;
 * completedTaskIds is not touched here.
 */
#include "tasks/TownTaskModel.h"

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "tasks/ITownTaskVO.h"

void TownTaskModel::InitModel() { Orv::CallTrace::Record("TownTaskModel.InitModel"); }

int TownTaskModel::Version() const {
  const auto& rows = StaticDataManager::GetInstance().TaskMap.list;
  return rows.empty() ? 0 : rows.front().Version;
}

void TownTaskModel::SaveData() { Orv::CallTrace::Record("TownTaskModel.SaveData"); }
