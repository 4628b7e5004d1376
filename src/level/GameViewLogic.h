#pragma once
// The level view. For now it only takes its data, the stage number of the level to play (a boxed
// integer), and notes its opening in Orv::CallTrace as "GameViewLogic.OnEnter(<stage>)"; the boards,
// the level states and the periodic save come with the level flow.
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"

class GameViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Game/GameView")

 public:
  int stage = 0;  // from the view data; 0 without one

  void OnEnter() override;

  YELVO_NO_FIELDS(GameViewLogic, Orv::BaseViewLogic)
};
