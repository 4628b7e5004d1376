#pragma once
// A speech bubble over a character, taken from the bubble layer. For now it keeps its text and side and
// shows and hides by its object's active flag; a hide makes its end call and then the hide call the
// character gave it. Its look, animation and timed hiding come with the bubble layer.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class BubbleItemLogic : public engine::Component {
 public:
  std::string text;
  bool isLeft = true;
  float time = 0;

  void SetString(const std::string& _text, bool _isLeft, bool isKey);
  void ShowBubble(bool isAction, float _time, const engine::Action& endCall, const engine::Action& hideCall);
  void HideBubble(bool isAction, const engine::Action& endCall);

  YELVO_NO_FIELDS(BubbleItemLogic, engine::Component)

 private:
  engine::Action hideCall_;
};

// The AI's line over a character: the same as a speech bubble.
class BubbleAIItemLogic : public BubbleItemLogic {
 public:
  YELVO_NO_FIELDS(BubbleAIItemLogic, BubbleItemLogic)
};
