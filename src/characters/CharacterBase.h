#pragma once
// A town or story character on its scene object (layer "Character"). For now it holds what the story
// engine reads and writes: who it is, its place and facing, its opacity and whether it is shown; the
// figure, its animations and AI come with the characters themselves.
#include <cstdint>
#include <string>

#include "characters/CharacterUseType.h"
#include "engine/scene/Component.h"

class CharacterBase : public engine::Component {
 public:
  int32_t ChaId = 0;
  std::string chaName;
  CharacterUseType useType = CharacterUseType::NONE;
  float opacity = 1;
  bool isShow = true;
  // Degrees; the figure is drawn facing this way.
  float angle = 0;
  // While a story walks it (the story camera follows walking characters only).
  bool isWalking = false;

  engine::Vector3 GetPosition() const;
  void SetPosition(engine::Vector3 p);
  float GetAngle() const { return angle; }
  void SetAngle(float a) { angle = a; }
  void SetOpa(float a) { opacity = a; }
  // Shows or hides the figure (the object stays, so the character can be found while hidden).
  void SetShow(bool show) { isShow = show; }

  YELVO_FIELDS(CharacterBase, engine::Component, ChaId, chaName, useType, opacity, isShow, angle)
};
