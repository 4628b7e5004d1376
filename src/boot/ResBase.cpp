/*
 * Gives the object back to the resource cache, or disposes of its loader if it has one.
 */
#include "boot/ResBase.h"

#include "boot/ResCacheManager.h"
#include "boot/ResLoader.h"

void ResBase::Recovery() { ResCacheManager::GetInstance().RecoveryRes(*this); }

void ResBase::Despose() {
  if (resLoader) resLoader->Dispose();
}
