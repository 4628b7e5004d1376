#pragma once
// A figure's bubble anchor: a child "bubblePos" raised just above the top of the model, the point over
// the figure's head where its bubbles appear. It owns the figure's dress-up bubble (shown only for
// characters of the dress-up table, once) and stops or resumes the figure's AI while it is being dressed.
// Main thread only; made when the figure is built.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

class BubbleDressupItemData;
class BubbleDressupItemLogic;
class CharacterBase;

enum class CharacterBubbleType : int32_t { NONE = 0, DRESS_UP = 1 };

class CharacterBubble : public engine::Component {
 public:
  // Above the highest renderer top, so a bubble never sits on the hair.
  static constexpr float kHeadRoom = 0.1f;

  engine::Handle<CharacterBase> ParentLogic;
  CharacterBubbleType bubbleType = CharacterBubbleType::NONE;
  engine::Handle<BubbleDressupItemLogic> DressupBubbleItem;
  float Duration = 7;  // kept with the anchor; nothing reads it
  engine::Vector3 BubblePos;

  void InitCharacterBubble(CharacterBase& parent);
  // The data is not used: the bubble's data is made from the character.
  void ShowDressupBubble(const BubbleDressupItemData* data = nullptr);
  // The hanger over its figure where the figure is drawn (`figureDrawn`); out of sight, taking no taps,
  // while it is not.
  void UpdatePos(engine::Vector3 curBubblePos, bool figureDrawn = true);
  // Staff lose their NPC AI, story figures pause theirs; either turns to face the viewer.
  void StopCharacterAI();
  // Staff get their NPC AI back in their area; others resume their story AI.
  void PlayCharacterAI();
  // The dress-up bubble lives on the bubble layer, not under the figure: when the figure goes (a story
  // removing its people, a figure closed), the anchor gives it back, so no hanger stays over nobody.
  void OnDestroy() override;

  YELVO_NO_FIELDS(CharacterBubble, engine::Component)
};
