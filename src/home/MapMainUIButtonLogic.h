#pragma once
// The home screen's map icon (UIMainMapBtn): a lock while the first town cannot be opened, the unlock
// animation when the town model says the second town is unlocked, and two buttons that switch to the
// other town. Its taps ignore multi-finger touches.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "home/MainUIButtonLogic.h"

class MapMainUIButtonLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::GameObject> MapBtn;
  engine::Handle<engine::Button> MapIcon_open_r1, MapIcon_open_r2;
  engine::Handle<engine::GameObject> MapIcon_lock;  // made from "Common_Lock"

  void init() override;
  // The base clip, then, once town 1 is unlocked, the open state without animation: a home screen built
  // anew (a restart) shows the button of the other town without waiting for the town model's event.
  void PlayAim(bool show) override;
  // The open state: the lock goes (with the animation: after half its clip) and the button of the other
  // town shows.
  void TownMapOpen(bool isPlayAnim);
  // The unlock animation (nothing without animation): a copy of the map button grows, moves onto it and
  // goes; town 2's animation is marked played and `finish` runs with true.
  void TownMapUnLock(bool isPlayAnim, engine::Callback<void(bool)> finish = {});
  void OnClickMap(int mapID);
  void OnClickMapR1() { OnClickMap(1); }
  void OnClickMapR2() { OnClickMap(2); }

  YELVO_FIELDS(MapMainUIButtonLogic, MainUIButtonLogic, MapBtn, MapIcon_open_r1, MapIcon_open_r2)

 private:
  engine::GameObject* CreateLock();
  void ShowOpenButtons();
};
