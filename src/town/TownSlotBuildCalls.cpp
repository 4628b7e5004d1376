/*
 * Takes a slot from its task to a dressed building and manages the buttons that float over slots.
 * BuildSlotLogic changes the record and its commands, then BuildSlotView reads the resulting
 * status and shows a scaffold with a timer, puts on a skin by itself or opens the choice window.
 * The buttons depend on _slotMode and on each slot's SlotMonoData; a story's start hides them and
 * its end brings them back. CoverSlotData queues task rows, and ExcuteConverSlotData later brings
 * the slot records in line with them.
 */
#include <string>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/IStoryItem.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/AreaCompleteLogic.h"
#include "town/CosplayBuildInfo.h"
#include "town/ITownCosplayItem.h"
#include "town/PolygonTouchMrg.h"
#include "town/SlotCosplayBtnTouch.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace {
// Serves both as the template to create and as the child name to look for, so the created object
// has to bear this name for an existing timer to be found.
constexpr const char* kBuildTimer = "CosplayBuildInfo";
constexpr const char* kSkinButton = "CosplayPosImage";

TownModel& Model() { return *ObjectManager::GetInstance().townModel; }
StoryDataManager& Story() { return StoryDataManager::GetInstance(); }

// An unknown slot gives a shared empty list, so callers can test the size without a null check.
const std::vector<ITownCosplayItem*>& SlotSkinRows(int32_t slotId) {
  static const std::vector<ITownCosplayItem*> none;
  const std::vector<ITownCosplayItem*>* rows = Story().GetCosplayListBySlotId(slotId);
  return rows ? *rows : none;
}

// Looks at direct children only and returns the first with that name.
engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (const auto& c : parent->children())
    if (c->name() == name) return c.get();
  return nullptr;
}

// True means that the town clear has taken the slot, and BuildSlotLogic then stops before it
// changes the record or sends an event. A set townClearOffer replaces the normal handler entirely.
bool TakenByTownClear(int32_t slotId, int32_t taskId) {
  if (TownSlotManager::townClearOffer) return TownSlotManager::townClearOffer(slotId, taskId, true);
  return SpecialHandle_TownClear::SaveTownClearCmd(slotId, taskId, true);
}
}  // namespace

void TownSlotManager::InitBuildFlow() {
  VxStoryManager::Instance().showAreaComplete = [](int, std::function<void()> steps) {
    TownSlotManager::Instance().ShowAreaComplete(std::move(steps));
  };
  // The hook above is set on each call, but the listeners are added only once; a second
  // registration would run each story handler twice.
  if (buildFlowListening) return;
  buildFlowListening = true;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::END_STORY,
      Orv::EventListener::Forever([](int tag, const engine::EventData& d) { TownSlotManager::Instance().EndStory(tag, d); },
                                  "TownSlotManager.EndStory"));
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::START_STORY,
      Orv::EventListener::Forever([](int tag, const engine::EventData& d) { TownSlotManager::Instance().StartStory(tag, d); },
                                  "TownSlotManager.StartStory"));
}

// The order matters: the view chooses what to show from the status and commands that the logic
// step has just written.
void TownSlotManager::BuildSlot(int32_t slotId, int32_t taskId) {
  BuildSlotLogic(slotId, taskId, BuildSlotOpenSource::TASK);
  BuildSlotView(slotId, false, BuildSlotOpenSource::DEFAULT);
  FocusToSlotById(slotId, {}, false, false, -1);
}

