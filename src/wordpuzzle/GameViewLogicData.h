#pragma once
// The data of the running level, one shared instance: the line being played and the level itself
// (absent outside a level); the rest of the level screen's records come with the level flow.
#include <memory>

#include "player/GameCSVType.h"
#include "wordpuzzle/StageLogicData.h"

class GameViewLogicData {
 public:
  static GameViewLogicData& m_Instance();

  GameCSVType m_gameCsvType = GameCSVType::None;
  std::shared_ptr<StageLogicData> m_stageData;
};
