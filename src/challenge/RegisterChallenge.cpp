/*
 * Enters the challenge classes under text names in one straight pass, with no branch and no result
 * to check. Views go through RegisterView, while items, icons and other parts go through
 * engine::RegisterComponent; a chained Method call ties a handler's text name to a member
 * function. The compiler checks the class and the member pointer but not the strings, so a
 * misspelt name still builds. Each string here equals the name of its class or method, and a
 * rename has to be carried into it by hand.
 */
#include "challenge/RegisterChallenge.h"

#include "challenge/ChallengeGiftPreviewLogic.h"
#include "challenge/ChallengeGoHomeAlert.h"
#include "challenge/ChallengeHelpViewLogic.h"
#include "challenge/ChallengeIconUIViewLogic.h"
#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelItemViewLogic.h"
#include "challenge/ChallengeRewardItemViewLogic.h"
#include "challenge/ChallengeLevelIconViewLogic.h"
#include "challenge/ChallengeLevelNewItemViewLogic.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeLockViewLogic.h"
#include "challenge/ChallengeNewIconViewLogic.h"
#include "challenge/ChallengeNewRewardLogic.h"
#include "challenge/ChallengePathPointLogic.h"
#include "challenge/ChallengePreviewViewLogic.h"
#include "challenge/ChallengeSlotLockViewLogic.h"
#include "challenge/ChallengeTicketBuyViewLogic.h"
#include "challenge/ChallengeUISuccess.h"
#include "challenge/ChallengeRankItemLogic.h"
#include "challenge/ChallengeUnlockStageViewLogic.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterChallenge() {
  // OnClickClose and OnClickGo recur under ChallengeUnlockStageViewLogic and
  // ChallengeLockViewLogic. A handler name is unique only within its class, so each entry must
  // point at the methods of the class it names.
  RegisterView<ChallengePreviewViewLogic>("ChallengePreviewViewLogic")
      .Method("OnClickClose", &ChallengePreviewViewLogic::OnClickClose)
      .Method("OnClickGo", &ChallengePreviewViewLogic::OnClickGo);
  RegisterView<ChallengeUnlockStageViewLogic>("ChallengeUnlockStageViewLogic")
      .Method("OnClickClose", &ChallengeUnlockStageViewLogic::OnClickClose)
      .Method("OnClickGo", &ChallengeUnlockStageViewLogic::OnClickGo);
  RegisterView<ChallengeTicketBuyViewLogic>("ChallengeTicketBuyViewLogic")
      .Method("OnClickClose", &ChallengeTicketBuyViewLogic::OnClickClose)
      .Method("OnClickSeeVideo", &ChallengeTicketBuyViewLogic::OnClickSeeVideo)
      .Method("OnClickBuy", &ChallengeTicketBuyViewLogic::OnClickBuy);
  // Both handlers are public in their class, which taking their addresses from this free function
  // requires. ScrollRectListener and the two animation methods get no text name here.
  RegisterView<EnterChallengeAlertViewLogic>("EnterChallengeAlertViewLogic")
      .Method("OnClickClose", &EnterChallengeAlertViewLogic::OnClickClose)
      .Method("OnClickConfirm", &EnterChallengeAlertViewLogic::OnClickConfirm);
  // Entered by name alone: neither this type nor ChallengeUISuccess has a handler to tie.
  engine::RegisterComponent<ChallengeRankItemLogic>("ChallengeRankItemLogic");
  engine::RegisterComponent<ChallengeUISuccess>("ChallengeUISuccess");
  engine::RegisterComponent<ChallengeGiftPreviewLogic>("ChallengeGiftPreviewLogic")
      .Method("OnPreview", &ChallengeGiftPreviewLogic::OnPreview);
  RegisterView<ChallengeGoHomeAlert>("ChallengeGoHomeAlert")
      .Method("OnClickQuit", &ChallengeGoHomeAlert::OnClickQuit)
      .Method("OnClickStay", &ChallengeGoHomeAlert::OnClickStay);
  // Close in name to ChallengeLockViewLogic but an entry of its own, with OnClickClaim in place of
  // the close and go pair.
  RegisterView<ChallengeSlotLockViewLogic>("ChallengeSlotLockViewLogic")
      .Method("OnClickClaim", &ChallengeSlotLockViewLogic::OnClickClaim);
  RegisterView<ChallengeHelpViewLogic>("ChallengeHelpViewLogic")
      .Method("OnClickBackdrop", &ChallengeHelpViewLogic::OnClickBackdrop);
  engine::RegisterComponent<ChallengeIconUIViewLogic>("ChallengeIconUIViewLogic")
      .Method("OnClickChallenge", &ChallengeIconUIViewLogic::OnClickChallenge);
  engine::RegisterComponent<ChallengeLevelIconViewLogic>("ChallengeLevelIconViewLogic")
      .Method("OnClickUI", &ChallengeLevelIconViewLogic::OnClickUI);
  // Shares the names OnTicketClick, OnCoinClick and OnHelpClick with ChallengeLevelViewLogic, yet
  // each entry lists its own class's handlers. A handler added to one of the two pages does not
  // reach the other.
  RegisterView<ChallengeLevelNewViewLogic>("ChallengeLevelNewViewLogic")
      .Method("OnPreviousClick", &ChallengeLevelNewViewLogic::OnPreviousClick)
      .Method("OnNextClick", &ChallengeLevelNewViewLogic::OnNextClick)
      .Method("OnTicketClick", &ChallengeLevelNewViewLogic::OnTicketClick)
      .Method("OnCoinClick", &ChallengeLevelNewViewLogic::OnCoinClick)
      .Method("OnHelpClick", &ChallengeLevelNewViewLogic::OnHelpClick)
      .Method("OnRewardIconClick", &ChallengeLevelNewViewLogic::OnRewardIconClick);
  RegisterView<ChallengeLevelViewLogic>("ChallengeLevelViewLogic")
      .Method("OnPositioning", &ChallengeLevelViewLogic::OnPositioning)
      .Method("OnTicketClick", &ChallengeLevelViewLogic::OnTicketClick)
      .Method("OnCoinClick", &ChallengeLevelViewLogic::OnCoinClick)
      .Method("OnHelpClick", &ChallengeLevelViewLogic::OnHelpClick);
  engine::RegisterComponent<ChallengeLevelItemViewLogic>("ChallengeLevelItemViewLogic");
  // OnItemClick is also tied for ChallengeNewIconViewLogic, just as OnRewardClick is for both
  // ChallengeRewardItemViewLogic and ChallengeNewRewardLogic; a copied entry needs its class
  // changed in the template argument, the string and the member pointer.
  engine::RegisterComponent<ChallengeIconViewLogic>("ChallengeIconViewLogic")
      .Method("OnItemClick", &ChallengeIconViewLogic::OnItemClick);
  engine::RegisterComponent<ChallengeRewardItemViewLogic>("ChallengeRewardItemViewLogic")
      .Method("OnRewardClick", &ChallengeRewardItemViewLogic::OnRewardClick);
  RegisterView<ChallengeLockViewLogic>("ChallengeLockViewLogic")
      .Method("OnClickClose", &ChallengeLockViewLogic::OnClickClose)
      .Method("OnClickGo", &ChallengeLockViewLogic::OnClickGo);
  engine::RegisterComponent<ChallengeLevelNewItemViewLogic>("ChallengeLevelNewItemViewLogic");
  engine::RegisterComponent<ChallengeNewIconViewLogic>("ChallengeNewIconViewLogic")
      .Method("OnItemClick", &ChallengeNewIconViewLogic::OnItemClick);
  engine::RegisterComponent<ChallengePathPointLogic>("ChallengePathPointLogic");
  engine::RegisterComponent<ChallengeNewRewardLogic>("ChallengeNewRewardLogic")
      .Method("OnRewardClick", &ChallengeNewRewardLogic::OnRewardClick);
}

}  // namespace Orv
