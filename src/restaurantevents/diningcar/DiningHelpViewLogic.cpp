/*
 * Fills the dining-car help popup and runs its opening and closing clips. OnEnter settles the view
 * data, sends a dining-car event and picks the picture whose name ends in the current language's
 * name, while the texts are filled in separately by SetLocalization. The close button and the back
 * key share OnClickClose.
 */
#include "restaurantevents/diningcar/DiningHelpViewLogic.h"

#include "activities/GiftViewSupport.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "ui/ViewManager.h"
#include "restaurantevents/EventHelpClips.h"

void DiningHelpViewLogic::OnEnter() {
  Data = GetViewData<DiningHelpViewData>();
  // A view opened without data gets a default object, so Data is non-null from here on.
  if (!Data) Data = std::make_shared<DiningHelpViewData>();
  DiningCarModel::EventDotDiningCarMethon(3, 2, 1);
  GiftViewSupport::SetSprite(this, CompleteImg.Get(), std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage()));
}

void DiningHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  const std::pair<const engine::Handle<engine::Text>*, const char*> texts[] = {
      {&InfoLab1, "ice_cream_tips1"}, {&InfoLab2, "ice_cream_tips2"}, {&InfoLab3, "Rank_Course3"},
      {&LetsGoText, "Guide_Star4"},   {&ClickText, "Click_continue"}};
  for (const auto& [label, key] : texts)
    if (engine::Text* t = label->Get()) t->text = LocalizedLang::GetUIValueByKey(std::string(key));
}

void DiningHelpViewLogic::OnClickClose() {
  // A second tap or a back key press during the closing clip stops here, so CloseViewAin is called
  // once.
  if (m_IsClose) return;
  m_IsClose = true;
  CloseViewAin();
}

void DiningHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  EventHelpClips::Enter(this, anim.Get(), kBeginClip, std::move(onComplete), "DiningHelp.Entered");
}

void DiningHelpViewLogic::ExitAnimation(engine::Action onComplete) {
  EventHelpClips::Play(this, anim.Get(), kOverClip, std::move(onComplete));
}

void DiningHelpViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
