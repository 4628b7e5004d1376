#pragma once
// The staff hiring screen (layout "NpcEmployNpcSlotView"): one row per restaurant with its staffing
// progress and a last row for restaurants to come; an opened row shows its slot track. It opens on the
// restaurant of the newest unseen slot (marking every unseen slot seen) or else of the last unlocked one.
// NPC_EMPLOY_VIEW_EVENT hides it while the staff shop is up, shows it again and closes it after a hire
// into an empty slot. A counted view: its close lets the home pop-up queue go on.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ListView.h"
#include "ui/ViewData.h"

class NpcEmployNpcSlotViewLogicData : public Orv::ViewData {
 public:
  bool isClickOpen = true;
};

class NpcEmployNpcSlotViewLogic : public Orv::BaseViewLogic,
                                  public Orv::IBaseViewAnimation,
                                  public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/NpcEmployNpcSlotView")

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> lbTitle;
  engine::Handle<engine::GameObject> BtnTips;
  engine::Handle<Orv::ListView> scrollView;
  std::vector<engine::Handle<engine::Transform>> hideTransList;

  std::shared_ptr<NpcEmployNpcSlotViewLogicData> Data;
  std::vector<std::vector<INPCEmploySlotVO>> OneRestaurantSlotList;
  int newNpcSlotID = -1;
  int openRestaurant = 1;
  int focusSlotID = -1;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickClose();
  void OnClickTips();
  void JudgeViewState(int tag, const engine::EventData& data);
  void CloseCountCallBack() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  int GetNewNpcSlotID() const { return newNpcSlotID; }
  int GetOpenRestaurant() const { return openRestaurant; }
  int GetFocusSlotID() const { return focusSlotID; }
  bool IsClickOpen() const { return Data ? Data->isClickOpen : true; }
  void UpdateScrollData() {}
  std::vector<engine::Transform*> HideNodes() const;

  // The "g_NPCEmployee" texts of the screen's opening and of its tips button.
  std::string OpenEventJson() const;
  static std::string TipsEventJson();

  YELVO_FIELDS(NpcEmployNpcSlotViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, lbTitle, BtnTips, scrollView,
               hideTransList)

 private:
  void FillList();
  void ResetSilhouettes();
};
