/*
 * Drives the panel's life cycle and decides what it shows. Show either opens a new panel or brings
 * back the one OnExit parked under the cache object, and both ways lead through OnEnter, which
 * registers the listeners and calls UpdateView. UpdateView picks the tab, fetches the rows,
 * chooses the gift bar's target from what the bar showed last, and then hands over to the layout
 * side through BindRows and ShowGiftBar. OnExit undoes what Show and OnEnter switched on, so a
 * change to one side usually needs its counterpart on the other. Progress text, area and flags
 * stay in the object between entries, and the next refresh compares against them.
 */
#include "tasks/panel/TaskViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/ComponentUtil.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "restaurant/CookBookManager.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/ITaskGiftItem.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/ViewManager.h"
#include "platform/ABTestManager.h"
#include "sceneevents/SceneEventModel.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryManager.h"
#include "characters/CharacterViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"

engine::Handle<TaskViewLogic> TaskViewLogic::taskLogic;
engine::Handle<engine::GameObject> TaskViewLogic::cacheObjectParent;
// One slot for all openings: each Show replaces it, even with an empty function, so a callback
// from an earlier opening is not called again.
std::function<void()> TaskViewLogic::callBack;
const std::vector<TopUIInfoType> TaskViewLogic::TopSub = {TopUIInfoType::BACK, TopUIInfoType::COIN, TopUIInfoType::MONEY,
                                                          TopUIInfoType::STAR};
const std::vector<std::pair<TopUIInfoType, int>> TaskViewLogic::topUIInfoTypeData = {
    {TopUIInfoType::STAR, 0}, {TopUIInfoType::COIN, 0}, {TopUIInfoType::MONEY, 0}};

namespace {
constexpr int kCloseTaskView = static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView);
TownTaskModel* Tasks() { return ObjectManager::GetInstance().townTaskModel.get(); }
bool Storying() { return VxStoryManager::Exists() && VxStoryManager::Instance().isStorying; }
void Bus(UserEventType tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }
// Sends one analytics event with the state the task tab opened in: 0 for a normal list with rows,
// 4 for an empty one, 1 for the asset-update notice and 2 for the all-done notice.
void TaskClick(int code) {
  engine::json::Value v = engine::json::Value::object();
  v["g_open_with_task"] = code;
  AnalyticInit::OnEvent("g_task_click", engine::json::Dump(v));
}
}  // namespace

// Puts the panel on screen by one of two ways. Without a usable panel, ShowView creates one. With
// a parked one, the steps are done by hand here: back under the normal layer, active, on the view
// stack, then OnEnter and the entry animation.
void TaskViewLogic::Show(std::shared_ptr<Orv::ViewData> data, std::function<void()> onShown) {
  Orv::CallTrace::Record("TaskViewLogic.Show");
  Orv::ViewManager::Instance().SetOpenViewIdx(1);
  callBack = std::move(onShown);
  // The handle is empty on the first opening and again if the holder was destroyed. An existing
  // object of that name is reused before a new one is created, so a second holder does not appear.
  if (!cacheObjectParent.Get()) {
    engine::GameObject* found = engine::GameObject::FindGlobal("CacheObjecParent");
    cacheObjectParent = found ? found : &engine::GameObject::Create("CacheObjecParent");
  }
  // Touches on the scene behind are switched off here and in the next line; OnExit switches both
  // back on, so every way of closing has to pass through it.
  Orv::ComponentUtil::EnableTouchManager(false);
  Bus(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // A panel closed outright (withdrawn unseen in its first moment) is torn down at the frame's end: it is
  // not the one to show again, a new one opens.
  TaskViewLogic* live = taskLogic.Get();
  if (live && live->IsClosed()) live = nullptr;
  if (!live) {
    engine::Action done;
    // The function reads the static slot when the animation ends, not now, so it calls whatever
    // the latest Show stored. Without a callback the action stays empty.
    if (callBack) done = engine::Action::Forever([] { if (callBack) callBack(); }, "TaskViewLogic.Shown");
    views.ShowView<TaskViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true, done);
    return;
  }
  live->gameObject().SetParent(views.normal.Get(), false);
  live->gameObject().SetActive(true);
  views.PopViewLogic(live);  // back on top of the view stack it left when kept aside
  views.PushViewLogic(live);
  // Must be set before OnEnter, which reads its Data from viewData.
  live->viewData = data;
  live->OnEnter();
  // Owned by the panel. The guide event goes out before the caller's callback, and only while a
  // guide is open.
  live->EnterAnimation(engine::Action::Owned(live, "TaskViewLogic.ShownAgain", [] {
    if (GuideManager::Instance().mIsOpenGuide)
      Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SHOW_VIEW_ANI_END, std::string("TaskView"));
    if (callBack) callBack();
  }));
}

