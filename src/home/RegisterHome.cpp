/*
 * Enters the home screen's components and views in the engine's registries under string names, and
 * adds a hook that clears their static state on an engine reset. Each chain of Method calls
 * belongs to the type registered at its head and pairs a name with a member function of that type.
 * The entries do not depend on each other's results.
 */
#include "home/RegisterHome.h"

#include "home/AwardItemLogic.h"
#include "home/BackBtnViewLogic.h"
#include "home/CommonCompleteViewLogic.h"
#include "home/CharacterNameViewLogic.h"
#include "home/CommonReceiveRewardsItemLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/CommonRewardViewLogic.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/FiveStarViewLogic.h"
#include "home/GameHelpViewLogic.h"
#include "home/GameNoticeViewLogic.h"
#include "home/GameSettingNewHelpViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/MainMenuCatalogViewLogic.h"
#include "home/MainUIButtonLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/OfflineIncomeViewLogic.h"
#include "home/MapMainUIButtonLogic.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/RedPoint.h"
#include "home/RewardChestFlight.h"
#include "home/SetUserNameViewLogic.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/GameSettingViewLogic.h"
#include "home/StarObtainViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ViewRegistry.h"

namespace Orv {

// A name can be resolved only after its entry here has run, so this call has to come before the
// first use of these types by name. A new type needs its header above and an entry below. The
// strings are separate from the C++ names: renaming a class or method in code does not rename its
// key.
void RegisterHome() {
  // Static members outlive the views that use them, so without this hook the next start would
  // begin with the task type and the award list of the previous one. The lambda captures nothing
  // and touches static state alone, so it can run when no home view exists.
  engine::AddEngineResetHook("home", [] {
    MainUIViewLogic::ResetStatics();
    MainUIViewLogic::toTaskType = 0;
    TaskView_openbox_nodeLogic::ResetStatics();
    CommonReceiveRewardsViewLogic::awardList.clear();
  });
  engine::RegisterComponent<AwardItemLogic>("AwardItemLogic");
  // The flight is put on an object of its own by RewardChestFlight::Start, in code, and needs no
  // view around it.
  engine::RegisterComponent<RewardChestFlight>("RewardChestFlight");
  engine::RegisterComponent<CommonReceiveRewardsItemLogic>("CommonReceiveRewardsItemLogic");
  RegisterView<CommonReceiveRewardsViewLogic>("CommonReceiveRewardsViewLogic")
      .Method("onClickClamBack", &CommonReceiveRewardsViewLogic::onClickClamBack)
      .Method("OnClickDouble", &CommonReceiveRewardsViewLogic::OnClickDouble);
  RegisterView<StarObtainViewLogic>("StarObtainViewLogic").Method("OnCloseClick", &StarObtainViewLogic::OnCloseClick);
  // No methods are named here because the view connects its collect button itself, in OnEnter, and
  // disconnects it in OnExit. Adding the click by name as well would give the button two routes to
  // the same handler.
  RegisterView<OfflineIncomeViewLogic>("OfflineIncomeViewLogic");
  RegisterView<GameSettingNewViewLogic>("GameSettingNewViewLogic")
      .Method("OnCloseClick", &GameSettingNewViewLogic::OnCloseClick)
      .Method("OnClickMail", &GameSettingNewViewLogic::OnClickMail)
      .Method("OnClickSelectLang", &GameSettingNewViewLogic::OnClickSelectLang)
      .Method("OnClickNotifications", &GameSettingNewViewLogic::OnClickNotifications)
      .Method("OnClickAudio", &GameSettingNewViewLogic::OnClickAudio)
      .Method("OnClickMusic", &GameSettingNewViewLogic::OnClickMusic)
      .Method("OnClickAbout", &GameSettingNewViewLogic::OnClickAbout)
      .Method("OnClickUserId", &GameSettingNewViewLogic::OnClickUserId)
      .Method("OnClickFaceBook", &GameSettingNewViewLogic::OnClickFaceBook);
  RegisterView<MainMenuCatalogViewLogic>("MainMenuCatalogViewLogic")
      .Method("OnClickEditHead", &MainMenuCatalogViewLogic::OnClickEditHead)
      .Method("OnClickSetting", &MainMenuCatalogViewLogic::OnClickSetting)
      .Method("OnClickFacebook", &MainMenuCatalogViewLogic::OnClickFacebook)
      .Method("OnClickCosplay", &MainMenuCatalogViewLogic::OnClickCosplay)
      .Method("OnClickRewardCup", &MainMenuCatalogViewLogic::OnClickRewardCup)
      .Method("OnClickHelp", &MainMenuCatalogViewLogic::OnClickHelp)
      .Method("OnClickClose", &MainMenuCatalogViewLogic::OnClickClose);
  RegisterView<GameSingleSettingViewLogic>("GameSingleSettingViewLogic");
  // This type has no include under its own name, so its declaration arrives through another header
  // above; the same holds for CharacterHeadItemLogic further down. Removing an include that looks
  // unrelated can break these entries.
  engine::RegisterComponent<GameHelpPageItemLogic>("GameHelpPageItemLogic");
  RegisterView<GameHelpViewLogic>("GameHelpViewLogic");
  RegisterView<SetUserNameViewLogic>("SetUserNameViewLogic")
      .Method("onOkBtnClick", &SetUserNameViewLogic::onOkBtnClick)
      .Method("OnCloseClick", &SetUserNameViewLogic::OnCloseClick);
  // The keys mix "OnClick" and "onClick" as the members do, so a reference by name has to repeat
  // the exact spelling.
  RegisterView<GameSettingNewHelpViewLogic>("GameSettingNewHelpViewLogic")
      .Method("OnClickClose", &GameSettingNewHelpViewLogic::OnClickClose)
      .Method("OnClickPrivacy", &GameSettingNewHelpViewLogic::OnClickPrivacy)
      .Method("onClickTermsService", &GameSettingNewHelpViewLogic::onClickTermsService);
  // The star handlers are separate methods numbered from 0, so the fifth one is onClickStar4.
  RegisterView<FiveStarViewLogic>("FiveStarViewLogic")
      .Method("onClickStar0", &FiveStarViewLogic::onClickStar0)
      .Method("onClickStar1", &FiveStarViewLogic::onClickStar1)
      .Method("onClickStar2", &FiveStarViewLogic::onClickStar2)
      .Method("onClickStar3", &FiveStarViewLogic::onClickStar3)
      .Method("onClickStar4", &FiveStarViewLogic::onClickStar4)
      .Method("onClickGoRate", &FiveStarViewLogic::onClickGoRate)
      .Method("onClickClose", &FiveStarViewLogic::onClickClose);
  RegisterView<CommonCompleteViewLogic>("CommonCompleteViewLogic")
      .Method("onClickClose", &CommonCompleteViewLogic::onClickClose)
      .Method("onClickPlay", &CommonCompleteViewLogic::onClickPlay);
  // One registered type serves different buttons: the `condition` field of each instance picks its
  // rule.
  engine::RegisterComponent<RedPoint>("RedPoint");
  engine::RegisterComponent<MainUIButtonLogic>("MainUIButtonLogic");
  // The two named methods are wrappers without parameters that fix the town number: OnClickMapR2
  // calls OnClickMap(2). The class derives from MainUIButtonLogic but has its own entry, since the
  // base entry would create the plain button.
  engine::RegisterComponent<MapMainUIButtonLogic>("MapMainUIButtonLogic")
      .Method("OnClickMapR1", &MapMainUIButtonLogic::OnClickMapR1)
      .Method("OnClickMapR2", &MapMainUIButtonLogic::OnClickMapR2);
  RegisterView<BackBtnViewLogic>("BackBtnViewLogic");
  RegisterView<CommonRewardViewLogic>("CommonRewardViewLogic");
  RegisterView<CharacterNameViewLogic>("CharacterNameViewLogic");
  RegisterView<GameNoticeViewLogic>("GameNoticeViewLogic").Method("OnClickClose", &GameNoticeViewLogic::OnClickClose);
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
      .Method("onLockAllMap", &MainUIViewLogic::onLockAllMap)
      .Method("PlayRecipeFinishAnim", &MainUIViewLogic::PlayRecipeFinishAnim);
  RegisterView<CosplayRewardViewLogic>("CosplayRewardViewLogic");
  // The cast spells out the signature of CloseViewAin, no parameters and no result, and keeps the
  // pointer typed on BaseViewLogic, so the closing method can be registered for this view under
  // its own key.
  RegisterView<TaskView_openbox_nodeLogic>("TaskView_openbox_nodeLogic", {"TaskView_rewardAnim", "AnimRankingText"})
      .Method("CloseViewAin", static_cast<void (BaseViewLogic::*)()>(&BaseViewLogic::CloseViewAin))
      .Method("ClickClose", &TaskView_openbox_nodeLogic::ClickClose)
      .Method("OnClickVideoDouble", &TaskView_openbox_nodeLogic::OnClickVideoDouble);
  // Confirm and cancel are connected in the view's OnEnter, so there are no methods to name.
  RegisterView<QuitGameAlertViewLogic>("QuitGameAlertViewLogic");
  engine::RegisterComponent<CharacterHeadItemLogic>("CharacterHeadItemLogic");
  RegisterView<ChangeCharacterInfoViewLogic>("ChangeCharacterInfoViewLogic")
      .Method("OnClickEmpty", &ChangeCharacterInfoViewLogic::OnClickEmpty);
  RegisterView<GameSettingViewLogic>("GameSettingViewLogic");
}

}  // namespace Orv
