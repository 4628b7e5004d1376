/*
 * Shows a signed number that rises, may fly to a target, then reports to its caller and closes.
 * OnEnter sets text and position; EnterAnimation waits out any delay and starts the rise, which
 * leads through PlayMoveAnim or straight to Arrive. Both paths end in Arrive, which runs the
 * callback before closing, so the shrinking exit comes after the caller was told.
 */
#include "level/CollectNumberMoveLogic.h"

#include "core/CallTrace.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "ui/FxEffectManager.h"

void CollectNumberMoveLogic::OnEnter() {
  Data = GetViewData<CollectNumberMoveData>();
  if (!Data) Data = std::make_shared<CollectNumberMoveData>();
  Orv::CallTrace::Record("CollectNumberMoveLogic.OnEnter(" + engine::NumberFormat::ToString(Data->Num) + "," +
                         engine::NumberFormat::ToString(Data->delay) + ")");
  _updateContent();
}

void CollectNumberMoveLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  // Cancels a delayed show that is still pending when the view closes.
  Orv::TimeManager::Instance().ClearSchedule(this);
}

void CollectNumberMoveLogic::_updateContent() {
  // The sign comes from IsAdd, not from Num: 5 reads "+5" or "-5".
  if (engine::Text* t = NumberText.Get())
    t->text = (Data->IsAdd ? "+" : "-") + engine::NumberFormat::ToString(Data->Num);
  if (engine::Transform* node = ViewNode.Get()) node->set_position({Data->pos.x, Data->pos.y, 0});
}

void CollectNumberMoveLogic::EnterAnimation(engine::Action done) {
  if (Data && Data->delay > 0) {
    // The number stays hidden until the scheduled call; a delay of zero or less shows it at once.
    gameObject().SetActive(false);
    Schedule(Orv::ScheduleAction::Owned(this, "CollectNumberMoveLogic.Show",
                                        [this, done](float) {
                                          gameObject().SetActive(true);
                                          PlayEnterAnim(done);
                                        }),
             Data->delay, 1, -1);
    return;
  }
  gameObject().SetActive(true);
  PlayEnterAnim(std::move(done));
}

void CollectNumberMoveLogic::PlayEnterAnim(engine::Action done) {
  // Without the rise clip the number still flies and the caller's bonus is still booked: the rise is
  // only the look of it.
  float rise = 0;
  engine::Animation* a = anim.Get();
  if (engine::AnimationClip* clip = a ? a->GetClip(kRiseClip) : nullptr) {
    a->Play(kRiseClip);
    rise = clip->length;
  } else {
    engine::Debug::LogWarning("CollectNumberMoveLogic: no rise clip 'UpMoveNumber2_ani'; the number flies at once");
  }
  engine::tween::DelayedCall(rise,
                             engine::Action::Owned(this, "CollectNumberMoveLogic.Risen",
                                                   [this, done] {
                                                     // The enter animation is reported finished before
                                                     // the flight begins, so done does not mean the
                                                     // number has arrived.
                                                     if (done) done();
                                                     if (Data->IsMove) {
                                                       PlayMoveAnim();
                                                     } else {
                                                       Arrive();
                                                     }
                                                   }),
                             true)
      .SetLink(&gameObject());
}

engine::Vector3 CollectNumberMoveLogic::MoveTarget() const {
  const float textY = NumberText.Get() ? NumberText->transform().localPosition().y : 0;
  // Shifts the node's target against the text's own offset, so that the text lands on the point,
  // not the node. If kUnitsPerWorld were 100, a text at y 50 would lower the target by 0.5.
  return {Data->moveTargetPos.x, Data->moveTargetPos.y + textY / -kUnitsPerWorld, 0};
}

void CollectNumberMoveLogic::PlayMoveAnim() {
  if (engine::Text* t = NumberText.Get())
    Orv::FxEffectManager::Instance().PlayFxAtTarget(kTrailFx, &t->transform(), kMoveTime, FxEffectType::InGame);
  engine::Transform* node = ViewNode.Get();
  if (!node) {
    // With nothing to move, arrival follows at once, so the caller's callback still runs.
    Arrive();
    return;
  }
  engine::tween::DOMove(*node, MoveTarget(), kMoveTime)
      .SetLink(&gameObject())
      .OnComplete(engine::Action::Owned(this, "CollectNumberMoveLogic.Arrived", [this] { Arrive(); }));
}

void CollectNumberMoveLogic::Arrive() {
  // The flag is set before the callback, so a second arrival, even one from inside it, neither
  // repeats the callback nor closes again.
  if (calledBack_) return;
  calledBack_ = true;
  if (Data->CallBack) Data->CallBack();
  CloseViewAin();
}

void CollectNumberMoveLogic::ExitAnimation(engine::Action done) {
  engine::Transform* node = ViewNode.Get();
  if (!node) {
    // Without a node there is no tween to report the end, so done is called here.
    if (done) done();
    return;
  }
  engine::tween::DOScale(*node, 0.0f, kExitTime)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLink(&gameObject())
      .OnComplete(std::move(done));
}
