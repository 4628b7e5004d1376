#pragma once
// The dining car standing on the town map: shown exactly while the event plays, shows or pays, checked
// every second while shown. Once hidden it no longer hears the clock; the home icon's
// DINING_CAR_OPEN_EVENT shows it again. A tap reaches the model as a town touch of its polygon.
#include "engine/scene/Component.h"

namespace engine {
class EventData;
}

class DiningCarMouldLogic : public engine::Component {
 public:
  ~DiningCarMouldLogic() override;
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnOpenEvent(int tag, const engine::EventData& data);
  void OnTimer(int tag, const engine::EventData& data);
  bool listening_ = false;
};
