#include "story/VxStoryManager.h"

#include "engine/base/Singleton.h"

VxStoryManager& VxStoryManager::Instance() { return engine::Singleton<VxStoryManager>::Instance(); }

bool VxStoryManager::Exists() { return engine::Singleton<VxStoryManager>::Exists(); }

