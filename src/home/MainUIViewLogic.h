#pragma once
// The home screen over the town. Opened hidden while the game loads; every ENTER_TOWN shows it, pushes
// its own top-bar and home requests (replacing the ones of its previous entry, so the stacks do not grow
// with every return home), and starts the home pop-up queue. Other views hide its controls with an
// EMPTY request (PushSub / PopSub, through the bus); the newest request still present decides, applied
// on the next frame (a hide waits while a pop-up of the queue is in its first, unseen moment). The queue goes on when a counted view closes (MAIN_POP_CLOSE_SHOW).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Routine.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonType.h"
#include "home/MainUIViewSubCell.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"

class UserDataModel;
class CommonActivityGiftBaseModel;

class MainUIViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/MainUIView")

 public:
  static void PushSub(const MainUIViewSubCell& cell);
  static void PopSub(const engine::GameObject* key);

  static bool hotUpdateDone;
  static bool isShowHotReward;
  static void ResetStatics();

  void OnEnter() override;
  void OnExit() override;
  bool OnBackPressed() override;
  void OnEnterTown(int tag, const engine::EventData& data);
  void OnPushSub(int tag, const engine::EventData& data);
  void OnPopSub(int tag, const engine::EventData& data);
  void OnAutoPopShow(int tag, const engine::EventData& data);
  void OnPopCloseShow(int tag, const engine::EventData& data);
  void OnStartStory(int tag, const engine::EventData& data);
  void OnEndStory(int tag, const engine::EventData& data);
  void OnButtonTouchBegin(int tag, const engine::EventData& data);
  // At each entry: a day mark of an earlier local day starts the exchange's next day and is cleared
  // (-1); a missing mark (0) becomes now.
  void UpdateExchangeDayMark(UserDataModel& user);
  void Update() override;
  // The idle hint on the play button: while nothing else asks for the player's attention it waits
  // arrowTipTime seconds, shows for arrowTipTimeShow seconds, and starts over; a press restarts it.
  void UpdateArrowTip();
  void HideArrowTip();
  bool ArrowTipAllowed() const;

  // Event icons: one per running feature, in the left or right column or a fixed place. Loaded on their
  // first show while the buttons are shown, kept for the view's life, parked hidden under
  // "CacheObjecParent".
  void CheckRightTopPopShow(bool isLocal);
  void UpdateMainUIButton(MainUIButtonType type);
  bool IsMainButtonOpen(MainUIButtonType type) const;
  bool ShowMainUIButton(MainUIButtonType type, bool show);
  bool LoadMainUIButton(MainUIButtonType type);
  engine::GameObject* GetMainUIButtonParent(MainUIButtonType type) const;
  engine::GameObject* GetFixedButtonParent(const std::string& assetName) const;
  engine::GameObject* CacheObjectParent();
  // The two columns' heights: open takes IconLeftOpen's, closed IconLeftClose's; the right column sits
  // 7 units above the left (MAIN_SIDE_ICON_ALIGN, and closed at each entry).
  void EventSideIconAlign(int tag, const engine::EventData& data);
  void AlignSideIcons(bool open);
  static bool isShowHotUpdateUI;

  engine::Handle<engine::GameObject> LeftLayouParent, RightLayouParent, IconLeftOpen, IconLeftClose;
  std::vector<engine::Handle<engine::GameObject>> fixedButtonParentList;  // the children of "FixedPlaces"
  std::map<MainUIButtonType, engine::Handle<engine::GameObject>> systemButtonMap;
  // The four common gift models (gold, gems, props, mixture) the pack icons 100 + i show; built at opening.
  std::vector<CommonActivityGiftBaseModel*> commonModelList;
  void BuildCommonModelList();
  CommonActivityGiftBaseModel* CommonGiftModel(int i) const;
  engine::Handle<engine::GameObject> cacheObjectParent;

  // The play button shows the current main-line stage's level number and its normal or hard look, or
  // the all-done text past the last stage (at entry and on STAGE_UPDATE). A missing stage row changes
  // nothing.
  void UpatePlayBtnView();
  // Both button refreshes: the task button, then the play button.
  void UpateView();
  void OnStageUpdate(int tag, const engine::EventData& data);
  static bool AllLevelsDone();

  engine::Handle<engine::Button> PlayGameBtn;
  engine::Handle<engine::Text> PlayBtnText;
  engine::Handle<engine::GameObject> PlayGameArrowNode;
  float arrowTipTime = 10;
  float arrowTipTimeShow = 3;
  int64_t arrowTime = 0;
  int arrowState = 0;  // 0 idle, 1 waiting, 2 showing

  std::vector<MainUIViewSubCell> subList;  // newest first
  MainUIInfoType m_Current_TopSub = MainUIInfoType::ALL;
  bool isSubViewChange = false;
  bool m_SubVisible = false;

  // ---- the buttons and what they do (MainUIViewButtons.cpp). Play, task, skins, dress-up, staff,
  // recipe book and challenge; their show and hide clips follow the visibility requests.
  engine::Handle<engine::Animation> PlayGameBtnAni, TaskBtnAni, CosplayBtnAni, ChangeClothBtnAni;
  engine::Handle<engine::Button> TaskBtn, ChangeClothBtn;
  engine::Handle<engine::skeletal::SkeletonGraphic> taskSkeleton;
  engine::Handle<engine::GameObject> CosplayBtnPosition, NpcEmployBtnPosition, ExchangeDouble, translationTest;
  engine::Handle<engine::Image> ExchangeIcon;
  engine::Handle<engine::Text> StoryIdText;
  static constexpr const char* showAnim = "TopUIView_begin_ani";
  static constexpr const char* hideAnim = "TopUIView_over_ani";
  // How the task panel was last opened from here: 1 the task button, 2 a slot's skin button.
  static int toTaskType;
  bool m_Inited = false;
  // Ingredients waiting for the recipe button's animation; no feature fills it yet. Cleared after the
  // animation and when a level's results return home.
  std::vector<ItemVO> foodPropList;

  void RegisterButtonListeners();
  void DoPlayGame();
  void showTaskView();
  void DoCosplay();
  void OnClickChangeCloth();
  void OnClickNpcEmploy();
  void showCookBookView();
  void DoChallengeLevel();
  // "g_main_ui" with {"g_open_UI":n}: 0 task panel, 1 skins, 2 play.
  static void SendMainUi(int n);
  void OnPlayEvent(int tag, const engine::EventData& data);
  void OnSlotCosplayToTask(int tag, const engine::EventData& data);
  void OnTaskUpdate(int tag, const engine::EventData& data);
  void OnStageToHome(int tag, const engine::EventData& data);
  void OnActivityListUpdate(int tag, const engine::EventData& data);
  void OnEndStoryAfter(int tag, const engine::EventData& data);
  // The task button's clip from the task line's state: "idle", "show_T", "show_W", or "" to keep the
  // current one (the first received task costs something other than stars).
  struct TaskButtonState {
    bool resourcesComplete = true;
    int taskArea = 0;
    bool allComplete = false;
    bool completeRedPoint = false;
    std::vector<int> received;  // task ids
    int firstCostItem = 0;      // the first received task's cost item and amount
    int firstCostNum = 0;
    int ownedStars = 0;
  };
  static std::string TaskButtonAnim(const TaskButtonState& s);
  void UpateTaskBtnView();
  // The play button's exchange badge (MAIN_EXCHANGE_ICON_UPDATE and after every icon refresh).
  void _UpdatePlayGameExchangeIcon(int tag = 0, const engine::EventData& data = {});
  // SIGNIN_PROP_FLY carries a plain action: while it runs FlyTarget() is the play button.
  void OnSignInPropFly(int tag, const engine::EventData& data);
  static engine::Transform* FlyTarget();
  // Where the shown home screen's buttons stand over the town (screen pixels, y up): the foot buttons
  // (play, tasks, dress-up, skins, staff) and the side icons, those drawn now (not shrunk away); empty
  // while no home screen is shown. The town keeps its slots' buttons out of them.
  static std::vector<engine::Rect> ButtonScreenAreas();
  // The same buttons and icons each with the labels under it (an event's days-left plate), as the player
  // sees them shown: now, or while a window has them put away, where they stood when last shown (they come
  // back there as it closes). Empty without a home screen. What floats over the home keeps off them.
  static std::vector<engine::Rect> LabelledButtonScreenAreas();
  // The Play button's area among them (screen pixels, y up), when it is there.
  static std::optional<engine::Rect> PlayScreenArea();
  // Whether the open home screen has its buttons put away (a window or a story over it), or still growing
  // back in from there (their show clips: what stands over the town keeps its place until they are whole);
  // false without one.
  static bool ButtonsPutAway();
  // MAIN_COLLECT_ANI: the list of flying objects lands on the play button's grandparent, 0.1 s later.
  void OnCollectAni(int tag, const engine::EventData& data);
  void PlayCollectFly(std::vector<engine::Handle<engine::Transform>> list);
  // Hot update: the icon's open test, then (buttons shown) the icon back into the right column.
  void OnBackHotDownload(int tag, const engine::EventData& data);
  void OnBackHotDownloadSucceed(int tag, const engine::EventData& data);
  // The town model's status for the map icon (event 89): the icon is loaded first when missing (also
  // while the buttons are hidden); 2 nothing, 1 the unlock animation, else the open state, animated.
  void Open_TownMapBtn(int tag, const engine::EventData& data);
  // The translation-test panel's actions.
  void PlayStory();
  void addCoinAndStar();
  void onLockAllMap();
  // Shows or hides one button with its clip (hiding leaves it active: the clip takes it away).
  static void AnimateButton(engine::GameObject* button, engine::Animation* anim, bool show);
  void HideAllSubVisble();

  // ---- the recipe button's ingredient animation (MainUIViewRecipe.cpp), started at each story end.
  // Each slot of RecipeAnimTran has the children "IconImage" and "NumText".
  std::vector<engine::Handle<engine::Transform>> RecipeAnimTran;
  engine::Handle<engine::Animation> recipeEnterAnimation, recipeFinishAnimation;
  static constexpr const char* kRecipeEnterClip = "MainUIView_RecipeBtn_shouji_ani";
  static constexpr const char* kRecipeIconClip = "MainUIView_RecipeBtn_ICONshouji_ani";
  // Runs only with items, and with at least as many slots as items.
  void StartFoodAnim();
  engine::Routine FoodAnim();
  // Re-activation poses the recipe icon at the end of its clip.
  void ResetFoodAnim();
  void PlayRecipeFinishAnim();
  // A claimed recipe of the completion screen flies to the recipe button's icon (the payload is the
  // screen); the icon bounces when it lands.
  void OnCookBookCollected(int tag, const engine::EventData& data);

  YELVO_FIELDS(MainUIViewLogic, Orv::BaseViewLogic, PlayGameBtn, PlayBtnText, PlayGameArrowNode, LeftLayouParent, RightLayouParent, IconLeftOpen,
               IconLeftClose, PlayGameBtnAni, TaskBtnAni, CosplayBtnAni, ChangeClothBtnAni, TaskBtn, ChangeClothBtn,
               taskSkeleton, CosplayBtnPosition, NpcEmployBtnPosition, ExchangeDouble, translationTest, ExchangeIcon,
               StoryIdText, RecipeAnimTran, recipeEnterAnimation, recipeFinishAnimation)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::Transform* flyTarget_ = nullptr;
  void ShowStaffPlace(bool show);
  // Sets each side column's icons out inside its room on the screen, shrinking them when many run.
  void FitSideColumns();
  struct ColumnRoom {
    engine::Vector2 size, pivot;
    bool kept = false;
  };
  ColumnRoom columnRooms_[2];
  // LabelledButtonScreenAreas as the buttons last stood shown (kept each frame they are).
  std::vector<engine::Rect> shownLabelledAreas_;
  // The buttons asked back are still growing in with their show clips.
  bool GrowingBack() const;
  std::vector<engine::Rect> ButtonAreasNow(bool withLabels) const;
  void Apply(MainUIInfoType v);
  void Withdraw(const engine::Handle<engine::GameObject>& key);
};
