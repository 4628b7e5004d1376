#pragma once
// The season pass screen: the season's levels as a list of level cells (a free and a golden reward per
// level), the progress bar toward the next level with its upgrade and fill tweens, the season
// count-down, the golden pass button (the permit), two buy-level buttons, the button that starts the
// current main-line level, and the big-reward slot below the list that always shows the next big reward
// under the list's bottom edge. PuzzlePassModel::ShowPuzzlePassView opens it (or a subclass by pass id)
// on NORMAL and keeps it, so skin previews can hide it and show it again.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "seasonevents/PuzzlePassItemLogic.h"
#include "seasonevents/PuzzlePassTableData.h"
#include "seasonevents/PuzzlePassViewData.h"
#include "ui/AniButton.h"
#include "ui/BaseTableView.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/SliderAnimation.h"

class IPuzzlePassVO;
class PuzzlePassBuyPermitViewData;
class PuzzlePassModel;

class PuzzlePassViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassView")

 public:
  static constexpr float kCellWidth = 533;
  static constexpr float kCellHeight = 130;
  static constexpr float kTweenSeconds = 0.5f;
  // Seconds left below which the count-down turns red (under seven days).
  static constexpr int64_t kRedCountDown = 604799;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  // ---- from the layout
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleText, BuyOneLevelText, BuyAllLevelText, EnterLevelText, FreeText, GoldenPassText;
  engine::Handle<Orv::AniButton> GetPassBtn, CloseBtn;
  engine::Handle<Orv::BaseTableView> TableView;
  engine::Handle<engine::RectTransform> TableViewContent;
  engine::Handle<Orv::SliderAnimation> progressNode;
  engine::Handle<engine::Text> progressText, nextLevelText, nextLevelTextCopy, countDownTimeText;
  engine::Handle<PuzzlePassItemLogic> BigRewardItemLogic;
  engine::Handle<engine::Animation> goldenPassIconAnim, progressNodeAnim;
  engine::Handle<engine::GameObject> coinEndPosNode, propEndPosNode;

  // ---- state
  std::shared_ptr<PuzzlePassViewData> Data;
  std::vector<IPuzzlePassVO*> showPuzzlePassList;
  PuzzlePassModel* puzzlePassModel = nullptr;
  std::shared_ptr<Orv::BaseTableView::RowList> tableViewList;
  int lastTimeBigRewardLevel = 0;
  bool progressNumChange = false;
  int progressAniTimes = 0;
  std::shared_ptr<PuzzlePassTableData> bigRewardTableData;

  void OnEnter() override;
  void OnExit() override;
  void Update() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  virtual void OnClickHelpBtn();
  virtual void OnClickBuyPermitBtn();

  // ---- called by the pop-ups and the cells
  void BuyLevelCompleteUpdateShow();
  void BuyPermitCompleteUpdateShow();
  // The rank of `level` among the levels of the live list cells (0 when absent).
  int GetCellItemSiblingIndex(int level) const;
  void OnScrollListener(engine::Vector2 vec);
  // The list's scroll binding (the layout's onValueChanged carries no argument the bus can pass).
  void OnListScrolled() { _updateBigRewardShow(); }

  // ---- button handlers
  void OnClickClose();
  void OnClickBuyLevelBtn(int oneOrAll);
  void OnClickEnterLevelBtn();
  void OnClickCurLevelBtn();
  static void NoNetWordTips();
  // A two-second toast of a UI text on POP (the cells' lock taps use it too).
  static void ShowTip(const std::string& key);

  // ---- steps, public for the tests
  void UpdateCountDown();
  void _upgradeAniLogic(bool canUpgrade);
  // The level at the bottom edge of the visible list, clamped to 0 .. the number of list cells.
  int GetTableViewBottomLevel() const;
  void _updateBigRewardShow();
  // The list cells shown now (tests).
  std::vector<PuzzlePassItemLogic*> ListCells() const;

  YELVO_FIELDS(PuzzlePassViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, BuyOneLevelText,
               BuyAllLevelText, EnterLevelText, FreeText, GoldenPassText, GetPassBtn, CloseBtn, TableView,
               TableViewContent, progressNode, progressText, nextLevelText, nextLevelTextCopy, countDownTimeText,
               BigRewardItemLogic, goldenPassIconAnim, progressNodeAnim, coinEndPosNode, propEndPosNode)

 protected:
  // The title's text key; the subclasses name their season's.
  virtual std::string TitleKey() const { return "PuzzlePass_Name"; }
  // The permit pop-up's data, or none (after the no-network toast) when the catalogue lacks the permit.
  std::shared_ptr<PuzzlePassBuyPermitViewData> PermitViewData();

 private:
  void InitTableView();
  void InitProgressHeader();
  void UpdateTopLevelState();
  void ScrollToLevel();
  void _autoPopHelpView();
  void _updateGetPassShow();
  void _enterViewProgressAni();
  void _sliderAniEndCall();
  void FollowProgressText();
  void OnUpdateTimer(int tag, const engine::EventData& data);

  bool topLevelShown_ = false;
  engine::Handle<Orv::BaseViewLogic> autoHelp_;
  bool bigRewardSwapping_ = false;
};
