/*
 * Notes each check in the call trace and answers from the activeCookBooks set whether a recipe
 * counts as active.
 */
#include "restaurant/CookBookManager.h"

#include <string>

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

CookBookManager& CookBookManager::Instance() { return engine::Singleton<CookBookManager>::Instance(); }

void CookBookManager::CheckCookBookCollectComplete() { Orv::CallTrace::Record("CookBookManager.CheckCookBookCollectComplete"); }

void CookBookManager::CookBookFunctionOpen() { Orv::CallTrace::Record("CookBookManager.CookBookFunctionOpen"); }

bool CookBookManager::IsCookBookActive(int cookBookId) const {
  Orv::CallTrace::Record("CookBookManager.IsCookBookActive(" + std::to_string(cookBookId) + ")");
  // An id missing from the set is simply inactive; asking does not add it.
  return activeCookBooks.count(cookBookId) > 0;
}
