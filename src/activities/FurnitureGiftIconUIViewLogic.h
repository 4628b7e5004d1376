#pragma once
// The furniture offer's home icon: its count-down every second while enabled, hidden once the offer has
// no time left; a tap opens the pop-up (state 2).
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class FurnitureGiftIconUIViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TextTime;
  engine::Handle<engine::GameObject> BtnIcon;

  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  void OnClickUI();
  // Hides the icon when a type-6 product was bought (subscribed to no event).
  void OnPurchaseComplete(int tag, const engine::EventData& data);

  YELVO_FIELDS(FurnitureGiftIconUIViewLogic, MainUIButtonLogic, TextTime, BtnIcon)
};
