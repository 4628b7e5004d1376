#pragma once
// The flight of a claimed reward chest's cells, on a host object of its own because the chest is gone:
// one cell every 0.2 s flies to where it is counted (coins through the fly-to-counter view, diamonds
// and prosperity to their top-bar icons, other items to the home screen's play button; skins open the
// skin chooser). Each landing records the gain and raises ITEM_UPDATE for its item. The flight holds
// the touch blocker and the home pop-up queue until the last cell has ended, then lets them go (and a
// task area gift brings the task panel back). A chest without cells ends at once the same way.
#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/scene/Component.h"
#include "home/AwardItemLogic.h"

class RewardChestFlight : public engine::Component {
 public:
  // Starts a flight of TaskView_openbox_nodeLogic::awardList on a new persistent host.
  static RewardChestFlight& Start(bool taskGift, bool closeShowView);

  bool taskGift = false;  // ResetData: the task area gift, which reopens the task panel
  bool closeShowView = true;
  std::unique_ptr<ResLoader> loader;
  std::vector<engine::Handle<AwardItemLogic>> cells;
  int countdown = 0;
  bool skinDelay = false;
  bool ended = false;

  static constexpr const char* kCoinTrail = "TaskOpenBox_TuoWei";
  static constexpr const char* kDiamondTrail = "Effect_tuowei_zhuanshi_1";
  static constexpr const char* kPropTrail = "Sign_tuowei";

  // The top bar's answer to PLAY_COLLECT_ANIM: star, coin, diamond and prosperity nodes.
  static void PlayCollectCoinAnim(const std::vector<engine::GameObject*>& nodes);
  // The home screen's answer to SIGNIN_PROP_FLY: the play button.
  static void PlayPropFlyAnim(engine::GameObject* target);
  static void PlayScaleAni(AwardItemLogic& cell);

 private:
  engine::Routine Run();
  void HandleCell(AwardItemLogic& cell);
  void FlyTo(AwardItemLogic& cell, engine::GameObject* target, engine::Vector3 bend, const char* trail);
  void AddTrail(AwardItemLogic& cell, const char* trail);
  // The end of a non-skin cell: ShowTaskView for the task area gift, else ShowFlyLastView.
  void EndFlyCell(AwardItemLogic* cell, const std::string& trail);
  // The ends of a cell, given the countdown after it; the one that brings it to 0 ends the flight.
  // ShowTaskView and ShowFlyLastView raise ITEM_UPDATE for the cell's item, destroy it and release its
  // trail; at the end ShowTaskView brings the task panel back 0.3 s later, ShowFlyLastView ends at once.
  // ShowFlyLastViewCosplay (a skin cell) only destroys the cell.
  void ShowTaskView(AwardItemLogic* cell, int left, bool closeShow, ResLoader* resLoader, const std::string& trail);
  void ShowFlyLastView(AwardItemLogic* cell, int left, bool closeShow, ResLoader* resLoader, const std::string& trail);
  void ShowFlyLastViewCosplay(AwardItemLogic* cell, int left, bool closeShow);
  void OpenSkinChooser(int slotId, int selectIndex, int previewId);
  void Finish(bool withTaskPanel, bool closeShow);
  // ITEM_UPDATE for the cell's item, the cell destroyed, its trail released.
  static void LandCell(AwardItemLogic* cell, ResLoader* resLoader, const std::string& trail);
};
