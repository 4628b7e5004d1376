/*
 * Drives the town's task line from a completed task to the next ones received. CompleteToTask
 * marks the record, pays its rewards, pays the area's gift if that was its last task, and lets
 * UpdateTaskList receive what has become available. A paid gift stays marked as waiting until
 * OpenTaskGiftView's chest has been seen; GiftShown then removes the finished area's records.
 * Since those records vanish, the completion queries treat tasks of lower areas as done. Records
 * live in taskModel, while the manager holds passing state such as placed characters, queued
 * follow-ups and the chest under way.
 */
#include "tasks/taskline/TownTaskManager.h"

#include <algorithm>

#include "characters/CharacterViewLogic.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "core/IRandomStoryItemVo.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "engine/text/Strings.h"
#include "home/TaskView_openbox_nodeData.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/AnalyticsModel.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/NPCEmployModel.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/IAreaStoryItemVo.h"
#include "tasks/taskline/ITaskGiftItem.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/album/PhotoType.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace {

StaticDataManager& Tables() { return StaticDataManager::GetInstance(); }
const ITownTaskVO* RowOf(int32_t taskId) { return Tables().TaskMap.GetItem(taskId); }
std::string Num(int64_t v) { return std::to_string(v); }
ItemDataModel* Items() { return ObjectManager::GetInstance().itemDataModel.get(); }
AreaStoryModel* Stories() { return ObjectManager::GetInstance().areaStoryModel.get(); }
const IAreaStoryItemVo* AreaStoryRow(int32_t areaStoryId) {
  return StoryDataManager::GetInstance().areaStoryItemMap.GetItem(areaStoryId);
}
constexpr int kCosplayChoseSwitch = static_cast<int>(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH);

}  // namespace

// The model pointer is taken once and not owned, so the task model has to exist before the manager
// is created. A null taken here stays null, which is why the methods test it.
TownTaskManager::TownTaskManager() : taskModel(ObjectManager::GetInstance().townTaskModel.get()) {
  auto& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::SLOT_UNLOCK_COMPLETE,
                       Orv::EventListener::Forever([this](int t, const engine::EventData& d) { OnSlotUnLockComplete(t, d); },
                                                   "TownTaskManager.OnSlotUnLockComplete"));
  bus.AddEventListener(kCosplayChoseSwitch,
                       Orv::EventListener::Forever([this](int t, const engine::EventData& d) { onCosplay_chose_switch(t, d); },
                                                   "TownTaskManager.onCosplay_chose_switch"));
}

TownTaskManager::~TownTaskManager() {
  // At shutdown the event bus may already be gone, and then there is nothing to unregister from.
  if (!engine::Singleton<Orv::EventManager>::Exists()) return;
  auto& bus = Orv::EventManager::Instance();
  // The handler is null here, so the listener is identified by its name: the text must stay equal
  // to the one in the constructor.
  bus.RemoveEventListener(UserEventType::SLOT_UNLOCK_COMPLETE, Orv::EventListener::Forever(nullptr, "TownTaskManager.OnSlotUnLockComplete"));
  bus.RemoveEventListener(kCosplayChoseSwitch, Orv::EventListener::Forever(nullptr, "TownTaskManager.onCosplay_chose_switch"));
}

TownTaskManager& TownTaskManager::Instance() { return engine::Singleton<TownTaskManager>::Instance(); }

// ---- completing

