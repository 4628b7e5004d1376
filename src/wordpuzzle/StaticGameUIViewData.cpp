#include "wordpuzzle/StaticGameUIViewData.h"

#include "engine/app/Singleton.h"

StaticGameUIViewData& StaticGameUIViewData::Instance() { return engine::Singleton<StaticGameUIViewData>::Instance(); }
