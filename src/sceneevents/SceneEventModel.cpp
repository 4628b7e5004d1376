/*
 * Runs one timed area event at a time and keeps it in a saved record, so it carries on after a
 * restart. InitModel reads that record and groups the table's rows by area, so it has to run
 * before the row queries can answer. InitSceneEvent fills the record and begins listening to the
 * timer, TimeUpdate turns ticks into status events, and ShowEventReward shows the box and hands
 * over to FinishSceneEvent. CurSceneEventRestID is the switch they share: above 0 an event is
 * held, and -1 marks it finished.
 */
#include "sceneevents/SceneEventModel.h"

#include <algorithm>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "home/TaskView_openbox_nodeData.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "restaurant/NPCEmployModel.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventViewLogic.h"
#include "sceneevents/SceneSubEventView2Logic.h"
#include "skins/CosplayDataModel.h"
#include "tasks/taskline/EventTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "ui/ViewManager.h"

namespace {
constexpr int kSceneEventConditionId = 22;
constexpr int kSceneEventProsperityItem = 1011;

bool SceneEventTaskDone(int taskId) {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  return tasks && tasks->IsTaskCompleteById(taskId);
}

int SceneEventItemCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}

// Adds up just the reward entries with the prosperity id, so a row listing it twice, say 20 and
// 30, counts as 50, and a row without it counts as 0.
int SceneEventProsperityOf(const ISceneEventVO& row) {
  int sum = 0;
  for (const ItemVO& i : row.GetReward())
    if (i.id == kSceneEventProsperityItem) sum += i.num;
  return sum;
}
}  // namespace

// The reward string is parsed on first use and the result kept in the record. The cache goes stale
// if SceneEventBaseReward is changed in place; InitSceneEvent avoids that by building a whole new
// record.
std::vector<ItemVO>& UserSceneEventVO::GetRewardList() {
  if (RewardList.empty()) RewardList = ISceneEventVO::ParseRewards(SceneEventBaseReward);
  return RewardList;
}

// The bus holds a callback bound to this object, so it must be taken off before the object goes.
SceneEventModel::~SceneEventModel() { Listen(false); }

void SceneEventModel::InitModel() {
  Orv::CallTrace::Record("SceneEventModel.InitModel");
  userSceneEventVO = UserSceneEventVO();
  const std::optional<std::string> saved = GetItem(std::string(userSceneEventKey));
  if (saved && !saved->empty() && !userSceneEventVO.FromJsonOverwrite(*saved)) {
    // A record that does not read is dropped for a new one rather than half-applied.
    engine::Debug::LogError(std::string("SceneEventModel: the saved record ") + userSceneEventKey +
                            " is not readable; a new record is started");
    userSceneEventVO = UserSceneEventVO();
  }
  // The static table is grouped only while the dictionary is empty; a second InitModel would
  // otherwise append each row again.
  if (SenceEventVODic.empty())
    for (const ISceneEventVO& row : StaticDataManager::GetInstance().SenceEventMap.list)
      SenceEventVODic[row.rangeID].push_back(row);
  // An event held when the game last closed gets its ticks back here, because InitSceneEvent will
  // not run again for it.
  if (userSceneEventVO.CurSceneEventRestID > 0) Listen(true);
}

void SceneEventModel::Save() { SaveItem(std::string(userSceneEventKey), userSceneEventVO.ToJson()); }

// Calls that would not change the state return at once, so the handler is never added twice.
// Callers can therefore switch listening on or off without checking first.
void SceneEventModel::Listen(bool on) {
  if (on == listening_) return;
  // At shutdown the event manager may be gone before this model. Only the flag is cleared then,
  // without asking for the instance.
  if (!engine::Singleton<Orv::EventManager>::Exists() && !on) {
    listening_ = false;
    return;
  }
  Orv::EventManager& bus = Orv::EventManager::Instance();
  if (on) bus.AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &SceneEventModel::TimeUpdate));
  else bus.RemoveEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &SceneEventModel::TimeUpdate));
  listening_ = on;
}

int64_t SceneEventModel::Now() { return Orv::TimeManager::GetTimeStamp(true); }

