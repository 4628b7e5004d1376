#pragma once
// The shared screen of received rewards (shop purchases, mail, challenge, events): a title, a light and
// one cell per reward that jumps from the light into its place, a claim button and, for a single gem
// reward, doubling after a rewarded video. It grants plain items on opening and unlocks the building
// skins the player does not own yet; after the claim it shows the new skins on the map. Counted: the
// home pop-up queue waits while it is open, and while its skin flow runs.
//
// The cells and their targets (awardList) are one map shared by every instance, made anew at each
// opening, as the fly-in reads it.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CommonReceiveRewardsItemLogic.h"
#include "home/ItemRewardVO.h"
#include "home/TopViewSubCell.h"
#include "platform/InfoReportSource.h"
#include "shop/PayEventData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class CommonReceiveRewardsViewData : public Orv::ViewData {
 public:
  std::vector<ItemVO> rewardList;
  std::vector<ItemRewardVO> itemRewardList;
  std::shared_ptr<PayEventData> completePayData;
  ProductBuyType productBuyType = ProductBuyType::NONE;
  bool isAddReward = true;
  bool isAddExtendReward = true;
  bool isHaveDot = false;
  InfoReportSource from = InfoReportSource::None;
  engine::Action callBack;
  engine::Action cosplayCallBack;
  bool isMoreCreate = true;
  int centerSpecialId = 1131;
  int cosplayId = -1;
  bool isCreateSlotCmd = true;
  bool isGOUnLockSlot = true;
  bool isGardenActivity = false;
  float alterBtnClamPosY = 0;
  bool changeReward = true;
  bool checkVideoDouble = false;
  int videoScene = 0;
};

class CommonReceiveRewardsViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/CommonReceiveRewardsView")

 public:
  using AwardList = std::vector<std::pair<engine::Handle<CommonReceiveRewardsItemLogic>, engine::Vector3>>;

  engine::Handle<engine::GameObject> SucceedImg;
  engine::Handle<engine::Text> SucceedText;
  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::RectTransform> panelRewards;
  engine::Handle<engine::Image> imgTitle;
  engine::Handle<engine::Button> btnClam;
  engine::Handle<engine::Text> textBtnClam;
  engine::Handle<engine::GameObject> doubleNode;
  engine::Handle<engine::Button> videoBtn, claimBtn;
  engine::Handle<engine::Text> videoBtnLab, videoAdLab, claimBtnLab;
  engine::Handle<engine::RectTransform> beijing_light;
  engine::Handle<engine::RectTransform> ScrollView, ScrollViewport, ScrollViewContent;
  engine::Handle<engine::GameObject> m_Item;

  std::shared_ptr<CommonReceiveRewardsViewData> Data;
  std::optional<std::vector<std::pair<int, int>>> slotDic;  // slot -> skin, in unlock order
  ShopVO shopInfo;
  bool m_HaveVideoDouble = false;
  std::optional<ItemVO> m_DoubleGemItem;
  int canvasOrder = 0;
  bool m_MoveEffectPos = false;
  static AwardList awardList;
  static const std::vector<TopUIInfoType> TopSub;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  bool OnBackPressed() override { return true; }
  void CloseCountCallBack() override;
  void onClickClamBack();
  void OnClickDouble();

  CommonReceiveRewardsItemLogic* CreateRewardItem(engine::Transform& parent, const ItemVO& item,
                                                  const ItemRewardVO* reward = nullptr);
  static void AddRewardPosList(CommonReceiveRewardsItemLogic* cell, engine::Vector3 position);
  // The mixed list's rows: typed entries first (by kind, then id), then plain ones by id, four to a row
  // and never mixing the two classes in a row.
  static std::vector<std::vector<ItemRewardVO>> MixedRows(const std::vector<ItemRewardVO>& typed,
                                                          const std::vector<ItemVO>& plain);
  // Local targets of the panel arrangement: n cells, oneRowNum in the first row, column and row steps.
  static std::vector<engine::Vector2> PanelTargets(int n, int oneRowNum, float sx, float sy);
  int GetFocusSlotID() const;

 private:
  void _UpdateItemData();
  void _UpdateItemExtendData();
  void _CheckVideoDoubleState();
  void _UpdateAllRewardView();
  void UpdateView();
  void _UpdateRewardPanel(int oneRowNum, const std::vector<ItemVO>* plain, const std::vector<ItemRewardVO>* typed);
  void _UpdateRewardList();
  void _SetBtnDisable();
  void _DoubleRewardUpdate();
  void SetScrollFrame(float viewHeight, float contentHeight);
  engine::Routine StarAnim();
  // The skin flow after the claim (the screen itself is gone by then).
  static void RunSkinFlow(std::shared_ptr<CommonReceiveRewardsViewData> data, std::vector<std::pair<int, int>> slots,
                          int focusSlot);
  static void EndSkinFlow(const engine::Action& action);

 public:
  YELVO_FIELDS(CommonReceiveRewardsViewLogic, Orv::BaseViewLogic, SucceedImg, SucceedText, GrayBg, panelRewards, imgTitle,
               btnClam, textBtnClam, doubleNode, videoBtn, claimBtn, videoBtnLab, videoAdLab, claimBtnLab, beijing_light,
               ScrollView, ScrollViewport, ScrollViewContent, m_Item)
};
