#pragma once
// A figure's hand-held equipment effect (a row of "CharacterEquipList"). Nothing starts one yet; the
// figure only finds none to stop when it changes its clip.
#include "engine/scene/Component.h"

class CharacterEquip : public engine::Component {
 public:
  YELVO_NO_FIELDS(CharacterEquip, engine::Component)
};