void SceneEventModel::RaiseStatus(int status) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_EVENT_UPDATE, engine::EventData(status));
}

// An area's first row stands for the whole area: its task alone decides whether the rows are
// offered. The result is a copy, so callers may keep it without holding on to the dictionary.
std::vector<ISceneEventVO> SceneEventModel::GetSceneEventList(int restaurantID) const {
  if (!ConditionCtrl::GetConditionById(kSceneEventConditionId)) return {};
  auto it = SenceEventVODic.find(restaurantID);
  if (it == SenceEventVODic.end() || it->second.empty()) return {};
  if (!SceneEventTaskDone(it->second.front().taskID)) return {};
  return it->second;
}

// Rows at level 0 are all kept, but of the levelled rows only the first in table order gets
// through. Levels 0, 1, 2, 0 give three entries: 0, 1, 0.
std::vector<EventTaskVO> SceneEventModel::GetSceneEventListNew(int restaurantID) const {
  std::vector<EventTaskVO> out;
  bool levelled = false;
  for (const ISceneEventVO& row : GetSceneEventList(restaurantID)) {
    if (row.prosperityLevel > 0) {
      if (levelled) continue;
      levelled = true;
    }
    EventTaskVO entry;
    // The list is still empty only for the first entry, which is how that one gets the first-event
    // flag.
    entry.InitEventTaskVO(row, out.empty(), EventTaskType::EVENT);
    out.push_back(std::move(entry));
  }
  return out;
}

// Condition 22 is not tested here; both callers test it before they ask. Areas whose first row has
// a level above 0 are left out even when their task is done.
std::vector<ISceneEventVO> SceneEventModel::GetRestaurantLastRangeID(int mapID) const {
  std::vector<ISceneEventVO> out;
  for (const auto& [area, rows] : SenceEventVODic) {
    (void)area;
    if (rows.empty()) continue;
    const ISceneEventVO& first = rows.front();
    if (TownMapCtrl::GetMapIDByAiAreaID(first.rangeID) == mapID && SceneEventTaskDone(first.taskID) &&
        first.prosperityLevel <= 0)
      out.push_back(first);
  }
  return out;
}

// Picks the open area of the current town whose first row pays the most prosperity, or -1 when
// there is none.
int SceneEventModel::ExitShopEventRestaurantID() const {
  if (!ConditionCtrl::GetConditionById(kSceneEventConditionId)) return -1;
  std::vector<ISceneEventVO> open = GetRestaurantLastRangeID(TownMapCtrl::GetCurTownMapID());
  if (open.empty()) return -1;
  // The stable sort keeps area order between equals: with 30, 50 and 50 the second area is chosen,
  // not the third.
  std::stable_sort(open.begin(), open.end(), [](const ISceneEventVO& a, const ISceneEventVO& b) {
    return SceneEventProsperityOf(a) > SceneEventProsperityOf(b);
  });
  return open.front().rangeID;
}

// Looks through the unlocked towns from last to first and takes the last open area of the first
// town that has one. Reward size plays no part, unlike in ExitShopEventRestaurantID.
int SceneEventModel::ExitShopEventRestaurantID_NEW() const {
  if (!ConditionCtrl::GetConditionById(kSceneEventConditionId)) return -1;
  const std::vector<int> towns = TownMapCtrl::Instance().GetUnLockAllMap();
  for (auto it = towns.rbegin(); it != towns.rend(); ++it) {
    const std::vector<ISceneEventVO> open = GetRestaurantLastRangeID(*it);
    if (!open.empty()) return open.back().rangeID;
  }
  return -1;
}

