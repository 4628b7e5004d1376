#pragma once
// The open data of the update pop-up: what runs when it closes, whether the update has finished,
// whether it offers the reward, and the home screen's update button (when opened from it).
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "ui/ViewData.h"

class HotUpdateUIViewLogic;

class HotViewData : public Orv::ViewData {
 public:
  HotViewData() = default;
  HotViewData(engine::Action action, bool done, bool reward, HotUpdateUIViewLogic* button);

  engine::Action Action;
  bool hotUpdateDone = false;
  bool receiveReward = false;
  engine::Handle<HotUpdateUIViewLogic> logic;
};
