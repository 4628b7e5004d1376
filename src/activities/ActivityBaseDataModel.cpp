#include "activities/ActivityBaseDataModel.h"

#include <algorithm>

#include "activities/ActivityManager.h"
#include "activities/ActivityModel.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/TypeName.h"
#include "server/ServerManager.h"

namespace {
// The dining car keeps its period's times as it first took them.
bool ActivityKeepsOwnTimes(bool isUpdateDataSelf, const ActivityVO& record) {
  return isUpdateDataSelf || record.activityId == "1015";
}

// The record's times, show flag and kind into a period; its id and settings are the caller's business.
void ActivityCopyTimes(ActivityDataVO& period, const ActivityVO& record) {
  period.beginTime = record.beginTime;
  period.endTime = record.endTime;
  period.showTime = record.showTime;
  period.countdown = record.countdown;
  period.showCountDown = record.show;
  period.activityType = record.type;
}
}  // namespace

ActivityBaseDataModel::~ActivityBaseDataModel() {
  if (!listening_ || !engine::Singleton<Orv::EventManager>::Exists()) return;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(UserEventType::REQUEST_ACTIVITY_CLOSE, engine::Bind(this, &ActivityBaseDataModel::_EventActivityClose));
  bus.RemoveEventListener(UserEventType::ACTIVITY_SERVER_DATA_CLEAR,
                          engine::Bind(this, &ActivityBaseDataModel::_EventActivityServerDataClear));
  bus.RemoveEventListener(UserEventType::REQUEST_ACTIVITY_LIST, engine::Bind(this, &ActivityBaseDataModel::OnGetNewData));
}

void ActivityBaseDataModel::InitModel() {
  Orv::CallTrace::Record(engine::TypeName(typeid(*this)) + ".InitModel");
  InitData();
  activityDataKey = "USER_ACTIVITY_DATA" + activityTypeId;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::REQUEST_ACTIVITY_CLOSE, engine::Bind(this, &ActivityBaseDataModel::_EventActivityClose));
  bus.AddEventListener(UserEventType::ACTIVITY_SERVER_DATA_CLEAR,
                       engine::Bind(this, &ActivityBaseDataModel::_EventActivityServerDataClear));
  bus.AddEventListener(UserEventType::REQUEST_ACTIVITY_LIST, engine::Bind(this, &ActivityBaseDataModel::OnGetNewData));
  listening_ = true;
  const std::string stored = GetItem(activityDataKey).value_or("");
  if (!stored.empty()) {
    if (auto period = ActivityDataVO::FromStoredJson(stored)) {
      activityDataVo = std::move(*period);
    } else {
      // A damaged save must not leave half a period behind: the model starts without one.
      engine::Debug::LogError("ActivityBaseDataModel: the stored period under " + activityDataKey +
                              " is not a period record; starting without one: " + stored.substr(0, 200));
      activityDataVo = ActivityDataVO();
    }
  }
  saveLocalMarkDataKey = "KEY_LOCAL_MARK" + activityTypeId;
  const std::string mark = GetItem(saveLocalMarkDataKey).value_or("");
  if (!mark.empty()) openLocalMark = static_cast<int32_t>(ActivityVO::IdNumber(mark).value_or(0));
  signCanDataKey = "KEY_SIGN_CAN" + activityTypeId;
  const std::string sign = GetItem(signCanDataKey).value_or("");
  if (!sign.empty()) signCan = static_cast<int32_t>(ActivityVO::IdNumber(sign).value_or(0));
}

