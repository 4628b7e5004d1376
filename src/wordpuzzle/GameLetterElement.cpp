/*
 * Shows one collectable element on a letter cell and drives its tweens from the moment data is set
 * until it returns to the pool. Setting data stores the element and the main stage, then redraws,
 * which also stops tweens left on the transform. Entrance, breathing and jump all act on that one
 * transform, and the stored handles let later calls stop them. On challenge levels an idle timer
 * decides when the reminder bubble plays.
 */
#include "wordpuzzle/GameLetterElement.h"

#include "boot/res/ResLoader.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/EItemID.h"
#include "ui/SwitchImageTools.h"
#include "ui/UIParticleDepthObject.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace tw = engine::tween;

namespace {
constexpr const char* kBubbleClip = "ExchangeIconView_scale_2_ani";
}

void GameLetterElement::initView() { transform().set_localScale(engine::Vector3::one()); }

void GameLetterElement::SetData(const ElementInfoVo& data) {
  Data = data;
  Config = GameViewLogicData::m_Instance().m_stageData->m_mainStage;
  UpdateView();
}

void GameLetterElement::UpdateView() {
  auto* image = gameObject().GetComponent<engine::Image>();
  // Cleared first, so an empty icon name or a failed load leaves no sprite instead of the one from
  // the previous use.
  if (image) image->sprite = {};
  const std::string icon(engine::Strings::Trim(Data.getIconFile()));
  if (image && !icon.empty() && resLoader)
    if (engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(icon)) image->sprite = *s;
  if (image) image->SetNativeSize();
  const float s = Data.Type == static_cast<int>(EItemID::ChallengeDishes) ? kDishScale : 1.0f;
  transform().set_localScale({s, s, 1});
  tw::Kill(transform());
}

// Scales from whatever size the transform has now to 1, then breathes 1 to 0.8 to 1 without end,
// one second a round. The loop is created only on completion, so the two do not pull at the scale
// together.
void GameLetterElement::PlayScaleAnimation(float delay) {
  tw::DOScale(transform(), 1.0f, 0.3f)
      .SetDelay(delay)
      .OnComplete(engine::Action::Owned(this, "GameLetterElement.Breathe", [this] {
        animSeq.Kill();
        tw::Sequence& loop = tw::NewSequence();
        loop.Append(tw::DOScale(transform(), 0.8f, 0.5f)).Append(tw::DOScale(transform(), 1.0f, 0.5f));
        loop.SetLoops(-1).SetTarget(&transform());
        animSeq = loop;
      }));
}

void GameLetterElement::PlayMoveAnimation(engine::Vector3 targetPos) {
  moveAnimSeq.Kill();
  scaleAnimSeq.Kill();
  auto* canvas = gameObject().GetComponent<engine::Canvas>();
  if (!canvas) canvas = &gameObject().AddComponent<engine::Canvas>();
  // The element's own canvas with order 100 draws it above lower orders during the flight; the
  // landing callback removes it again.
  canvas->overrideSorting = true;
  canvas->sortingOrder = 100;
  gameObject().set_layer(5);
  tw::Sequence& scale = tw::NewSequence();
  scale.Append(tw::DOScale(transform(), kDishScale * 1.2f, 0.25f)).Append(tw::DOScale(transform(), kDishScale, 0.25f));
  scale.SetTarget(&transform());
  scaleAnimSeq = scale;
  tw::Sequence& move = tw::NewSequence();
  // Joining runs the pulse beside the move: 0.52 grows to 0.624 and back in two 0.25 s steps,
  // ending with the 0.5 s flight.
  move.Append(tw::DOMove(transform(), targetPos, 0.5f)).Join(scale);
  move.SetTarget(&transform()).OnComplete(engine::Action::Owned(this, "GameLetterElement.Landed", [this] {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&transform())) rt->set_anchoredPosition({0, 2});
    if (auto* c = gameObject().GetComponent<engine::Canvas>()) engine::DestroyImmediate(c);
  }));
  moveAnimSeq = move;
}

void GameLetterElement::ShowChallengeBubbleAnim() {
  if (Data.GPT != GamePlayType::GPT_CHALLENGE_COLLECTION) return;
  auto* anim = gameObject().GetComponent<engine::Animation>();
  if (!anim) anim = &gameObject().AddComponent<engine::Animation>();
  anim->playAutomatically = false;
  // The clip stays on the Animation component once added, so later calls skip the load.
  if (!anim->GetClip(kBubbleClip) && resLoader)
    if (auto clip = resLoader->LoadSyncShared<engine::AnimationClip>(kBubbleClip)) anim->AddClip(clip, kBubbleClip);
  if (anim->GetClip(kBubbleClip)) anim->Play(kBubbleClip);
}

void GameLetterElement::Update() {
  if (GameViewLogicData::m_Instance().m_gameCsvType != GameCSVType::Challenge) return;
  if (!Config || !Config->challengeGamePlayConfig) return;
  const float now = engine::Time::timeSinceLevelLoad();
  if (engine::Input::touchCount() > 0) lastTouchUITime = now;
  // Playing restarts the wait, so the bubble repeats: after a last touch at 4 s it plays just past
  // 14 s and again just past 24 s.
  if (now - lastTouchUITime > bubbleCDTime) {
    ShowChallengeBubbleAnim();
    lastTouchUITime = now;
  }
}

void GameLetterElement::Recovery() {
  ResBase::Recovery();
  if (auto* depth = gameObject().GetComponent<Orv::UIParticleDepthObject>()) depth->set_enabled(false);
  // Tweens are stopped before the scale is reset below, or a running one could overwrite it.
  tw::Kill(transform());
  animSeq.Kill();
  moveAnimSeq.Kill();
  scaleAnimSeq.Kill();
  if (auto* flip = gameObject().GetComponent<Orv::SwitchImageTools>()) flip->set_enabled(false);
  transform().set_localScale(engine::Vector3::one());
}