void TownTaskManager::CompleteToTask(TownTaskVO& vo) {
  // The order of the steps matters: the state must be COMPLETE before the area is tested, and a
  // finished area's gift must be marked before UpdateTaskList chooses the area to receive from.
  if (!taskModel) return;
  const int32_t taskId = vo.TaskID;  // vo is the stored record; later steps may change the map
  if (vo.BuildID > 0) TownSlotManager::Instance().BuildSlotLogic(vo.BuildID, taskId, BuildSlotOpenSource::TASK);
  const ITownTaskVO* row = RowOf(taskId);
  if (row) CreateCharacterAI(*row);
  taskModel->SetTaskState(vo, TownTaskState::COMPLETE);
  // Looked up again because SetTaskState may have touched the map; vo serves only if no record is
  // found.
  TownTaskVO* stored = taskModel->GetTownTaskVO(taskId);
  const TownTaskVO& done = stored ? *stored : vo;
  engine::Debug::Log("TownTaskManager.CompleteToTask: " + Num(taskId));
  AnalyticInit::OnEvent("g_task_complete", taskModel->GetTaskEndAnalyticData(done));
  if (AnalyticsModel* analytics = ObjectManager::GetInstance().analyticsModel.get())
    analytics->OnFirebaseEvent(FirebaseEventType::completeTask_h_task, taskId);
  taskModel->CheckNewFunctionOpen();
  AddProps(&done);
  const int32_t area = row ? row->Area : done.Area;
  if (taskModel->AllTaskComplete_area(area)) {
    engine::Debug::Log("TownTaskManager: every task of area " + Num(area) + " is complete");
    // The gift enters the inventory at once, while the mark set next keeps it waiting for its
    // chest.
    AddAreaGiftReward(area);
    SetWaitingGift(area);
  }
  if (NPCEmployModel* staff = ObjectManager::GetInstance().npcEmployModel.get()) staff->JudgeUnlockNpcSlot_Task(false);
  CharacterHireManager::Instance().UnlockNpcAndSlot_ByCharacter();
  // After the last task of area 3 the waiting gift is 3 as well, so -1 leads to area 4 and its
  // first tasks can be received before the chest is opened.
  UpdateTaskList(-1);
}

// Foods and recipes are granted here and collected for one animation event. Photos and characters
// only raise an album red point, and an area story goes to AreaStoryModel as New.
void TownTaskManager::AddProps(const TownTaskVO* vo) {
  if (!vo) return;
  std::vector<ItemVO> shown;
  for (const auto& food : vo->GetFoodDataList()) {
    // A reward needs both id and count. A list such as [501] is logged and skipped, and the
    // remaining rewards are still paid.
    if (food.size() < 2) {
      engine::Debug::LogError("TownTaskManager.AddProps: task " + Num(vo->TaskID) + " has a food reward without a count");
      continue;
    }
    engine::Debug::Log("TownTaskManager.AddProps: food " + Num(food[0]) + " x" + Num(food[1]));
    if (ItemDataModel* items = Items()) items->ChangeItemNum(food[0], food[1], EItemChgReason::None, true);
    shown.emplace_back(food[0], food[1]);
  }
  for (int32_t recipe : vo->RecipeID) {
    engine::Debug::Log("TownTaskManager.AddProps: recipe " + Num(recipe));
    if (CookBookModel* book = ObjectManager::GetInstance().cookBookModel.get()) book->AddCookBook(recipe, true);
    // Whatever its id, a recipe enters the animation list as item 3000 with count 1.
    shown.emplace_back(3000, 1);
  }
  auto& bus = Orv::EventManager::Instance();
  if (vo->PhotoID > 0) {
    bus.DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT,
                      engine::EventData::List{static_cast<int>(PhotoType::Album), vo->PhotoID});
    engine::Debug::Log("TownTaskManager.AddProps: photo " + Num(vo->PhotoID));
  }
  if (vo->AreaStoryID > 0) {
    // The task names the story by AreaStoryID, but AreaStoryModel is keyed by StoryID, so the row
    // has to be found first.
    const IAreaStoryItemVo* story = AreaStoryRow(vo->AreaStoryID);
    if (!story)
      engine::Debug::LogError("TownTaskManager.AddProps: area story " + Num(vo->AreaStoryID) + " has no row");
    else if (AreaStoryModel* stories = Stories())
      stories->AddStory(story->StoryID, vo->TaskID, StoryState::New);
  }
  if (vo->CharacterID > 0) {
    bus.DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT,
                      engine::EventData::List{static_cast<int>(PhotoType::Character), vo->CharacterID});
    engine::Debug::Log("TownTaskManager.AddProps: character " + Num(vo->CharacterID));
  }
  if (!shown.empty()) {
    // One event carries everything as [id, count] pairs: two of food 501 and one recipe give
    // [[501, 2], [3000, 1]].
    engine::EventData::List payload;
    for (const ItemVO& item : shown) payload.emplace_back(engine::EventData::List{item.id, item.num});
    bus.DispatchEvent(UserEventType::COOK_BOOK_PROP_ANIM, payload);
  }
}

// Pays the inventory only; the chest opened later shows the same awards without adding them again.
void TownTaskManager::AddAreaGiftReward(int32_t area) {
  const ITaskGiftItem* gift = taskModel ? taskModel->GetGigftDataDay(area) : nullptr;
  if (!gift) return;
  for (const ItemVO& award : gift->GetAwardList())
    if (ItemDataModel* items = Items()) items->ChangeItemNum(award.id, award.num, EItemChgReason::None, false);
}

