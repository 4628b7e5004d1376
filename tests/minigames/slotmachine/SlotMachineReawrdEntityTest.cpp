// The slot machine's reward panel: the payout of each result level (shared coin cells, squares and
// cubes), cell places and scales, chips and completion, the timing, the flights counted down, and every
// completed prize unlocked with the last one's screen opened and the machine closed; the heaps it shows.
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "activities/ActivityTest.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/app/Application.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineRewardItem.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "player/ItemDataModel.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "skins/RoleClothModel.h"
#include "support/WordGameModels.h"

namespace yelvo::test {
namespace {

using T = SlotMachineRewardType;
using L = SlotMachineRewardLevel;

class SlotMachineReawrdEntityTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    StartWordGameModels(kNow * 1000);
    // 1: 100 coins, 2: 50 coins, 3: 5 coins, 4: 3 diamonds, 5 and 6: clothes 3002 and 5002 of character 89,
    // 7: skin 2 of slot 40.
    auto& rows = StaticDataManager::GetInstance().SlotMachineRewardMap.list;
    rows.clear();
    const int32_t table[][4] = {{1, 1, 1001, 100}, {2, 1, 1001, 50}, {3, 1, 1001, 5}, {4, 1, 1004, 3},
                                {5, 3, 89, 3002},  {6, 3, 89, 5002}, {7, 2, 40, 2}};
    for (const auto& t : table) {
      SlotMachineRewardVO r;
      r.id = t[0];
      r.type = static_cast<T>(t[1]);
      r.itemId = t[2];
      r.num = t[3];
      r.weight = 10;
      rows.push_back(r);
    }
    Model().InitModel();
    ObjectManager::GetInstance().itemDataModel->itemMap[1001] = ItemVO(1001, 0);
    ObjectManager::GetInstance().itemDataModel->itemMap[1004] = ItemVO(1004, 0);

    engine::GameObject& go = engine::GameObject::Create("Panel", nullptr, true);
    made = &go;
    panel = &go.AddComponent<SlotMachineReawrdEntity>();
    engine::GameObject& cellGo = engine::GameObject::Create("Cell", &go.transform(), true);
    SlotMachineRewardItem& cell = cellGo.AddComponent<SlotMachineRewardItem>();
    engine::GameObject& num = engine::GameObject::Create("Num", &cellGo.transform(), true);
    cell.rewardNum = &num.AddComponent<engine::Text>();
    panel->rewradMain = &cell;
    panel->Init();
    panel->onClickClose = [this] { ++closed; };
    panel->tenAction = [this] { ++seriesSteps; };
  }
  void TearDown() override {
    if (made) engine::DestroyImmediate(made);
    ActivityTest::TearDown();
  }
  static SlotMachineModel& Model() { return *ObjectManager::GetInstance().slotMachineModel; }
  static SlotMachineRewardVO* R(int32_t id) { return Model().rewardDic.find(id)->second; }
  void Result(std::vector<int32_t> ids, L level) {
    Model().resultRewardlist.clear();
    for (int32_t id : ids) Model().resultRewardlist.push_back(R(id));
    Model().resultLevel = level;
    panel->CalculationReward();
  }
  static int Count(int item) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(item); }
  std::string Amount(int cell) const { return panel->mainList[static_cast<size_t>(cell)]->rewardNum->text; }
  float X(int cell) const { return panel->mainList[static_cast<size_t>(cell)]->transform().localPosition().x; }
  engine::GameObject* made = nullptr;
  SlotMachineReawrdEntity* panel = nullptr;
  int closed = 0, seriesSteps = 0;
};

