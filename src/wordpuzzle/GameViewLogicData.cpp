/*
 * Reaches the one shared level-screen instance and passes the rest-word query to its stage data.
 */
#include "wordpuzzle/GameViewLogicData.h"

#include "engine/base/Singleton.h"

GameViewLogicData& GameViewLogicData::m_Instance() { return engine::Singleton<GameViewLogicData>::Instance(); }

std::optional<std::string> GameViewLogicData::GetRestOneWord() const {
  return m_stageData ? m_stageData->GetOneRestWord() : std::nullopt;
}
