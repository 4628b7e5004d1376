/*
 * Hands out one shared instance, obtained through the engine's singleton holder.
 */
#include "wordpuzzle/StaticGameUIViewData.h"

#include "engine/base/Singleton.h"

StaticGameUIViewData& StaticGameUIViewData::Instance() { return engine::Singleton<StaticGameUIViewData>::Instance(); }
