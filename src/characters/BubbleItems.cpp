// The text and emoji bubbles of the bubble layer.
#include <cmath>

#include "boot/res/SpriteSearch.h"
#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleItemLogic.h"
#include "characters/BubbleViewLogic.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "restaurant/NpcManager.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/views/StoryTools.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {

constexpr engine::Vector3 kBubbleOvershoot{BubbleViewLogic::kShowPeak, BubbleViewLogic::kShowPeak, 1};
// A bubble is hidden by this zero scale, not by deactivating its object.
constexpr engine::Vector3 kBubbleGone{0, 0, 1};

// Overshoot to 1.05 and settle at full size, then endCall.
engine::tween::TweenHandle BubbleShowMotion(Orv::BaseViewLogic& bubble, const engine::Action& endCall) {
  engine::Transform& t = bubble.transform();
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(t, kBubbleOvershoot, BubbleItemLogic::kShowUp).SetEase(Ease::InOutSine));
  s.Append(tw::DOScale(t, {1, 1, 1}, BubbleItemLogic::kShowSettle).SetEase(Ease::InOutSine));
  // The last step of the sequence, reached 0.15 + 0.2 = 0.35 s after the start.
  if (endCall) s.AppendCallback(endCall);
  // Ties the motion to the bubble's object, so that it does not outlive the transform it scales.
  s.SetLink(&bubble.gameObject());
  return s;
}

// Swell to 1.05 and shrink to nothing, then `done`.
engine::tween::TweenHandle BubbleHideMotion(Orv::BaseViewLogic& bubble, engine::Action done) {
  engine::Transform& t = bubble.transform();
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(t, kBubbleOvershoot, BubbleItemLogic::kHideUp).SetEase(Ease::InOutSine));
  s.Append(tw::DOScale(t, kBubbleGone, BubbleItemLogic::kHideDown).SetEase(Ease::InOutSine));
  // The hidden state is reached before `done` runs, so the bubble is already out of sight when it
  // goes to its pool.
  s.AppendCallback(std::move(done));
  s.SetLink(&bubble.gameObject());
  return s;
}

BubbleViewLogic* BubbleLayerOfStory() { return VxStoryManager::Instance().Bubble(); }

// The show common to text and emoji bubbles: with or without the motion, then the countdown to the hide.
void BubbleShow(Orv::BaseViewLogic& bubble, bool isAction, float time, const engine::Action& endCall,
                engine::tween::TweenHandle& sequence, bool& isAutoDestroy, float& downTime) {
  // Without this a hide still under way would go on shrinking the bubble and then collect it
  // although it has just been shown again.
  sequence.Kill();
  if (isAction) {
    sequence = BubbleShowMotion(bubble, endCall);
  } else {
    bubble.transform().set_localScale({1, 1, 1});
    // Without the motion the call is made right here, before ShowBubble returns and before the
    // countdown is set.
    if (endCall) endCall();
  }
  isAutoDestroy = time > 0;
  // A time of 3 leaves 3 - 0.35 = 2.65 s of countdown. A time of 0.2 gives -0.15, so the countdown
  // runs out on the first frame. For a time of 0 or less the value is negative but unused, since
  // the flag is off.
  downTime = time - BubbleItemLogic::kHideTime;
}