void TaskViewLogic::OnEnter() {
  // Null data or data of another type gives null from the cast, and a default object takes its
  // place, so Data is not null after entry.
  Data = std::dynamic_pointer_cast<TaskViewData>(viewData);
  if (!Data) Data = std::make_shared<TaskViewData>();
  taskLogic = this;
  if (!Storying())
    if (CharacterViewLogic* characters = VxStoryManager::Instance().Character()) characters->SetCharacterOpa_tween(0, 0.9f);
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  // Connects the top bar's back button to this panel: pressing it ends in hide(), the close that
  // keeps the object.
  Bus(UserEventType::TOP_BACK_SUB_UPDATE,
      TopUIViewCloseData(this, engine::Action::Owned(this, "TaskViewLogic.onClickCloseView", [this] { onClickCloseView(); }))
          .ToEventData());
  // The event carries a list of pairs, here [[STAR, 0], [COIN, 0], [MONEY, 0]], with the enum
  // values sent as int.
  engine::EventData::List added;
  for (const auto& [type, count] : topUIInfoTypeData) added.push_back(engine::EventData::List{static_cast<int>(type), count});
  Bus(UserEventType::TOP_ADD_SUB_UPDATE, added);
  AddEventListener(UserEventType::START_STORY,
                   Orv::EventListener::Owned(this, "TaskViewLogic.StartStoryEvent", [this](int, const engine::EventData&) { StartStoryEvent(); }));
  AddEventListener(UserEventType::ALBUM_PHOTO_SHOWBIGPIC,
                   Orv::EventListener::Owned(this, "TaskViewLogic.AlbumPhotoSHowBigPic", [this](int, const engine::EventData& d) {
                     // True means the big picture is open, so the middle is hidden. Missing or
                     // unreadable data counts as false and shows it.
                     if (engine::GameObject* mid = nodeMid.Get()) mid->SetActive(!d.AsBool(false));
                   }));
  AddEventListener(UserEventType::ALBUM_UPDATE_REDPOINT,
                   Orv::EventListener::Owned(this, "TaskViewLogic.AlbumUpdateRedPoint", [this](int t, const engine::EventData& d) {
                     AlbumUpdateRedPoint(t, d);
                     // The flags are read again after the album has taken in the event, otherwise
                     // the red points would show the state before it.
                     InitRedPoint();
                   }));
  AddEventListener(kCloseTaskView, Orv::EventListener::Owned(this, "TaskViewLogic.CloseSelf", [this](int, const engine::EventData&) {
                     Orv::ViewManager::Instance().SetTouchMaskVisible(true);
                     hide();
                   }));
  AddEventListener(UserEventType::ITEM_UPDATE,
                   Orv::EventListener::Owned(this, "TaskViewLogic.UpdateProps", [this](int, const engine::EventData&) { UpdateProps(); }));
  AddEventListener(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED,
                   Orv::EventListener::Owned(this, "TaskViewLogic.onHotDownloadSucceed", [this](int, const engine::EventData&) {
                     if (AlbumNodeLogic* album = albumNode.Get()) album->HotUpdateData();
                   }));
  InitRedPoint();
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  CookBookManager::Instance().ViewJumping = false;
  if (engine::ParticleSystem* sparks = ProParticleObj.Get()) sparks->Stop();
  for (engine::GameObject* fx : {arrowTask.Get(), GIftParticleObj.Get()})
    if (fx) fx->SetActive(false);
  // Opens on the task tab. This has to run before isOpenedTaskView is set below, because on a
  // first entry there is no earlier bar state to animate from.
  UpdateView(false, 0);
  // Set by _addEventItem during the refresh above, so it can only be tested after it.
  if (isAddEventItem) {
    Bus(UserEventType::GUIDE_OPEN_NEW_FUNCTION, static_cast<int>(GuideNewFunctionType::SceneEvent));
    if (SceneEventModel* events = ObjectManager::GetInstance().sceneEventModel.get()) events->sceneEventViewFrom = 3;
  }
  // From here on, later entries of this same object may animate the bar from the numbers it last
  // showed.
  isOpenedTaskView = true;
  SetLocalization();
}

