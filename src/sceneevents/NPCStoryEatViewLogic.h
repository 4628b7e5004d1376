#pragma once
// The feeding sub-view of the NPC story pop-up: up to two dishes with their energy cost and order
// reward. Feeding spends the energy (flown to the dish), pays the dish's coins and, 0.8 s later, makes
// the NPC order that dish in its restaurant and closes the pop-up; too little energy closes it at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class ICookBookVO;
class NPCStoryViewLogic;

class NPCStoryEatViewLogicData : public Orv::ViewData {
 public:
  int characterID = 1;
  std::vector<const ICookBookVO*> cookbookVOList;
  engine::Action closeCall;
  std::function<void(bool)> closeViewCall;  // with whether the NPC was fed
  engine::Handle<NPCStoryViewLogic> storyViewLogic;
};

class NPCStoryEatViewLogic : public Orv::BaseViewLogic {
 public:
  // The pop-up's top-bar items; not pushed by the sub-view.
  static const std::vector<TopUIInfoType>& TopSub;
  std::shared_ptr<NPCStoryEatViewLogicData> Data;
  engine::Handle<engine::GameObject> scrollContent;
  engine::Handle<engine::Text> lbBtnBack;
  std::vector<engine::Handle<engine::GameObject>> cookBtnList;
  std::vector<engine::Handle<engine::Text>> lbCookBtnList, lbPowerNumList;
  engine::Handle<engine::Text> lbRewardTips;
  std::vector<engine::Handle<engine::GameObject>> oneCookieNodeList;
  std::vector<engine::Handle<engine::Text>> lbCookieNameList;
  std::vector<engine::Handle<engine::GameObject>> coinRewardNodeList;
  std::vector<engine::Handle<engine::Text>> lbCoinRewardNumList;
  std::vector<engine::Handle<engine::GameObject>> prosperRewardNodeList;
  std::vector<engine::Handle<engine::Text>> lbProsperRewardNumList;
  engine::Handle<engine::GameObject> powerTrailTemplate;
  engine::Handle<engine::GameObject> costLabelTemplate;  // with a child text "AddDown"
  int npcCharacterID = 1;
  std::vector<const ICookBookVO*> npcCookbookVOList;
  bool clicking = false;

  void PreData(std::shared_ptr<NPCStoryEatViewLogicData> data) { viewData = std::move(data); }
  void OnEnter() override;
  void InitData();
  void InitView();
  void InitCookBtn();
  void InitReward();
  void InitWiget();
  // [coins, prosperity] of the dish's order reward.
  static std::vector<int> _GetRewardList(const ICookBookVO& cookVO);
  void OnClickCookie(int cookieIndex);
  void OnClickBack();
  void _CloseView();
  void OnClickClose() { CloseView(); }
  // The cost label that shows the spent energy, made on the energy's arrival; null before.
  engine::GameObject* ShownCostLabel() const { return costLabel_.Get(); }

  YELVO_FIELDS(NPCStoryEatViewLogic, Orv::BaseViewLogic, scrollContent, lbBtnBack, cookBtnList, lbCookBtnList,
               lbPowerNumList, lbRewardTips, oneCookieNodeList, lbCookieNameList, coinRewardNodeList,
               lbCoinRewardNumList, prosperRewardNodeList, lbProsperRewardNumList, powerTrailTemplate,
               costLabelTemplate)

 private:
  void After(float seconds, const char* key, std::function<void()> next);
  void ShowCostLabel(int dish, int cost);
  engine::Handle<engine::GameObject> costLabel_;
};
