#include "activities/ActivityModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "activities/ActivityManager.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "platform/UserTagModel.h"

void ActivityModel::UpdateListData(const std::string& jsonData, bool isClose) {
  engine::json::Value list;
  if (engine::json::TryParseQuiet(jsonData, list)) ApplyListObject(list, isClose);
}

void ActivityModel::ApplyListObject(const nlohmann::ordered_json& list, bool isClose) {
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (!list.is_object() || list.empty()) return;
  Orv::EventManager& bus = Orv::EventManager::Instance();
  for (auto it = list.begin(); it != list.end(); ++it) {
    ActivityVO vo;
    if (!ActivityVO::Read(it.value(), vo)) {
      engine::Debug::LogError("解析活动数据出错：" + engine::json::Dump(it.value()));
      continue;
    }
    if (vo.closed != 0) {
      if (vo.closed == 1) dataListDic.erase(vo.id);
      continue;
    }
    const bool expired = vo.LastMoment() < now;
    const bool notBegun = !expired && now < vo.beginTime;
    bool toClose = false;
    if (!expired && !notBegun)
      dataListDic.insert_or_assign(vo.id, vo);
    else if (expired && (vo.type == 2 || vo.type == 3))
      dataListDic.insert_or_assign(vo.id, vo);
    else if (expired)
      toClose = true;
    if (toClose || vo.stop == 1) {
      dataListDic.erase(vo.id);
      bus.DispatchEvent(UserEventType::REQUEST_ACTIVITY_CLOSE, engine::EventData::List{vo.id, vo.activityId});
      ActivityManager::Instance().RequestActivityAlter(vo.id);
    }
  }
  if (isClose) return;
  bus.DispatchEvent(UserEventType::REQUEST_ACTIVITY_LIST);
  bus.DispatchEvent(UserEventType::REQUEST_ACTIVITY_LIST_UPDATE);
}

std::optional<std::vector<ActivityVO>> ActivityModel::GetActivityDataList(const std::string& activityTypeId) const {
  const UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get();
  const std::string tag = tags ? tags->GetUserTag() : std::string();
  std::vector<ActivityVO> out;
  for (const auto& [id, vo] : dataListDic) {
    if (vo.activityId != activityTypeId) continue;
    if (std::find(vo.labels.begin(), vo.labels.end(), tag) == vo.labels.end()) continue;
    out.push_back(vo);
  }
  if (out.empty()) return std::nullopt;
  return out;
}