void TownSlotManager::BuildSlotLogic(int32_t slotId, int32_t taskId, BuildSlotOpenSource source) {
  Orv::CallTrace::Record("TownSlotManager.BuildSlotLogic(" + std::to_string(slotId) + "," + std::to_string(taskId) + "," +
                         std::to_string(static_cast<int>(source)) + ")");
  if (TakenByTownClear(slotId, taskId)) return;
  const TownSlotVO* vo = Model().StartBuildingByTask(slotId, taskId, false);
  // The slot counts as dressed right after the start, so there is no building time to wait for.
  // The task, slot and source are kept in unLockSlotCompleteData because BuildSlotView sends the
  // completion event later, from its automatic-skin path.
  if (vo && vo->BuildStatus == SlotBuildStatus::SBS_COSPLAYED) {
    unLockSlotCompleteData.SetValue(taskId, slotId, source);
    DoUnlockSlotFirstFreeCosplay(slotId);
    return;
  }
  // Resets the kept data to -1, so that a later event cannot report an earlier task. On this path
  // the event goes out at once and carries only the slot id, even when the slot has no record.
  unLockSlotCompleteData.SetValue(-1, -1, BuildSlotOpenSource::DEFAULT);
  if (vo) {
    CreateSlotSimpleCmd(slotId, 0, SlotAtionCmd::Slot_DelayBuild);
    PlaySlotCacheLastCmd(slotId);
  }
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, slotId);
}

// A single skin is taken whatever it costs. Among several, the first that needs no coins, money or
// video advert is chosen: with coin, advert and another type in that order, the third. If none
// qualifies, no command is created.
void TownSlotManager::DoUnlockSlotFirstFreeCosplay(int32_t slotId) {
  const std::vector<ITownCosplayItem*>& rows = SlotSkinRows(slotId);
  if (rows.empty()) return;
  const ITownCosplayItem* chosen = nullptr;
  if (rows.size() == 1) {
    chosen = rows.front();
  } else {
    for (const ITownCosplayItem* r : rows) {
      const CosplayConsumeType t = r->consumeType;
      if (t != CosplayConsumeType::CCT_COIN && t != CosplayConsumeType::CCT_MONEY && t != CosplayConsumeType::CCT_ADVIDEO) {
        chosen = r;
        break;
      }
    }
  }
  if (chosen && chosen->id >= 0) CreateSlotSimpleCmd(slotId, chosen->id, SlotAtionCmd::Slot_CosplayStatic);
}

// Changes the record as BuildSlotLogic does, but with the prop-timer flag set and without
// commands, view or event.
void TownSlotManager::PropTimerLogic(int32_t slotId, int32_t taskId) { Model().StartBuildingByTask(slotId, taskId, true); }

void TownSlotManager::BuildSlotView(int32_t slotId, bool onlyOneShowChooseView, BuildSlotOpenSource source) {
  Orv::CallTrace::Record("TownSlotManager.BuildSlotView(" + std::to_string(slotId) + "," + std::to_string(static_cast<int>(source)) + ")");
  TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Create, SlotAtionCmd::None);
  const TownSlotVO* vo = Model().GetSlotVOById(slotId);
  if (!vo) {
    engine::Debug::LogError("未找到 slotId: " + std::to_string(slotId) + " !!");
    return;
  }
  // Closes the special handling opened by the Create call above. Each of the three ways out below
  // runs it once, after the slot's commands have been started.
  auto handlerDone = [slotId] {
    TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Delete, MenuCardState::Create);
  };
  if (vo->BuildStatus != SlotBuildStatus::SBS_COSPLAYED) {
    // Replaying the scaffold clears the anchor, the running build's count-down with it: it goes up again.
    PlaySlotCacheLastCmd(slotId);
    CreateSlotBuildTimerBySlotId(slotId);
    handlerDone();
    return;
  }
  const std::vector<ITownCosplayItem*>& rows = SlotSkinRows(slotId);
  std::optional<int32_t> autoSkin;
  // Decides whether the choice window can be skipped. Exactly two rows give the second one.
  // Otherwise exactly one row with id 1 or more and isShowNoOwn 1 is needed: with four rows that
  // gives rows[1], with a single row skin 1. Four rows of which two are rated give no automatic
  // skin, so the window opens.
  if (!onlyOneShowChooseView) {
    int rated = 0;
    for (const ITownCosplayItem* r : rows)
      if (r->id >= 1 && r->isShowNoOwn == 1) ++rated;
    if (rows.size() == 2)
      autoSkin = rows[1]->id;
    else if (rated == 1)
      autoSkin = rows.size() >= 2 ? rows[1]->id : 1;
  }
  if (autoSkin) {
    const int32_t skin = *autoSkin;
    TownMapCtrl::Instance().GOOpenTownMapAreaBySlotID(slotId, false);
    FocusToSlotById(slotId, {}, false, false, -1);
    // The commands have to exist before PlaySlotAllCmd runs them.
    CreateSlotAnimCmdList(slotId, skin);
    // The completion event and the task buttons wait for this callback. The event carries what
    // BuildSlotLogic stored for the slot.
    PlaySlotAllCmd(slotId, [this] {
      Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, unLockSlotCompleteData.ToEventData());
      SetSlotCosplayBtnVisibleToTask(true, false);
    });
    handlerDone();
    return;
  }
  PlaySlotCacheLastCmd(slotId);
  handlerDone();
  // With fewer than two skins there is nothing to choose from.
  if (rows.size() < 2) return;
  auto data = std::make_shared<CosplayChoseViewData>();
  data->slotId = slotId;
  data->unlock = true;
  data->isFocus = true;
  data->openType = 1;
  data->openSource = source;
  CosplayChoseViewLogic::Open(data);
}

