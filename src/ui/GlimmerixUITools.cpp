#include "ui/GlimmerixUITools.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace Orv {
namespace tw = engine::tween;
using engine::tween::Ease;

namespace {
void DropMask() {
  if (ViewManager::Exists()) ViewManager::Instance().SetTouchMaskVisible(false);
}

// The caller's completion when the motion ends, and the mask drop when the motion goes, which comes
// right after a completed end (completion first) but also when the motion is killed early or the
// completion fails: the screen must never stay locked. The sequence has no target of its own, so it
// ends even when the panel dies on the way.
void FinishThenDropMask(engine::tween::Sequence& s, engine::Action completion) {
  s.OnComplete(std::move(completion));
  s.OnKill(engine::Action::Forever([] { DropMask(); }));
}

// Finishing at once: the completion, then the mask drops whatever the completion does.
void FinishNow(const engine::Action& completion) {
  struct Drop {
    ~Drop() { DropMask(); }
  } drop;
  completion();
}
}  // namespace

void GlimmerixUITools::DoEnterPopUIAnimation(engine::GameObject* panel, engine::GameObject* backdrop,
                                             engine::GameObject* button, engine::Action completion) {
  DoEnterPopUIAnimation(panel, backdrop, button, std::move(completion), GameConstant::BlackMaskDefaultAlpha);
}

void GlimmerixUITools::DoEnterPopUIAnimation(engine::GameObject* panel, engine::GameObject* backdrop,
                                             engine::GameObject* button, engine::Action completion, float alpha) {
  AudioManager::Instance().PlayEffect("sound_UI_on", 0, false, false);
  ViewManager::Instance().SetTouchMaskVisible(true);
  DoEnterPopUI(panel, std::move(completion));
  if (backdrop) DoEnterPopUIBlackImage(backdrop, alpha);
  if (button) DoBtnCyclePopUI(button);
}

void GlimmerixUITools::DoEnterPopUI(engine::GameObject* panel, engine::Action completion) {
  if (!panel) {
    // Finishing at once keeps the view closable and the screen unblocked.
    engine::Debug::LogError("DoEnterPopUI: the pop-up has no content panel");
    FinishNow(completion);
    return;
  }
  engine::Transform& t = panel->transform();
  t.set_localScale({0.5f, 0.5f, 0.5f});
  engine::CanvasGroup& group = engine::CanvasGroup::GetOrAdd(*panel);
  group.alpha = 0;
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(t, 1.1f, 0.3f).SetEase(Ease::InOutSine));
  s.Append(tw::DOScale(t, 0.98f, 0.267f).SetEase(Ease::InOutSine));
  s.Append(tw::DOScale(t, 1.0f, 0.233f).SetEase(Ease::InOutSine));
  s.Insert(0, tw::DOFade(group, 1.0f, 0.3f).SetEase(Ease::Linear));
  FinishThenDropMask(s, std::move(completion));
}

void GlimmerixUITools::DoEnterPopUIBlackImage(engine::GameObject* backdrop, float alpha) {
  if (!backdrop) return;
  auto* image = backdrop->GetComponent<engine::Image>();
  if (!image) return;
  const float to = alpha > 0 ? alpha : GameConstant::BlackMaskDefaultAlpha;
  image->color.a = 0;
  tw::DOFade(*image, to, 0.4f).SetEase(Ease::InOutSine);
}

void GlimmerixUITools::DoBtnCyclePopUI(engine::GameObject* button) {
  if (!button) return;
  engine::Transform& t = button->transform();
  t.set_localScale(engine::Vector3::one());
  tw::DOScale(t, 1.03f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, tw::LoopType::Yoyo);
}

void GlimmerixUITools::DoExitPopUIAnimation(engine::GameObject* panel, engine::GameObject* backdrop,
                                            engine::Action completion, bool isPlayAudio) {
  (void)isPlayAudio;  // the exit has never had a sound
  ViewManager::Instance().SetTouchMaskVisible(true);
  DoExitPopUI(panel, std::move(completion));
  if (backdrop) DoExitPopUIBlackImageExit(backdrop);
}

void GlimmerixUITools::DoExitPopUI(engine::GameObject* panel, engine::Action completion) {
  if (!panel) {
    engine::Debug::LogError("DoExitPopUI: the pop-up has no content panel");
    FinishNow(completion);
    return;
  }
  engine::Transform& t = panel->transform();
  engine::CanvasGroup& group = engine::CanvasGroup::GetOrAdd(*panel);
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(t, 1.05f, 0.1333f).SetEase(Ease::InOutSine));
  s.Append(tw::DOScale(t, 0.5f, 0.133f).SetEase(Ease::InOutSine));
  s.Insert(0.133f, tw::DOFade(group, 0.0f, 0.133f).SetEase(Ease::Linear));
  FinishThenDropMask(s, std::move(completion));
}

void GlimmerixUITools::DoExitPopUIBlackImageExit(engine::GameObject* backdrop) {
  if (!backdrop) return;
  auto* image = backdrop->GetComponent<engine::Image>();
  if (!image) return;
  tw::DOFade(*image, 0.0f, 0.2f).SetEase(Ease::InOutSine).SetDelay(0.1333f);
}

}  // namespace Orv
