#pragma once
// The pizza event's home icon: its count-down and red point every second while enabled (the icon hides
// once there is no count-down to show), and a tap opens the pizza screen (state 2).
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class TakeawayIconUIViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TimeLab;
  engine::Handle<engine::GameObject> RedImg;

  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTimer(int tag = 0, const engine::EventData& data = {});
  void OnClickUI();

  YELVO_FIELDS(TakeawayIconUIViewLogic, MainUIButtonLogic, TimeLab, RedImg)
};
