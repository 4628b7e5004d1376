#pragma once
// The version-1 challenge map: the time-limited period's levels in one vertical list of pages of 17
// (the page of the first levels at the bottom), a vertical track of star rewards placed by their
// thresholds, and a count-down that closes the period and the map when it runs out. It collects one
// claimable reward per visit; a second waits for the next opening. The rules of the list, the scroll,
// the positioning button, the track and the count-down are kept as plain functions so that they hold
// without a layout.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "challenge/ChallengeMapView.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/CircularListView.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeIconViewLogic;
class ChallengeRewardItemViewLogic;
class GameCsvData;
class IChallengeRewardVO;

class ChallengeLevelViewData : public Orv::ViewData {};

// One page of the list: its level rows and its place (0 for the first 17 levels).
struct ChallengePageItemData {
  std::vector<std::shared_ptr<GameCsvData>> pageList;
  int PageIndex = 0;
};

class ChallengeLevelViewLogic : public ChallengeMapView {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeLevelView")

 public:
  static constexpr int kPageSize = 17;
  static constexpr float kScrollStep = 0.1f;
  static constexpr float kPositioningBelow = -120;
  static constexpr float kBubbleShift = 90;

  // The level icon of the level to play next (set by that icon).
  static engine::Handle<ChallengeIconViewLogic> CurrentStageIcon;

  // ---- widgets
  engine::Handle<engine::Text> CountDownTime, GoldText, TicketText;
  engine::Handle<engine::GameObject> PositioningBtn;
  engine::Handle<engine::Image> SliderImage;
  engine::Handle<Orv::CircularListView> LevelList;
  engine::Handle<engine::ScrollRect> MapScrollRect;
  engine::Handle<engine::Animation> TimeNodeAnim;

  // ---- state
  std::shared_ptr<ChallengeLevelViewData> Data;
  std::vector<ChallengePageItemData> pageList;
  std::vector<engine::Handle<ChallengeRewardItemViewLogic>> rewardItemLogicList;
  float verticalTarget = 0;
  float verticalPosition = 0;  // the scroll area's normalised vertical position without a layout
  bool playScrollMove = false;
  float scrollHeight = 0;
  float contentHeight = 0;
  float mDeltaTime = 0;
  int rowCount = 0;

  ChallengeLevelViewLogic();
  ~ChallengeLevelViewLogic() override;
  // Pages of 17 rows in level order, then reversed: the list shows the last page first.
  static std::vector<ChallengePageItemData> BuildPages(const std::vector<std::shared_ptr<GameCsvData>>& rows);
  // The normalised vertical scroll target that centres level `index` of `rows` (0 bottom, 1 top).
  static float ScrollTarget(float contentHeight, float scrollHeight, int index, int rows);
  // The positioning button shows when the current level lies below the view by more than 120 units or
  // above it; `contentY` is the scroll content's anchored y.
  static bool PositioningShown(float contentHeight, float scrollHeight, int maxLevel, int rows, float contentY);
  // A reward's height on a track of `height` units (0 when the track has no medals to count).
  static float TrackY(float height, int needNum, int maxStar);
  // The seconds left of the period, counted from the later of now and the last reset.
  static int64_t TimeLeft(int64_t openTime, int64_t duration, int64_t now, int64_t lastResetTime);
  // One frame of the automatic scroll: `position` moves 0.1 towards `target`; true once it arrives.
  static bool StepScroll(float& position, float target);

  void OnEnter() override;
  void OnExit() override;
  void Update() override;

  // ---- set-up
  void UpdateItem() override;
  // The period's level rows (set 1 of the challenge file) in pages, and the scroll to the current level.
  void InitList();
  // The track of the version-1 star rewards, the bar over it and the collect step.
  void InitRewards();
  void PlayStarProgress(float end);
  // Collects the first claimable version-1 reward: one per visit.
  void AddStarReward();
  void FinishReward(const IChallengeRewardVO* reward);
  // The track item of a reward (null when it has none).
  ChallengeRewardItemViewLogic* RewardItemOf(int rewardId) const;

  // ---- scrolling and the count-down
  void SetScrollRectPosition(int index, bool animated);
  void OnPositioning();
  void ScrollRectListener(float contentY);
  // The list cells in page order, so the pages above draw over those below.
  void ResetItemIndex();
  void UpdateCountTimeShow();

  // ---- operations of the cells
  void OnItemClickCallBack(const std::shared_ptr<GameCsvData>& row);
  void OnRewardItemClick(const IChallengeRewardVO* reward, engine::Transform* at);
  void ClearRewardItemList();

  YELVO_FIELDS(ChallengeLevelViewLogic, ChallengeMapView, CountDownTime, GoldText, TicketText, PositioningBtn,
               SliderImage, LevelList, MapScrollRect, TimeNodeAnim)

 protected:
  void ShowUIViewItemAnima(bool show) override;
  void SetCurrentStageMarking(bool visible) override;

 private:
  float VerticalPosition();
  void SetVerticalPosition(float value);
};