// Gives how much of an item is already owned but still waits for the chest. Awards naming the same
// item add up, so 5 and 3 of it give 8; with no gift waiting the sum is 0.
int32_t TownTaskManager::WaitingGiftAmount(int32_t itemId) const {
  const ITaskGiftItem* gift = TaskGift_Area > 0 && taskModel ? taskModel->GetGigftDataDay(TaskGift_Area) : nullptr;
  int32_t sum = 0;
  if (gift)
    for (const ItemVO& award : gift->GetAwardList())
      if (award.id == itemId) sum += award.num;
  return sum;
}

// The area is kept here and in the model, whose copy is saved so that an unseen gift survives a
// restart. Both must change together; -1 means that no gift waits.
void TownTaskManager::SetWaitingGift(int32_t area) {
  TaskGift_Area = area;
  if (!taskModel) return;
  taskModel->WaitingGiftArea = area;
  taskModel->SaveData();
}

void TownTaskManager::RemoveAllAreaTask(int32_t area) {
  if (!taskModel || !taskModel->ReceiveTaskDic) return;
  // Walks a list of ids and not ReceiveTaskDic, which shrinks with each removal. Records whose
  // task has no table row stay.
  for (int32_t id : taskModel->GetLocalTaskIdList()) {
    const ITownTaskVO* row = RowOf(id);
    if (row && row->Area == area) taskModel->RemoveTask(id);
  }
  engine::Debug::Log("TownTaskManager.RemoveAllAreaTask: " + Num(area) + " leaves " +
                     Num(static_cast<int64_t>(taskModel->ReceiveTaskDic->size())) + " tasks");
}

// ---- receiving

void TownTaskManager::UpdateTaskList(int32_t area) {
  if (!taskModel) return;
  // -1 stands for the highest area received, or the one after it while that area's gift waits,
  // because a waiting gift means the area is finished.
  if (area == -1) {
    area = GetTaskInArea();
    if (TaskGift_Area > 0 && TaskGift_Area == area) ++area;
  }
  engine::Debug::Log("TownTaskManager.UpdateTaskList: area " + Num(area));
  for (const ITownTaskVO* row : GetTasksOfArea(area)) {
    // PreposeTaskIsComplete is true for an empty list, so without this test a row without
    // prerequisites would be received whenever its area is updated.
    if (row->PreposeTaskList.empty()) continue;
    const bool held = taskModel->GetTownTaskVO(row->TaskID) != nullptr;
    if (PreposeTaskIsComplete(row->TaskID)) {
      if (!held && taskModel->AddTask(row->TaskID)) engine::Debug::Log("TownTaskManager: received " + Num(row->TaskID));
    } else if (held) {
      // A held task whose prerequisites are not met is dropped whatever its own state, which keeps
      // the records in line with the table.
      taskModel->RemoveTask(row->TaskID);
      engine::Debug::Log("TownTaskManager: dropped " + Num(row->TaskID));
    }
  }
}

// Moves on only if the current area is complete and the next one has tasks. With nothing received
// the area is 0; if no row belongs to area 0, both counts are 0, it passes as complete and area 1
// is tried.
void TownTaskManager::CheckNewTask() {
  const int32_t area = GetTaskInArea();
  if (IsCompleteAllTask_Area(area) && !Tables().GetAreaTask(area + 1).empty()) UpdateTaskList(area + 1);
}

std::vector<EventTaskVO> TownTaskManager::GetReceivedTaskList() {
  // While IsTranslation is set the list is returned as it stands, without receiving or dropping
  // tasks.
  if (!IsTranslation) UpdateTaskList(-1);
  return taskModel ? taskModel->GetReceiveTaskList_Event() : std::vector<EventTaskVO>{};
}

