#include "restaurant/NpcManager.h"

#include "engine/base/Singleton.h"

NpcManager& NpcManager::Instance() { return engine::Singleton<NpcManager>::Instance(); }
