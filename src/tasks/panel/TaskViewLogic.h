#pragma once
// The task panel: four tabs (tasks, characters, photos, stories) with their red points, the area's gift
// bar and the list of open task rows and scene-event rows, or one notice row (asset update needed, every
// task done). The panel object outlives a close by button: it is kept under "CacheObjecParent" and shown
// again by the next Show; the back key destroys it through the ordinary close.
//
// Its layout "TaskView" holds the gift bar, the row list (rows "EventTaskItem", reward icons
// "TaskSmallAwardItem"), the album and story tabs and the tab bar; a panel without some of these
// objects still keeps its state (the tests drive it bare).
#include "engine/anim/ParticleSystem.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "home/TopViewSubCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/panel/AreaStoryViewLogic.h"
#include "tasks/panel/TaskSmallAwardItem.h"
#include "tasks/panel/TaskViewData.h"
#include "tasks/taskline/EventTaskVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ListView.h"

// What ShowNode is asked to show; the tab indexes (task 0, character 1, photo 2, story 3) do not follow it.
enum class ShowNodeType : int { TASK_NODE = 0, STORY_NODE = 1, CHAEACTER_NODE = 2, PHOTO_NODE = 3 };

class TaskViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Task/TaskView")

  // The top bar's items while the panel is open, and the add-button settings of its counters.
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  // The live panel (set on every entry) and the holder of a closed one.
  static engine::Handle<TaskViewLogic> taskLogic;
  static engine::Handle<engine::GameObject> cacheObjectParent;
  static std::function<void()> callBack;

  // Opens the panel, or re-shows the kept one.
  static void Show(std::shared_ptr<Orv::ViewData> data = nullptr, std::function<void()> onShown = {});

  std::shared_ptr<TaskViewData> Data;
  int PageIndex = -1;
  bool isShowTaskNode = true;
  int taskArea = 1;
  bool isOpenedTaskView = false;
  // One start at a time for the whole panel (its task rows share it); every list refresh releases it.
  bool isTouchBtn = false;
  bool isAddEventItem = false;
  bool isOpenedPhotoRed = true, isOpenedCharacterRed = true, isOpenedStoryRed = true;
  // The prosperity level a prosperity row shows; 0: the level comes from unlock condition 17.
  int confit_BoomingLevel = 0;
  int GetConfit_BoomingLevel() const { return confit_BoomingLevel; }
  bool hasGift() const { return false; }
  // Neither has work to do: the tabs are switched by their buttons.
  void InitTouchEvent() {}
  void ShowNode(ShowNodeType) {}

  // What the task tab shows after a refresh: the rows (tasks, then scene events) and the gift bar.
  std::vector<EventTaskVO> rows;
  std::string progressText;
  float sliderValue = 0;
  bool playProgressAnimation = false;
  std::vector<ItemVO> awardIcons;
  // The two numbers a bar text "done/total" shows; a part that is no number counts 0.
  static std::pair<int, int> ShownProgress(const std::string& text);
  void SetProgress(int progress, int maximum);
  float awardNodeWidth = 218, awardNodeX = 157.4f;

  engine::Handle<engine::GameObject> characterRed, photoRed, storyRed;  // the tabs' "red" children
  engine::Handle<engine::Text> PropText, coinNum;
  engine::Handle<AlbumNodeLogic> albumNode;
  engine::Handle<AreaStoryViewLogic> areaStoryNode;

  // The tab buttons: each acts only when its tab is not the one shown.
  void OnShowTaskNode();
  void OnShowFriendNode();
  void OnShowPhotoNode();
  void OnShowStoryNode();

  void OnEnter() override;
  void OnExit() override;
  bool OnBackPressed() override;
  // The story tab's tip and the labels of the four tabs; a key without a text keeps the label.
  void SetLocalization();
  // A language change: every task row in the list re-sets its texts.
  void SetLocalization(int tag, const engine::EventData& data) override;
  void hide(const std::function<void()>& onClosed = {});
  void UpdateView(bool isTaskComplete, int index);
  void InitRedPoint();
  static void AlbumUpdateRedPoint(int tag, const engine::EventData& data);
  void UpdateProps();
  // Closes the panel at once behind the touch blocker (a story starts, or a task without story ends).
  void StartStoryEvent();
  void onClickCloseView() { hide(); }

  // The reward icons' holder for n icons: its width and horizontal position.
  static std::pair<float, float> AwardNodeGeometry(size_t icons);
  // The rows' layout from the top of the list's content: each row's centre (y) and the content's
  // height; a task row is 161 high, a notice or event row 190, 5 apart.
  static std::pair<std::vector<float>, float> ItemPositions(const std::vector<EventTaskType>& kinds);
  static float RowHeight(EventTaskType kind);

  // ---- the layout's objects
  engine::Handle<Orv::ListView> scrollView;
  engine::Handle<engine::GameObject> TaskNode, giftNode, FillArea, awardNode, GiftBtnIcon, downBar;
  // The bar's sparks while it fills, and the gift icon's glow and arrow (hidden on entry and exit).
  engine::Handle<engine::ParticleSystem> ProParticleObj;
  engine::Handle<engine::GameObject> GIftParticleObj, arrowTask;
  static constexpr float kBarParticleTime = 1.2f;
  // The panel's middle, hidden while an album picture is shown big; the layout has none (the album's
  // big picture sits in its own tab), so the handler only acts where one is set.
  engine::Handle<engine::GameObject> nodeMid;
  engine::Handle<engine::Text> progressLabel;
  static constexpr float kFillWidth = 520;  // the gift bar's full fill
  // The tab buttons under downBar, in tab order, each with its "select" look.
  static constexpr const char* kTabNames[4] = {"taskBtn", "characterBtn", "photoBtn", "storyBtn"};
  // Each tab's label under its "select" look and the label's text key, in tab order.
  static constexpr const char* kTabLabels[4] = {"select/TaskText", "select/CharacterText", "select/PhotoText",
                                                "select/StoryText"};
  static constexpr const char* kTabKeys[4] = {"TaskView_Btn_Task", "TaskView_Btn_Character", "TaskView_Btn_Photo",
                                              "TaskView_Btn_Story"};

  // Entry: the gift bar grows, the tab bar rises, the tab looks rise into it and the rows slide in one
  // after another; 1 s in all. kTabRise: how far below its rest each tab look starts (-73.7 to 85 for
  // the task tab, -50.7 to 41.7 for the others).
  static constexpr float kTabRise[4] = {158.7f, 92.4f, 92.4f, 92.4f};
  std::optional<float> tabRestY_[4];
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnShowAwardNode();
  void OnClickSelf();
  // The gift icon's jump on release: up h, down, up h/2, down, up h/5, down (h = jumpValue, or 18 % of
  // the icon's height when 0). GiftIconAni(false) stops it and puts the icon back.
  float jumpValue = 0;
  void OnPointerUp();
  void GiftIconAni(bool isRun);

  // The album's silhouettes are cut where they pass this point's x or its mirror about 0.
  engine::Handle<engine::Transform> rightPt;

  YELVO_FIELDS(TaskViewLogic, Orv::BaseViewLogic, characterRed, photoRed, storyRed, PropText, coinNum, albumNode,
               areaStoryNode, scrollView, TaskNode, giftNode, FillArea, awardNode, GiftBtnIcon, downBar, progressLabel,
               rightPt, ProParticleObj, GIftParticleObj, arrowTask)

 private:
  void _setTaskNodeView(int index);
  void _addItemToTaskNode(EventTaskType kind, int analyticsCode);
  // The layout side of a refresh: the tab looks and contents, the bound rows, the gift bar.
  void ShowTabs();
  // The selected looks' red points, from the flags InitRedPoint read.
  void ShowTabDots();
  void BindRows();
  // Places the bound rows as ItemPositions says and fits the list's content to them.
  void _setScrollViewItemPos();
  // Appends the scene events' rows (none while an event runs); the first appended is the first event.
  void _addEventItem(std::vector<EventTaskVO>& list);
  void ShowGiftBar();
  void PlayProgreesAnimation();
  void CreateAwardIcons();
  // The reward icons leave the holder, which goes back to its width for three (218 at 157.4).
  void RemoveAllListViewItem();
  // One reward icon from the layout "TaskSmallAwardItem" (loaded once through the panel's loader).
  engine::GameObject* CreateAwardItem(const TaskSmallAwardItemData& data);
  const engine::GameObject* awardItemTemplate_ = nullptr;
  engine::GameObject* Tab(int index) const;

 public:
  // The asset-update button (panel and notice row): closes the panel, then drops the stored version
  // manifest, starts a manual asset update and opens the asset-update view.
  void OnConfirm();
  // The all-done notice's button: the all-levels-done dialog when the main line has no next level,
  // else the not-yet dialog whose button closes the panel and plays the current level behind the logo
  // overlay. `button` (the notice's own) is disabled once that dialog's button is pressed.
  void onClickCompleteNothing(engine::Button* button = nullptr);
  // During the debug play-through: starts the first row when it is an unstarted task of the normal kind.
  void AutoRunTask();
};