// True means that a chest was attempted, even if none opened and the gift was settled directly. On
// false the callback has not run, so the caller still has its panel to close.
bool TownTaskManager::OpenTaskGiftView(const std::function<void()>& callback) {
  if (TaskGift_Area < 1) return false;
  // Its chest is already on its way (withdrawn unseen, to come again): one chest for one gift.
  if (chestComing_ == TaskGift_Area) return false;
  // The chest takes the closing panel's place: one counted view is held from before the panel goes until
  // the chest is open, so the home queue, which the panel's close asks for its next pop-up, opens
  // nothing between them (the chest would come over it).
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  views.SetOpenViewIdx(1);
  if (callback) callback();
  engine::Debug::Log("TownTaskManager.OpenTaskGiftView: area " + Num(TaskGift_Area));
  auto data = std::make_shared<TaskView_openbox_nodeData>();
  if (const ITaskGiftItem* gift = taskModel ? taskModel->GetGigftDataDay(TaskGift_Area) : nullptr)
    for (const ItemVO& item : gift->GetAwardList()) data->RewardList.push_back(std::make_shared<ItemVO>(item));
  data->reportTag = InfoReportSource::TaskRewardBox;
  data->isAddElement = false;  // paid with the area's last task
  // The chest comes by itself where the panel was, maybe under a finger meant for the home: the gift keeps
  // waiting (off the counters, saved) until the player has seen the chest come in. Withdrawn before by a
  // tap on the home, the chest comes again and the gift is still owed, also over a restart.
  const int32_t area = TaskGift_Area;
  data->payOnceSeen = true;
  // Captures the area and not the manager, which may be gone by the time the chest reports.
  data->PaidCallback = engine::Action::Forever([area] {
    if (engine::Singleton<TownTaskManager>::Exists()) TownTaskManager::Instance().GiftShown(area);
  }, "TownTaskManager.GiftShown");
  // Set before the chest opens, so that a report arriving during the opening finds the mark and
  // clears it. Set afterwards, the mark would stay and block the next attempt for this area.
  chestComing_ = area;
  engine::GameObject* chest = TaskView_openbox_nodeLogic::OpenByItself(data, Orv::ViewManager::ViewLayer::NORMAL);
  // Takes back the view counted before the callback. The two calls must stay balanced on each path
  // between them.
  views.SetOpenViewIdx(-1);
  if (!chest || !chest->GetComponent<TaskView_openbox_nodeLogic>()) {
    // No chest to show it: the gift, in the inventory since the area finished, goes on the counters.
    engine::Debug::LogError("TownTaskManager.OpenTaskGiftView: the chest of area " + Num(area) + " did not open");
    GiftShown(area);
  }
  return true;
}

// Settles a gift once. When another area's gift waits, or this one was settled before, it does no
// more than clear the chest mark.
void TownTaskManager::GiftShown(int32_t area) {
  if (chestComing_ == area) chestComing_ = -1;
  if (TaskGift_Area != area) return;
  const auto& rows = Tables().TaskMap.list;
  // The area of the table's last row keeps its records. No later area takes over there, and
  // without them GetTaskInArea could fall to 0 and finished tasks would count as open.
  if (rows.empty() || area != rows.back().Area) RemoveAllAreaTask(area);
  SetWaitingGift(-1);  // the counters take the gift in as its cells land
}

bool TownTaskManager::IsBusy() const {
  // The story manager is asked only if it exists, so this query does not need one to have been
  // created.
  return isSwitchingMap || taskState != TaskState::STOP || (VxStoryManager::Exists() && VxStoryManager::Instance().isStorying);
}

// Pays as well as checks: true means the items have been taken. Holding 3 with a price of 2 takes
// 2. Holding none fails even for a price of 0, and a shortage opens the alert.
bool TownTaskManager::IsConsumerProps(int32_t itemId, int32_t count) {
  ItemDataModel* items = Items();
  const int held = items ? items->GetItemNum(itemId) : 0;
  if (items && held >= count && held > 0) return items->ChangeItemNum(itemId, -count, EItemChgReason::None, true) >= 0;
  Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  return false;
}

// ---- areas

int32_t TownTaskManager::GetTaskInArea() const {
  // The highest area among the received tasks is the current one: with tasks of areas 3 and 4
  // held, the result is 4. It is 0 when nothing is received, and ids without a table row are
  // ignored.
  int32_t area = 0;
  if (!taskModel || !taskModel->ReceiveTaskDic) return area;
  for (const auto& [id, vo] : *taskModel->ReceiveTaskDic)
    if (const ITownTaskVO* row = RowOf(id)) area = std::max(area, row->Area);
  return area;
}

std::vector<ITownTaskVO*> TownTaskManager::GetTasksOfArea(int32_t area) const { return Tables().GetAreaTask(area); }

// Goes by the area stored in the record, whereas GetTaskInArea reads it from the table row.
std::vector<int32_t> TownTaskManager::GetComleteTaskOfArea(int32_t area) const {
  std::vector<int32_t> out;
  if (!taskModel || !taskModel->ReceiveTaskDic) return out;
  for (const auto& [id, vo] : *taskModel->ReceiveTaskDic)
    if (vo.TaskStatus == TownTaskState::COMPLETE && vo.Area == area) out.push_back(id);
  return out;
}