// The timer stays for a building that is finished but not yet dressed, hence the two statuses.
// Both the slot's static row and its record are needed.
void TownSlotManager::CreateSlotBuildTimerBySlotId(int32_t slotId) {
  Orv::CallTrace::Record("TownSlotManager.CreateSlotBuildTimerBySlotId(" + std::to_string(slotId) + ")");
  const TownSlotVO* vo = Model().GetSlotVOById(slotId);
  if (!Story().GetSlotById(slotId) || !vo) return;
  if (vo->BuildStatus == SlotBuildStatus::SBS_BUILDING || vo->BuildStatus == SlotBuildStatus::SBS_BUILDED)
    CreateSlotBuildTimer(slotId);
}

engine::GameObject* TownSlotManager::CreateSlotBuildTimer(int32_t slotId) {
  SlotMonoData* data = GetSlotMonoDataBySlotID(slotId);
  engine::GameObject* anchor = data ? data->slotPosTran.Get() : nullptr;
  if (!anchor) return nullptr;
  // Makes repeated calls harmless: a timer already on the anchor is returned instead of adding a
  // second one.
  if (engine::GameObject* existing = ChildNamed(anchor, kBuildTimer)) return existing;
  engine::GameObject* timer = CreateSlot(anchor, kBuildTimer);
  if (!timer) {
    engine::Debug::LogError("TownSlotManager: the build timer template \"CosplayBuildInfo\" does not load");
    return nullptr;
  }
  timer->transform().set_localScale({0.5f, 0.5f, 0.5f});
  timer->transform().set_localPosition(data->cameraLocalPosition);
  if (CosplayBuildInfo* info = timer->GetComponent<CosplayBuildInfo>()) {
    // The timer is tied to its slot before the touch manager receives it.
    info->SetDataByTransform(slotId);
    PolygonTouchMrg::Instance().SetCosplayBuildInfo(info);
  }
  return timer;
}

void TownSlotManager::BuildAllSlot() {
  // The ids are gathered first, so the second loop does not depend on the dictionary staying
  // unchanged while commands are created and played. Slots without an anchor object are left out.
  std::vector<int32_t> ids;
  for (auto& [id, d] : townMapPartsChangeDic)
    if (d.slotPosTran.Get()) ids.push_back(id);
  for (int32_t id : ids) {
    CreateCmdAndSaveStatuSaveCosplay(id, 1, 0, true);
    PlaySlotCacheLastCmd(id);
  }
}

void TownSlotManager::SetCosplayMode(SlotManagerMode mode) {
  _slotMode = mode;
  SetSlotCosplayBtnVisible(mode == SlotManagerMode::SMM_COSPLAY);
}

