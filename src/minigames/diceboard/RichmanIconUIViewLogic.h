#pragma once
// The dice board's home icon: the count-down (the icon hides itself when the event has none) and a red
// point while dice wait to be rolled; a tap opens the board.
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class RichmanIconUIViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TimeLab;
  engine::Handle<engine::GameObject> RedImg;

  void init() override;
  void OnClickUI();
  void UpdateCountTimeShow();
  void _UpdateRedPointShow();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  YELVO_FIELDS(RichmanIconUIViewLogic, MainUIButtonLogic, TimeLab, RedImg)

 private:
  void OnUpdateTime(int tag, const engine::EventData& data);
};
