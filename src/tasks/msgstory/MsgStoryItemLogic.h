#pragma once
// One bubble of a chat-message story: a picture, the partner's text on the left, the player's on the
// right, or the partner's typing indicator. A text bubble fits its text (at most 524 wide, at least
// 125 x 100 with its 25-unit margins). Built from the chat view's bubble template. A text bubble's frame
// (ImgLeft, ImgRight) is sized here but its own image is not drawn: its child "Body" draws the bubble
// clear of a fixed strip at the frame's foot, so stacked bubbles stand the same gap apart and the text
// keeps the same margins at every height.
#include <cstdint>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tasks/MsgStoryVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

enum class MsgStoryType : int { DEFAULT = 0, IMAGE = 1, TEXT = 2, WAIT = 3 };

class MsgStoryItemData : public Orv::ViewData {
 public:
  MsgStoryType msgType = MsgStoryType::DEFAULT;
  MsgStoryVO msgData;
};

class MsgStoryItemLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Task/MsgStoryItem")

  static constexpr float kMargin = 50;

  engine::Handle<engine::Image> Img;
  engine::Handle<engine::Image> ImgLeft;
  engine::Handle<engine::Text> TextProLeft;
  engine::Handle<engine::Image> ImgRight;
  engine::Handle<engine::Text> TextProRight;
  engine::Handle<engine::Image> TaklDot;
  float minWidth = 125;
  float minHeight = 100;
  float maxWidth = 524;

  MsgStoryType nowType = MsgStoryType::DEFAULT;
  int32_t talkPlayer = 0;
  float itemHeight = 0;
  MsgStoryVO msgVo;

  void init(const MsgStoryItemData* data);
  float GetItemHeight() const { return itemHeight; }
  static std::string GetContentInfoString(const std::string& key);
  // The bubble's own rectangle (the picture or the text bubble), for the flight of a sent line.
  engine::RectTransform* BubbleRect() const;

  YELVO_FIELDS(MsgStoryItemLogic, Orv::BaseViewLogic, Img, ImgLeft, TextProLeft, ImgRight, TextProRight, TaklDot)
};
