#pragma once
// An icon over a character (an order, a wish, a reward), taken from the bubble layer (layout
// "BubbleEmojiItem"). It can be tapped when its speaker allows: a tap hides it and makes its call, which it
// forgets unless it was told to keep it. A clickable bubble of a restaurant guest shows the tutorial arrow
// while the guest-order guide is unfinished and the NPC manager's one-shot flag is set. It shows like a
// text bubble but vanishes at once, without the hide animation, 0.35 s before its time.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/tween/Tween.h"
#include "ui/BaseViewLogic.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class BubbleEmojiItemLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/BubbleEmojiItem")

  static constexpr const char* kArrowEffect = "effect_xinshouyindao_jiantou_wu";
  static constexpr const char* kArrowPicture = "effect_xinshouyindao_jiantou_wu_pic";  // what the arrow draws
  static constexpr const char* kArrowGuide = "Guide_2_003";

  engine::Handle<engine::GameObject> Bubble_bg, Bubble_image;
  engine::Handle<engine::Image> emojiImage;
  engine::Handle<engine::Button> emojiButton;
  engine::Action CallBack;
  bool isKeep = false;
  bool IsGuest = false;
  engine::Handle<engine::GameObject> ArrowGo;
  bool isAutoDestroy = false;
  float DownTime = 0;

  void OnEnter() override;
  void OnExit() override;
  void BubbleReset();
  void SetBubbleInfo(const std::string& name, bool canClick, const engine::Action& callback, bool _isKeep,
                     float iconScale);
  void ShowBubble(bool isAction, float time, const engine::Action& endCall, const engine::Action& hideCall);
  void HideBubble(bool isAction, const engine::Action& endCall);
  void OnEmojiClick();
  void ChangeEmojiImage(const std::string& imageName, float scale);

  YELVO_FIELDS(BubbleEmojiItemLogic, Orv::BaseViewLogic, Bubble_bg, Bubble_image)

 protected:
  void Update() override;

 private:
  void SetIcon(const std::string& name, float scale);
  void ShowArrow();

  engine::tween::TweenHandle _sequence;
  engine::Action _autoHideCall;
};
