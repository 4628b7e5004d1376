#include "restaurant/CookBookManager.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

CookBookManager& CookBookManager::Instance() { return engine::Singleton<CookBookManager>::Instance(); }

void CookBookManager::CheckCookBookCollectComplete() { Orv::CallTrace::Record("CookBookManager.CheckCookBookCollectComplete"); }

void CookBookManager::CookBookFunctionOpen() { Orv::CallTrace::Record("CookBookManager.CookBookFunctionOpen"); }
