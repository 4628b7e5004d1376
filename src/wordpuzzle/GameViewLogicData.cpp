#include "wordpuzzle/GameViewLogicData.h"

#include "engine/base/Singleton.h"

GameViewLogicData& GameViewLogicData::m_Instance() { return engine::Singleton<GameViewLogicData>::Instance(); }
