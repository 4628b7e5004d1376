#pragma once
// The pizza-delivery screen: the count-down, the pizzas owned, the progress bar with its boxes, the
// customers' heads on the map, the selected order's details with the deliver button (or, on its way, a
// video that finishes it at once), the delivery cars, and once the event has ended the conversion of the
// pizzas left. It owns the flow of a delivery; heads and cars animate and finish the orders and talk to
// it only through the event bus (TAKEAWAY_SELECT_NPC … TAKEAWAY_TOUCH_STATE). Input is locked while an
// animation runs, counted so that nested locks release once.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class TakeawayModel;
class TakeawayHeadUILogic;
struct ItemRewardVO;

class TakeawayViewData : public Orv::ViewData {
 public:
  int32_t state = 0;  // 2 from the home icon; feeds only the opening analytics
};

// The screen's layout references that its code does not use; the layout sets them all the same.
class TakeawayViewLayoutRefs : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Transform> homePosNode, RewardNode1, EndAwardItem;
  engine::Handle<engine::Animation> AnimShowNodeRun;
  engine::Handle<engine::GameObject> RewardGroup1, OwnNode, HelpBtn;
  engine::Handle<engine::Image> OwnBg;

  YELVO_FIELDS(TakeawayViewLayoutRefs, Orv::BaseViewLogic, homePosNode, AnimShowNodeRun, RewardGroup1, RewardNode1, OwnNode,
               OwnBg, HelpBtn, EndAwardItem)
};

class TakeawayViewLogic : public TakeawayViewLayoutRefs, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Takeaway/TakeawayView")

 public:
  static constexpr const char* kRunBegin = "ShowNodeRun_begin_ani";
  static constexpr const char* kRunOver = "ShowNodeRun_over_ani";
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;

  engine::Handle<engine::GameObject> GrayBg, ContentBg;
  engine::Handle<engine::Text> CountDownTimeText, OwnLab, LabOrderNum;
  engine::Handle<engine::Image> OwnIcon;
  engine::Handle<engine::RectTransform> ProgressNode;
  engine::Handle<engine::Slider> Slider;
  engine::Handle<engine::GameObject> ShowNodeRun, ShowNodeEnd, ShopBtn;
  engine::Handle<engine::Transform> DetailsNode, ShowHeadNode;
  engine::Handle<engine::GameObject> ShowNode1, ImgShow1BgLight, RewardTime1, RewardTime1Bg, RewardTime1Bg2, Reward1Bg,
      Reward1Bg2, BtnDeliver;
  engine::Handle<engine::Image> ImgShow1Bg, ImgShow1Icon;
  engine::Handle<engine::Text> LabShow1Title, LabShow1Num, LabTime1Title, LabTime1Time, LabReward1Title, BtnDeliverLab;
  engine::Handle<engine::Transform> Reward1ItemNode1, Reward1ItemNode2;
  // The rewards card's parts; without a time row the card takes the row's place under the order line.
  engine::Handle<engine::RectTransform> Reward1Card;
  engine::Handle<engine::GameObject> ShowNode2, Reward2Bg, Reward2Bg2, VideoButton;
  engine::Handle<engine::Text> LabTime2Title, LabTime2Time, LabReward2Title, AdLab, VideoLab;
  engine::Handle<engine::Transform> Reward2ItemNode1, Reward2ItemNode2;
  engine::Handle<engine::GameObject> ImgDoubleReward1, ImgDoubleReward2;
  engine::Handle<engine::Text> LabDoubleNum1, LabDoubleNum2;
  engine::Handle<engine::Text> EndInfoLab, EndAwardLab, BtnClamLab;
  engine::Handle<engine::Image> EndAwardIcon;
  engine::Handle<engine::GameObject> BtnClam;
  engine::Handle<engine::Transform> ImgCarNode;
  std::vector<engine::Handle<engine::Transform>> npcPosNodeArr;
  engine::Handle<engine::GameObject> gameObjRewardItem, gameObjBoxItem, gameObjHeadItem, gameObjCarItem;
  engine::Handle<engine::Animation> AnimBtnDeliver, AnimVideoButton;

  std::shared_ptr<TakeawayViewData> Data;
  TakeawayModel* mModel = nullptr;
  engine::Handle<TakeawayHeadUILogic> m_SelectHeadLogic;
  bool mIsUpdateDetails = true;
  float mMaxProgressValue = 0;
  bool mIsOver = false;
  int32_t mTouchStateCount = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnAfterShow() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnClickDelivery();
  void OnClickVideo();
  void OnClickClamReward();
  void OnClickShop();
  void OnClickHelp();

  void UpdateHeadInfo(int32_t posIdx);
  void CreateCarData(int32_t positionIdx, float needTime, float fastTime);
  void InitUpdateUI(int32_t selected);
  void _UpdateSelectHead(int32_t spot, bool isDoubleAnim);
  void _UpdateCountTimeShow();
  void _UpdateOverRewardUI();
  void _UpdateProgress(bool isInit);
  void _ChangeDetailsAnim(int32_t spot);
  void _PlayHeadAnim(int animType, engine::Action then);
  void _CloseView();
  // The selected spot (the detail head's), -1 without one.
  int32_t SelectedSpot() const;

  YELVO_FIELDS(TakeawayViewLogic, TakeawayViewLayoutRefs, GrayBg, ContentBg, CountDownTimeText, OwnLab, LabOrderNum, OwnIcon,
               ProgressNode, Slider, ShowNodeRun, ShowNodeEnd, ShopBtn, DetailsNode, ShowHeadNode, ShowNode1,
               ImgShow1BgLight, RewardTime1, RewardTime1Bg, RewardTime1Bg2, Reward1Bg, Reward1Bg2, BtnDeliver, ImgShow1Bg,
               ImgShow1Icon, LabShow1Title, LabShow1Num, LabTime1Title, LabTime1Time, LabReward1Title, BtnDeliverLab,
               Reward1ItemNode1, Reward1ItemNode2, ShowNode2, Reward2Bg, Reward2Bg2, VideoButton, LabTime2Title,
               LabTime2Time, LabReward2Title, AdLab, VideoLab, Reward2ItemNode1, Reward2ItemNode2, ImgDoubleReward1,
               ImgDoubleReward2, LabDoubleNum1, LabDoubleNum2, EndInfoLab, EndAwardLab, BtnClamLab, EndAwardIcon, BtnClam,
               ImgCarNode, npcPosNodeArr, gameObjRewardItem, gameObjBoxItem, gameObjHeadItem, gameObjCarItem,
               AnimBtnDeliver, AnimVideoButton, Reward1Card)

 private:
  void _InitDataView();
  void _InitCheckData();
  void _OpenReward(const std::vector<ItemRewardVO>& rewards, int32_t key);
  void _OnUpdateTime(int tag, const engine::EventData& data);
  void _EventUpdateDetailsUI(int tag, const engine::EventData& data);
  void _EventUpdateBoxUI(int tag, const engine::EventData& data);
  void _EventAddNpcHead(int tag, const engine::EventData& data);
  void _EventTouchState(int tag, const engine::EventData& data);
  void CloseSelf(int tag, const engine::EventData& data);
  void FillRewards(engine::Transform* node1, engine::Transform* node2, const std::vector<ItemRewardVO>& rewards, bool isDouble);
  TakeawayHeadUILogic* AddSpotHead(int32_t spot, bool isSelect);
  void Deliver(int32_t spot);
  // Puts the rewards card under the time row, or in the row's place when the order has no delivery time.
  void PlaceRewardCard(bool timeRow);
  std::optional<float> rewardCardRestY_;  // the card's height under the time row, as laid out
};