// Compares counts, so it only answers for an area whose records are still held. Once GiftShown has
// removed the five records of a finished area, 0 against 5 gives false.
bool TownTaskManager::IsCompleteAllTask_Area(int32_t area) const {
  return GetComleteTaskOfArea(area).size() == GetTasksOfArea(area).size();
}

// A prerequisite with a record must be COMPLETE. Without one it passes only if its row lies in a
// lower area, whose records are removed after the gift. For a task of area 4, an unrecorded
// prerequisite from area 3 passes and one from area 4 fails. An empty list gives true, an unknown
// task false.
bool TownTaskManager::PreposeTaskIsComplete(int32_t taskId) const {
  const ITownTaskVO* row = RowOf(taskId);
  if (!row) return false;
  for (int32_t pre : row->PreposeTaskList) {
    const TownTaskVO* vo = taskModel ? taskModel->GetTownTaskVO(pre) : nullptr;
    if (vo) {
      if (vo->TaskStatus != TownTaskState::COMPLETE) return false;
      continue;
    }
    const ITownTaskVO* preRow = RowOf(pre);
    if (!preRow || preRow->Area >= row->Area) return false;
  }
  return true;
}

// A record, if there is one, decides alone. Without it, before adds the rule that lower areas are
// finished: while the player is in area 4, an unrecorded task of area 2 is complete with true and
// not with false.
bool TownTaskManager::TaskIsComplete(int32_t taskId, bool before) const {
  if (const TownTaskVO* vo = taskModel ? taskModel->GetTownTaskVO(taskId) : nullptr)
    return vo->TaskStatus == TownTaskState::COMPLETE;
  if (!before) return false;
  const ITownTaskVO* row = RowOf(taskId);
  return row && row->Area < GetTaskInArea();
}

std::vector<int32_t> TownTaskManager::GetAllCompleteTaskIdList() const {
  std::vector<int32_t> out;
  const int32_t area = GetTaskInArea();
  // Areas below the current one count as complete in full, straight from the table, because their
  // records may be gone. In area 4 this lists areas 3, 2 and 1, then the completed records of area
  // 4, with each id once.
  for (int32_t a = area - 1; a >= 1; --a)
    for (const ITownTaskVO* row : GetTasksOfArea(a))
      if (std::find(out.begin(), out.end(), row->TaskID) == out.end()) out.push_back(row->TaskID);
  for (int32_t id : GetComleteTaskOfArea(area))
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  return out;
}

// Returns completed and total tasks of the current area. The total can be 0 when nothing has been
// received, which matters to a caller that divides by it.
std::vector<int32_t> TownTaskManager::GetAreaTaskProgress() const {
  const auto rows = GetTasksOfArea(GetTaskInArea());
  int32_t done = 0;
  for (const ITownTaskVO* row : rows) {
    const TownTaskVO* vo = taskModel ? taskModel->GetTownTaskVO(row->TaskID) : nullptr;
    if (vo && vo->TaskStatus == TownTaskState::COMPLETE) ++done;
  }
  return {done, static_cast<int32_t>(rows.size())};
}

// The constant lists task ids separated by '|'. For "12|15" the result is true once both 12 and 15
// have records, in whatever state; one id without a record gives false.
bool TownTaskManager::IsNeedTaskHotUpdate() const {
  const auto nodes = Tables().getConfigConstant("HotUpdateTaskNodes");
  if (!nodes || !taskModel) return false;
  for (const std::string& part : engine::Strings::Split(*nodes, '|')) {
    if (part.empty()) continue;
    if (!taskModel->GetTownTaskVO(std::atoi(part.c_str()))) return false;
  }
  return true;
}

// ---- characters

void TownTaskManager::CreateCharacterAI(const ITownTaskVO& row) {
  // A task without a story passes even if RandomStory is empty; the town's characters are then
  // hidden and none is placed.
  if (row.StoryID < 1 || !row.RandomStory.empty()) CreateAllRandomAi(row);
}

namespace {
void HideTownCharacters() {
  CharacterViewLogic* view = VxStoryManager::Instance().Character();
  if (!view) return;
  view->SetCharacterOpa(0);
  view->HideAllCharacter();
}
}  // namespace

