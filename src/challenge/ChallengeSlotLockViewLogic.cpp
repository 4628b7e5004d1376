/*
 * Shows a claimed reward with a success heading and an unlock text supplied by the opener through
 * the view data. Claim merely closes the view; the opener's callback runs from OnExit, so it does
 * not depend on that button being the way out.
 */
#include "challenge/ChallengeSlotLockViewLogic.h"

#include "core/GameConst.h"
#include "home/CommonReceiveRewardsItemLogic.h"
#include "player/LocalizedLang.h"

void ChallengeSlotLockViewLogic::OnEnter() {
  Data = GetViewData<ChallengeSlotLockViewData>();
  // Opened without data, the view gets an empty record and shows no reward cell.
  if (!Data) Data = std::make_shared<ChallengeSlotLockViewData>();
  const LANGUAGE_ENUM lang = GameConst::GetLanguage(true);
  // English uses the heading picture, other languages the localized text, so exactly one of the
  // two is active.
  const bool english = lang == LANGUAGE_ENUM::en || lang == LANGUAGE_ENUM::us;
  if (engine::Image* img = SucceedImage.Get()) img->gameObject().SetActive(english);
  if (engine::Text* t = SucceedText.Get()) t->gameObject().SetActive(!english);
  // The cell is made for exactly one reward; an empty or longer list shows none.
  if (Data->itemRewardList.size() == 1 && m_Item.Get() && RewardsPanel.Get()) {
    engine::GameObject& cell = engine::Instantiate(*m_Item.Get(), RewardsPanel.Get(), false);
    cell.transform().set_localPosition({0, 0, 0});
    cell.transform().set_localScale(engine::Vector3::one());
    cell.SetActive(true);
    if (auto* logic = cell.GetComponent<CommonReceiveRewardsItemLogic>())
      logic->UpdateView(Data->itemRewardList[0], &Data->itemRewardList[0]);
  }
}

void ChallengeSlotLockViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = SucceedText.Get()) t->text = LocalizedLang::GetUIValueByKey("UI_Succeed");
  if (engine::Text* t = UnlockText.Get()) t->text = Data ? Data->Text : "";
  if (engine::Text* t = ClaimText.Get()) t->text = LocalizedLang::GetUIValueByKey("Claim_sign");
}

void ChallengeSlotLockViewLogic::OnClickClaim() { CloseViewAin(); }

void ChallengeSlotLockViewLogic::OnExit() {
  if (Data && Data->Callback) Data->Callback();
  Orv::BaseViewLogic::OnExit();
}
