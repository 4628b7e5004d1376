/*
 * Drives the bubble as a cycle of states built from tweens. PlayIn hands over to PLayWait by
 * itself, and PLayWait pulses until another call stops it; PlayOut ends in PlayHide. Every Play
 * method first kills the running tweens through StopAllAction, so a state can be entered from any
 * other without two motions working on the same cloud. At most the first three entries of
 * CloundList are animated, and their order decides their part.
 */
#include "story/views/DialogImagineItemLogic.h"

#include <algorithm>

#include "boot/res/SpriteSearch.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {
// Peak scale of the waiting pulse, indexed by the cloud's place in CloundList.
constexpr float kPulse[] = {1.2f, 1.2f, 1.1f};
// Both the delay between clouds and the length of one fade, so the fades run back to back: 0 to
// 0.12 s, 0.12 to 0.24 s, 0.24 to 0.36 s.
constexpr float kOutStep = 0.12f;
}  // namespace

void DialogImagineItemLogic::OnEnter() { PlayHide(); }

void DialogImagineItemLogic::SetImagine(const std::string& image) {
  // The name is kept even when the picture cannot be loaded or is empty.
  imagineName = image;
  engine::Image* picture = ImagineSprite.Get();
  if (!picture || image.empty()) return;
  const auto atlas = SpriteSearch::GetSpriteDepend(image);
  // The atlas found by SpriteSearch is preferred; kAtlas is the fallback when it knows none.
  if (!SetImageSprite(picture, image, atlas ? *atlas : std::string(kAtlas))) {
    engine::Debug::LogError("DialogImagineItem: no picture '" + image + "' in " + kAtlas);
    return;
  }
  picture->SetNativeSize();
}

// Each cloud's sequence targets its own image, so killing the image's tweens ends its sequence too.
void DialogImagineItemLogic::StopAllAction() {
  for (const auto& cloud : CloundList) {
    if (engine::Image* image = cloud.Get()) {
      // Scale tweens run on the transform and fades on the image, so both targets have to be
      // killed.
      tw::Kill(image->transform());
      tw::Kill(*image);
    }
  }
}

void DialogImagineItemLogic::PlayHide() {
  StopAllAction();
  _state = DialogImagineState::HIDE;
  for (const auto& cloud : CloundList) {
    if (engine::Image* image = cloud.Get()) {
      image->transform().set_localScale({0, 0, 0});
      image->color = {1, 1, 1, 1};
    }
  }
  // The main cloud also starts transparent because PlayIn fades it in; the others only grow from
  // scale 0.
  if (CloundList.size() > 2) {
    if (engine::Image* main = CloundList[2].Get()) main->color = {1, 1, 1, 0};
  }
}

void DialogImagineItemLogic::PlayIn() {
  StopAllAction();
  // Puts scale and colour back to the starting pose, so an interrupted bubble puffs in from
  // nothing. It sets HIDE, which is why PLAY_IN is assigned afterwards.
  PlayHide();
  _state = DialogImagineState::PLAY_IN;
  for (size_t k = 0; k < CloundList.size() && k < 3; ++k) {
    engine::Image* image = CloundList[k].Get();
    if (!image) continue;
    tw::Sequence& seq = tw::NewSequence();
    if (k > 0) seq.AppendInterval(0.05f);
    const bool main = k == 2;
    seq.Append(tw::DOScale(image->transform(), main ? 1.1f : 1.2f, main ? 0.3f : 0.2f).SetEase(Ease::InOutSine));
    seq.Append(tw::DOScale(image->transform(), 1.0f, 0.3f).SetEase(Ease::InOutSine));
    if (main) {
      // The main cloud finishes last, at 0.05 + 0.3 + 0.3 = 0.65 s, against 0.5 s and 0.55 s for
      // the others. PLayWait can therefore kill all tweens without cutting one short.
      seq.AppendCallback(engine::Action::Owned(this, "DialogImagineItemLogic.In", [this] { PLayWait(); }));
      tw::DOFade(*image, 1, 0.15f);
    }
    seq.SetTarget(image);
  }
}

void DialogImagineItemLogic::PLayWait() {
  StopAllAction();
  _state = DialogImagineState::WAIT;
  for (size_t k = 0; k < CloundList.size() && k < 3; ++k) {
    engine::Image* image = CloundList[k].Get();
    if (!image) continue;
    tw::Sequence& seq = tw::NewSequence();
    seq.Append(tw::DOScale(image->transform(), kPulse[k], 0.45f).SetEase(Ease::InOutSine));
    seq.Append(tw::DOScale(image->transform(), 1.0f, 0.45f).SetEase(Ease::InOutSine));
    // Loops without end, one beat every 0.9 s, until StopAllAction kills it.
    seq.SetLoops(-1);
    seq.SetTarget(image);
  }
}

void DialogImagineItemLogic::PlayOut() {
  StopAllAction();
  _state = DialogImagineState::PLAY_OUT;
  const size_t n = std::min<size_t>(CloundList.size(), 3);
  for (size_t k = 0; k < n; ++k) {
    engine::Image* image = CloundList[k].Get();
    if (!image) continue;
    tw::Sequence& seq = tw::NewSequence();
    seq.AppendInterval(static_cast<float>(k) * kOutStep);
    seq.Append(tw::DOFade(*image, 0, kOutStep));
    // Only the last cloud carries the callback, since PlayHide would kill fades still running on
    // the others.
    if (k + 1 == n)
      seq.AppendCallback(engine::Action::Owned(this, "DialogImagineItemLogic.Out", [this] { PlayHide(); }));
    seq.SetTarget(image);
  }
}
