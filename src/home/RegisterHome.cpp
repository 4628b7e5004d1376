#include "home/RegisterHome.h"

#include "home/CharacterNameViewLogic.h"
#include "home/CommonRewardViewLogic.h"
#include "home/GameNoticeViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterHome() {
  RegisterView<CommonRewardViewLogic>("CommonRewardViewLogic");
  RegisterView<CharacterNameViewLogic>("CharacterNameViewLogic");
  RegisterView<GameNoticeViewLogic>("GameNoticeViewLogic");
  RegisterView<TopUIViewLogic>("TopUIViewLogic");
  RegisterView<MainUIViewLogic>("MainUIViewLogic");
  RegisterView<QuitGameAlertViewLogic>("QuitGameAlertViewLogic")
      .Method("OnClickSure", &QuitGameAlertViewLogic::OnClickSure)
      .Method("OnClickCancel", &QuitGameAlertViewLogic::OnClickCancel);
}

}  // namespace Orv
