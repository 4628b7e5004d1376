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
#include <vector>

#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeLevelModel;
class GameCsvData;

class ChallengeLevelViewData : public Orv::ViewData {};

// One page of the list: its level rows and its place (0 for the first 17 levels).
struct ChallengePageItemData {
  std::vector<std::shared_ptr<GameCsvData>> pageList;
  int PageIndex = 0;
};

class ChallengeLevelViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Challenge/ChallengeLevelView")

 public:
  static constexpr int kPageSize = 17;
  static constexpr float kScrollStep = 0.1f;
  static constexpr float kPositioningBelow = -120;
  static constexpr int kCoinItem = 1001;
  static constexpr int kTicketItem = 1017;

  // ---- widgets (those the count-down needs; the list and the track come with the layout)
  engine::Handle<engine::Text> TitleText, CountDownTime, GoldText, TicketText;
  engine::Handle<engine::GameObject> PositioningBtn;

  // ---- state
  ChallengeLevelModel* challengeLevelModel = nullptr;
  std::vector<std::shared_ptr<GameCsvData>> challengeList;
  std::vector<ChallengePageItemData> pageList;
  float verticalTarget = 0;
  float verticalPosition = 0;  // the scroll area's normalised vertical position without a layout
  bool playScrollMove = false;
  float scrollHeight = 0;
  float contentHeight = 0;
  float mDeltaTime = 0;
  int rowCount = 0;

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

  void SetLocalization(int tag, const engine::EventData& data) override;

  void UpdateItem();
  // The period's level rows (set 1 of the challenge file) in pages, and the scroll to the current level.
  void InitList();
  void SetScrollRectPosition(int index, bool animated);
  void OnPositioning();
  void ScrollRectListener(float contentY);
  void UpdateCountTimeShow();
  void CloseChallengeView();

  YELVO_FIELDS(ChallengeLevelViewLogic, Orv::BaseViewLogic, TitleText, CountDownTime, GoldText, TicketText, PositioningBtn)

 private:
  void OnItemChange(int tag, const engine::EventData& data);
};
