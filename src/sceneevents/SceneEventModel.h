#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include <string>
#include "sceneevents/ISceneEventVO.h"

class CookieSenceSubEvent;

// The model of the timed events of the restaurant areas. For now it holds nothing yet and notes its start-up
// in Orv::CallTrace ("SceneEventModel.InitModel"); it grows with its feature.
class SceneEventModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The running event; CurSceneEventRestID above 0 while one runs (settable until the feature comes).
  struct UserSceneEventVO {
    int CurSceneEventRestID = 0;
  };
  UserSceneEventVO userSceneEventVO;
  // The debug reset: no event runs; noted ("SceneEventModel.ClearSceneEvent_Debug").
  void ClearSceneEvent_Debug() {
    userSceneEventVO = UserSceneEventVO{};
    Orv::CallTrace::Record("SceneEventModel.ClearSceneEvent_Debug");
  }

  // The task panel's event rows. Until the events come: no area (-1) and no rows; each call is noted
  // ("SceneEventModel.ExitShopEventRestaurantID_NEW", "SceneEventModel.GetSceneEventListNew(<area>)").
  int ExitShopEventRestaurantID_NEW();
  std::vector<ISceneEventVO> GetSceneEventListNew(int area);
  // The restaurant whose event the shop offers when the player leaves it short of gems (0 or below:
  // none; settable until the feature comes), and the opening of an event's view; both noted
  // ("SceneEventModel.ExitShopEventRestaurantID", "SceneEventModel.ShowEventView(<id>)").
  int exitShopRestaurantId = 0;
  int ExitShopEventRestaurantID() {
    Orv::CallTrace::Record("SceneEventModel.ExitShopEventRestaurantID");
    return exitShopRestaurantId;
  }
  void ShowEventView(int restaurantId) { Orv::CallTrace::Record("SceneEventModel.ShowEventView(" + std::to_string(restaurantId) + ")"); }
  // Where the event view was opened from (2: the shop, 3: the task panel).
  int sceneEventViewFrom = 0;
  // The events waiting in a restaurant area (by AI area id); empty until the feature fills them.
  std::vector<int> GetSceneEventList(int aiAreaId) const;
  std::map<int, std::vector<int>> sceneEventLists;
  // The running event's timing (settable until the feature comes): its length in seconds, its start
  // (Unix seconds) and the time bought off it.
  int64_t EventTime_Duration = 0;
  int64_t eventStartTime = 0;
  int64_t eventTimeBuff = 0;
  // Seconds the running event has run: now minus its start plus its time buff.
  int64_t GetSceneEventPassTime() const;
  // The running event has run its whole length.
  bool GetEventFinishState() const { return GetSceneEventPassTime() >= EventTime_Duration; }
  // The live sub-events of the running event, in the order they were added (not owned).
  std::vector<CookieSenceSubEvent*> curSubEventList;
  void AddSubEvent(CookieSenceSubEvent* subEvent) { curSubEventList.push_back(subEvent); }
};