// Switches the tab looks and, for the task tab only, fetches the rows and decides between the
// normal list and a single notice row. It leaves isShowTaskNode false when a notice was shown,
// which tells UpdateView to stop there.
void TaskViewLogic::_setTaskNodeView(int index) {
  PageIndex = index;
  isShowTaskNode = true;
  ShowTabs();
  // The other tabs fill their own nodes, so the task rows stay as they are.
  if (index != 0) return;
  TownTaskManager& manager = TownTaskManager::Instance();
  rows = manager.GetReceivedTaskList();
  TownTaskModel* tasks = Tasks();
  // Without a task model this is false, so the all-done notice is not shown by mistake while there
  // is no data.
  const bool allComplete = tasks && tasks->IsAllTaskComplete();
  const bool assetsComplete = StaticDataManager::GetInstance().IsLoadFinish(true);
  // Tested first: a pending asset update takes precedence over the task list and over the all-done
  // notice.
  if (!assetsComplete && manager.IsNeedTaskHotUpdate()) {
    isShowTaskNode = false;
    _addItemToTaskNode(EventTaskType::HOT_UPDATE, 1);
  } else if (!allComplete || manager.IsCanOpenTaskGiftView() || !rows.empty()) {
    TaskClick(rows.empty() ? 4 : 0);
  } else {
    // Reached only when all tasks are complete, no gift chest waits to be opened and no received
    // task is left. Any one of these keeps the normal list.
    isShowTaskNode = false;
    _addItemToTaskNode(EventTaskType::ALL_TASK_COMPLETE, 2);
  }
}

void TaskViewLogic::OnShowTaskNode() {
  if (PageIndex == 0) return;
  engine::Debug::Log("TaskViewLogic: the task tab");
  _setTaskNodeView(0);
  // Replays the entry animation with an empty action, so no shown callback runs for a tab change.
  EnterAnimation({});
}

void TaskViewLogic::OnShowFriendNode() {
  if (PageIndex == 1) return;
  engine::Debug::Log("TaskViewLogic: the character tab");
  _setTaskNodeView(1);
  // Characters and photos share one album node, and the PhotoType tells it which of them to fill
  // in. The tab switch comes first because ShowTabs activates the node.
  if (albumNode.Get()) albumNode->InitData(PhotoType::Character);
}

void TaskViewLogic::OnShowPhotoNode() {
  if (PageIndex == 2) return;
  engine::Debug::Log("TaskViewLogic: the photo tab");
  _setTaskNodeView(2);
  if (albumNode.Get()) albumNode->InitData(PhotoType::Album);
}

void TaskViewLogic::OnShowStoryNode() {
  if (PageIndex == 3) return;
  engine::Debug::Log("TaskViewLogic: the story tab");
  _setTaskNodeView(3);
  if (areaStoryNode.Get()) areaStoryNode->InitData();
}

// Replaces the list with one notice row, followed by any scene-event rows. It binds the rows
// itself because UpdateView returns early for a notice. The gift node is hidden here, after
// ShowTabs has switched it on for the task tab.
void TaskViewLogic::_addItemToTaskNode(EventTaskType kind, int analyticsCode) {
  TaskClick(analyticsCode);
  EventTaskVO row;
  row.SetEventTaskType(kind);
  rows = {row};
  _addEventItem(rows);
  if (giftNode.Get()) giftNode->SetActive(false);
  BindRows();
}

