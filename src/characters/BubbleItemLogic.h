#pragma once
// A line of text over a character, taken from the bubble layer: the speech bubble (story and patrol lines,
// layout "BubbleItem") and the AI bubble (what a restaurant NPC says, layout "BubbleAIItem"), alike but for
// their class and pool.
//
// The background carries a vertical layout group (its left and right padding frame the text) and a content
// size fitter. A line narrower than the bubble's maximum width makes the bubble hug it; a longer one keeps
// the full width and wraps. Shown with a small overshoot (0.35 s), it hides by itself `time` seconds after
// it was shown: the countdown starts the 0.35 s hide animation at time - 0.35, and the hide ends in the
// bubble's pool. A left-hand bubble has its background mirrored; its text is turned back, so it reads.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/tween/Tween.h"
#include "ui/BaseViewLogic.h"

class BubbleViewLogic;
namespace engine {
class Text;
}

class BubbleItemLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/BubbleItem")

  // The show and hide motions: overshoot then settle, each half with a sine in-out ease.
  static constexpr float kShowUp = 0.15f, kShowSettle = 0.2f, kHideUp = 0.2f, kHideDown = 0.15f;
  static constexpr float kHideTime = kHideUp + kHideDown;

  engine::Handle<engine::GameObject> bubble_bg, bubble_text;
  engine::Handle<engine::Text> bubbleText;
  float _maxBubbleWidth = 250;
  float _textPaddingLeft = 0, _textPaddingRight = 0;
  bool isAutoDestroy = false;
  float DownTime = 0;

  // Measures the layout once: the maximum text width is the background's less its paddings.
  void OnEnter() override;
  // isKey: the text is a key of the story texts.
  void SetString(const std::string& text, bool isLeft, bool isKey);
  // time <= 0: shown until hidden.
  void ShowBubble(bool isAction, float time, const engine::Action& endCall, const engine::Action& hideCall);
  // Ends in the bubble's pool; endCall is made just before.
  void HideBubble(bool isAction, const engine::Action& endCall);

  YELVO_FIELDS(BubbleItemLogic, Orv::BaseViewLogic, bubble_bg, bubble_text)

 protected:
  void Update() override;
  // Puts the bubble back in its kind's pool.
  virtual void Park(BubbleViewLogic& view);

 private:
  engine::tween::TweenHandle _sequence;
  engine::Action _autoHideCall;
};

class BubbleAIItemLogic : public BubbleItemLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/BubbleAIItem")
  YELVO_NO_FIELDS(BubbleAIItemLogic, BubbleItemLogic)

 protected:
  void Park(BubbleViewLogic& view) override;
};
