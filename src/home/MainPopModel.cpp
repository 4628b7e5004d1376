/*
 * Loads the saved signs once in InitModel and answers from the dictionary in memory. SavePopSign,
 * SavePopLevelSign and RemovePopSign change an entry and then write the whole dictionary back.
 * Only Take adds a missing entry, so asking about an id leaves no record behind. The visit's marks
 * sit in a second dictionary that SaveMainPopVoDic leaves out.
 */
#include "home/MainPopModel.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"

void MainPopModel::InitModel() {
  Orv::CallTrace::Record("MainPopModel.InitModel");
  const std::string text = GetItem(std::string(PopDataKey)).value_or("");
  if (text.empty()) return;
  // Text that does not parse leaves the dictionary as it was.
  if (auto dic = DicFromJson<int32_t, MainPopVo>(text)) mainPopVoDic = std::move(*dic);
}

void MainPopModel::SaveMainPopVoDic() { SaveItem(std::string(PopDataKey), DicToJson(mainPopVoDic)); }

MainPopVo* MainPopModel::GetMainPopVo(int32_t idx) {
  return mainPopVoDic.get(idx);
}

MainPopVo& MainPopModel::Take(int32_t idx) {
  return mainPopVoDic[idx];
}

int MainPopModel::CheckPopSign(int32_t idx) {
  const MainPopVo* vo = GetMainPopVo(idx);
  if (!vo) return 1;
  return Orv::TimeManager::Instance().isEqualToDay(vo->time) == 1 ? 2 : 0;
}

void MainPopModel::SavePopSign(int32_t idx) {
  Take(idx).time = Orv::TimeManager::GetTimeStamp(false);
  SaveMainPopVoDic();
}

int32_t MainPopModel::GetPopLevelSign(int32_t idx) {
  const MainPopVo* vo = GetMainPopVo(idx);
  return vo ? vo->level : 0;
}

void MainPopModel::SavePopLevelSign(int32_t idx) {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  // Without a game model the level becomes 0, which GetPopLevelSign also gives for an id without a
  // record.
  Take(idx).level = game ? game->GetStageId(GameCSVType::MainLine) : 0;
  SaveMainPopVoDic();
}

void MainPopModel::RemovePopSign(int32_t popId) {
  MainPopVo* vo = GetMainPopVo(popId);
  if (!vo || vo->time == 0) return;
  vo->time = 0;
  SaveMainPopVoDic();
}

void MainPopModel::ClearSaveData() {
  for (auto& [id, vo] : mainPopVoDic) vo.time = 0;
}

bool MainPopModel::MarkPopCheck(int32_t idx) const {
  const int32_t* mark = markPopDic.get(std::to_string(idx));
  return !mark || *mark < 1;
}

void MainPopModel::MarkPopClose(int32_t idx) { markPopDic[std::to_string(idx)] = 1; }
