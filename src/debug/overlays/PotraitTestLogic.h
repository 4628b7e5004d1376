#pragma once
// A portrait test cell ("PotraitTest"): a character's name and expression over a backdrop that turns
// white while the cell is current and grey otherwise. Opened by a test layout with a character row as
// its view data.
#include <string>

#include "characters/ICharacterItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/IPotraitItem.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class PotraitTestData : public Orv::ViewData {
 public:
  ICharacterItem character;
};

class PotraitTestLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Debug/PotraitTest")

  engine::Handle<engine::Image> back;
  engine::Handle<engine::Text> character_name;
  engine::Handle<engine::Text> express_name;
  bool isCur = true;

  void OnEnter() override;
  void SetIsCurrent(bool cur);
  void SetCharacterName(const std::string& name);
  void SetExpressName(const std::string& name);
  void PlayAnimation(const IPotraitItem& row);

  YELVO_FIELDS(PotraitTestLogic, Orv::BaseViewLogic, back, character_name, express_name)
};
