#pragma once
// The view that holds what town characters say over the town (layout "Prefab/Story/BubbleView", opened
// once by the story manager's set-up on the NORMAL layer). Its holders are drawn in this order: "Pool"
// (parked bubbles), "EmojiParent", "TextParent", "HireParent", "DressupParent". For now it keeps the
// bubbles it is asked to show as records (who, which text key, which side, how long); the bubble items
// and their pools come with the characters' own bubbles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/BaseViewLogic.h"

class BubbleAIItemLogic;
class BubbleDressupItemLogic;
class BubbleEmojiItemLogic;
class BubbleItemLogic;
class SceneEventBubbleLogic;

class BubbleViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/BubbleView")

  static constexpr const char* kHolders[] = {"Pool", "EmojiParent", "TextParent", "HireParent", "DressupParent"};

  struct SaidBubble {
    int32_t chaId = 0;
    std::string textKey;
    bool isLeft = true;
    float time = 0;
  };
  std::vector<SaidBubble> bubbles;

  engine::Handle<engine::GameObject> poolGo, EmojiParent, TextParent, HireParent, DressupParent;

  // Makes any holder the layout lacks (a view on a plain object has none), in drawing order.
  void OnEnter() override;
  void SayBubble(int32_t chaId, const std::string& textKey, bool isLeft, float time);

  // The pools of bubble items. For now none has a free item, so a character's Say shows nothing; the
  // pools themselves come with the bubbles.
  virtual BubbleItemLogic* CreateBubble() { return nullptr; }
  virtual BubbleAIItemLogic* CreateAIBubble() { return nullptr; }
  virtual BubbleEmojiItemLogic* CreateEmojiBubble() { return nullptr; }
  virtual SceneEventBubbleLogic* CreateSceneBubble() { return nullptr; }
  virtual void CollectDressupBubble(BubbleDressupItemLogic*) {}

  YELVO_FIELDS(BubbleViewLogic, Orv::BaseViewLogic, poolGo, EmojiParent, TextParent, HireParent, DressupParent)
};
