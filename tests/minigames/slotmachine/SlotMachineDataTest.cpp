// The slot machine's tables in the data pack: rewards with ids 1 to N, at least three that never leave
// play (so a three-different draw always finds three), every grade for every kind, rows naming real
// rewards, and columns that change with the streak.
#include <gtest/gtest.h>

#include <set>

#include "activities/ActivityTest.h"
#include "core/StaticDataManager.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "support/WordGameModels.h"

namespace yelvo::test {
namespace {

class SlotMachineDataTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    StartWordGameModels(kNow * 1000);
  }
};

TEST_F(SlotMachineDataTest, ThePackHoldsAPlayableMachine) {
  StaticDataManager& tables = StaticDataManager::GetInstance();
  const auto& rewards = tables.SlotMachineRewardMap.list;
  ASSERT_FALSE(rewards.empty());
  int keepPlay = 0;
  std::set<int32_t> ids;
  for (size_t i = 0; i < rewards.size(); ++i) {
    EXPECT_EQ(rewards[i].id, static_cast<int32_t>(i + 1)) << "ids run from 1 without gaps";
    ids.insert(rewards[i].id);
    if (rewards[i].type == SlotMachineRewardType::Currency) {
      EXPECT_TRUE(rewards[i].itemId == 1001 || rewards[i].itemId == 1004) << "only coins and diamonds pay";
      if (rewards[i].weight > 0) ++keepPlay;
    }
  }
  EXPECT_GE(keepPlay, 3);
  std::set<std::pair<int32_t, int32_t>> gradeOfType;
  bool streakMatters = false;
  for (const SlotMachineProbVO& row : tables.SlotMachineProbList.list) {
    gradeOfType.insert({row.type, row.grade});
    if (row.grade != 1) {
      EXPECT_TRUE(ids.count(row.rewardId)) << "row " << row.id;
    }
    if (row.weight0 != row.weight10 || row.weight10 != row.weight50) streakMatters = true;
  }
  for (int32_t type = 1; type <= 3; ++type)
    for (int32_t grade = 1; grade <= 3; ++grade) EXPECT_TRUE(gradeOfType.count({type, grade})) << type << "/" << grade;
  EXPECT_TRUE(streakMatters);
}

}  // namespace
}  // namespace yelvo::test
