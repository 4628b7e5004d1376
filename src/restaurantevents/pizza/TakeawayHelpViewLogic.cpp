/*
 * Fills the help page's texts, hands its opening and closing to EventHelpClips, and passes the
 * closing on to whoever opened it. The caller may supply a TakeawayHelpViewData with a callback,
 * which OnExit runs.
 */
#include "restaurantevents/pizza/TakeawayHelpViewLogic.h"

#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "player/LocalizedLang.h"
#include "ui/ViewManager.h"
#include "restaurantevents/EventHelpClips.h"

void TakeawayHelpViewLogic::OnEnter() {
  Data = GetViewData<TakeawayHelpViewData>();
  // Opened without data, the page gets an empty record, so Data is set from here on and simply has
  // no callback.
  if (!Data) Data = std::make_shared<TakeawayHelpViewData>();
}

void TakeawayHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  const std::pair<const engine::Handle<engine::Text>*, const char*> texts[] = {
      {&TextTitle, "Piggy_CourseTitle"},   {&BeatLevelsText, "Piggy_Course1"}, {&EarnStarsText, "Pizza_Help_title1"},
      {&CompleteTasksText, "Pizza_Help_title2"}, {&LetsGoText, "Guide_Star4"}, {&ClickText, "Click_continue"}};
  for (const auto& [label, key] : texts)
    if (engine::Text* t = label->Get()) t->text = LocalizedLang::GetUIValueByKey(std::string(key));
}

void TakeawayHelpViewLogic::OnClickClose() {
  // The flag is never lowered here, so further taps during the closing clip do not start a second
  // close.
  if (m_IsClose) return;
  m_IsClose = true;
  CloseViewAin();
}

void TakeawayHelpViewLogic::OnExit() {
  // Runs before the base class's exit, while the page is still intact.
  if (Data && Data->CloseCallBack) Data->CloseCallBack();
  Orv::BaseViewLogic::OnExit();
}

void TakeawayHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  EventHelpClips::Enter(this, anim.Get(), kBeginClip, std::move(onComplete), "TakeawayHelp.Entered");
}

void TakeawayHelpViewLogic::ExitAnimation(engine::Action onComplete) {
  EventHelpClips::Play(this, anim.Get(), kOverClip, std::move(onComplete));
}

void TakeawayHelpViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
