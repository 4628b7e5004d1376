#pragma once
// The version-2 challenge map on the BACKGROUND layer: one step of levels per page, the medals won, the
// progress towards the next star reward and the step boxes. Coming back from a level it plays the new
// medals, the unlock and the bar, then collects every claimable reward one after another (star rewards
// first, then step rewards), each through a view whose closing runs the next pass; after a collected
// box the page turns to the next step. Level taps enter the level for a ticket; the top bar's back
// button leaves to the town under the logo.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "challenge/ChallengeNewRewardLogic.h"
#include "engine/anim/Animation.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"
#include "ui/SliderAnimation.h"
#include "ui/ViewData.h"

class ChallengeGiftPreviewLogic;
class ChallengeLevelModel;
class ChallengeLevelNewItemViewLogic;
class ChallengeMapSideIcons;
class ChallengeNewIconViewLogic;
class GameCsvData;
class IChallengeRewardVO;

class ChallengeLevelNewViewData : public Orv::ViewData {};

class ChallengeLevelNewViewLogic : public Orv::BaseViewLogic,
                                   public Orv::IBaseViewAnimation,
                                   public engine::IBeginDragHandler,
                                   public engine::IEndDragHandler {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeLevelNewView")

 public:
  static constexpr float kEnterSeconds = 0.6f;
  static constexpr float kTurnSeconds = 0.6f;
  static constexpr float kBarSeconds = 0.667f;
  static constexpr float kDragThreshold = 80;
  static constexpr float kBubbleSeconds = 5;
  static constexpr const char* kShowClip = "TopUIView_begin_ani";
  static constexpr const char* kHideClip = "TopUIView_over_ani";

  // The level icon of the level to play next (set by that icon).
  static engine::Handle<ChallengeNewIconViewLogic> CurrentStageIcon;
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  // ---- widgets
  engine::Handle<engine::GameObject> LevelItem, SliderEffect, RewardParent, EffectParent, ControlPoint,
      RightLayouParent, TopArrowGo, BottomArrowGo, RewardNodeGo, ChapterGo;
  engine::Handle<engine::Text> TitleText, CurrentStar, ChapterText, RewardText;
  engine::Handle<Orv::SliderAnimation> RewardSliderAnim;
  engine::Handle<engine::Animation> TitleNodeAnim, HelpNodeAnim, RewardNodeAnim;
  engine::Handle<ChallengeNewRewardLogic> CurrentRewardLogic;

  // ---- state
  std::shared_ptr<ChallengeLevelNewViewData> Data;
  ChallengeLevelModel* challengeLevelModel = nullptr;
  std::vector<std::shared_ptr<GameCsvData>> challengeList;
  std::map<int, std::vector<std::shared_ptr<GameCsvData>>> challengePageDic;
  engine::Handle<ChallengeLevelNewItemViewLogic> levelItemLogic;
  engine::Handle<ChallengeGiftPreviewLogic> giftTipView;
  engine::Handle<engine::GameObject> LightEffectGo, BirdEffectGo;
  int currentPage = 1;
  int maxPage = 0;
  float hideTime = 0;
  int starChangeNum = 0;
  bool isPlayAnim = false;
  bool isPlayRefreshAnim = false;
  float startDragY = 0;
  std::unique_ptr<ChallengeMapSideIcons> sideIcons;
  // A reward is on its way to its view: a second pass (two views closing at once) waits for it rather
  // than paying the same reward twice.
  const IChallengeRewardVO* collecting = nullptr;

  ChallengeLevelNewViewLogic();
  ~ChallengeLevelNewViewLogic() override;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void Update() override;

  // ---- set-up
  void Init();
  void InitFit();
  // The shift of the arrows and nodes on a screen taller than 640 x 1136 (0 otherwise).
  static int FitOffset(int screenWidth, int screenHeight);
  void UpdateItem();
  void InitEffect();
  void InitList();
  void RefreshPageButton();
  void InitRewards();
  void PlayStarProgress(float end);
  void AddStarReward();
  // The widget that shows a claimable reward; null when none can (a step reward without its box).
  ChallengeNewRewardLogic* RewardWidgetOf(const IChallengeRewardVO& reward) const;
  void FinishReward(const IChallengeRewardVO* reward);

  // ---- operations of the cells and buttons
  void OnItemClickCallBack(const std::shared_ptr<GameCsvData>& row);
  void PlayPointAnimById(int levelId, float delay);
  void OnRewardItemClick(const IChallengeRewardVO* reward, engine::Transform* at);
  void OnRewardIconClick();
  void OnPreviousClick();
  void OnNextClick();
  void OnTicketClick();
  void OnCoinClick();
  void OnHelpClick();
  void OnHomeClick();
  void RefreshRewards();
  void ToMoveNextPage();
  void EnterToStage(const std::shared_ptr<GameCsvData>& row);
  // Spends a ticket and enters the level; false (nothing spent) without a ticket.
  bool SpendAndEnter(const std::shared_ptr<GameCsvData>& row);
  void CloseChallengeView();

  // ---- the right column
  void LoadMainUIRightButton();
  void ShowMainUIButton(bool show);
  void ClearRightButton();

  YELVO_FIELDS(ChallengeLevelNewViewLogic, Orv::BaseViewLogic, LevelItem, SliderEffect, RewardParent, EffectParent,
               ControlPoint, RightLayouParent, TopArrowGo, BottomArrowGo, RewardNodeGo, ChapterGo, TitleText,
               CurrentStar, ChapterText, RewardText, RewardSliderAnim, TitleNodeAnim, HelpNodeAnim, RewardNodeAnim,
               CurrentRewardLogic)

 private:
  void OnItemChange(int tag, const engine::EventData& data);
  void OnPushSubChange(int tag, const engine::EventData& data);
  void OnPopSubChange(int tag, const engine::EventData& data);
  void OnCloseChallenge(int tag, const engine::EventData& data);
  void ShowNodes(bool show);
  void TurnTo(int page, bool reverse);
  void LeaveUnderLogo();
  void StepToast();
};
