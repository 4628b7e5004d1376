#pragma once
// An emoji bubble over a character. For now it keeps its icon, call and flags and shows and hides by its
// object's active flag; its look and timed hiding come with the bubble layer.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class BubbleEmojiItemLogic : public engine::Component {
 public:
  std::string imageName;
  bool canClick = false;
  bool isKeep = false;
  bool IsGuest = false;
  float iconScale = 1;
  engine::Action CallBack;

  void BubbleReset();
  void SetBubbleInfo(const std::string& name, bool _canClick, const engine::Action& callback, bool _isKeep,
                     float _iconScale);
  void ShowBubble(bool isAction, float time, const engine::Action& endCall, const engine::Action& hideCall);
  void HideBubble(bool isAction, const engine::Action& endCall);

  YELVO_NO_FIELDS(BubbleEmojiItemLogic, engine::Component)

 private:
  engine::Action hideCall_;
};
