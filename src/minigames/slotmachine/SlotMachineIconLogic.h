#pragma once
// The slot machine's home icon (layout "SlotMachineIcon"): the event's remaining time, refreshed once a
// second of gathered frame time together with the home screen's red point of the machine (a ten-spin
// series left open, or coins for a spin). A tap opens the machine.
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class SlotMachineIconLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> text;
  float delyTime = 0;  // frame time gathered towards the next once-a-second refresh

  // Each time the home screen shows the icon.
  void init() override;
  void Update() override;
  // Back from being put away (no frames while away): the time left now, not the count it was put away with.
  void OnEnable() override;
  // Unless several fingers touch the screen.
  void OnClickUI();

  YELVO_FIELDS(SlotMachineIconLogic, MainUIButtonLogic, text)

 private:
  void Refresh();
};
