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

#include "challenge/ChallengeMapView.h"
#include "challenge/ChallengeNewRewardLogic.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeLevelNewItemViewLogic;
class ChallengeNewIconViewLogic;
class GameCsvData;
class IChallengeRewardVO;

class ChallengeLevelNewViewData : public Orv::ViewData {};

class ChallengeLevelNewViewLogic : public ChallengeMapView,
                                   public engine::IBeginDragHandler,
                                   public engine::IEndDragHandler {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeLevelNewView")

 public:
  static constexpr float kTurnSeconds = 0.6f;
  static constexpr float kDragThreshold = 80;
  static constexpr const char* kShowClip = "TopUIView_begin_ani";
  static constexpr const char* kHideClip = "TopUIView_over_ani";

  // The level icon of the level to play next (set by that icon).
  static engine::Handle<ChallengeNewIconViewLogic> CurrentStageIcon;

  // ---- widgets
  engine::Handle<engine::GameObject> LevelItem, TopArrowGo, BottomArrowGo, RewardNodeGo, ChapterGo;
  engine::Handle<engine::Text> ChapterText, RewardText;
  engine::Handle<ChallengeNewRewardLogic> CurrentRewardLogic;

  // ---- state
  std::shared_ptr<ChallengeLevelNewViewData> Data;
  std::map<int, std::vector<std::shared_ptr<GameCsvData>>> challengePageDic;
  engine::Handle<ChallengeLevelNewItemViewLogic> levelItemLogic;
  int currentPage = 1;
  int maxPage = 0;
  bool isPlayRefreshAnim = false;
  float startDragY = 0;
  // A reward is on its way to its view: a second pass (two views closing at once) waits for it rather
  // than paying the same reward twice.
  const IChallengeRewardVO* collecting = nullptr;

  ChallengeLevelNewViewLogic();
  ~ChallengeLevelNewViewLogic() override;

  void OnEnter() override;
  void OnExit() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void Update() override;

  // ---- set-up
  void Init();
  void InitFit();
  // The shift of the arrows and nodes on a screen taller than 640 x 1136 (0 otherwise).
  static int FitOffset(int screenWidth, int screenHeight);
  void UpdateItem() override;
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
  void RefreshRewards();
  void ToMoveNextPage();
  void EnterToStage(const std::shared_ptr<GameCsvData>& row);
  // Spends a ticket and enters the level; false (nothing spent) without a ticket.
  bool SpendAndEnter(const std::shared_ptr<GameCsvData>& row);

  YELVO_FIELDS(ChallengeLevelNewViewLogic, ChallengeMapView, LevelItem, TopArrowGo, BottomArrowGo, RewardNodeGo,
               ChapterGo, ChapterText, RewardText, CurrentRewardLogic)

 protected:
  void ShowUIViewItemAnima(bool show) override;
  void SetCurrentStageMarking(bool visible) override;

 private:
  void OnCloseChallenge(int tag, const engine::EventData& data);
  void TurnTo(int page, bool reverse);
  void StepToast();
};
