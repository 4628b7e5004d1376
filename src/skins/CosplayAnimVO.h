#pragma once
// The owned skins of one slot with a reveal flag per skin: false for a skin obtained but not yet shown to
// the player. cosplayIds lists the skins in the order their flags were first set; absent until then.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CosplayAnimVO {
 public:
  struct AnimFlag {
    int32_t k = 0;   // skin id
    bool v = false;  // revealed
  };
  int32_t slotId = 0;
  std::optional<std::vector<int32_t>> cosplayIds;
  std::vector<AnimFlag> ownCosplayAnimList;
};