void TownSlotManager::SetSlotCosplayBtnVisible(bool visible) {
  if (!PolygonTouchMrg::Exists()) return;
  // A copy, so the loop holds even if the rendered list changes while buttons are shown or hidden.
  const std::vector<int32_t> ids = PolygonTouchMrg::Instance().renderSlotIDList;
  for (int32_t id : ids) SetSlotCosplayBtnVisible(id, visible, false, -1);
}

int TownSlotManager::ShownCosplayBtnCount() {
  if (!PolygonTouchMrg::Exists()) return 0;
  int shown = 0;
  for (int32_t id : PolygonTouchMrg::Instance().renderSlotIDList)
    if (SlotMonoData* data = GetSlotMonoDataBySlotID(id))
      if (engine::GameObject* btn = data->cosplayPosImageTran.Get(); btn && btn->activeSelf()) ++shown;
  return shown;
}

// Counts rendered slots that wear a skin but show no button because they have exactly two skins, a
// number for which SetSlotCosplayBtnVisible does nothing unless ignoreLock is set.
int TownSlotManager::WornLookOnlyCount() {
  if (!PolygonTouchMrg::Exists()) return 0;
  int worn = 0;
  for (int32_t id : PolygonTouchMrg::Instance().renderSlotIDList) {
    SlotMonoData* data = GetSlotMonoDataBySlotID(id);
    if (!data || (data->cosplayPosImageTran.Get() && data->cosplayPosImageTran->activeSelf())) continue;
    if (SlotSkinRows(id).size() == 2 && Model().GetCurCosplayIdBySlotId(id) >= 1) ++worn;
  }
  return worn;
}

// With ignoreLock false the tests apply to hiding as well: a slot that fails them keeps its button
// as it is. One or two skins fail, and so does a slot that is locked, owns no skin or wears none.
// Callers that must reach any slot pass ignoreLock true.
void TownSlotManager::SetSlotCosplayBtnVisible(int32_t slotId, bool show, bool ignoreLock, int32_t taskId) {
  if (!ignoreLock) {
    const size_t n = SlotSkinRows(slotId).size();
    if (n > 0 && n < 3) return;
    CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
    if (skins.isSlotLock(slotId) || !skins.GetSlotCosplayIds(slotId) || skins.GetSlotCosplayIds(slotId)->empty() ||
        Model().GetCurCosplayIdBySlotId(slotId) < 1)
      return;
  }
  SlotMonoData* data = GetSlotMonoDataBySlotID(slotId);
  engine::GameObject* anchor = data ? data->slotPosTran.Get() : nullptr;
  if (!anchor) return;
  if (show) {
    // A button already in place is only switched on again and keeps the taskID it was given
    // earlier.
    if (engine::GameObject* btn = data->cosplayPosImageTran.Get()) {
      if (!btn->activeSelf()) btn->SetActive(true);
      return;
    }
    engine::GameObject* btn =
        cosplayBtnFactory.GetTarget(data, [this](SlotMonoData* d) { return CreateGameObjectBySlotId(d); });
    if (!btn) return;
    // Parent, position and ids are set on whatever button the factory returns, so none of them
    // depends on where it was used before.
    btn->transform().SetParent(&anchor->transform(), false);
    btn->transform().set_localPosition(data->cosplayImgLocalPosition);
    if (SlotCosplayBtnTouch* touch = btn->GetComponent<SlotCosplayBtnTouch>()) {
      // initData takes no arguments, so both ids have to be on the component before it runs.
      touch->taskID = taskId;
      touch->slotID = slotId;
      touch->initData();
    }
    data->cosplayPosImageTran = btn;
    btn->SetActive(true);
    return;
  }
  engine::GameObject* btn = data->cosplayPosImageTran.Get();
  if (!btn) return;
  // The button is switched off, given back to the factory and then forgotten. Without the last
  // step the next show would find the reference and switch on a button this slot has already
  // released.
  btn->SetActive(false);
  cosplayBtnFactory.ReleaseTarget(btn);
  data->cosplayPosImageTran = nullptr;
}

