#pragma once
// The reward chest shared by the features: a box opens, the rewards come out as cells, the player may
// double them for a rewarded video, and the claim closes the chest at once while each cell flies to
// its counter (RewardChestFlight). Counted: the home pop-up queue waits while it is open, and stays
// held (MainPopManager::CanPop) until the last cell of its flight has ended.
//
// The cells and their targets (awardList), the report tags and the flight targets are class-level
// state because the flight outlives the view; one chest and one flight at a time is assumed, a new
// chest replaces them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/AwardItemLogic.h"
#include "home/TaskView_openbox_nodeData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewManager.h"

class TaskView_openbox_nodeLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Common/TaskView_openbox_node")

 public:
  using AwardList = std::vector<std::pair<engine::Handle<AwardItemLogic>, engine::Vector3>>;

  engine::Handle<engine::GameObject> beijing_light;
  engine::Handle<engine::GridLayoutGroup> rewardList_coin, rewardList_prop;
  engine::Handle<engine::RectTransform> startList;
  engine::Handle<engine::GameObject> AwardItem;
  engine::Handle<engine::Animation> Animation;
  engine::Handle<engine::CanvasGroup> ButtonCanvasGroup;
  engine::Handle<engine::Text> ButtonLab;
  engine::Handle<engine::Image> OpenBoxImg1, OpenBoxImg2;
  engine::Handle<engine::GameObject> openBoxNode;
  engine::Handle<engine::GameObject> VideoDoubleBtn;
  engine::Handle<engine::CanvasGroup> VideoDoubleBtnCanvasGroup;
  engine::Handle<engine::Text> VideoDoubleBtnLab, videoAdLab;
  engine::Handle<engine::CanvasGroup> ClaimBlueBtnCanvasGroup;
  engine::Handle<engine::Text> ClaimBlueBtnLab;
  // The banner's animation players, filled at opening (none when the banner did not load).
  engine::Handle<engine::Animation> TaskView_rewardAnim, AnimRankingText;

  std::shared_ptr<TaskView_openbox_nodeData> Data;
  int boxType = 0;
  int textType = 0;
  bool isExtendReward = false;
  int animType = 0;
  std::string textAnimIdle, textAnimOver;
  bool isEnableClick = false;

  static AwardList awardList;
  static bool isUseOutData;
  static InfoReportSource reportTagStatic;
  static EItemChgReason reasonTagStatic;
  static engine::Handle<engine::GameObject> goldIcon, moneyIcon, boomingGameIcon, playGameIcon;
  static void ResetStatics();
  // Opens a chest that a feature opens by itself (at the end of a run of its own, not at the player's
  // press): it may come up under a finger meant for the home, so in its first moment a tap on a home
  // button withdraws it and goes to the button (MainPopFirstMoment). It comes again once the window the
  // tap opened has closed and the player is on the home (not on the way to a level or in it), and its
  // opener hears of its end from that showing. It pays as it opens, and comes again paying nothing more;
  // with `payOnceSeen` (its opener keeps the gift owed until PaidCallback) it pays once its first moment
  // is over, and withdrawn before has paid nothing: the showing that comes again pays.
  static engine::GameObject* OpenByItself(std::shared_ptr<TaskView_openbox_nodeData> data,
                                          Orv::ViewManager::ViewLayer layer);

  void OnEnter() override;
  void OnExit() override;
  void Update() override;
  bool OnBackPressed() override { return true; }
  void CloseCountCallBack() override;
  void ClickClose();
  void OnClickVideoDouble();
  void ChangeDoubleRewardData(float multiple);
  void UpdateUIRewardNum(float multiple);
  // Sorts the rewards in place: plain mode by id with the diamonds moved to the front, extended mode
  // skins first, then diamonds, then by id.
  static void Sort(TaskView_openbox_nodeData::Rewards& rewards, bool extended);
  // The grid of each reward in order (true: the upper, currency grid), with the grids' fixed counts
  // per line for an extended chest; plain chests with three or more currencies keep the first two up.
  struct GridPlan {
    std::vector<bool> upper;
    int upperCount = -1, lowerCount = -1;  // -1 keeps the layout's count
    bool hideUpper = false, hideLower = false;
  };
  static GridPlan PlanGrids(const TaskView_openbox_nodeData::Rewards& rewards, bool extended, int upperCapacity);

  // The flights (RewardChestFlight); the chest's own state is read from the class-level fields.
  static void ResetData(bool closeShowView);
  static void PlayFlyRwardData(bool closeShowView);

 private:
  void LoadBanner();
  void SetBoxPictures();
  void ShowButtons();
  void _CheckVideoDoubleState();
  void ChangeItem();
  void InitTopUI();
  void CreateReward();
  void GridDisable();
  void MoveToTarget();
  engine::Routine StarAnim();
  void WithdrawUnseen(Orv::ViewManager::ViewLayer layer);
  // `under`: the views open when it was withdrawn (its opener's screen among them); `leftHome`: the
  // player has left the home since (for a level).
  static void ComeAgain(std::shared_ptr<TaskView_openbox_nodeData> data, Orv::ViewManager::ViewLayer layer,
                        std::vector<engine::Handle<Orv::BaseViewLogic>> under, bool leftHome);
  bool endCalled_ = false;
  // Adds the rewards (once) and tells the opener.
  void Pay();
  bool paid_ = false;

 public:
  YELVO_FIELDS(TaskView_openbox_nodeLogic, Orv::BaseViewLogic, beijing_light, rewardList_coin, rewardList_prop,
               startList, AwardItem, Animation, ButtonCanvasGroup, ButtonLab, OpenBoxImg1, OpenBoxImg2, openBoxNode,
               VideoDoubleBtn, VideoDoubleBtnCanvasGroup, VideoDoubleBtnLab, videoAdLab, ClaimBlueBtnCanvasGroup,
               ClaimBlueBtnLab, TaskView_rewardAnim, AnimRankingText)
};
