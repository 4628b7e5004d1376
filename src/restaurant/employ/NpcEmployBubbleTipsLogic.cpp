/*
 * Places a help bubble at a world point, mirrors it for the right-hand direction and shows its
 * localized text. OnEnter does the placing and starts a timer for the vertical centring, while the
 * enter and exit motions both go through PlayClip, which reports by another timer. Both timers are
 * registered on this object, so OnExit clears them together.
 */
#include "restaurant/employ/NpcEmployBubbleTipsLogic.h"

#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "player/LocalizedLang.h"
#include "ui/ViewManager.h"

void NpcEmployBubbleTipsLogic::OnEnter() {
  Data = GetViewData<NpcEmployBubbleTipsLogicData>();
  if (!Data) Data = std::make_shared<NpcEmployBubbleTipsLogicData>();
  if (engine::GameObject* parent = Data->ParentView.Get()) gameObject().transform().SetParent(&parent->transform(), true);
  if (engine::GameObject* content = contentNode.Get()) {
    // With the pivot at the top-right corner, the position set next is that corner's, so the
    // content extends left and down.
    if (Data->bubbleDirect == BubbleDirect::DIR_Right)
      if (auto* rt = content->rectTransform()) rt->set_pivot({1, 1});
    content->transform().set_position(Data->contentPos);
  }
  if (Data->bubbleDirect == BubbleDirect::DIR_Right) {
    if (bubbleBg.Get()) bubbleBg->transform().set_localScale({-1, 1, 1});
    if (lbTip.Get()) lbTip->transform().set_localScale({-1, 1, 1});
  }
  LocalizedLang::SetUITextLocalization(lbTip.Get(), Data->TipsKey);
  // The heights are read kCentreDelay after the text is set, not at once, when they may still be
  // those of the old text.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployBubbleTipsLogic.Centre", [this](float) {
    CentreBubble();
  }), kCentreDelay, 1, -1);
}

void NpcEmployBubbleTipsLogic::CentreBubble() {
  engine::RectTransform* content = contentNode.Get() ? contentNode->rectTransform() : nullptr;
  engine::RectTransform* bg = bubbleBg.Get() ? bubbleBg->gameObject().rectTransform() : nullptr;
  if (!content || !bg) return;
  engine::Vector3 p = bg->localPosition();
  // Half the height difference is added to the current y: content 200 and image 120 raise the
  // image by 40. A second run would shift it again, so it is scheduled once per entry.
  p.y += (content->rect().height - bg->rect().height) * 0.5f;
  bg->set_localPosition(p);
}

void NpcEmployBubbleTipsLogic::OnExit() {
  Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::BaseViewLogic::OnExit();
}

void NpcEmployBubbleTipsLogic::OnClickClose() { CloseViewAin(); }

bool NpcEmployBubbleTipsLogic::PlayClip(const char* clip, engine::Action done, bool mask) {
  auto* anim = gameObject().GetComponent<engine::Animation>();
  const engine::AnimationState* st = anim ? anim->GetState(clip) : nullptr;
  // False comes back before the mask or a timer is touched, so the caller must run the completion
  // itself.
  if (!st) return false;
  const float length = st->length();
  if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  anim->Play(clip);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployBubbleTipsLogic.Clip", [done, mask](float) {
    if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    done();
  }), length, 1, -1);
  return true;
}

void NpcEmployBubbleTipsLogic::EnterAnimation(engine::Action onComplete) {
  if (!PlayClip(kBeginClip, onComplete, true)) onComplete();
}

void NpcEmployBubbleTipsLogic::ExitAnimation(engine::Action onComplete) {
  if (!PlayClip(kOverClip, onComplete, false)) onComplete();
}