void TownSlotManager::SetSlotCosplayBtnVisibleToTask(bool visible, bool) {
  Orv::CallTrace::Record(std::string("TownSlotManager.SetSlotCosplayBtnVisibleToTask(") + (visible ? "True" : "False") + ")");
  if (!visible) _toTaskUp = false;  // also while a story plays: whoever hid them shows them again
  // While a story plays no button is touched, and a request to show them does not change the mode
  // either.
  if (VxStoryManager::Instance().isStorying) return;
  if (visible) {
    _slotMode = SlotManagerMode::SMM_TOTASK;
    _toTaskUp = true;
  }
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (!tasks) return;
  // ignoreLock is true here, so the buttons also reach slots that are still locked or wear no
  // skin.
  for (const TownTaskVO* t : tasks->GetReceiveTaskList()) SetSlotCosplayBtnVisible(t->BuildID, visible, true, t->TaskID);
}

// The first task in icon order whose Timer is below 1 decides: with timers 30 and 0 the second
// task's slot is returned. Without such a task the result is -1.
int32_t TownSlotManager::GetToTaskSlotID() const {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (!tasks) return -1;
  for (int32_t id : tasks->GetUiIconTaskList()) {
    const TownTaskVO* vo = tasks->GetTownTaskVO(id);
    if (vo && vo->Timer < 1) return vo->ToTaskSlotID;
  }
  return -1;
}

engine::GameObject* TownSlotManager::CreateGameObjectBySlotId(SlotMonoData* data) {
  if (!data) return nullptr;
  return CreateSlot(data->slotPosTran.Get(), kSkinButton);
}

void TownSlotManager::StartStory(int, const engine::EventData&) {
  // A story hides the buttons that lead to the tasks (none shows again while it plays); its end brings them
  // back. Buttons shown since the last task started (a window closing over the town) go too.
  if (_slotMode != SlotManagerMode::SMM_TOTASK) return;
  _toTaskUp = false;  // the story's end shows them
  // Gathered before hiding, because hiding clears the very references this loop tests. ignoreLock
  // is true below so that slots with one or two skins are hidden too.
  std::vector<int32_t> shown;
  for (auto& [id, d] : townMapPartsChangeDic)
    if (d.cosplayPosImageTran.Get()) shown.push_back(id);
  for (int32_t id : shown) SetSlotCosplayBtnVisible(id, false, true, -1);
}

// The rendered slots are worked out first, then a story that fulfilled a town condition takes
// effect. The buttons come back only if isStorying is already false when this event arrives.
void TownSlotManager::EndStory(int, const engine::EventData&) {
  if (PolygonTouchMrg::Exists()) PolygonTouchMrg::Instance().CalculteSlotIsRender();
  Model().IsCanOpenTownMapFunByCondition();
  SetSlotCosplayBtnVisibleToTask(true, false);
}

// The finish action is never dropped here: it runs at once when there is no row or the row was
// already played, and otherwise goes to the window with its data.
void TownSlotManager::ShowAreaComplete(std::function<void()> finish) {
  const int32_t key = VxStoryManager::Instance().curTaskID;
  IAreaComplete* row = StaticDataManager::GetInstance().areaCompleteMap.GetItem(key);
  if (!row || row->isPlay) {
    if (finish) finish();
    return;
  }
  // Set before the delayed opening, so a second call in between goes straight to its finish action
  // and opens no second window.
  row->isPlay = true;
  // The data holds a copy of the row, and the scheduled lambda shares its ownership, which keeps
  // it alive until the window opens.
  auto data = std::make_shared<AreaCompleteData>();
  data->curIAreaComplete = *row;
  data->action = std::move(finish);
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Owned(this, "TownSlotManager.ShowAreaComplete." + std::to_string(key),
                                 [data](float) {
                                   Orv::ViewManager::Instance().ShowView<AreaCompleteLogic>(
                                       data, Orv::ViewManager::ViewLayer::NORMAL, false);
                                 }),
      0.2f, 1, -1);
}

