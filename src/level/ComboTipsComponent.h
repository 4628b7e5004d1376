#pragma once
// The combo tip's pictures and animation, set in the tip's layout: the word image for numbers 0 to 6,
// the number and background of short numbers, and the digits 0 to 9 with their backgrounds.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"

class ComboTipsComponent : public engine::Component {
 public:
  engine::Handle<engine::Animation> TipsAnimation;
  std::vector<std::string> ShortComboLeft;
  std::vector<std::string> ShortCombo;
  std::vector<std::string> ShortComboBg;
  std::vector<std::string> LongCombo;
  std::vector<std::string> LongComboBg;

  YELVO_FIELDS(ComboTipsComponent, engine::Component, TipsAnimation, ShortComboLeft, ShortCombo, ShortComboBg, LongCombo,
               LongComboBg)
};
