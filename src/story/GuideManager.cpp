#include "story/GuideManager.h"

#include "engine/app/Singleton.h"

GuideManager& GuideManager::Instance() { return engine::Singleton<GuideManager>::Instance(); }

