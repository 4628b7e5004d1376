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

void DiningHelpViewLogic::OnEnter() {
  Data = GetViewData<DiningHelpViewData>();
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
  if (m_IsClose) return;
  m_IsClose = true;
  CloseViewAin();
}

void DiningHelpViewLogic::PlayClip(const char* clip, engine::Action done) {
  engine::Animation* a = anim.Get();
  engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
  if (!c) {
    if (done) done();
    return;
  }
  a->Play(clip);
  engine::tween::DelayedCall(c->length, engine::Action::Owned(this, clip, [done] {
    if (done) done();
  }), false);
}

void DiningHelpViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  PlayClip(kBeginClip, engine::Action::Forever(
                           [onComplete] {
                             if (onComplete) onComplete();
                             Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                           },
                           "DiningHelp.Entered"));
}

void DiningHelpViewLogic::ExitAnimation(engine::Action onComplete) { PlayClip(kOverClip, std::move(onComplete)); }

void DiningHelpViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
