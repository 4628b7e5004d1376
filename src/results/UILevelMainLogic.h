#pragma once
// The level menu of the word-game-only build. For now the least form: it opens on its layout and notes
// "UILevelMainLogic.OnEnter" in Orv::CallTrace; the menu comes with the results screens.
#include "ui/BaseViewLogic.h"

class UILevelMainLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/WordGame/UILevelMain")

 public:
  void OnEnter() override;

  YELVO_NO_FIELDS(UILevelMainLogic, Orv::BaseViewLogic)
};
