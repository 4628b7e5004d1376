#pragma once
// The data of the level screen, one shared instance for the run: the line being played (every part of
// the word game reads it from here: which record, which files, which scoring) and the running level,
// made with the instance and refilled per level.
#include <memory>
#include <optional>
#include <string>

#include "player/GameCSVType.h"
#include "wordpuzzle/StageLogicData.h"

class GameViewLogicData {
 public:
  static GameViewLogicData& m_Instance();
  static GameViewLogicData& Instance() { return m_Instance(); }

  GameCSVType m_gameCsvType = GameCSVType::MainLine;
  std::shared_ptr<StageLogicData> m_stageData = std::make_shared<StageLogicData>();
  bool LockWordDictionary = false;

  const std::shared_ptr<StageLogicData>& StageData() const { return m_stageData; }
  GameCSVType GameCsvType() const { return m_gameCsvType; }
  void SetGameCsvType(GameCSVType type) { m_gameCsvType = type; }
  // One unfilled word of the current board; none without a running level or once it is won.
  std::optional<std::string> GetRestOneWord() const;
};