// The result tells the caller whether to go on, not whether someone was placed. A missing row or
// behaviour, or a character busy in the restaurant, is skipped with true; false means the
// character could not be created. A placed character only waits here, and the stored behaviour
// starts with OnSlotUnLockComplete.
bool TownTaskManager::PlaceRandomCharacter(int32_t randomStoryId, bool keepInList) {
  VxStoryManager& story = VxStoryManager::Instance();
  const IRandomStoryItemVo* random = StoryDataManager::GetInstance().randomStoryItemMap.GetItem(randomStoryId);
  if (!random) {
    engine::Debug::LogWarning("TownTaskManager: random story " + Num(randomStoryId) + " has no row");
    return true;
  }
  std::optional<CharacterActionVo> ai = story.GetCharacterAiData(random->RandomStory);
  if (!ai) {
    engine::Debug::LogWarning("TownTaskManager: no behaviour \"" + random->RandomStory + "\"");
    return true;
  }
  // A walk ends with its character going in to the restaurant; one who is in there already (the spawn tick
  // sent her in as a guest) keeps to it, and the town shows her once.
  if (CharacterViewLogic* view = story.Character(); view && view->GetNpcCharacterById(ai->ChaID)) {
    engine::Debug::Log("TownTaskManager: character " + Num(ai->ChaID) + " is in the restaurant; \"" + random->RandomStory +
                       "\" is not walked");
    return true;
  }
  // The walk's first point is the starting place; a behaviour without points uses a default
  // vector.
  const engine::Vector3 start =
      ai->Points.empty() ? engine::Vector3{} : engine::Vector3{ai->Points[0].x, ai->Points[0].y, ai->Points[0].z};
  CharacterBase* character = story.GetCharacter(ai->ChaID, "", CharacterUseType::NONE);
  if (!character) {
    if (CharacterViewLogic* view = story.Character()) view->CreateCharacter(ai->ChaID, start, ai->initAngle, "", CharacterUseType::NONE);
    character = story.GetCharacter(ai->ChaID, "", CharacterUseType::NONE);
  } else {
    // An existing character is reused and moved to the start, so that the same person is not
    // created twice.
    character->SetPosition(start);
    character->SetAngle(ai->initAngle);
  }
  if (!character) return false;
  // Both callers hide the town's characters first, so this one has to be shown and brought back to
  // full opacity.
  character->SetShow(true);
  character->SetOpa_Tween(1, 0.9f);
  // Ends any earlier behaviour, or a reused character could walk on instead of waiting at the
  // start.
  character->RemoveAI();
  character->PlayWait(false);
  if (keepInList)
    aiVoList.push_back(*ai);
  else
    aiVo = *ai;
  return true;
}

// Places the whole list and stops at the first character who cannot be created. Entries are
// appended to aiVoList and stay there until a task's slot unlock takes them.
void TownTaskManager::CreateAllRandomAi(const ITownTaskVO& row) {
  HideTownCharacters();
  for (int32_t id : row.RandomStory)
    if (!PlaceRandomCharacter(id, true)) break;
}

void TownTaskManager::RandomCreateAi(const ITownTaskVO& row) {
  HideTownCharacters();
  // An empty list stops here, since GetRandomStoryID would only warn and return 0.
  if (row.RandomStory.empty()) return;
  PlaceRandomCharacter(row.GetRandomStoryID(), false);
}

void TownTaskManager::OnSlotUnLockComplete(int, const engine::EventData& data) {
  const auto unlock = UnLockSlotCompleteData::FromEventData(data);
  if (!unlock) return;
  VxStoryManager& story = VxStoryManager::Instance();
  // While a story plays the guide is left out here, because PlayTaskStory's end handler asks for
  // it.
  if (unlock->openSource == BuildSlotOpenSource::TASK && !story.isStorying)
    CharacterHireManager::Instance().PlayDressUpEntryGuide(false);
  // Only an unlock that belongs to a task sets the placed characters walking; for others aiVoList
  // goes on waiting.
  if (unlock->TaskId < 1 || aiVoList.empty()) return;
  // The list is copied and emptied before anyone moves, so characters placed meanwhile wait for
  // the next unlock and the loop is not disturbed.
  const auto list = aiVoList;
  aiVoList.clear();
  for (const CharacterActionVo& ai : list) {
    if (CharacterBase* character = story.GetCharacter(ai.ChaID, "", CharacterUseType::NONE))
      character->AddAI(CharacterAiType::Story, ai, true);
    if (CharacterViewLogic* view = story.Character()) view->ShowAllCharacter();
  }
}