bool SceneEventModel::InitSceneEvent(const ISceneEventVO& row, int buff_time, int buff_prosperity, int eventLevel,
                                     int eventFrom, int eventCost) {
  if (userSceneEventVO.CurSceneEventRestID > 0) return false;
  const int64_t now = Now();
  // The old record is copied before it is replaced, because the finish time, the free-start flag
  // and the daily advert count belong to the player and must outlive a single event.
  const UserSceneEventVO old = userSceneEventVO;
  userSceneEventVO = UserSceneEventVO();
  userSceneEventVO.SceneEventID = row.id;
  userSceneEventVO.CurSceneEventRestID = row.rangeID;
  userSceneEventVO.EventTime_Start = now;
  userSceneEventVO.EventTime_Duration = row.duration;
  userSceneEventVO.BuffTime = buff_time;
  userSceneEventVO.BuffProsperityReward = buff_prosperity;
  userSceneEventVO.SceneEventBaseReward = row.rewards;
  userSceneEventVO.eventLevel = eventLevel;
  userSceneEventVO.finishEventTimeStamp = old.finishEventTimeStamp;
  userSceneEventVO.FreeSceneEvent = old.FreeSceneEvent;
  userSceneEventVO.todayVideoOpenEventNum = old.todayVideoOpenEventNum;
  Save();
  // Any start uses up the free one, whatever eventCost says. This must follow the copying above,
  // which would otherwise bring the flag back.
  RecordFreeSceneEvent();
  Listen(true);
  // A start time earlier than the last finish means the clock went backwards. It is only reported;
  // the event still starts.
  if (now < old.finishEventTimeStamp) AnalyticInit::OnEvent("g_senseEvent", engine::json::Dump(engine::json::Value::object({{"sceneEvent_cheat", 1}})));

  const int town = TownMapCtrl::GetCurTownMapID();
  std::string cosplay, npc;
  // Both strings hold one number per area of the current town, in the same order and joined by
  // semicolons, such as "5;0;3". A missing model writes 0, so the positions still match.
  if (const auto areas = TownMapCtrl::GetAiAreaIDArrayByMapID(town)) {
    CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
    NPCEmployModel* staff = ObjectManager::GetInstance().npcEmployModel.get();
    for (size_t i = 0; i < areas->size(); ++i) {
      if (i) {
        cosplay += ";";
        npc += ";";
      }
      cosplay += std::to_string(skins ? skins->GetAllCurAreaCosplayProsperityPlusByAreaID((*areas)[i]) : 0);
      npc += std::to_string(staff ? staff->SceneEventNpcBuffTime(town, (*areas)[i]) : 0);
    }
  }
  engine::json::Value params = engine::json::Value::object();
  params["sceneEvent_start"] = 1;
  params["sceneEvent_start_range"] = row.rangeID;
  params["sceneEvent_start_eventLevel"] = eventLevel;
  if (CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get()) {
    const int rangeBuff = skins->GetValidAreaUnLockAllSlotProsperityPlusByMapID(town);
    if (rangeBuff > 0) params["sceneEvent_start_range_buff"] = rangeBuff;
  }
  params["sceneEvent_start_cosplay_buff"] = cosplay;
  params["sceneEvent_start_NPC_buff"] = npc;
  params["sceneEvent_start_coin_num"] = SceneEventItemCount(1001);
  params["sceneEvent_start_diamonds_num"] = SceneEventItemCount(1004);
  params["sceneEvent_start_energy_num"] = SceneEventItemCount(1012);
  params["sceneEvent_start_interface_open_type"] = eventFrom;
  params["sceneEvent_start_cost_type"] = eventCost;
  AnalyticInit::OnEvent("g_senseEvent", engine::json::Dump(params));
  return true;
}

// Counts timer ticks and speaks on the sixth. MaxSecond is public because the start announcement
// resets it to delay this report.
void SceneEventModel::TimeUpdate(int, const engine::EventData&) {
  if (++MaxSecond < 6) return;
  MaxSecond = 0;
  int status = kTimeUp;
  if (userSceneEventVO.CurSceneEventRestID < 0) status = kNoEvent;
  else if (GetSceneEventPassTime() < userSceneEventVO.EventTime_Duration) status = kRunning;
  RaiseStatus(status);
}

// Buff time counts as time already passed. With a start at 1000, a buff of 60 and the clock at
// 1100, the result is 160.
int64_t SceneEventModel::GetSceneEventPassTime() const {
  return Now() - userSceneEventVO.EventTime_Start + userSceneEventVO.BuffTime;
}

