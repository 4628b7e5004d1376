#pragma once
// The town view on the game layer. For now it is the town's least form: the loading screen opens it
// hidden, ENTER_TOWN shows the game layer again, and the layout holds a plain ground with a sign that
// the town comes later (logged once when shown). One view for the run.
#include "ui/BaseViewLogic.h"

class TownViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Town/TownView")

 public:
  // Shows or hides the game layer with the whole town.
  void SetTownViewVisible(bool visible);

  void OnEnter() override;
  void OnEnterTown(int tag, const engine::EventData& data);

  YELVO_NO_FIELDS(TownViewLogic, Orv::BaseViewLogic)
};
