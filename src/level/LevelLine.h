#pragma once
// Small shared reads of the level flow: the progress record of the line being played, its stage rows
// and the bus raise the level's states and views use.
#include <memory>
#include <string>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace level {

inline GameCSVType PlayedLine() { return GameViewLogicData::Instance().m_gameCsvType; }
inline GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }
inline Orv::GameDataVO* PlayedRecord() { return Progress().GetGameDataVO(PlayedLine()); }
inline StageLogicData& RunningLevel() { return *GameViewLogicData::Instance().m_stageData; }

inline void Raise(CustomEvent::EventTypeVal tag, const engine::EventData& data = {}) {
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(tag), data);
}
inline void Raise(UserEventType tag, const engine::EventData& data = {}) {
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(tag), data);
}

// The main line's stage file of the current page ("stage_1"), loaded when it is not yet.
inline std::string MainStageFile() {
  const int32_t page = GameDataModel::GetStageFileID();
  CsvDataCached::LoadGamePlayData(page);
  return Progress().stageFileName() + "_" + engine::NumberFormat::ToString(page);
}

// The stage row `stage` of the line being played (the challenge file or the main line's page).
inline std::shared_ptr<GameCsvData> StageRow(int32_t stage) {
  if (PlayedLine() == GameCSVType::Challenge) {
    const std::string file = Progress().ChallengeFileName();
    CsvDataCached::CachedCsvFile<GameCsvData>(file);
    return CsvDataCached::GetCsvLineData<GameCsvData>(file, stage);
  }
  if (PlayedLine() == GameCSVType::MainLine) return CsvDataCached::GetCsvLineData<GameCsvData>(MainStageFile(), stage);
  return nullptr;
}

// The main-line file page of stage n, preloaded.
inline void PreloadStagePage(int32_t stage) { CsvDataCached::LoadGamePlayData(GameDataModel::PageOf(stage)); }

}  // namespace level
