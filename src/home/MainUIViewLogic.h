#pragma once
// The home screen over the town. For now it is its least form: the loading screen opens it hidden,
// ENTER_TOWN shows it with a note that the home screen comes later (logged once), and it keeps the
// requests that open views make (PushSub / PopSub, through the bus), hiding its own content while the
// newest request says EMPTY. Its buttons, event icons and pop-up queue come with the home screen.
#include <vector>

#include "home/MainUIViewSubCell.h"
#include "ui/BaseViewLogic.h"

class MainUIViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/MainUIView")

 public:
  // A view's request while it is open: raises MAIN_PUSH_SUB_UPDATE with it.
  static void PushSub(const MainUIViewSubCell& cell);
  // Withdraws the object's request: raises MAIN_POP_SUB_UPDATE with it.
  static void PopSub(const engine::GameObject* key);

  // Set when the asset update has finished downloading in this run.
  static bool hotUpdateDone;
  // Whether the update reward may still be shown (cleared once it was claimed).
  static bool isShowHotReward;
  static void ResetStatics();

  void OnEnter() override;
  void OnEnterTown(int tag, const engine::EventData& data);
  void OnPushSub(int tag, const engine::EventData& data);
  void OnPopSub(int tag, const engine::EventData& data);

  std::vector<MainUIViewSubCell> subList;  // newest first

  YELVO_NO_FIELDS(MainUIViewLogic, Orv::BaseViewLogic)

 private:
  void ApplySub();
};
