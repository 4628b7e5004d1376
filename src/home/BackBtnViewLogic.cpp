/*
 * Wires the back overlay on entry and undoes it on exit. The pushes to the top bar and the home
 * screen are keyed by this game object, so each needs its pop in OnExit. The button and the back
 * key share OnClickBack, which closes the view before it runs the opener's action.
 */
#include "home/BackBtnViewLogic.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"

void BackBtnViewLogic::OnEnter() {
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  Data = GetViewData<BackBtnViewData>();
  // A view opened without data gets empty data: the title stays as it is and going back runs no
  // action.
  if (!Data) Data = std::make_shared<BackBtnViewData>();
  if (engine::Button* b = BackBtn.Get()) b->onClick.AddListener(engine::Bind(this, &BackBtnViewLogic::OnClickBack));
  if (!Data->titleKey.empty()) LocalizedLang::SetUITextLocalization(titalText.Get(), Data->titleKey, false);
}

void BackBtnViewLogic::OnExit() {
  if (engine::Button* b = BackBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &BackBtnViewLogic::OnClickBack));
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void BackBtnViewLogic::OnClickBack() {
  if (backDone_) return;
  backDone_ = true;
  // The view is gone before the action runs; keep the data alive past the teardown.
  const std::shared_ptr<BackBtnViewData> data = Data;
  CloseView();
  if (data && data->Action) data->Action();
}

bool BackBtnViewLogic::OnBackPressed() {
  OnClickBack();
  // True also for a repeated press that OnClickBack ignored.
  return true;
}

void BackBtnViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
