// The bubble items' least forms: shown and hidden by their objects' active flags.
#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleItemLogic.h"
#include "engine/scene/GameObject.h"

void BubbleItemLogic::SetString(const std::string& _text, bool _isLeft, bool) {
  text = _text;
  isLeft = _isLeft;
}

void BubbleItemLogic::ShowBubble(bool, float _time, const engine::Action& endCall, const engine::Action& hideCall) {
  hideCall_ = hideCall;
  time = _time;
  gameObject().SetActive(true);
  if (endCall) endCall();
}

void BubbleItemLogic::HideBubble(bool, const engine::Action& endCall) {
  gameObject().SetActive(false);
  if (endCall) endCall();
  hideCall_ = {};
}

void BubbleEmojiItemLogic::BubbleReset() {
  CallBack = {};
  isKeep = false;
  IsGuest = false;
  hideCall_ = {};
}

void BubbleEmojiItemLogic::SetBubbleInfo(const std::string& name, bool _canClick, const engine::Action& callback,
                                         bool _isKeep, float _iconScale) {
  imageName = name;
  canClick = _canClick;
  CallBack = callback;
  isKeep = _isKeep;
  iconScale = _iconScale;
}

void BubbleEmojiItemLogic::ShowBubble(bool, float, const engine::Action& endCall, const engine::Action& hideCall) {
  hideCall_ = hideCall;
  gameObject().SetActive(true);
  if (endCall) endCall();
}

void BubbleEmojiItemLogic::HideBubble(bool, const engine::Action& endCall) {
  gameObject().SetActive(false);
  if (endCall) endCall();
  hideCall_ = {};
}
