#pragma once
// The store of the server's activity records that are valid now, by record id, in the order the lists
// brought them. It lives for the whole run and is never saved: each list adds, replaces and removes single
// records (UpdateListData), then tells the activity models to pick theirs (REQUEST_ACTIVITY_LIST).
// Main thread only.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityVO.h"
#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"

class ActivityModel : public Orv::BaseModel {
 public:
  engine::OrderedDict<std::string, ActivityVO> dataListDic;

  // Applies one "activities" object (record id → record). A closed record is dropped; a stopped or
  // overdue ordinary one is dropped, announced with REQUEST_ACTIVITY_CLOSE and closed on the server; a
  // running one (or an overdue gift kind) is stored. Unless isClose, REQUEST_ACTIVITY_LIST and then
  // REQUEST_ACTIVITY_LIST_UPDATE follow the last record. An empty or unreadable object changes nothing.
  void UpdateListData(const std::string& jsonData, bool isClose);
  // The same for an object already parsed (a reply's "activities" member).
  void ApplyListObject(const nlohmann::ordered_json& list, bool isClose);
  // The stored records of this type for the player's current segment tag, in store order; none (not an
  // empty list) when nothing matches.
  std::optional<std::vector<ActivityVO>> GetActivityDataList(const std::string& activityTypeId) const;
};
