#include "wordpuzzle/GameViewLogicData.h"

#include "engine/app/Singleton.h"

GameViewLogicData& GameViewLogicData::m_Instance() { return engine::Singleton<GameViewLogicData>::Instance(); }