// Gives the moment of the end, not the time left. Start 1000, duration 600 and buff 60 give 1540,
// exactly when the passed time reaches 600.
int64_t SceneEventModel::GetSceneEventDownTime() const {
  return userSceneEventVO.EventTime_Start + userSceneEventVO.EventTime_Duration - userSceneEventVO.BuffTime;
}

bool SceneEventModel::GetEventFinishState() const {
  return GetSceneEventPassTime() >= userSceneEventVO.EventTime_Duration;
}

// The buff may complete the event at once, so time-up is raised here instead of waiting for the
// sixth tick. Without a held event nothing is changed or saved.
void SceneEventModel::AddBuffTime(int s) {
  if (userSceneEventVO.CurSceneEventRestID < 1) return;
  userSceneEventVO.BuffTime += s;
  Save();
  if (GetEventFinishState()) RaiseStatus(kTimeUp);
}

// The record holds a pair, day id and count. A pair from another day, or a list of another size,
// reads as 0, so no midnight reset is needed.
int SceneEventModel::GetTodayVideoEventNum() const {
  const int today = engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID());
  const auto& v = userSceneEventVO.todayVideoOpenEventNum;
  return v.size() == 2 && v[0] == today ? v[1] : 0;
}

void SceneEventModel::AddTodayVideoEventNum() {
  const int today = engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID());
  auto& v = userSceneEventVO.todayVideoOpenEventNum;
  // The first advert start of a day replaces the old pair with a count of 1; later ones raise it.
  if (v.size() == 2 && v[0] == today) ++v[1];
  else v = {today, 1};
  Save();
}

// The fraction is cut off, not rounded: 10 at 15 percent is 11.5 and gives 11.
int SceneEventModel::RaisedProsperity(int count, int buffPercent) {
  const float factor = static_cast<float>(buffPercent) / 100.0f + 1.0f;
  return static_cast<int>(factor * static_cast<float>(count));
}

// Works on copies, so the cached base rewards stay unbuffed and repeated calls do not stack the
// buff.
std::vector<ItemVO> SceneEventModel::BuffedRewardList() {
  std::vector<ItemVO> out;
  for (const ItemVO& i : userSceneEventVO.GetRewardList()) {
    ItemVO copy(i.id, i.num);
    if (copy.id == kSceneEventProsperityItem) copy.num = RaisedProsperity(i.num, userSceneEventVO.BuffProsperityReward);
    out.push_back(copy);
  }
  return out;
}

void SceneEventModel::ShowEventReward() {
  if (userSceneEventVO.CurSceneEventRestID <= 0) return;
  auto box = std::make_shared<TaskView_openbox_nodeData>();
  box->RewardList = TaskView_openbox_nodeData::Plain(BuffedRewardList());
  box->boxType = 1;
  box->reportTag = InfoReportSource::SceneEventGet;
  box->JudgeCloseShowViewCount = false;
  box->EndCallback = engine::Action::Forever([] {});
  Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(box, Orv::ViewManager::ViewLayer::NORMAL, false);
  // Finishing comes after the box has its own reward list and clears the area id, so a second call
  // stops at the guard above.
  FinishSceneEvent();
}

void SceneEventModel::FinishSceneEvent() {
  if (userSceneEventVO.CurSceneEventRestID < 1) return;
  // Area and level are read before the record changes, as the closing report needs them after the
  // id has become -1.
  const int area = userSceneEventVO.CurSceneEventRestID;
  const int level = userSceneEventVO.eventLevel;
  userSceneEventVO.CurSceneEventRestID = -1;
  userSceneEventVO.finishEventTimeStamp = Now();
  // The finished state is saved before listeners and the event manager are told, so whatever they
  // do in response starts from a stored, free record.
  Save();
  Listen(false);
  RaiseStatus(kNoEvent);
  SceneEventManager::Instance().InitEvent();
  AnalyticInit::OnEvent("g_senseEvent", engine::json::Dump(engine::json::Value::object({{"sceneEvent_finish", 1},
                                                            {"sceneEvent_finish_range", area},
                                                            {"sceneEvent_finish_eventLevel", level}})));
}

