#pragma once
// The dining car's home icon: the count-down while the event plays, the "done" text while it shows, hidden
// otherwise; refreshed every second while enabled and at once when it comes back from being put away. A tap
// opens the dining-car screen (state 2).
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class DiningCarIconViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TimeLab;

  // Refreshes, then tells the town object to show itself again.
  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTimer(int tag = 0, const engine::EventData& data = {});
  void OnClickUI();

  YELVO_FIELDS(DiningCarIconViewLogic, MainUIButtonLogic, TimeLab)
};
