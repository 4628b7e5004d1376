#include "home/RegisterHome.h"

#include "home/BackBtnViewLogic.h"
#include "home/CharacterNameViewLogic.h"
#include "home/CommonRewardViewLogic.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/GameNoticeViewLogic.h"
#include "home/MainUIButtonLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/MapMainUIButtonLogic.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/RedPoint.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "seasonevents/SignInViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterHome() {
  engine::AddEngineResetHook("home", [] {
    MainUIViewLogic::ResetStatics();
    MainUIViewLogic::toTaskType = 0;
    SignInViewLogic::popSignIn = false;
  });
  engine::RegisterComponent<RedPoint>("RedPoint");
  engine::RegisterComponent<MainUIButtonLogic>("MainUIButtonLogic");
  engine::RegisterComponent<MapMainUIButtonLogic>("MapMainUIButtonLogic")
      .Method("OnClickMapR1", &MapMainUIButtonLogic::OnClickMapR1)
      .Method("OnClickMapR2", &MapMainUIButtonLogic::OnClickMapR2);
  RegisterView<BackBtnViewLogic>("BackBtnViewLogic");
  RegisterView<CommonRewardViewLogic>("CommonRewardViewLogic");
  RegisterView<CharacterNameViewLogic>("CharacterNameViewLogic");
  RegisterView<GameNoticeViewLogic>("GameNoticeViewLogic");
  RegisterView<TopUIViewLogic>("TopUIViewLogic", {"MoneyText"});
  RegisterView<MainUIViewLogic>("MainUIViewLogic")
      .Method("DoPlayGame", &MainUIViewLogic::DoPlayGame)
      .Method("showTaskView", &MainUIViewLogic::showTaskView)
      .Method("DoCosplay", &MainUIViewLogic::DoCosplay)
      .Method("OnClickChangeCloth", &MainUIViewLogic::OnClickChangeCloth)
      .Method("OnClickNpcEmploy", &MainUIViewLogic::OnClickNpcEmploy)
      .Method("showCookBookView", &MainUIViewLogic::showCookBookView)
      .Method("DoChallengeLevel", &MainUIViewLogic::DoChallengeLevel)
      .Method("PlayStory", &MainUIViewLogic::PlayStory)
      .Method("addCoinAndStar", &MainUIViewLogic::addCoinAndStar)
      .Method("onLockAllMap", &MainUIViewLogic::onLockAllMap);
  RegisterView<CosplayRewardViewLogic>("CosplayRewardViewLogic");
  RegisterView<TaskView_openbox_nodeLogic>("TaskView_openbox_nodeLogic")
      .Method("CloseViewAin", static_cast<void (BaseViewLogic::*)()>(&BaseViewLogic::CloseViewAin));
  RegisterView<QuitGameAlertViewLogic>("QuitGameAlertViewLogic")
      .Method("OnClickSure", &QuitGameAlertViewLogic::OnClickSure)
      .Method("OnClickCancel", &QuitGameAlertViewLogic::OnClickCancel);
}

}  // namespace Orv
