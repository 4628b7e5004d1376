/*
 * Lays out one row of the message chat. init picks the row's kind, shows the matching part, sizes
 * it and stores the resulting height, which the chat view reads to stack the rows. BubbleRect
 * relies on the kind and speaker that init stored, so init has to come first.
 */
#include "tasks/msgstory/MsgStoryItemLogic.h"

#include <algorithm>
#include <cmath>

#include "boot/res/SpriteSearch.h"
#include "engine/scene/RectTransform.h"
#include "story/views/StoryTools.h"

namespace {

engine::RectTransform* RectOf(const engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(&c->transform()) : nullptr;
}

// Anchors and pivot share the same x, so the part sits flush with the row's top left corner for 0
// and its top right corner for 1.
void PinTop(engine::RectTransform* rect, float x) {
  if (!rect) return;
  rect->set_anchorMin({x, 1});
  rect->set_anchorMax({x, 1});
  rect->set_pivot({x, 1});
  rect->set_anchoredPosition({0, 0});
}

}  // namespace

std::string MsgStoryItemLogic::GetContentInfoString(const std::string& key) { return StoryTools::ParseDialogText(key); }

engine::RectTransform* MsgStoryItemLogic::BubbleRect() const {
  switch (nowType) {
    case MsgStoryType::IMAGE:
      return RectOf(Img.Get());
    case MsgStoryType::WAIT:
      return RectOf(TaklDot.Get());
    default:
      return RectOf(talkPlayer == 0 ? ImgRight.Get() : ImgLeft.Get());
  }
}

// Null data leaves the row untouched. Only WAIT is taken from the given type; otherwise the line
// itself decides between picture and text, so callers may pass DEFAULT.
void MsgStoryItemLogic::init(const MsgStoryItemData* data) {
  if (!data) return;
  msgVo = data->msgData;
  talkPlayer = msgVo.DialogPlayer;
  nowType = data->msgType == MsgStoryType::WAIT ? MsgStoryType::WAIT
            : msgVo.IsPicture()                ? MsgStoryType::IMAGE
                                               : MsgStoryType::TEXT;
  const bool player = talkPlayer == 0;
  const float side = player ? 1.0f : 0.0f;
  auto show = [](const auto& h, bool on) {
    if (auto* c = h.Get()) c->gameObject().SetActive(on);
  };
  show(TaklDot, nowType == MsgStoryType::WAIT);
  show(Img, nowType == MsgStoryType::IMAGE);
  show(ImgLeft, nowType == MsgStoryType::TEXT && !player);
  show(ImgRight, nowType == MsgStoryType::TEXT && player);

  itemHeight = 0;
  if (nowType == MsgStoryType::WAIT) {
    engine::RectTransform* dot = RectOf(TaklDot.Get());
    PinTop(dot, 0);
    if (dot) itemHeight = dot->rect().height;
  } else if (nowType == MsgStoryType::IMAGE) {
    engine::Image* img = Img.Get();
    if (img) {
      // The picture is looked up in a sprite atlas first and loaded as a texture of its own if
      // that fails.
      const auto atlas = SpriteSearch::GetSpriteDepend(msgVo.ContentKey);
      if (atlas && SetImageSprite(img, msgVo.ContentKey, *atlas)) {
        img->SetNativeSize();
      } else if (SetImageTexture(img, msgVo.ContentKey)) {
        img->SetNativeSize();
      }
      PinTop(RectOf(img), side);
      itemHeight = RectOf(img)->rect().height;
    }
  } else {
    engine::Image* bubble = player ? ImgRight.Get() : ImgLeft.Get();
    engine::Text* text = player ? TextProRight.Get() : TextProLeft.Get();
    if (bubble && text) {
      text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
      text->text = GetContentInfoString(msgVo.ContentKey);
      // Width comes first, because the height depends on where the text wraps. With the defaults,
      // a text 60 wide gives 60 + 50 = 110, raised to the minimum of 125; a text 800 wide wraps at
      // 524 and gives a frame of 574.
      const float width = std::min(text->preferredWidth(), maxWidth);
      const float height = text->GetPreferredSize(width).y;
      engine::RectTransform* rect = RectOf(bubble);
      rect->set_sizeDelta({std::max(minWidth, std::floor(width + kMargin)), std::max(minHeight, std::floor(height + kMargin))});
      PinTop(rect, side);
      // With the anchors pinned to one point, sizeDelta is the bubble's real size and can serve as
      // the row's height.
      itemHeight = rect->sizeDelta().y;
    }
  }
  // The row spans its parent's width and hangs from its top edge, so the chat view only has to set
  // a negative y to place it.
  if (auto* own = dynamic_cast<engine::RectTransform*>(&transform())) {
    own->set_anchorMin({0, 1});
    own->set_anchorMax({1, 1});
    own->set_pivot({0.5f, 1});
    own->set_anchoredPosition({0, 0});
    own->set_sizeDelta({0, itemHeight});
  }
}
