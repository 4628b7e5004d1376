/*
 * Hands out the one shared selection through the engine's singleton store.
 */
#include "debug/editor/EditLevelLogicData.h"

#include "engine/base/Singleton.h"

EditLevelLogicData& EditLevelLogicData::Instance() { return engine::Singleton<EditLevelLogicData>::Instance(); }