// Lets the characters who still wait for their walk play a randomly chosen encouraging action and
// return to waiting. After the unlock has emptied aiVoList there is nobody left to react.
void TownTaskManager::onCosplay_chose_switch(int, const engine::EventData&) {
  VxStoryManager& story = VxStoryManager::Instance();
  for (const CharacterActionVo& ai : std::vector<CharacterActionVo>(aiVoList)) {
    CharacterBase* character = story.GetCharacter(ai.ChaID, "", CharacterUseType::NONE);
    const ICharacterItem* row = character ? character->ChaData() : nullptr;
    if (!row || row->encourageAction.empty()) continue;
    const int32_t actionId =
        row->encourageAction[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(row->encourageAction.size())))];
    const ICharacterActionItem* action = StoryDataManager::GetInstance().GetCharacterActionById(actionId);
    if (!action) break;
    engine::Debug::Log("TownTaskManager: encouraging action " + Num(actionId));
    // The character may be destroyed before the action ends; the handle then gives null and the
    // end step does nothing.
    const engine::Handle<CharacterBase> who = character;
    character->PlayAniEvent(action, 0, engine::WrapMode::Once,
                            engine::Action::Owned(character, "TownTaskManager.Encourage", [who] {
                              if (CharacterBase* c = who.Get()) c->PlayWait(false);
                            }));
  }
}

// ---- story and follow-ups

void TownTaskManager::PlayTaskStory(const ITownTaskVO& row, const std::function<void()>& onEnd) {
  engine::Debug::Log("TownTaskManager.PlayTaskStory: story " + Num(row.StoryID));
  VxStoryManager& story = VxStoryManager::Instance();
  // The end handler can run long after this call, so it keeps the id and AddStoryEndAction looks
  // the row up again.
  const int32_t taskId = row.TaskID;
  if (story.isStorying) {
    // The task is already complete and paid: its follow-ups and the caller's end handler (which releases
    // the pop-up queue and the touch blocker) must still run, or the player is left waiting.
    engine::Debug::LogWarning("TownTaskManager.PlayTaskStory: a story already plays; task " + Num(taskId) +
                              " ends without its story");
    AddStoryEndAction(taskId);
    if (onEnd) onEnd();
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    return;
  }
  // The default StoryID of -1 means no story. The follow-ups and onEnd then run at once, in the
  // same order as after a story.
  if (row.StoryID < 1) {
    taskState = TaskState::TASK;
    AddStoryEndAction(taskId);
    if (onEnd) onEnd();
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    return;
  }
  // From here IsBusy is true until taskState is STOP again.
  taskState = TaskState::STORY_TASK;
  story.StartStoryById(
      row.StoryID,
      engine::Action::Forever(
          [this, taskId, onEnd] {
            // The task's follow-ups come before the caller's handler, and the guide that was held
            // back during the story comes last.
            AddStoryEndAction(taskId);
            if (onEnd) onEnd();
            CharacterHireManager::Instance().PlayDressUpEntryGuide(false);
          },
          "TownTaskManager.PlayTaskStory"),
      taskId, StorySource::TASK);
}

void TownTaskManager::AddStoryEndAction(int32_t taskId) {
  const ITownTaskVO* row = RowOf(taskId);
  if (!row) return;
  // The queue is rebuilt for each task, so nothing of an earlier one runs again. A row with a rest
  // story, a building and a recipe queues REST_STORY, BUILD_SLOT and RECIPE in this order.
  ActionList.clear();
  if (row->RestStoryID > 0) ActionList.push_back(OpenViewType::REST_STORY);
  if (row->BuildID > 0) ActionList.push_back(OpenViewType::BUILD_SLOT);
  // A PROP_TIMER task that also has a building queues BUILD_SLOT twice; the pass over the queue
  // runs it once.
  if (row->TaskType == static_cast<int32_t>(TownTaskType::PROP_TIMER)) ActionList.push_back(OpenViewType::BUILD_SLOT);
  if (!row->RecipeID.empty() || !row->GetFoodDataList().empty()) ActionList.push_back(OpenViewType::RECIPE);
  // -1 asks for no particular kind, so the whole queue is run.
  CheckShowAcitonListView(*row, -1);
}

