#pragma once
// A row of the challenge reward table "ChallengeRewardList": a star reward (its `need_num` of stars)
// or, in version 2, a step reward paid by one level of a map step ("step;levelId" in `unlockstep`).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "home/ItemRewardVO.h"

class IChallengeRewardVO {
 public:
  int32_t id = 0;
  int32_t type = 0;  // version 2: 1 star reward, 2 step reward
  std::string unlockstep;
  int32_t version = 0;
  std::string reward_ui;
  std::string reward;
  int32_t need_num = 0;
  int32_t task_day = 0;  // town task that must be complete before a skin reward is previewed

  // `reward` parsed on first use: "kind;id;count" entries separated by '|'; kind 2 is a slot skin
  // (id the slot, count the skin). Entries of fewer than three fields are skipped.
  const std::vector<ItemRewardVO>& RewardList() const;
  // The map step and the paying level id of a step reward; false unless `unlockstep` has two fields.
  bool StepAndLevel(int32_t& step, int32_t& levelId) const;

  YELVO_RECORD(IChallengeRewardVO, id, type, unlockstep, version, reward_ui, reward, need_num, task_day)

 private:
  mutable std::vector<ItemRewardVO> rewardList;
  mutable bool rewardListParsed = false;
};
