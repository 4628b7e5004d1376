// The slot machine's tables in the data pack: rewards with ids 1 to N, at least three that never leave
// play (so a three-different draw always finds three), every grade for every kind, rows naming real
// rewards, and columns that change with the streak; every symbol drawn to fill its cell, centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "activities/ActivityTest.h"
#include "core/StaticDataManager.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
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

// The reels and the chip cards show each symbol's picture at its own size in a cell centred on the
// picture, so a drawing sits where it is drawn: every symbol's drawing spans most of its picture and is
// centred in it (a shoe drawn small in one corner stood small and up-left in its cell among full coins).
TEST_F(SlotMachineDataTest, EverySymbolFillsItsPictureCentred) {
  for (const SlotMachineRewardVO& reward : StaticDataManager::GetInstance().SlotMachineRewardMap.list) {
    const std::string name = SlotMachineTurnItemEntity::SymbolSprite(reward);
    SCOPED_TRACE("reward " + std::to_string(reward.id) + " " + name);
    ASSERT_FALSE(name.empty());
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
    ASSERT_NE(info, nullptr);
    const auto picture = engine::Texture2D::FromFile(info->texture);
    ASSERT_NE(picture, nullptr);
    int left = picture->width, right = -1, top = picture->height, bottom = -1;
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x)
        if (picture->GetPixel32(x, y).a > 32) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << "nothing drawn";
    const int w = picture->width, h = picture->height;
    EXPECT_GE(std::max(double(right - left + 1) / w, double(bottom - top + 1) / h), 0.6) << "spans most of it";
    EXPECT_LE(std::abs(left + right + 1 - w), w / 5) << "centred across: " << left << ".." << right << " of " << w;
    EXPECT_LE(std::abs(top + bottom + 1 - h), h / 5) << "centred down: " << top << ".." << bottom << " of " << h;
  }
}

}  // namespace
}  // namespace yelvo::test
