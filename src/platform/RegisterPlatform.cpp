/*
 * Makes the platform code known to the engine by name: the native message receiver, the user
 * managers and three views with their button handlers. It also adds a hook that clears the
 * experiment groups whenever the engine is reset.
 */
#include "platform/RegisterPlatform.h"

#include "engine/base/ResetHooks.h"
#include "platform/ABTest.h"
#include "platform/DesktopLogin.h"
#include "platform/IUserManager.h"
#include "platform/PermissionViews.h"
#include "ui/ViewRegistry.h"
#include "platform/SDKManager.h"

namespace Orv {

void RegisterPlatform() {
  SDKMessengerLogic::Register();
  RegisterUserManagers();
  // Handlers are bound under text names, so renaming a C++ method does not change the name it is
  // called by.
  RegisterView<PushNoticeViewLogic>("PushNoticeViewLogic")
      .Method("OnClickYes", &PushNoticeViewLogic::OnClickYes)
      .Method("OnClickLater", &PushNoticeViewLogic::OnClickLater)
      .Method("OnClickClose", &PushNoticeViewLogic::OnClickClose);
  RegisterView<PrivacyTrackViewLogic>("PrivacyTrackViewLogic")
      .Method("OnClickYes", &PrivacyTrackViewLogic::OnClickYes)
      .Method("OnClickLater", &PrivacyTrackViewLogic::OnClickLater)
      .Method("OnClickClose", &PrivacyTrackViewLogic::OnClickClose);
  RegisterView<DesktopLoginViewLogic>("DesktopLoginViewLogic")
      .Method("OnClickLogin", &DesktopLoginViewLogic::OnClickLogin)
      .Method("OnClickCancel", &DesktopLoginViewLogic::OnClickCancel);
  // The early experiment groups are class-wide: back to a run's first state with every engine reset.
  engine::AddEngineResetHook("platform", [] { ABTest::Reset(); });
}

}  // namespace Orv