// Keeps the row's address and not a copy, so the row has to live until ExcuteConverSlotData has
// run. Queuing the same TaskID again replaces the earlier row.
void TownSlotManager::CoverSlotData(const ITownTaskVO& row) { taskStoryDic[row.TaskID] = &row; }

void TownSlotManager::ExcuteConverSlotData() {
  // The queue is emptied before the work starts, so rows added meanwhile wait for the next run.
  // The explicit clear is needed because a moved-from container need not be empty.
  const auto queued = std::move(taskStoryDic);
  taskStoryDic.clear();
  for (const auto& [id, row] : queued)
    if (row) CoverSlotDataFunc(*row);
}

void TownSlotManager::CoverSlotDataFunc(const ITownTaskVO& row) {
  // Only a row of type 2 with a slot changes slot records; for other rows just the story's slot
  // actions are replayed.
  if (row.BuildID > 0 && row.TaskType == 2) {
    CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
    TownSlotVO* old = Model().GetUnLockSLotVoByTaskId(row);
    // The task is recorded on another slot than the row now names, so its skins are carried over
    // to the new one.
    if (old && old->id != row.BuildID) {
      const int32_t oldId = old->id;
      engine::Debug::Log("解锁数据不相同..oldSLotId.." + std::to_string(oldId) + "..newSLotId.." +
                         std::to_string(row.BuildID) + "..TaskId.." + std::to_string(row.TaskID));
      // With -1 the old slot no longer matches this TaskID in GetUnLockSLotVoByTaskId.
      old->buildTaskId = -1;
      Model().SaveSlot(oldId, true);
      // A copy: recording the new slot's skins may move the model's lists.
      const std::vector<int32_t>* ownedNow = skins.GetSlotCosplayIds(oldId);
      const std::vector<int> owned = ownedNow ? *ownedNow : std::vector<int>{};
      // The last owned skin becomes the one worn: with {1, 3} the new slot wears 3 and owns both.
      // If the old slot owned nothing, the new one is left alone.
      if (!owned.empty()) {
        CreateCmdAndSaveStatuSaveCosplay(row.BuildID, owned.back(), row.TaskID, true);
        skins.SaveCosplaySlotOwn(row.BuildID, owned);
      }
    } else if (old) {
      // The slot is the right one, so it is touched only if it is locked, owns no skin or wears
      // none; it then gets skin 1. A skin the player already wears stays.
      if (skins.isSlotLock(row.BuildID) || !skins.GetSlotCosplayIds(row.BuildID) ||
          Model().GetCurCosplayIdBySlotId(row.BuildID) < 1) {
        CreateCmdAndSaveStatuSaveCosplay(row.BuildID, 1, row.TaskID, true);
        skins.SaveCosplaySlot(row.BuildID, 1, false);
      }
    } else {
      engine::Debug::Log("旧任务没有解锁  解锁新任务插槽默认皮肤....SlotId.." + std::to_string(row.BuildID) + "..taskId.." +
                         std::to_string(row.TaskID));
      // No slot matches the task, so the skin id is taken from the server's data and not fixed at
      // 1.
      CreateCmdAndSaveStatuSaveCosplay(row.BuildID, skins.GetSlotCosplayIdByServerData(row.BuildID), row.TaskID, true);
    }
  }
  // The story's slot actions are replayed against what the old build data already holds.
  const IStoryItem* story = StaticDataManager::GetInstance().storyMap.GetItem(row.StoryID);
  // Runs for each row, whichever branch was taken above; a row without a story passes a null
  // action list.
  TownSlotSpecialHandle::ExcuteConverDataCmd(story ? &story->SlotActionId : nullptr, &row);
}