// Refreshes the panel for a tab. Only the task tab with a normal list goes past the first check;
// then the bar's target, the rows and the reward icons are worked out before anything is drawn.
void TaskViewLogic::UpdateView(bool, int index) {
  _setTaskNodeView(index);
  if (!isShowTaskNode || index != 0) return;
  isTouchBtn = false;
  TownTaskManager& manager = TownTaskManager::Instance();
  const int area = manager.GetTaskInArea();
  const auto progress = manager.GetAreaTaskProgress();
  const int done = progress[0], total = progress[1];
  // The bar animates only on a later entry of this panel object, from what it shows now. When the area
  // has moved on, the bar first fills to the end of the area it showed (its chest opens after that).
  // The debug play-through is offered after that fill too: when the area's gift was shown before, nothing
  // opens the panel again, and the play-through would stop for good at the new area's first task.
  const auto [shownDone, shownTotal] = ShownProgress(progressText);
  const bool offerPlayThrough = true;
  playProgressAnimation = false;
  if (isOpenedTaskView && shownDone < done && taskArea == area) {
    // Same area, more tasks done: with "3/8" shown and 5 done, the bar runs from 3/8 to 5/8.
    playProgressAnimation = true;
    SetProgress(done, total);
  } else if (isOpenedTaskView && taskArea < area) {
    playProgressAnimation = true;
    // The old area's total is used for both numbers: "7/8" shown for area 2 becomes "8/8" when the
    // tasks are now in area 3. On the next entry the shown 8 is not below the new area's small
    // count, so its own progress is set without a fill.
    SetProgress(shownTotal, shownTotal);
  } else if (manager.IsCanOpenTaskGiftView()) {
    // A finished area's chest still waits (the game was left before it showed): the bar fills to that
    // area's end and its chest opens, as it would have on the entry that saw the area finish.
    const int giftTotal = static_cast<int>(manager.GetTasksOfArea(manager.TaskGift_Area).size());
    playProgressAnimation = true;
    SetProgress(giftTotal, giftTotal);
    if (progressLabel.Get()) progressLabel->text = progressText;  // this panel object showed nothing yet
  } else {
    SetProgress(done, total);
  }
  // Updated only after the comparisons above, which need the area of the previous refresh.
  taskArea = area;
  if (TownTaskModel* tasks = Tasks()) tasks->SetLocalization();
  UpdateProps();
  rows = manager.GetReceivedTaskList();
  // Scene events go behind the tasks, so a received task keeps the first place, where AutoRunTask
  // looks for it.
  _addEventItem(rows);
  // Cleared first, so an area without a gift shows no icons left from the one before.
  awardIcons.clear();
  const ITaskGiftItem* gift = Tasks() ? Tasks()->GetGigftDataDay(area) : nullptr;
  if (gift) awardIcons = gift->GetAwardList();
  std::tie(awardNodeWidth, awardNodeX) = AwardNodeGeometry(awardIcons.size());
  // The rows and awardIcons must be complete by now: BindRows draws the first, and ShowGiftBar
  // builds its icons from the second.
  BindRows();
  ShowGiftBar();
  // An area without a gift row ends the refresh before the gift's icons: no play-through then.
  if (offerPlayThrough && gift) AutoRunTask();
}

// Reads the bar's last state back from its text: "3/8" gives {3, 8}. The empty text of a panel
// that has shown nothing gives {0, 0}, and a text without a slash gives a total of 0.
std::pair<int, int> TaskViewLogic::ShownProgress(const std::string& text) {
  // "done/total"; a part that is no number counts 0.
  const auto sep = text.find('/');
  const std::string first = text.substr(0, sep);
  const std::string second = sep == std::string::npos ? std::string() : text.substr(sep + 1);
  return {std::atoi(first.c_str()), std::atoi(second.c_str())};
}

// Keeps text and fill in step: 3 of 8 gives "3/8" and 0.375. A maximum of 0 gives an empty bar
// instead of a division by zero.
void TaskViewLogic::SetProgress(int progress, int maximum) {
  progressText = std::to_string(progress) + "/" + std::to_string(maximum);
  sliderValue = maximum > 0 ? static_cast<float>(progress) / static_cast<float>(maximum) : 0.0f;
}

// Up to three icons fit the standard holder. Beyond that it widens by 70 per icon and its position
// moves left by about half the width: 4 icons give 65 + 210 = 275 and 157.4 - (137 - 64) = 84.4.
// The half is an integer division, so 275 / 2 counts as 137.
std::pair<float, float> TaskViewLogic::AwardNodeGeometry(size_t icons) {
  if (icons <= 3) return {218.0f, 157.4f};
  const int width = 65 + 70 * static_cast<int>(icons - 1);
  return {static_cast<float>(width), 157.4f - static_cast<float>(width / 2 - 64)};
}

float TaskViewLogic::RowHeight(EventTaskType kind) { return kind == EventTaskType::TASK ? 161.0f : 190.0f; }

std::pair<std::vector<float>, float> TaskViewLogic::ItemPositions(const std::vector<EventTaskType>& kinds) {
  std::vector<float> centres;
  float top = 0;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const float h = RowHeight(kinds[i]);
    centres.push_back(-top - 5.0f * static_cast<float>(i) - h / 2);
    top += h;
  }
  return {centres, top + 5.0f * static_cast<float>(kinds.size())};
}

// The flags mean "already opened", so a red point shows when its flag is false. If a model is
// missing, its flags keep their last values, which start as true and show no point.
void TaskViewLogic::InitRedPoint() {
  if (AlbumCollectionModel* album = ObjectManager::GetInstance().albumCollectionModel.get()) {
    isOpenedPhotoRed = album->IsPhotoOpen();
    isOpenedCharacterRed = album->IsCharacterOpen();
  }
  if (AreaStoryModel* stories = ObjectManager::GetInstance().areaStoryModel.get()) isOpenedStoryRed = stories->IsAreaStoryOpen();
  if (characterRed.Get()) characterRed->SetActive(!isOpenedCharacterRed);
  if (photoRed.Get()) photoRed->SetActive(!isOpenedPhotoRed);
  if (storyRed.Get()) storyRed->SetActive(!isOpenedStoryRed);
  ShowTabDots();
}

