/*
 * Ties the views of server sync to the text names they are registered under, together with the
 * click methods some of them offer by name. Nothing is registered until RegisterServer is called.
 */
#include "server/RegisterServer.h"

#include "server/NetLoadingViewLogic.h"
#include "server/ServerLoadingViewLogic.h"
#include "server/views/AccountViews.h"
#include "server/views/FacebookFansViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterServer() {
  // These three views are registered without click methods.
  RegisterView<NetLoadingViewLogic>("NetLoadingViewLogic");
  RegisterView<NetworkInfoViewLogic>("NetworkInfoViewLogic");
  RegisterView<ServerLoadingViewLogic>("ServerLoadingViewLogic");
  // Names and method pointers are given side by side, and the compiler checks only the pointer.
  // Renaming a method in its class therefore leaves the text here as it was, and a wrong text
  // shows up only at run time.
  RegisterView<FacebookLoginViewLogic>("FacebookLoginViewLogic")
      .Method("OnClickLogin", &FacebookLoginViewLogic::OnClickLogin)
      .Method("OnClickClose", &FacebookLoginViewLogic::OnClickClose);
  RegisterView<ThirdLoginViewLogic>("ThirdLoginViewLogic")
      .Method("OnClickApple", &ThirdLoginViewLogic::OnClickApple)
      .Method("OnClickFacebook", &ThirdLoginViewLogic::OnClickFacebook)
      .Method("OnClickClose", &ThirdLoginViewLogic::OnClickClose);
  RegisterView<FacebookLoginFailViewLogic>("FacebookLoginFailViewLogic")
      .Method("OnClickCancel", &FacebookLoginFailViewLogic::OnClickCancel)
      .Method("OnClickRetry", &FacebookLoginFailViewLogic::OnClickRetry)
      .Method("OnClickConfirm", &FacebookLoginFailViewLogic::OnClickConfirm);
  RegisterView<FacebookLogoutViewLogic>("FacebookLogoutViewLogic")
      .Method("OnClickCancel", &FacebookLogoutViewLogic::OnClickCancel)
      .Method("OnClickLogout", &FacebookLogoutViewLogic::OnClickLogout);
  RegisterView<FacebookFansViewLogic>("FacebookFansViewLogic")
      .Method("OnClickPage", &FacebookFansViewLogic::OnClickPage)
      .Method("OnClickClose", &FacebookFansViewLogic::OnClickClose);
  RegisterView<FacebookFansBtnLogic>("FacebookFansBtnLogic").Method("OnClickFansBtn", &FacebookFansBtnLogic::OnClickFansBtn);
}
}  // namespace Orv