const ISceneEventVO* SceneEventModel::CurSceneEventRow() const {
  if (userSceneEventVO.CurSceneEventRestID < 1) return nullptr;
  return StaticDataManager::GetInstance().SenceEventMap.GetItem(userSceneEventVO.SceneEventID);
}

void SceneEventModel::ShowEventView(int restaurantID) {
  if (GetSceneEventList(restaurantID).empty()) return;
  auto data = std::make_shared<SceneEventViewLogicData>();
  data->restaurantID = restaurantID;
  Orv::ViewManager::Instance().ShowView<SceneEventViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

// Moves to the held event's town first and opens the view from the callback. A switch to another
// town adds a 0.4 second wait; in the current town the view opens directly.
void SceneEventModel::ShowSubEventView(int subEventID) {
  const int town = TownMapCtrl::GetMapIDByAiAreaID(userSceneEventVO.CurSceneEventRestID);
  if (town < 1) return;
  const float delay = town == TownMapCtrl::GetCurTownMapID() ? 0.0f : 0.4f;
  TownModel* towns = ObjectManager::GetInstance().townModel.get();
  if (!towns) return;
  towns->OpenTownMapByTownID(
      town,
      [this, delay, subEventID] {
        auto open = [this, subEventID](float) {
          // Checked when the view is about to open, not when it was asked for, since the
          // sub-events may have gone during the map switch.
          if (CurSubEventVOList.empty()) return;
          auto data = std::make_shared<SceneSubEventView2Data>();
          data->subEventID = subEventID;
          Orv::ViewManager::Instance().ShowView<SceneSubEventView2Logic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
        };
        if (delay <= 0) open(0);
        else
          Orv::TimeManager::Instance().Schedule(this,
                                                Orv::ScheduleAction::Forever(open, "SceneEventModel.OpenSubEventView"),
                                                delay, 1, -1);
      },
      SwitchMapSource::SceneEvent);
}

// Matches by SubEventId, not by pointer. Null and unmatched sub-events also give 0, the same value
// as the first entry.
int SceneEventModel::GetSubEventIndex(const CookieSenceSubEvent* subEvent) const {
  if (!subEvent) return 0;
  for (size_t i = 0; i < CurSubEventVOList.size(); ++i)
    if (CurSubEventVOList[i] && CurSubEventVOList[i]->SubEventId == subEvent->SubEventId) return static_cast<int>(i);
  return 0;
}

void SceneEventModel::AddSubEvent(std::shared_ptr<CookieSenceSubEvent> subEvent) {
  if (subEvent) CurSubEventVOList.push_back(std::move(subEvent));
}

void SceneEventModel::RemoveSubEvent(const CookieSenceSubEvent* subEvent) {
  if (!subEvent) return;
  for (auto it = CurSubEventVOList.begin(); it != CurSubEventVOList.end(); ++it)
    if (*it && (*it)->SubEventId == subEvent->SubEventId) {
      // Only the first match is removed. Erasing invalidates the iterator, so the loop has to end
      // here.
      CurSubEventVOList.erase(it);
      return;
    }
}

// No draw is made here: type is the table key, so any choice between sub-events is up to the
// caller.
const ISceneSubEventVO* SceneEventModel::GetRandomSubEvent(int type) {
  return StaticDataManager::GetInstance().SenceSubEventMap.GetItem(type);
}

void SceneEventModel::RecordFreeSceneEvent() {
  if (!userSceneEventVO.FreeSceneEvent) return;
  userSceneEventVO.FreeSceneEvent = false;
  Save();
}

// Wipes the advert count and last finish time too, then follows the same save, unlisten, notify
// and re-init order as FinishSceneEvent, with no report sent.
void SceneEventModel::ClearSceneEvent_Debug() {
  userSceneEventVO = UserSceneEventVO();
  userSceneEventVO.FreeSceneEvent = false;
  userSceneEventVO.CurSceneEventRestID = -1;
  Save();
  Listen(false);
  RaiseStatus(kNoEvent);
  SceneEventManager::Instance().InitEvent();
}