void ActivityBaseDataModel::OnGetNewData(int, const engine::EventData&) {
  auto found = ActivityManager::Instance().model->GetActivityDataList(activityTypeId);
  if (!found || found->empty()) return;
  std::vector<ActivityVO> list = std::move(*found);
  const std::string held = activityDataVo.activitySoleId;
  std::stable_sort(list.begin(), list.end(), [&held](const ActivityVO& a, const ActivityVO& b) {
    const bool aHeld = !held.empty() && a.id == held, bHeld = !held.empty() && b.id == held;
    if (aHeld != bHeld) return aHeld;
    return ActivityVO::IdNumber(a.id).value_or(0) < ActivityVO::IdNumber(b.id).value_or(0);
  });
  std::vector<const ActivityVO*> adopt;
  for (const ActivityVO& record : list) {
    if ((record.type == 2 || record.type == 3) && CheckIsOverdue(record, list)) {
      Orv::EventManager::Instance().DispatchEvent(UserEventType::REQUEST_ACTIVITY_CLOSE,
                                                  engine::EventData::List{record.id, record.activityId});
      ActivityManager::Instance().RequestActivityAlter(record.id);
      continue;
    }
    adopt.push_back(&record);
  }
  // Every adoption saves; the store is written once, with the period the walk ends on.
  coalesceSaves_ = true;
  for (const ActivityVO* record : adopt) SetNewActivityData(*record);
  coalesceSaves_ = false;
  if (saveWaiting_) WritePeriod();
}

void ActivityBaseDataModel::SetNewActivityData(const ActivityVO& record) {
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  ActivityDataVO& held = activityDataVo;
  if (record.id != held.activitySoleId) {
    if (now >= record.endTime) return;
    if (record.type == 3) {
      InitNewActivityData(record);
    } else if (record.type == 2) {
      ClearOldActivityData();
      UpdateActivityData(record, true);
    } else {
      UpdateThisActivityData(record, !ActivityKeepsOwnTimes(isUpdateDataSelf, record));
    }
    ActivityStartAnalytic();
    ActivityStartAnalytic_cycle();
    SaveUserPBData();
    return;
  }
  if (record.type == 3) {
    SaveUserPBData();
  } else if (record.type == 2) {
    UpdateActivityData(record, false);
    SaveUserPBData();
  } else if (!isCycleActivity) {
    if (!ActivityKeepsOwnTimes(isUpdateDataSelf, record)) {
      ActivityCopyTimes(held, record);
    }
    SaveUserPBData();
  } else if (record.beginTime == held.beginTime) {
    SaveUserPBData();
  } else {
    ClearOldActivityData();
    InitCommonDataCoverage(record);
    InitNewActivityData();
    ActivityStartAnalytic_cycle();
    SaveUserPBData();
  }
}

void ActivityBaseDataModel::ClearOldActivityData() {
  if (HoldsPeriod()) ActivityEndAnalytic_cycle();
}

void ActivityBaseDataModel::SaveUserPBData() {
  if (activityDataKey.empty()) return;
  if (coalesceSaves_)
    saveWaiting_ = true;
  else
    WritePeriod();
}

void ActivityBaseDataModel::WritePeriod() {
  saveWaiting_ = false;
  SaveItem(activityDataKey, activityDataVo.ToStoredJson());
}

bool ActivityBaseDataModel::CheckIsLocalContent() const {
  const auto number = ActivityVO::IdNumber(activityDataVo.activitySoleId);
  return number && *number < 0;
}

ActivityStatus ActivityBaseDataModel::GetStatus(bool judgeLoadFinish) {
  if (judgeLoadFinish && !StaticDataManager::GetInstance().IsLoadFinish(false)) {
    activityStatus = ActivityStatus::NONE;
    return activityStatus;
  }
  const ActivityDataVO& p = activityDataVo;
  if (p.beginTime <= 0 && p.endTime <= 0 && p.showTime <= 0) {
    if (activityStatus != ActivityStatus::NONE) StopActivity("", false);
    activityStatus = ActivityStatus::NONE;
    return activityStatus;
  }
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (p.countdown > 0 && p.beginTime <= now && now < p.endTime) {
    activityStatus = ActivityStatus::PLAYING;
  } else if (p.showCountDown > 0 && p.endTime <= now && now < p.showTime) {
    activityStatus = ActivityStatus::SHOW;
  } else if (now >= p.showTime) {
    activityStatus = ActivityStatus::END;
    StopActivity("", false);
  }
  return activityStatus;
}

