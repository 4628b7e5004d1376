#pragma once
// A row of the scene event table "SceneEvent", keyed by id: one event an area offers, its length, star
// cost, rewards and the sub-events it shows. The parsed lists are made on first use and kept in the
// row (the table owns its rows for the whole run).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class ISceneEventVO {
 public:
  int32_t id = 1;
  std::string eventsName = "SceneEvents";  // text key of the name
  int32_t rangeID = 101;                    // the area
  int32_t taskID = 20;                      // only the area's first row is asked
  int32_t prosperityLevel = 2;              // 0 or less always offered; of the rest only the first
  int32_t duration = 3600;                  // seconds
  std::string rewards = "1004,20|1011,200";
  int32_t starNums = 1;
  std::string subEventType = "1;2";
  int32_t subEventNums = 0;
  std::string proportion = "1;1;1";  // type 1, type 2, every other type together

  // "id,num|id,num": pieces of exactly two parts; kept after the first call.
  const std::vector<ItemVO>& GetReward() const;
  // The ";" lists as numbers; empty pieces dropped. Null for an empty text (asked again next time).
  const std::optional<std::vector<int>>& GetSuEventTypes() const;
  const std::optional<std::vector<int>>& GetProportions() const;
  static std::optional<std::vector<int>> GetSplitArray(const std::string& text, char separator);
  // The reward text's shape, shared with the saved record.
  static std::vector<ItemVO> ParseRewards(const std::string& text);

  YELVO_RECORD(ISceneEventVO, id, eventsName, rangeID, taskID, prosperityLevel, duration, rewards, starNums, subEventType,
               subEventNums, proportion)

 private:
  mutable std::optional<std::vector<int>> subEventTypeArray;
  mutable std::optional<std::vector<int>> proportionArray;
  mutable std::optional<std::vector<ItemVO>> _reward;
};