// One frame of the countdown; true on the frame it runs out (and stops).
bool BubbleCountDown(bool& isAutoDestroy, float& downTime) {
  if (!isAutoDestroy) return false;
  downTime -= engine::Time::deltaTime();
  if (downTime >= 0) return false;
  // Cleared before reporting, so the caller starts one hide and not another on each later frame.
  isAutoDestroy = false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- text bubbles

void BubbleItemLogic::OnEnter() {
  // SetString needs the label found here and the measures taken below, so it has to come after
  // OnEnter.
  if (engine::GameObject* text = bubble_text.Get()) bubbleText = text->GetComponent<engine::Text>();
  engine::GameObject* bg = bubble_bg.Get();
  engine::RectTransform* bgRect = bg ? bg->rectTransform() : nullptr;
  if (auto* group = bg ? bg->GetComponent<engine::VerticalLayoutGroup>() : nullptr) {
    _textPaddingLeft = static_cast<float>(group->padding.left);
    _textPaddingRight = static_cast<float>(group->padding.right);
  }
  // A background 300 wide with paddings of 25 and 25 leaves 250 for the text. Without a rect
  // transform the field's default stays, and without a layout group the paddings count as 0.
  if (bgRect) _maxBubbleWidth = bgRect->sizeDelta().x - _textPaddingLeft - _textPaddingRight;
  transform().set_localScale(kBubbleGone);
}

void BubbleItemLogic::SetString(const std::string& text, bool isLeft, bool isKey) {
  engine::Text* label = bubbleText.Get();
  engine::GameObject* bg = bubble_bg.Get();
  if (!label || !bg) {
    engine::Debug::LogError("BubbleItemLogic: the bubble's layout has no background or text");
    return;
  }
  // The text has to be set before preferredWidth is read, as the width is measured from it.
  label->text = isKey ? StoryTools::ParseDialogText(text) : text;
  // With a maximum of 250, a line of 180 hugs; one of exactly 250 or of 400 keeps the full width.
  const bool hug = label->preferredWidth() < _maxBubbleWidth;
  // The group and the fitter switch together: when hugging, the group sizes the text and the
  // fitter shrinks the background to it; otherwise both leave the width alone and the sizes
  // written below hold.
  if (auto* group = bg->GetComponent<engine::VerticalLayoutGroup>()) group->childControlWidth = hug;
  if (auto* fitter = bg->GetComponent<engine::ContentSizeFitter>())
    fitter->horizontalFit = hug ? engine::ContentSizeFitter::FitMode::PreferredSize
                                : engine::ContentSizeFitter::FitMode::Unconstrained;
  // The maximum plus the paddings is the width OnEnter measured, 250 + 25 + 25 = 300 in the
  // example above. It is written for every line, since a reused bubble may still have the width of
  // its last one.
  if (engine::RectTransform* r = bg->rectTransform())
    r->set_sizeDelta({_maxBubbleWidth + _textPaddingLeft + _textPaddingRight, 0});
  if (engine::RectTransform* r = label->gameObject().rectTransform()) r->set_sizeDelta({_maxBubbleWidth, 0});
  // The text is a child of the background: turned back with it, it reads the right way round.
  const engine::Vector3 turn{0, isLeft ? 180.0f : 0.0f, 0};
  // Zero is written for a right-hand bubble too, to undo the turn of an earlier left-hand line. On
  // the left the text's own 180 degrees and its parent's add up to 360.
  bg->transform().set_localEulerAngles(turn);
  label->transform().set_localEulerAngles(turn);
}

void BubbleItemLogic::ShowBubble(bool isAction, float time, const engine::Action& endCall,
                                 const engine::Action& hideCall) {
  // Kept for Update, which passes it to the hide when the countdown ends; each show replaces it,
  // even with an empty call.
  _autoHideCall = hideCall;
  BubbleShow(*this, isAction, time, endCall, _sequence, isAutoDestroy, DownTime);
}

void BubbleItemLogic::Update() {
  // The countdown stops 0.35 s early and the hide motion takes 0.2 + 0.15 = 0.35 s, so the bubble
  // is gone at about the time asked for.
  if (BubbleCountDown(isAutoDestroy, DownTime)) HideBubble(true, _autoHideCall);
}

void BubbleItemLogic::HideBubble(bool isAction, const engine::Action& endCall) {
  _sequence.Kill();
  // A hide ends the countdown: a bubble asked to go must not start a second hide of its own.
  isAutoDestroy = false;
  // Holds its own copy of endCall, because the motion ends long after this method returns and
  // `_autoHideCall`, often passed in by reference, may have changed by then. endCall comes before
  // Park, while the bubble is not yet back in the pool. Without a bubble layer the bubble just
  // stays hidden.
  auto finish = [this, endCall] {
    if (endCall) endCall();
    if (BubbleViewLogic* view = BubbleLayerOfStory()) Park(*view);
  };
  if (isAction) {
    _sequence = BubbleHideMotion(*this, engine::Action::Owned(this, "BubbleItemLogic.Hidden", finish));
    return;
  }
  transform().set_localScale(kBubbleGone);
  finish();
}

// Virtual, so the shared hide puts a speech bubble and an AI bubble each in its own pool.
void BubbleItemLogic::Park(BubbleViewLogic& view) { view.CollectBubble(this); }
void BubbleAIItemLogic::Park(BubbleViewLogic& view) { view.CollectAIBubble(this); }

// ---------------------------------------------------------------- emoji bubbles

void BubbleEmojiItemLogic::OnEnter() {
  if (engine::GameObject* icon = Bubble_image.Get()) emojiImage = icon->GetComponent<engine::Image>();
  if (engine::GameObject* bg = Bubble_bg.Get()) emojiButton = bg->GetComponent<engine::Button>();
  if (engine::Button* button = emojiButton.Get())
    button->onClick.AddListener(engine::Bind(this, &BubbleEmojiItemLogic::OnEmojiClick));
  transform().set_localScale(kBubbleGone);
}

// The binding is built afresh to be matched with the one added in OnEnter, so both must name the
// same object and method.
void BubbleEmojiItemLogic::OnExit() {
  if (engine::Button* button = emojiButton.Get())
    button->onClick.RemoveListener(engine::Bind(this, &BubbleEmojiItemLogic::OnEmojiClick));
}

// Clears what the last speaker left. The arrow, the motion and the countdown are not touched here,
// as HideBubble ends those. SetBubbleInfo reads IsGuest but does not set it, so a guest's flag has
// to be set after this reset and before that call.
void BubbleEmojiItemLogic::BubbleReset() {
  CallBack = {};
  isKeep = false;
  IsGuest = false;
  _autoHideCall = {};
}

void BubbleEmojiItemLogic::SetIcon(const std::string& name, float scale) {
  engine::Image* icon = emojiImage.Get();
  if (!icon) return;
  const auto atlas = SpriteSearch::GetSpriteDepend(name);
  if (!atlas || !SetImageSprite(icon, name, *atlas)) {
    engine::Debug::LogError("BubbleEmojiItemLogic: no emoji picture '" + name + "'");
    // Clears the picture, or a reused bubble would show the icon of its last speaker.
    icon->sprite = {};
  } else {
    icon->SetNativeSize();
  }
  icon->transform().set_localScale({scale, scale, scale});
}

void BubbleEmojiItemLogic::SetBubbleInfo(const std::string& name, bool canClick, const engine::Action& callback,
                                         bool _isKeep, float iconScale) {
  isKeep = _isKeep;
  CallBack = callback;
  SetIcon(name, iconScale);
  if (engine::Button* button = emojiButton.Get()) button->set_interactable(canClick);
  NpcManager& npcs = NpcManager::Instance();
  if (!canClick || !IsGuest || !npcs.IsShowArrow || GuideManager::Instance().mGuideModel.IsFinish(kArrowGuide)) return;
  // Used up by the first guest bubble that qualifies, so later ones get no arrow until the flag is
  // set again. It is cleared even if the arrow cannot be loaded.
  npcs.IsShowArrow = false;
  if (!ArrowGo.Get()) ShowArrow();
}

void BubbleEmojiItemLogic::ShowArrow() {
  engine::GameObject* tpl = Load<engine::GameObject>(kArrowEffect);
  if (!tpl) return;  // a pack without the arrow shows the bubble alone
  // As a child of the bubble the arrow takes on its scale, so it stays unseen until the bubble is
  // shown.
  engine::GameObject& arrow = engine::Instantiate(*tpl, &transform(), false);
  arrow.transform().set_localPosition({0, 125, 0});
  arrow.transform().set_localRotation(engine::Quaternion::identity());
  arrow.transform().set_localScale({0.7f, 0.7f, 0});
  ArrowGo = &arrow;
}

void BubbleEmojiItemLogic::ChangeEmojiImage(const std::string& imageName, float scale) { SetIcon(imageName, scale); }

void BubbleEmojiItemLogic::ShowBubble(bool isAction, float time, const engine::Action& endCall,
                                      const engine::Action& hideCall) {
  _autoHideCall = hideCall;
  BubbleShow(*this, isAction, time, endCall, _sequence, isAutoDestroy, DownTime);
}

// Below zero the bubble goes at once: no hide motion.
void BubbleEmojiItemLogic::Update() {
  if (BubbleCountDown(isAutoDestroy, DownTime)) HideBubble(false, _autoHideCall);
}

void BubbleEmojiItemLogic::HideBubble(bool isAction, const engine::Action& endCall) {
  // Removed ahead of the motion, so the arrow vanishes at once instead of shrinking along, and the
  // bubble returns to its pool without one.
  if (engine::GameObject* arrow = ArrowGo.Get()) engine::DestroyImmediate(arrow);
  ArrowGo = {};
  _sequence.Kill();
  isAutoDestroy = false;
  auto finish = [this, endCall] {
    if (endCall) endCall();
    if (BubbleViewLogic* view = BubbleLayerOfStory()) view->CollectEmojiBubble(this);
  };
  if (isAction) {
    _sequence = BubbleHideMotion(*this, engine::Action::Owned(this, "BubbleEmojiItemLogic.Hidden", finish));
    return;
  }
  transform().set_localScale(kBubbleGone);
  finish();
}

void BubbleEmojiItemLogic::OnEmojiClick() {
  // The hide call goes with the 0.35 s motion and is made at its end, so the tap's own call below
  // comes first.
  HideBubble(true, _autoHideCall);
  engine::Action call = CallBack;
  if (!call) return;
  // Forgotten before the call is made, not after: the call may give this bubble a new CallBack,
  // which clearing afterwards would wipe. The local copy keeps the action alive meanwhile.
  if (!isKeep) CallBack = {};
  call();
}
