#pragma once
// A back-button target of the top bar: the view the back button closes, or an action run instead.
#include "engine/scene/Callback.h"
#include "engine/scene/EventData.h"
#include "ui/BaseViewLogic.h"

class TopUIViewCloseData {
 public:
  TopUIViewCloseData() = default;
  TopUIViewCloseData(Orv::BaseViewLogic* view, engine::Action action = {}) : viewLogic(view), callBack(std::move(action)) {}

  engine::Handle<Orv::BaseViewLogic> viewLogic;
  engine::Action callBack;

  engine::EventData ToEventData() const;
  static TopUIViewCloseData FromEventData(const engine::EventData& data);
};