// If the wanted kind is queued, only that one runs and its entries are removed. Otherwise the full
// pass runs and leaves ActionList filled until AddStoryEndAction clears it.
void TownTaskManager::CheckShowAcitonListView(const ITownTaskVO& row, int32_t kind) {
  const auto wanted = static_cast<OpenViewType>(kind);
  if (std::find(ActionList.begin(), ActionList.end(), wanted) != ActionList.end()) {
    ShowActionView(wanted, row);
    ActionList.erase(std::remove(ActionList.begin(), ActionList.end(), wanted), ActionList.end());
    return;
  }
  // Every follow-up the task queued runs, each kind once: a rest story must not hide the build timer,
  // nor a build the cook-book checks.
  std::vector<OpenViewType> done;
  // Iterates over a copy, because a follow-up may change ActionList while it runs.
  for (OpenViewType queued : std::vector<OpenViewType>(ActionList)) {
    if (static_cast<int32_t>(queued) < 0 || std::find(done.begin(), done.end(), queued) != done.end()) continue;
    done.push_back(queued);
    ShowActionView(queued, row);
  }
}

void TownTaskManager::ShowActionView(OpenViewType kind, const ITownTaskVO& row) {
  switch (kind) {
    case OpenViewType::RECIPE:
    case OpenViewType::FOOD:
      CookBookManager::Instance().CheckCookBookCollectComplete();
      CookBookManager::Instance().CookBookFunctionOpen();
      break;
    case OpenViewType::BUILD_SLOT:
      mShowBuildSlot(row);
      break;
    // REST_STORY ends up here and opens nothing.
    default:
      break;
  }
}

void TownTaskManager::mShowBuildSlot(const ITownTaskVO& row) {
  // A PROP_TIMER task can queue BUILD_SLOT without having a building, hence the test.
  if (row.BuildID > 0) TownSlotManager::Instance().CreateSlotBuildTimerBySlotId(row.BuildID);
}

// ---- debug

void TownTaskManager::SetTaskDay(int32_t area, int32_t taskIndex) {
  // Puts the task line at a chosen place of an area. Index 0 receives the first task uncompleted;
  // index n completes the first n. With 8 rows, 3 completes three and 20 completes all eight,
  // while a negative index records none.
  if (!taskModel) return;
  AreaStoryModel* stories = Stories();
  if (stories) stories->CheckData();
  // Task records go before the stories: AddStory saves, each save runs CheckData, and that would
  // bring back as Checked the stories of completed tasks still on record.
  taskModel->removeAllData();
  if (stories) {
    stories->ClearAllData();
    stories->AddAreaBeforeStory(area);
  }
  SetWaitingGift(-1);
  // The records are written straight into the dictionary below, so it has to exist.
  if (!taskModel->ReceiveTaskDic) taskModel->ReceiveTaskDic.emplace();
  const auto rows = GetTasksOfArea(area);
  const size_t count = taskIndex == 0 ? std::min<size_t>(1, rows.size()) : std::min<size_t>(std::max(taskIndex, 0), rows.size());
  for (size_t i = 0; i < count; ++i) {
    TownTaskVO vo;
    vo.InitVo(*rows[i]);
    if (taskIndex != 0) {
      vo.TaskStatus = TownTaskState::COMPLETE;
      if (rows[i]->AreaStoryID > 0 && stories)
        if (const IAreaStoryItemVo* story = AreaStoryRow(rows[i]->AreaStoryID))
          stories->AddStory(story->StoryID, rows[i]->TaskID, StoryState::New);
    }
    taskModel->ReceiveTaskDic->try_emplace(rows[i]->TaskID, vo);
  }
  // The loop bypasses AddTask, so the new records are saved here in one go.
  taskModel->SaveData();
}

// Unlocks as New the stories up to a task. For task 30 of area 3 these are all stories of areas 2
// and 1, then those of area 3 whose TaskID is at most 30 and whose prerequisites are complete.
// Stories already unlocked keep their state.
void TownTaskManager::SetAllBeforeStoryID_ByTaskID(int32_t taskId) {
  const ITownTaskVO* task = RowOf(taskId);
  AreaStoryModel* stories = Stories();
  if (!task || !stories) return;
  auto add = [&](const ITownTaskVO& row) {
    if (row.AreaStoryID <= 0) return;
    if (const IAreaStoryItemVo* story = AreaStoryRow(row.AreaStoryID)) stories->AddStory(story->StoryID, row.TaskID, StoryState::New);
  };
  for (int32_t a = task->Area - 1; a >= 1; --a)
    for (const ITownTaskVO* row : GetTasksOfArea(a)) add(*row);
  for (const ITownTaskVO* row : GetTasksOfArea(task->Area))
    if (row->TaskID <= taskId && PreposeTaskIsComplete(row->TaskID)) add(*row);
}
