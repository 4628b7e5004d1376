#pragma once
// The staff shop (layout "NpcEmployNewShopView"): a pop-up list of hire cards for one staff slot, opened
// by the staff model for a slot cell of the staff hiring screen. Owned NPCs come first, each group by the
// larger staff bonus (buffTime); the cards are list items owned by the shop and load through its loader.
// While open the top bar shows coins and diamonds and the home screen's controls are hidden. Its close
// control (and the back key) closes it with its exit motion and then brings a hiring screen behind it back
// (NPC_EMPLOY_VIEW_EVENT State_Show); every close frees the touch mask and relights the staff red point.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmployShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ListView.h"
#include "ui/ViewData.h"

class NpcEmployNewShopViewData : public Orv::ViewData {
 public:
  std::vector<INPCEmployShopVO> npcShopVOList;
  int npcSlotID = -1;
};

class NpcEmployNewShopViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/NpcEmployNewShopView")

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> lbTitle;
  engine::Handle<Orv::ListView> ScrollView;
  std::shared_ptr<NpcEmployNewShopViewData> Data;

  // Owned first, then the larger buffTime first (stable among equals).
  static std::vector<INPCEmployShopVO> SortOffers(std::vector<INPCEmployShopVO> offers);

  // The "g_NPCEmployee" text of a staff shop's opening (the older slot shop's too).
  static std::string OpenEventJson();

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void InitView();
  void OnClickClose();
  bool OnBackPressed() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(NpcEmployNewShopViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, lbTitle, ScrollView)
};