void TaskViewLogic::AlbumUpdateRedPoint(int, const engine::EventData& data) {
  // The album collects on the same event itself; a second mark of a New item changes nothing.
  if (AlbumCollectionModel* album = ObjectManager::GetInstance().albumCollectionModel.get()) album->CollectFromEvent(data);
}

void TaskViewLogic::UpdateProps() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  // A gift waiting for its chest is left out, as on the top bar: the chest shows it coming in.
  const TownTaskManager& tasks = TownTaskManager::Instance();
  // With 120 held and 50 of them waiting in a gift, the label shows 70.
  if (PropText.Get()) PropText->text = std::to_string(items->GetItemNum(1002) - tasks.WaitingGiftAmount(1002));
  if (coinNum.Get()) coinNum->text = std::to_string(items->GetItemNum(1001) - tasks.WaitingGiftAmount(1001));
}

void TaskViewLogic::StartStoryEvent() {
  // Nothing here lowers the blocker again, unlike hide(), so it stays up once the panel has gone.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  Orv::CallTrace::Record("TaskViewLogic.StartStoryEvent");
  OnExit();
}

// The close that keeps the panel. The callback runs last, when OnExit has already taken the panel
// off the stack, so it may open another view.
void TaskViewLogic::hide(const std::function<void()>& onClosed) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  OnExit();
  if (onClosed) onClosed();
}

// Common end of hide(), a story start and the gift chest. It gives back the touch handling, the
// top-bar and main-UI entries and the view index that Show and OnEnter took, and parks the object
// for the next Show.
void TaskViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  if (!Storying())
    if (CharacterViewLogic* characters = VxStoryManager::Instance().Character()) characters->SetCharacterOpa_tween(1, 0.9f);
  Orv::ComponentUtil::EnableTouchManager(true);
  Bus(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  Bus(UserEventType::TASK_ITEM_GLINTING_STOP);
  // Moving the object under the holder takes it out of the normal layer; Show moves it back with
  // the same false argument.
  if (cacheObjectParent.Get()) gameObject().SetParent(cacheObjectParent.Get(), false);
  // Kept aside, the panel leaves the view stack: as a full-scene view it would keep the home, the top
  // bar and the town under it switched off.
  Orv::ViewManager::Instance().PopViewLogic(this);
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_CLOSE_VIEW, std::string("TaskView"));
  if (engine::GameObject* glow = GIftParticleObj.Get()) glow->SetActive(false);
  // Stops a jump that is still running and puts the icon at its rest, so the kept panel does not
  // come back with it in mid-air.
  GiftIconAni(false);
  // Both entries are found by the panel's game object, the same key OnEnter pushed them with.
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  // ITEM_UPDATE and ALBUM_UPDATE_REDPOINT stay: the next entry registers them again (once per event).
  RemoveEventListener(UserEventType::ALBUM_PHOTO_SHOWBIGPIC);
  RemoveEventListener(UserEventType::START_STORY);
  RemoveEventListener(kCloseTaskView);
  RemoveEventListener(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
  Orv::ViewManager::Instance().SetOpenViewIdx(-1);
  Bus(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// Returns true only when it has started a close. While isPlayAnimation is set, or when back is not
// allowed, it does nothing and returns false.
bool TaskViewLogic::OnBackPressed() {
  if (!taskLogic.Get() || !isBackPressed || isPlayAnimation) return false;
  CloseViewAin();
  return true;
}

void TaskViewLogic::_addEventItem(std::vector<EventTaskVO>& list) {
  SceneEventModel* events = ObjectManager::GetInstance().sceneEventModel.get();
  // Scene events are offered only to the experiment's event group, and never while one runs.
  if (!events || !ABTestManager::Instance().GetEventState() || events->userSceneEventVO.CurSceneEventRestID >= 1) return;
  const std::vector<EventTaskVO> rowsOfArea = events->GetSceneEventListNew(events->ExitShopEventRestaurantID_NEW());
  list.insert(list.end(), rowsOfArea.begin(), rowsOfArea.end());
  // Only ever raised here; OnEnter uses it to announce the scene events.
  if (!rowsOfArea.empty()) isAddEventItem = true;
}
