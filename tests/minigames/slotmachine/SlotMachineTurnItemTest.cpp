// The slot machine reels on fixed steps: the wrap, the result cell chosen only once slow, the stop
// window, every target from every start coming to rest in the middle with reel 3 last, and the glow.
#include "minigames/slotmachine/SlotMachineTurnItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "activities/ActivityTest.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/scene/GameObject.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "support/WordGameModels.h"

namespace yelvo::test {
namespace {

class SlotMachineTurnItemTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    StartWordGameModels(kNow * 1000);
    auto& rows = StaticDataManager::GetInstance().SlotMachineRewardMap.list;
    rows.clear();
    for (int32_t id = 1; id <= 5; ++id) {
      SlotMachineRewardVO r;
      r.id = id;
      r.itemId = 1001;
      r.num = id * 10;
      r.weight = 10;
      rows.push_back(r);
    }
    ObjectManager::GetInstance().slotMachineModel->InitModel();
    engine::GameObject& view = engine::GameObject::Create("SlotMachineView");
    made.push_back(&view);
    screen = &view.AddComponent<SlotMachineViewLogic>();
    Orv::CallTrace::Clear();
  }
  void TearDown() override {
    for (engine::GameObject* g : made) engine::DestroyImmediate(g);
    made.clear();
    ActivityTest::TearDown();
  }
  static SlotMachineRewardVO* Reward(int32_t id) {
    return ObjectManager::GetInstance().slotMachineModel->rewardDic.find(id)->second;
  }
  // A reel of four cells (each with a glow) given the layout's speeds of reel `index`, its cells moved
  // down by `phase` units from their places.
  SlotMachineTurnItem& Reel(int32_t index, float phase = 0) {
    engine::GameObject& go = engine::GameObject::Create("Reel" + std::to_string(index));
    made.push_back(&go);
    SlotMachineTurnItem& reel = go.AddComponent<SlotMachineTurnItem>();
    const auto& s = SlotMachineTurnItem::kLayoutSpeeds[index - 1];
    reel.maxSpeed = s.maxSpeed;
    reel.acceleration = s.acceleration;
    reel.slowDownFrame = s.slowDownFrame;
    reel.speedKeepFrame = s.speedKeepFrame;
    engine::GameObject& cell = engine::GameObject::Create("Cell", &go.transform());
    engine::GameObject& glow = engine::GameObject::Create("Glow", &cell.transform());
    SlotMachineTurnItemEntity& entity = cell.AddComponent<SlotMachineTurnItemEntity>();
    entity.glow = &glow;
    reel.main = &entity;
    reel.Init(screen, {Reward(1), Reward(2), Reward(3), Reward(4)}, index);
    for (SlotMachineTurnItemEntity* c : reel.itemList) {
      engine::Vector3 p = c->GetLocalPostion();
      p.y -= phase;
      c->transform().set_localPosition(p);
    }
    return reel;
  }
  // Steps the reel until it answers false; the number of steps taken.
  static int Run(SlotMachineTurnItem& reel, int limit = 2000) {
    int steps = 0;
    while (steps < limit && reel.FerUpdate()) ++steps;
    return steps;
  }
  // The reel numbers the screen's UpdateReward was told, in order.
  static std::vector<int32_t> Told() {
    std::vector<int32_t> out;
    const std::string prefix = "SlotMachineViewLogic.UpdateReward(";
    for (const std::string& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(std::stoi(c.substr(prefix.size())));
    return out;
  }
  std::vector<engine::GameObject*> made;
  SlotMachineViewLogic* screen = nullptr;
};

TEST_F(SlotMachineTurnItemTest, CellsStartSpacedAndWrapToTheTopWithANewSymbol) {
  SlotMachineTurnItem& reel = Reel(1);
  ASSERT_EQ(reel.itemList.size(), 4u);
  const float ys[] = {-130, 0, 130, 260};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(reel.itemList[i]->GetLocalPostion().y, ys[i]);
  EXPECT_EQ(reel.itemList[2]->curId, 3);

  // One step of 30 from y = -151 reaches -181: the cell wraps by four spacings.
  reel.ResetStatus();
  reel.curSpeed = reel.targetMaxSpeed = 30;
  reel.changeSpeedKeepFrame = 5;
  reel.itemList[0]->transform().set_localPosition({0, -151, 0});
  EXPECT_TRUE(reel.FerUpdate());
  EXPECT_FLOAT_EQ(reel.itemList[0]->GetLocalPostion().y, 339);
  EXPECT_GE(reel.itemList[0]->curId, 1);
  EXPECT_LE(reel.itemList[0]->curId, 5);
}

TEST_F(SlotMachineTurnItemTest, TheResultCellIsChosenOnlyOnceSlowAndStopsTheReelInTheMiddle) {
  SlotMachineTurnItem& reel = Reel(1);
  reel.ResetStatus();
  reel.ResetRewardVo(Reward(5));
  // Slowing at 20 a step: a cell passing 200 is not chosen.
  reel.slowdown = true;
  reel.moveDir = 1;
  reel.targetMaxSpeed = 0;
  reel.curSpeed = -20.5f;
  reel.changeAcceleration = 0.4f / SlotMachineTurnItem::kStepSeconds;  // 0.4 slower each step
  reel.itemList[3]->transform().set_localPosition({0, 215, 0});
  EXPECT_TRUE(reel.FerUpdate());
  EXPECT_EQ(reel.rewardIndex, -1);
  // Below 15 a step the first cell in the window 190..210 carries the target.
  reel.curSpeed = -14.5f;
  reel.itemList[3]->transform().set_localPosition({0, 212, 0});
  EXPECT_TRUE(reel.FerUpdate());
  EXPECT_EQ(reel.rewardIndex, 3);
  EXPECT_EQ(reel.itemList[3]->curId, 5);

  const int steps = Run(reel);
  EXPECT_GT(steps, 0);
  EXPECT_TRUE(reel.stopSpin);
  EXPECT_LT(std::fabs(reel.itemList[3]->GetLocalPostion().y), 5.0f);
  EXPECT_EQ(Told(), (std::vector<int32_t>{1}));
  EXPECT_EQ(reel.itemList[3]->curId, 5);
}

TEST_F(SlotMachineTurnItemTest, EveryTargetFromEveryStartRestsInTheMiddleWithReelThreeLast) {
  // Target and start only change which cell is chosen and where the cells stand: a sweep of starts over
  // one spacing covers every case.
  int lastOfReel[3] = {0, 0, 0};
  int firstOfReel[3] = {1 << 30, 1 << 30, 1 << 30};
  for (int32_t index = 1; index <= 3; ++index) {
    for (int phase = 0; phase < 130; phase += 3) {
      SCOPED_TRACE(testing::Message() << "reel " << index << " start " << phase);
      Orv::CallTrace::Clear();
      SlotMachineTurnItem& reel = Reel(index, static_cast<float>(phase));
      reel.ResetRewardVo(Reward(1 + phase % 5));
      reel.ResetStatus();
      const int steps = Run(reel);
      ASSERT_TRUE(reel.stopSpin);
      ASSERT_GE(reel.rewardIndex, 0);
      SlotMachineTurnItemEntity* result = reel.itemList[static_cast<size_t>(reel.rewardIndex)];
      EXPECT_LT(std::fabs(result->GetLocalPostion().y), 5.0f);
      EXPECT_EQ(result->curId, 1 + phase % 5);
      EXPECT_EQ(Told(), (std::vector<int32_t>{index}));
      lastOfReel[index - 1] = std::max(lastOfReel[index - 1], steps);
      firstOfReel[index - 1] = std::min(firstOfReel[index - 1], steps);
    }
  }
  EXPECT_LT(lastOfReel[0], firstOfReel[1]);
  EXPECT_LT(lastOfReel[1], firstOfReel[2]) << "reel 3 stops last, whatever the starts";
}

TEST_F(SlotMachineTurnItemTest, TheGlowMarksOnlyTheReelsShowingTheReward) {
  SlotMachineTurnItem& a = Reel(1);
  SlotMachineTurnItem& b = Reel(3);
  a.ResetRewardVo(Reward(2));
  b.ResetRewardVo(Reward(4));
  a.ResetStatus();
  b.ResetStatus();
  Run(a);
  Run(b);
  a.ShowGlow(Reward(2));
  b.ShowGlow(Reward(2));
  auto lit = [](SlotMachineTurnItem& r) {
    int n = 0;
    for (auto* c : r.itemList) n += c->glow->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lit(a), 1);
  EXPECT_EQ(lit(b), 0);
  EXPECT_EQ(a.itemList[static_cast<size_t>(a.rewardIndex)]->glow->transform().localPosition(),
            SlotMachineTurnItemEntity::glowShow);
  a.HideGlow();
  EXPECT_EQ(lit(a), 0);
}

}  // namespace
}  // namespace yelvo::test
