/*
 * Parses a pass row's free and golden rewards on demand. Each track has one cached result holding
 * an item, a special reward or neither, and whichever of its two getters runs first fills it for
 * both.
 */
#include "seasonevents/IPuzzlePassVO.h"

#include <vector>

#include "engine/text/Strings.h"

namespace {
// A missing or non-numeric part reads 0, and blanks around a number are allowed.
int32_t PassRewardField(const std::vector<std::string>& parts, size_t i) {
  int32_t v = 0;
  if (i < parts.size() && engine::Strings::TryParse(engine::Strings::Trim(parts[i]), v)) return v;
  return 0;
}
}  // namespace

void IPuzzlePassVO::Parse(Parsed& out, int32_t kind, const std::string& idText, int32_t number) {
  // Set even for kind 0, so a track without a reward is not parsed again.
  out.done = true;
  if (kind == 0) return;
  if (kind == 1) {
    int32_t item = 0;
    engine::Strings::TryParse(engine::Strings::Trim(idText), item);
    out.item = ItemVO(item, number);
    return;
  }
  // "4;7" gives reward_id 4 and reward_num 7, and "4" alone gives 4 and 0. The row's number column
  // plays no part for special rewards.
  const std::vector<std::string> parts = engine::Strings::Split(idText, ';');
  AMoreRewardData r;
  r.reward_Type = static_cast<EMoreRewardType>(kind);
  r.reward_id = PassRewardField(parts, 0);
  r.reward_num = PassRewardField(parts, 1);
  out.special = r;
}

const std::optional<ItemVO>& IPuzzlePassVO::GetFreeItemReward() {
  if (!free_.done) Parse(free_, reward_type_n, reward_id_n, reward_number_n);
  return free_.item;
}
const std::optional<ItemVO>& IPuzzlePassVO::GetGoldenItemReward() {
  if (!golden_.done) Parse(golden_, reward_type_p, reward_id_p, reward_number_p);
  return golden_.item;
}
const std::optional<AMoreRewardData>& IPuzzlePassVO::GetFreeSpecialReward() {
  if (!free_.done) Parse(free_, reward_type_n, reward_id_n, reward_number_n);
  return free_.special;
}
const std::optional<AMoreRewardData>& IPuzzlePassVO::GetGoldenSpecialReward() {
  if (!golden_.done) Parse(golden_, reward_type_p, reward_id_p, reward_number_p);
  return golden_.special;
}
