#include "platform/RegisterPlatform.h"

#include "engine/base/ResetHooks.h"
#include "platform/ABTest.h"
#include "platform/IUserManager.h"
#include "platform/SDKManager.h"

namespace Orv {

void RegisterPlatform() {
  SDKMessengerLogic::Register();
  RegisterUserManagers();
  // The early experiment groups are class-wide: back to a run's first state with every engine reset.
  engine::AddEngineResetHook("platform", [] { ABTest::Reset(); });
}

}  // namespace Orv
