#pragma once
// The main screen of the weekend event during sections 2 and 3 (layout "WeekendGoLevelView"): the
// section's count-down, a vertical ruler with one tick per level up to the third goal and a gift on each
// goal's tick, a marker that runs up to the levels won, and a flower that grows a stage per reached goal.
// A reached goal not yet claimed is played out at opening: the ruler runs to it, the flower grows, the
// reward chest pays it, and the view reopens itself for the next goal. Otherwise the player may start the
// next level from here. A counted view; also the owner of the event's two analytics events.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/weekend/ASectionData.h"
#include "minigames/weekend/WeekendGoLevelViewLogicData.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class CosplayRewardViewLogic;

class WeekendGoLevelViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Weekend/WeekendGoLevelView")

  static constexpr float RulerLength_total = 246;
  static constexpr float RulerLength_use = 208;
  static constexpr float RulerProgressTimePre = 0.9f;
  static constexpr float RulerProgressTime = 0.5f;
  static constexpr const char* kFlowerClip = "WeekendGoLevelFlower_ani";
  static constexpr const char* kTickedSprite = "common_duihao";

  // ---- layout
  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> lbTitle, lbContent, lbGoLevel, lbTime;
  engine::Handle<engine::Image> RulerProgress;
  engine::Handle<engine::RectTransform> RulerVernier;
  engine::Handle<engine::Animation> flowerAnimation;
  std::vector<engine::Handle<engine::RectTransform>> flowerList, baseDailList, flowerEffectList;

  // ---- working state
  std::shared_ptr<WeekendGoLevelViewLogicData> Data;
  bool isGoLevel = false;
  int32_t CurSection = 0;
  int64_t endTime = 0;
  int32_t passLevel_last = 0;
  int32_t passLevel_now = 0;
  std::vector<ASectionData> sectionDataConfigList;
  std::vector<int32_t>* sectionClaimList = nullptr;  // the model's list itself
  int32_t CanClaimIndex = -1;
  std::vector<engine::Handle<engine::RectTransform>> dialList;
  std::vector<engine::Handle<engine::Image>> giftList;
  engine::Handle<engine::Image> giftTransform;
  bool ProgressRuning = false;
  float EveryFrameStage = 0;
  float passLevel_run = 0;

  // "g_weekendActivity": a view opened (1 warm-up, 2 this view in section 2, 3 in section 3, 4 help) and
  // a reward handed out (1 the warm-up, 2 to 4 the goals of section 2, 5 to 7 those of section 3).
  static void _Event(int32_t viewIndex, bool isClickOpen);
  static void _RewardEvent(int32_t rewardId);
  // The goal's rewards as paid: the item that does not exist becomes the booster below it.
  static std::vector<ItemVO> PaidRewards(const ASectionData& goal);

  // The requests every weekend view makes of the home screen and the top bar while open.
  static void PushTopRequests(engine::GameObject& view);
  // Opens the reward chest that pays `rewards` (its box starting at `from`); 1.2 s after the chest ends,
  // once its rewards have landed, the touch blocker goes and this view opens with ShowNextReward, then
  // `afterReopen` runs. `byItself`: the chest comes at the end of the view's own run, not at the player's
  // press (TaskView_openbox_nodeLogic::OpenByItself).
  // `onPaid` runs as the chest pays (a chest that comes by itself pays once it has been seen), and records the
  // gift as handed out; until then the gift is owed (`Owed`: the chest comes again), and an opening of the
  // view or of the warm-up view meanwhile starts no second chest for it.
  static void OpenRewardChest(const std::vector<ItemVO>& rewards, engine::Vector3 from, std::function<void()> afterReopen,
                              bool byItself = false, int32_t section = 0, int32_t goal = 0,
                              std::function<void()> onPaid = {});
  // Whether the chest of a goal (section 2 or 3) or of the warm-up (section 1, goal 0) is open or waits to
  // come again, not paid yet.
  static bool Owed(int32_t section, int32_t goal);
  static inline std::vector<std::pair<int32_t, int32_t>> owedChests_;
  // The reopening `seconds` from now, or a poll later while the rewards still land (home pop-ups held)
  // or a counted view is open.
  static void ReopenAfter(float seconds, std::function<void()> afterReopen, bool mayHold = true);
  static constexpr float kReopenPoll = 0.1f;
  // While the rewards land (and no window is open) the reopening keeps the flight's touch blocker from
  // being hidden, until the view is back; letting go after the last landing hides it.
  static void HoldTheFlightsBlocker(bool hold);
  static inline bool holdingTheFlightsBlocker_ = false;
  // The reopened view withdrawn in its first moment for a tap on a home button: it comes back later.
  void WithdrawUnseen();
  bool withdrawn_ = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void Update() override;

  // The back key does what the close button does (nothing while a claim is pending).
  void BackKeyClose() override { OnClickClose(); }
  void OnClickClose();
  void OnClickGoLevel();
  void OnClickHelp();
  void OnClickGift(int index);
  // Moves an open gift bubble that would hide a gift to the right of the gifts' column.
  void KeepClearOfTheGifts(CosplayRewardViewLogic& bubble) const;
  static constexpr float kBubbleGap = 8;  // between the gifts' column and a bubble moved beside it (view units)

  // The count the ruler shows (also ends the run once it reaches passLevel_now).
  void ShowRuler(float value);
  void ShowGifts(float count);
  void ShowFlower(float count);
  // The level count of the goal, 0 past the list.
  int32_t GoalStage(int32_t index) const;

  YELVO_FIELDS(WeekendGoLevelViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, lbTitle, lbContent, lbGoLevel, lbTime,
               RulerProgress, RulerVernier, flowerAnimation, flowerList, baseDailList, flowerEffectList)

 private:
  void ReadData();
  void BuildRuler();
  void StartProgress();
  void StartClaim();
  void OpenChest();
  // Raises the claim's touch blocker; ReleaseTheBlocker lets the touch mask be hidden again (and hides it
  // when asked).
  void RaiseTheBlocker();
  void ReleaseTheBlocker(bool hide);
  // Runs the claim's next step once no window stands over the view (ViewManager::IsCovered); meanwhile
  // the claim holds with its blocker down, so the window above takes the player's input.
  void WhenUncovered(const char* key, std::function<void()> next);
  // Runs `next` once the ruler's run has reached passLevel_now: the run moves a fixed step a frame, so
  // below 60 frames a second it outlasts its half second.
  void AfterTheRun(std::function<void()> next);
  void UpdateTime(int tag, const engine::EventData& data);
  void After(float seconds, const char* key, std::function<void()> next);
  bool closing_ = false;     // a close is under way
  bool claimRunning_ = false;  // a claim holds the touch blocker up, until the chest opens
  std::function<void()> afterTheRun_;  // the claim's next step, waiting for the run's last frame
};
