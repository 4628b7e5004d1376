#pragma once
// The timed events of the restaurant areas: the event and sub-event rows, the saved record of the held
// event, its live sub-events, the daily count of advert starts and the one-second status tick, which
// raises SCENE_EVENT_UPDATE (0 none held, 1 running, 2 time up) on every sixth tick.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/EventData.h"
#include "engine/text/OrderedDict.h"
#include "sceneevents/ISceneEventVO.h"
#include "sceneevents/UserSceneEventVO.h"

class CookieSenceSubEvent;
class EventTaskVO;
class ISceneSubEventVO;

class SceneEventModel : public Orv::BaseModel {
 public:
  static constexpr const char* userSceneEventKey = "USER_SCENE_EVENT_KEY";
  enum Status { kNoEvent = 0, kRunning = 1, kTimeUp = 2 };
  enum StartKind { kFree = 1, kStars = 2, kAdvert = 3 };

  ~SceneEventModel() override;
  void InitModel() override;

  UserSceneEventVO userSceneEventVO;
  // The rows of every area, in table order, the areas in the order the table first names them; filled once.
  engine::OrderedDict<int, std::vector<ISceneEventVO>> SenceEventVODic;
  // The live sub-events, in the order they were added (shared with bubbles and NPCs); not saved.
  std::vector<std::shared_ptr<CookieSenceSubEvent>> CurSubEventVOList;
  int MaxSecond = 0;
  // How the list view was last opened: 1 the area's bubble, 2 the shop's exit, 3 the task panel.
  int sceneEventViewFrom = 1;

  // The area's rows when its events are open (condition 22, its first row's task done), else empty.
  std::vector<ISceneEventVO> GetSceneEventList(int restaurantID) const;
  // The offered rows as task-panel entries; the first carries the first-event flag.
  std::vector<EventTaskVO> GetSceneEventListNew(int restaurantID) const;
  int ExitShopEventRestaurantID() const;
  int ExitShopEventRestaurantID_NEW() const;
  // First rows of the open level-0 areas of one town, in area order.
  std::vector<ISceneEventVO> GetRestaurantLastRangeID(int mapID) const;

  // Starts an event unless one is held; true when it started. eventCost is the StartKind.
  bool InitSceneEvent(const ISceneEventVO& row, int buff_time, int buff_prosperity, int eventLevel, int eventFrom,
                      int eventCost);
  void FinishSceneEvent();
  void ShowEventReward();
  void AddBuffTime(int s);
  int64_t GetSceneEventPassTime() const;
  int64_t GetSceneEventDownTime() const;
  bool GetEventFinishState() const;
  int GetTodayVideoEventNum() const;
  void AddTodayVideoEventNum();
  // The held event's row; null when none is held or the table lost it.
  const ISceneEventVO* CurSceneEventRow() const;

  void ShowEventView(int restaurantID);
  void ShowSubEventView(int subEventID);

  std::vector<std::shared_ptr<CookieSenceSubEvent>>& GetSuEventList() { return CurSubEventVOList; }
  int GetSubEventIndex(const CookieSenceSubEvent* subEvent) const;
  void AddSubEvent(std::shared_ptr<CookieSenceSubEvent> subEvent);
  void RemoveSubEvent(const CookieSenceSubEvent* subEvent);
  void ClearSubEvent() { CurSubEventVOList.clear(); }
  static const ISceneSubEventVO* GetRandomSubEvent(int type);

  void TimeUpdate(int tag, const engine::EventData& data);
  void RecordFreeSceneEvent();
  void ClearSceneEvent_Debug();
  void GiveReward_SceneEvent() {}

  // Prosperity raised by a percent buff, in single precision (200 at 15 gives 230).
  static int RaisedProsperity(int count, int buffPercent);
  // The reward list with the prosperity raised by the record's buff.
  std::vector<ItemVO> BuffedRewardList();

 private:
  void Save();
  void Listen(bool on);
  static int64_t Now();
  static void RaiseStatus(int status);
  bool listening_ = false;
};