TEST_F(SlotMachineReawrdEntityTest, EachResultLevelPaysAndLaysOutItsCells) {
  struct Case {
    const char* name;
    std::vector<int32_t> ids;
    L level;
    int cells;
    std::vector<std::string> amounts;
    std::vector<float> xs;
    int coins, diamonds, totalReward;
  };
  const Case cases[] = {
      {"two coin rewards share a cell beside a skin", {1, 2, 7}, L::ONE, 2, {"x150"}, {-100, 100}, 150, 0, 150},
      {"coins, diamonds and a skin", {1, 4, 7}, L::ONE, 3, {"x100", "x3"}, {-140, 0, 140}, 100, 3, 103},
      {"two coin rewards share a cell", {1, 3, 4}, L::ONE, 2, {"x105", "x3"}, {-100, 100}, 105, 3, 108},
      {"a pair pays the square", {3, 1}, L::TWO, 1, {"x25"}, {0}, 25, 0, 25},
      {"three equal pay the cube", {3}, L::THERR, 1, {"x125"}, {0}, 125, 0, 125},
      {"three equal diamonds", {4}, L::THERR, 1, {"x27"}, {0}, 0, 27, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Result(c.ids, c.level);
    EXPECT_EQ(panel->rewardCount, c.cells);
    for (size_t i = 0; i < c.amounts.size(); ++i) EXPECT_EQ(Amount(static_cast<int>(i)), c.amounts[i]);
    for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(X(static_cast<int>(i)), c.xs[i]);
    EXPECT_EQ(Count(1001), c.coins);
    EXPECT_EQ(Count(1004), c.diamonds);
    EXPECT_EQ(Model().modelDataVO.totalReward, c.totalReward);
  }
}

// The win panel's heap of gems is a heap of the gem the reels and the top bar show: its commonest colour
// is one of that gem's own colours (a heap of some other stone, blue cubes, reads as another item).
TEST_F(SlotMachineReawrdEntityTest, TheGemsHeapIsDrawnInTheColoursOfTheReelsGem) {
  auto colours = [](const std::string& sprite) {
    std::map<uint32_t, int> counts;
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(sprite);
    EXPECT_NE(info, nullptr) << sprite;
    if (!info) return counts;
    const auto tex = engine::Texture2D::FromFile(info->texture);
    EXPECT_NE(tex, nullptr) << info->texture;
    if (!tex) return counts;
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x)
        if (const engine::Color32 c = tex->GetPixel32(x, y); c.a == 255) ++counts[(c.r << 16) | (c.g << 8) | c.b];
    return counts;
  };
  const auto reel = colours(SlotMachineTurnItemEntity::SymbolSprite(*R(4)));
  const auto heap = colours(SlotMachineReawrdEntity::RewardSprite(*R(4)));
  ASSERT_FALSE(reel.empty());
  ASSERT_FALSE(heap.empty());
  const auto commonest = std::max_element(heap.begin(), heap.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_TRUE(reel.count(commonest->first)) << "the heap's commonest colour #" << std::hex << commonest->first
                                            << " is not the reels' gem's";
}

TEST_F(SlotMachineReawrdEntityTest, ChipsFollowTheLevelAndEveryCompletedPrizeIsUnlocked) {
  // A skin at 8 of 10 as a pair completes it; the series stops and the machine closes.
  Model().modelDataVO.SetNowNumById(7, 8);
  Result({7, 1}, L::TWO);
  EXPECT_EQ(panel->cosplayEnoughVo, R(7));
  EXPECT_EQ(Model().modelDataVO.totalReward, 240);
  panel->FlyFinish(nullptr);
  EXPECT_FALSE(ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(40, 2)) << "the skin is stored on its slot";
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(seriesSteps, 0);

  // Two clothes at 9 chips in one three-different result: both unlock, the dress-up opens for the last.
  Model().modelDataVO.SetNowNumById(5, 9);
  Model().modelDataVO.SetNowNumById(6, 9);
  Result({5, 6, 1}, L::ONE);
  ASSERT_EQ(panel->cosplayEnoughList.size(), 2u);
  EXPECT_EQ(Model().modelDataVO.totalReward, 240 + 240 * 2 + 100);
  for (int i = panel->rewardCount; i > 0; --i) panel->FlyFinish(nullptr);
  RoleClothModel& clothes = *ObjectManager::GetInstance().roleClothModel;
  EXPECT_TRUE(clothes.IsUnlockOfCloth(89, 3002));
  EXPECT_TRUE(clothes.IsUnlockOfCloth(89, 5002));
  ASSERT_TRUE(ChangeClothViewLogic::lastShow().has_value());
  EXPECT_EQ(closed, 2);

  // Three equal symbols of an untouched clothing complete it at once; one chip otherwise.
  Fresh();
  Result({5}, L::THERR);
  EXPECT_EQ(panel->cosplayEnoughVo, R(5));
  Result({6, 1, 2}, L::ONE);
  EXPECT_EQ(panel->cosplayEnoughVo, nullptr);
  EXPECT_EQ(Model().modelDataVO.GetNowNumById(6), 1);
}

TEST_F(SlotMachineReawrdEntityTest, ThePanelShowsAfterHalfASecondThenFliesAndHandsBack) {
  Result({3, 1}, L::TWO);
  panel->gameObject().SetActive(false);
  panel->Show();
  panel->FerUpdate(0.4f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  panel->FerUpdate(0.2f);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_TRUE(panel->show);
  panel->rewardCount = 2;  // two flights under way: the first landing hands nothing back
  panel->FlyFinish(nullptr);
  EXPECT_EQ(seriesSteps, 0);
  panel->FlyFinish(nullptr);
  EXPECT_EQ(seriesSteps, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->time, 0);
}

// A skin cell flies alone along its curve: it shrinks to half size over its first half second and lands
// back under the panel.
TEST_F(SlotMachineReawrdEntityTest, ASkinCellShrinksOnItsFlightAndLandsBackUnderThePanel) {
  Result({7, 1, 4}, L::ONE);
  ASSERT_EQ(panel->rewardCount, 3);
  SlotMachineRewardItem* skin = panel->mainList[0];
  panel->Show();
  panel->FerUpdate(1.9f);  // past 1.8 s: the flights start
  EXPECT_FALSE(panel->show);
  for (int i = 0; i < 30; ++i) engine::Application::Get().Tick(1.0f / 60);  // 0.5 s
  EXPECT_NEAR(skin->transform().localScale().x, 0.5f, 1e-3f) << "half size after 0.5 s";
  for (int i = 0; i < 30; ++i) engine::Application::Get().Tick(1.0f / 60);
  EXPECT_EQ(skin->transform().parent(), &panel->transform()) << "back under the panel after landing";
}

}  // namespace
}  // namespace yelvo::test
