#pragma once
// The saved progress of a conversion event: the state of each claimed milestone (by index) and how many
// milestones are unlocked (0 to m_UnLockNum - 1). Stored as {"m_RewardStateDic":{"<index>":<state>},
// "m_UnLockNum":<n>}; the map is written by hand because records skip dictionaries.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/BaseVO.h"

class CommonConversionBaseData : public Orv::BaseVO {
 public:
  std::map<int32_t, int32_t> m_RewardStateDic;
  int32_t m_UnLockNum = 0;

  std::string ToStoredJson() const;
  // None (and a logged error naming the key) when the text is not such an object.
  static std::optional<CommonConversionBaseData> FromStoredJson(const std::string& text, const std::string& key);
};
