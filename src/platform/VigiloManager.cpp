#include "platform/VigiloManager.h"

#include "core/CallTrace.h"

void VigiloManager::VigiloInit() {
  initialized = true;
  Orv::CallTrace::Record("VigiloManager.VigiloInit");
}
