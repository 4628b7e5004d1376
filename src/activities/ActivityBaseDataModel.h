#pragma once
// The base of every server-listed, time-limited activity's model. It holds at most one period of its
// activity (taken from one record of the server's list), re-picks it after each list
// (REQUEST_ACTIVITY_LIST), computes the status and count-down from the game clock, ends the period and
// tells the server, saves the period ("USER_ACTIVITY_DATA" + type id) and the open mark (locally and in
// the server prefs), and defers the clearing of the activity's server data while a server save is being
// rebuilt. A derived model sets its type id and settings in InitData and fills in what its activity does
// through the virtual hooks; each hook's default is the base's own behaviour or nothing.
//
// InitModel runs once (the model registry); everything else on the main thread, listeners synchronously.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ActivityDataVO.h"
#include "activities/ActivityVO.h"
#include "core/BaseModel.h"

namespace engine {
class EventData;
}

class ActivityBaseDataModel : public Orv::BaseModel {
 public:
  ActivityBaseDataModel() = default;
  ~ActivityBaseDataModel() override;

  std::string activityTypeId;
  std::string activityDataKey;
  ActivityDataVO activityDataVo;
  ActivityStatus activityStatus = ActivityStatus::NONE;
  std::string saveLocalMarkDataKey;
  std::string saveLocalMarkKey = "LcoalExchangeSign";
  int32_t openLocalMark = 0;
  std::string signCanDataKey;  // "KEY_SIGN_CAN" + type id, local store
  int32_t signCan = 0;         // the stored sign value; no operation of the base changes it
  bool isCycleActivity = false;
  bool isUpdateDataSelf = false;
  std::string localKey_ClearServerData = "ClearServerData";
  int32_t passStageAutoPopIdx = 0;  // won levels since the last automatic pop-up; not saved

  // Sets up keys and listeners and reads the saved period, mark and sign value; the status is not computed here.
  void InitModel() override;

  // ---- hooks, in the order a derived model meets them
  virtual void InitData() {}
  // Adopts one record of this model's type (new record, the held record again, a new cycle).
  virtual void SetNewActivityData(const ActivityVO& record);
  // A model that builds its period itself does it here.
  virtual void InitNewActivityData(const ActivityVO& record) { (void)record; }
  // Called after a record was copied into a new period.
  virtual void InitNewActivityData() {}
  virtual void ClearOldActivityData();
  virtual void ClearOldServerData() {}
  virtual void ActivityStartAnalytic() {}
  virtual void ActivityEndAnalytic() {}
  virtual void ActivityStartAnalytic_cycle() {}
  virtual void ActivityEndAnalytic_cycle() {}
  virtual void SaveUserPBData();
  // Gift kinds: whether the record is overdue among the sorted list (it is then closed, not adopted).
  virtual bool CheckIsOverdue(const ActivityVO& record, const std::vector<ActivityVO>& list) {
    (void)record, (void)list;
    return false;
  }
  virtual void UpdateActivityData(const ActivityVO& record, bool isInit) { (void)record, (void)isInit; }
  // A period made on the device (negative id).
  virtual bool CheckIsLocalContent() const;
  // NONE, PLAYING or SHOW (END is passed through on the way to the stop). With judgeLoadFinish, NONE
  // while the downloadable resources are incomplete.
  virtual ActivityStatus GetStatus(bool judgeLoadFinish);
  virtual void SaveCurrentLocalMark() {}
  virtual int32_t GetPassStageLimit() const { return 0; }

  // ---- listeners
  void OnGetNewData(int tag, const engine::EventData& data);
  void _EventActivityClose(int tag, const engine::EventData& data);
  void _EventActivityServerDataClear(int tag, const engine::EventData& data);

  // The deferred-clear mark ("ClearServerData" + type id): "1" while a clear waits for the end of a
  // rebuild. Both do nothing (false) while the type id is empty.
  void _SetLocalKeyClearServerData(bool setData);
  bool _GetLocalKeyClearServerData();

  void UpdateThisActivityData(const ActivityVO& record, bool nowUpdate);
  // A new period made from the record.
  void InitCommonDataCoverage(const ActivityVO& record);
  // Ends the held period (isReq on a device-made period only reports the id).
  void StopActivity(const std::string& id, bool isReq);
  // Seconds left of the phase (SHOW: to the show end, PLAYING: to the end); DEFAULE_PARAM computes the
  // status first; not clamped.
  int64_t GetCountDown(ActivityStatus status);
  int32_t GetOpenLocalMark();
  void SetOpenLocalMark(int32_t markValue);
  void AddPassStageAutoPopIdx(int32_t value) { passStageAutoPopIdx += value; }
  bool CheckPassStageAutoPopIdx() const {
    const int32_t limit = GetPassStageLimit();
    return limit >= 1 && passStageAutoPopIdx / limit > 0;
  }
  void ResetPassStageAutoPopIdx() { passStageAutoPopIdx = 0; }

 public:
  bool HoldsPeriod() const { return !activityDataVo.activitySoleId.empty(); }

 private:
  void ClearOrDeferServerData();
  void WritePeriod();
  bool listening_ = false;
  // While a list is walked, saves only mark the period as waiting; the walk's end writes it once.
  bool coalesceSaves_ = false;
  bool saveWaiting_ = false;
};
