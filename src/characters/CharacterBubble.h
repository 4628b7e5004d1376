#pragma once
// A figure's bubble anchor: a child "bubblePos" raised to the top of the model, owning the figure's
// dress-up bubble. For now it names, parents and raises itself, moves the dress-up bubble it is given and
// stops or resumes the figure's story AI; creating the dress-up bubble comes with the bubble layer.
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

class BubbleDressupItemLogic;
class CharacterBase;

class CharacterBubble : public engine::Component {
 public:
  engine::Handle<CharacterBase> character;
  engine::Handle<BubbleDressupItemLogic> dressupBubble;

  void InitCharacterBubble(CharacterBase& parent);
  // Creates the dress-up bubble of a character that can be dressed; none yet.
  void ShowDressupBubble() {}
  void UpdatePos(engine::Vector3 curBubblePos);
  void StopCharacterAI();
  void PlayCharacterAI();

  YELVO_NO_FIELDS(CharacterBubble, engine::Component)
};