void ActivityBaseDataModel::_EventActivityClose(int, const engine::EventData& data) {
  const auto& list = data.AsList();
  if (data.kind() != engine::EventData::Kind::List || list.size() != 2 ||
      list[0].kind() != engine::EventData::Kind::String || list[1].kind() != engine::EventData::Kind::String)
    return;
  const std::string& recordId = list[0].AsString();
  const std::string& typeId = list[1].AsString();
  if (HoldsPeriod() && activityDataVo.activitySoleId == recordId) {
    ClearOldActivityData();
    activityDataVo = ActivityDataVO();
    activityStatus = ActivityStatus::NONE;
    ActivityEndAnalytic();
    SaveUserPBData();
  } else if (HoldsPeriod() || activityTypeId.empty() || activityTypeId != typeId) {
    return;
  }
  ClearOrDeferServerData();
}

void ActivityBaseDataModel::_EventActivityServerDataClear(int, const engine::EventData&) {
  if (!_GetLocalKeyClearServerData()) return;
  ClearOldServerData();
  _SetLocalKeyClearServerData(false);
}

void ActivityBaseDataModel::_SetLocalKeyClearServerData(bool setData) {
  if (activityTypeId.empty()) return;
  SaveItem(localKey_ClearServerData + activityTypeId, setData ? "1" : "0");
}

bool ActivityBaseDataModel::_GetLocalKeyClearServerData() {
  if (activityTypeId.empty()) return false;
  return GetItem(localKey_ClearServerData + activityTypeId).value_or("") == "1";
}

void ActivityBaseDataModel::ClearOrDeferServerData() {
  if (ServerManager::Instance().IsSyncServerData)
    _SetLocalKeyClearServerData(true);
  else
    ClearOldServerData();
}

void ActivityBaseDataModel::UpdateThisActivityData(const ActivityVO& record, bool nowUpdate) {
  if (!nowUpdate) {
    InitNewActivityData(record);
    return;
  }
  ClearOldActivityData();
  InitCommonDataCoverage(record);
  InitNewActivityData();
}

void ActivityBaseDataModel::InitCommonDataCoverage(const ActivityVO& record) {
  ActivityDataVO period;
  period.activitySoleId = record.id;
  ActivityCopyTimes(period, record);
  period.parameters = record.parameters;
  activityDataVo = std::move(period);
}

void ActivityBaseDataModel::StopActivity(const std::string& id, bool isReq) {
  if (isReq && CheckIsLocalContent()) {
    if (!id.empty()) ActivityManager::Instance().RequestActivityAlter(id);
    return;
  }
  ClearOldActivityData();
  ClearOrDeferServerData();
  ActivityManager::Instance().RequestActivityAlter(id.empty() ? activityDataVo.activitySoleId : id);
  activityDataVo = ActivityDataVO();
  activityStatus = ActivityStatus::NONE;
  ActivityEndAnalytic();
  SaveUserPBData();
}

int64_t ActivityBaseDataModel::GetCountDown(ActivityStatus status) {
  if (status == ActivityStatus::DEFAULE_PARAM) status = GetStatus(true);
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (status == ActivityStatus::SHOW) return activityDataVo.showTime - now;
  if (status == ActivityStatus::PLAYING) return activityDataVo.endTime - now;
  return 0;
}

int32_t ActivityBaseDataModel::GetOpenLocalMark() {
  const auto server = ServerManager::Instance().GetServerItem(saveLocalMarkKey);
  if (server && !server->empty()) openLocalMark = static_cast<int32_t>(ActivityVO::IdNumber(*server).value_or(0));
  return openLocalMark;
}

void ActivityBaseDataModel::SetOpenLocalMark(int32_t markValue) {
  openLocalMark = markValue;
  if (saveLocalMarkDataKey.empty()) return;
  const std::string text = std::to_string(markValue);
  SaveItem(saveLocalMarkDataKey, text);
  ServerManager::Instance().SaveServerItem(saveLocalMarkKey, text);
}
