#include "platform/RegisterPlatform.h"

#include "platform/IUserManager.h"
#include "platform/SDKManager.h"

namespace Orv {

void RegisterPlatform() {
  SDKMessengerLogic::Register();
  RegisterUserManagers();
}

}  // namespace Orv
