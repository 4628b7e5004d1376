#pragma once
// The period an activity model holds: taken from one server record (`activitySoleId` = the record's id,
// empty when none is held, negative for a period made on the device), with its times, its show phase and
// the record's settings. Saved as one JSON object, members in the order below, `parameters` last.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/BaseVO.h"

// The status of an activity model. DEFAULE_PARAM is only an argument ("compute now"); REWARD belongs to
// the conversion events.
enum class ActivityStatus { DEFAULE_PARAM = 0, NONE = 1, PLAYING = 2, END = 3, SHOW = 4, REWARD = 5 };

class ActivityDataVO : public Orv::BaseVO {
 public:
  int64_t beginTime = 0;
  int64_t endTime = 0;
  int64_t showTime = 0;
  int64_t countdown = 0;
  int64_t showCountDown = 0;
  std::string activitySoleId;
  bool isBeginHadPop = false;
  bool isEndHadPop = false;
  int32_t activityType = 1;
  std::shared_ptr<const nlohmann::ordered_json> parameters;  // the record's object itself; null when none
  YELVO_FIELDS(ActivityDataVO, Orv::BaseVO, beginTime, endTime, showTime, countdown, showCountDown, activitySoleId,
               isBeginHadPop, isEndHadPop, activityType)

  // The stored text, with "parameters" (null when none) after the listed members.
  std::string ToStoredJson() const;
  // A stored text read back; none when it is not an object or a member has the wrong type.
  static std::optional<ActivityDataVO> FromStoredJson(const std::string& text);
};
