#pragma once
// One activity record of the server's list: which activity (`activityId`, a type id as text) runs from
// when to when, for which player segments (`labels`), with which settings (`parameters`, read by the
// activity's model). Times are Unix seconds of the game clock. `type` 2 is a gift kind whose model judges
// its own expiry, 3 a kind whose model builds its period from the record; any other value is ordinary.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseVO.h"

class ActivityVO : public Orv::BaseVO {
 public:
  std::string id;
  std::string activityId;
  int64_t showTime = 0;
  int64_t show = 0;
  int64_t countdown = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  int32_t type = 0;
  int32_t stop = 0;
  int32_t closed = 0;
  std::vector<std::string> labels;
  // The settings object as the server sent it; shared, never copied, with the periods taken from it.
  std::shared_ptr<const nlohmann::ordered_json> parameters;
  YELVO_FIELDS(ActivityVO, Orv::BaseVO, id, activityId, showTime, show, countdown, beginTime, endTime, type, stop,
               closed, labels)

  // Reads one record of a list: false when the value is not an object or a member has the wrong type
  // (the record is then not to be used).
  static bool Read(const nlohmann::ordered_json& value, ActivityVO& out);
  // "parameters" of an object: true (out unchanged) when absent or null, false when not an object.
  static bool ReadParameters(const nlohmann::ordered_json& object, std::shared_ptr<const nlohmann::ordered_json>& out);
  // A record id as a number when it is a decimal integer ("-7" included), else none.
  static std::optional<int64_t> IdNumber(const std::string& id);
  // The moment after which the record is over: the later of its end and its show end.
  int64_t LastMoment() const { return endTime > showTime ? endTime : showTime; }
};
