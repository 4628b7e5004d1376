/*
 * Lets the player pick a die face and hands the choice to the opener when the view closes. The
 * choice lives in mSelectIdx, where 0 means none; the click handlers set or clear it, and OnExit
 * reads it. Go merely closes the view, so pressing it with nothing picked reports nothing.
 */
#include "minigames/diceboard/RichmanDiceViewLogic.h"

#include "core/UserEventType.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

void RichmanDiceViewLogic::OnEnter() {
  Data = GetViewData<RichmanDiceViewData>();
  if (!Data) Data = std::make_shared<RichmanDiceViewData>();
  _UpdateDiceUI(mSelectIdx);
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), true);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void RichmanDiceViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = LabTitle.Get()) t->text = LocalizedLang::GetUIValueByKey("Richman_goldDice_title");
  if (engine::Text* t = LabInfo.Get()) t->text = LocalizedLang::GetUIValueByKey("Richman_goldDice_text");
  if (engine::Text* t = BtnGoLab.Get()) t->text = LocalizedLang::GetUIValueByKey("Richman_goldDice_go");
}

void RichmanDiceViewLogic::_UpdateDiceUI(int idx) {
  // Faces count from 1 and the arrays from 0: idx 3 gives k 2, so the third face shows its
  // selected picture and hides its normal one. Any idx outside 1 to 6 gives -1, which matches no
  // entry and shows all faces as normal.
  const int k = idx >= 1 && idx <= 6 ? idx - 1 : -1;
  for (size_t i = 0; i < SelectDiceArr.size(); ++i)
    if (engine::GameObject* g = SelectDiceArr[i].Get()) g->SetActive(static_cast<int>(i) == k);
  for (size_t i = 0; i < NormalDiceArr.size(); ++i)
    if (engine::GameObject* g = NormalDiceArr[i].Get()) g->SetActive(static_cast<int>(i) != k);
}

void RichmanDiceViewLogic::OnClickDiceIdx(int idx) {
  if (idx < 1 || idx > 6) return;
  mSelectIdx = idx;
  _UpdateDiceUI(idx);
}

void RichmanDiceViewLogic::OnClickDiceClose() {
  // Cleared before closing, since OnExit would otherwise report the face.
  mSelectIdx = 0;
  CloseViewAin();
}

bool RichmanDiceViewLogic::OnBackPressed() {
  mSelectIdx = 0;
  return Orv::BaseViewLogic::OnBackPressed();
}

void RichmanDiceViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void RichmanDiceViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void RichmanDiceViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

void RichmanDiceViewLogic::OnExit() {
  // Both entries pushed in OnEnter are removed by the same object before the callback runs, so the
  // opener hears the choice with this view's bars already gone.
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  if (Data && Data->callBack && mSelectIdx != 0) Data->callBack(mSelectIdx);
  Orv::BaseViewLogic::OnExit();
}
