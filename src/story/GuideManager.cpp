/*
 * Hands out the one shared tutorial manager and records that it was initialised.
 */
#include "story/GuideManager.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

GuideManager& GuideManager::Instance() { return engine::Singleton<GuideManager>::Instance(); }


void GuideManager::Init() {
  isInit = true;
  Orv::CallTrace::Record("GuideManager.Init");
}
