/*
 * Hands a pooled object back to its pool, or disposes its loader.
 */
#include "boot/res/ResBase.h"

#include "boot/res/ResCacheManager.h"
#include "boot/res/ResLoader.h"

void ResBase::Recovery() { ResCacheManager::GetInstance().RecoveryRes(*this); }

void ResBase::Despose() {
  if (resLoader) resLoader->Dispose();
}
