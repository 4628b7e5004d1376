/*
 * Unpacks two text columns of a reward row on demand: the reward list once, kept for later calls,
 * and the step pair anew at each call.
 */
#include "challenge/IChallengeRewardVO.h"

#include "engine/text/Strings.h"

namespace {
int32_t ChallengeRewardNumber(const std::string& text) {
  int32_t value = 0;
  engine::Strings::TryParse(text, value);
  return value;
}
}  // namespace

const std::vector<ItemRewardVO>& IChallengeRewardVO::RewardList() const {
  if (rewardListParsed) return rewardList;
  // Set before parsing, so an empty result is kept too and later changes to `reward` go unseen.
  rewardListParsed = true;
  for (const std::string& entry : engine::Strings::Split(reward, '|')) {
    const std::vector<std::string> fields = engine::Strings::Split(entry, ';');
    if (fields.size() < 3) continue;
    const int32_t kind = ChallengeRewardNumber(fields[0]);
    const int32_t id = ChallengeRewardNumber(fields[1]);
    const int32_t count = ChallengeRewardNumber(fields[2]);
    // For example "2;5;301" is one skin 301 for slot 5, and "1;7;20" is 20 of item 7.
    if (kind == 2)
      rewardList.emplace_back(id, 1, ItemRewardType::Cosplay, count);
    else
      rewardList.emplace_back(id, count);
  }
  return rewardList;
}

bool IChallengeRewardVO::StepAndLevel(int32_t& step, int32_t& levelId) const {
  const std::vector<std::string> fields = engine::Strings::Split(unlockstep, ';');
  // On false both outputs keep the caller's values.
  if (fields.size() != 2) return false;
  step = ChallengeRewardNumber(fields[0]);
  levelId = ChallengeRewardNumber(fields[1]);
  return true;
}
