/*
 * Plays the counter's clips and times its number and double tag with delayed calls tied to this
 * view. The isAnim flag is raised while a clip runs, and it blocks taps only: a direct
 * PlayAnimation call still starts its clip.
 */
#include "seasonevents/ExchangeSettlementViewLogic.h"

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "shop/OfferViewSupport.h"

void ExchangeSettlementViewLogic::OnEnter() {
  Data = GetViewData<ExchangeSettlementViewData>();
  if (!Data) Data = std::make_shared<ExchangeSettlementViewData>();
}

// The delayed calls capture this view, so schedules held for it are cleared before it goes away.
void ExchangeSettlementViewLogic::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(Orv::ScheduleTarget(this)); }

void ExchangeSettlementViewLogic::PlayAnimation(int animIdx, int num) {
  const char* clip = animIdx == 0 ? kBeginClip : animIdx == 1 ? kOverClip : kTouchClip;
  // Scheduled before the clip is looked up, so the number still appears when the animation or its
  // clip is missing.
  if (animIdx == 0) OfferViewSupport::After(*this, 0.5f, "ExchangeCounter.Number", [this, num] { UpdateContent(num); });
  engine::Animation* anim = Anim.Get();
  const engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  if (!c) return;
  isAnim = true;
  anim->Play(clip);
  // The flag falls after the clip's own length, which reopens taps.
  OfferViewSupport::After(*this, c->length, clip, [this] { isAnim = false; });
}

void ExchangeSettlementViewLogic::ShowDoubleTag(engine::Action callback, float delay) {
  OfferViewSupport::After(*this, delay, "ExchangeCounter.Double", [this, callback] {
    if (engine::GameObject* tag = DoubleGo.Get()) tag->SetActive(true);
    OfferViewSupport::After(*this, 1.0f, "ExchangeCounter.DoubleDone", [callback] {
      if (callback) callback();
    });
  });
}

void ExchangeSettlementViewLogic::UpdateContent(int num) {
  if (engine::Text* t = NumText.Get()) t->text = std::to_string(num);
}

void ExchangeSettlementViewLogic::OnClickTouchUI() {
  if (!isAnim) PlayAnimation(2, 0);
}
