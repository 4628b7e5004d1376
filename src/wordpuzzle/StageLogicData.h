#pragma once
// The level being played. For now the stage row and the current board that the player models read;
// the boards and their switching come with the word puzzle.
#include <memory>

#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/PlaneLogicData.h"

class StageLogicData {
 public:
  std::shared_ptr<GameCsvData> m_mainStage;        // the level's own stage row
  std::shared_ptr<PlaneLogicData> m_NowPlaneData;  // the current board; null between boards
};
