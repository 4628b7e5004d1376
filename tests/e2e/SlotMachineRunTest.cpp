// The whole game with a slot machine period listed by the stand-in server (every parameter set): a home
// logged in taps the machine's icon, takes the free spin and then a paid spin, and the save counts both;
// a result completing a skin opens the chooser on its slot with the skin stored there; after a restart
// the chips and the free spin's time are the ones saved.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <map>
#include <string>

#include "e2e/StoreRunTestFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "home/TopUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachinePreviewItem.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"
#include "minigames/slotmachine/SlotMachineRewardItem.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "player/ItemDataModel.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class SlotMachineRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/slot_machine_seed.json"};
  }
  static SlotMachineModel& Machine() { return *ObjectManager::GetInstance().slotMachineModel; }
  static Json Saved() { return Json::parse(engine::PlayerPrefs::GetString("KEY_SLOTMACHINE_DATA", "{}"), nullptr, false); }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  // Closes whatever the home queue shows over the home screen (pop-ups, the machine itself).
  static void ClearQueue() { CloseQueuedViews(); }
  static bool Idle() {
    SlotMachineViewLogic* v = Showing<SlotMachineViewLogic>();
    return v && !v->isPlayAnimation;
  }
  // A logged-in home whose queue offers the machine, every other pop-up closed: the idle machine, or null.
  SlotMachineViewLogic* OpenedByTheQueue() {
    engine::PlayerPrefs::UseMemory(false);
    WriteHome(ReadHome("task_line_home.json"));
    if (!ToHomeLoggedIn() || !Wait([] { return Machine().CheckOpen(); }, 60 * 20)) return nullptr;
    for (int round = 0; round < 20 && !Idle(); ++round) {
      Frames(60);
      if (!Showing<SlotMachineViewLogic>())
        CloseQueuedViews([](Orv::BaseViewLogic& v) { return dynamic_cast<SlotMachineViewLogic*>(&v) != nullptr; }, 1);
    }
    if (!Wait([] { return Idle(); }, 60 * 5)) return nullptr;
    Frames(30);
    return Showing<SlotMachineViewLogic>();
  }
};

TEST_F(SlotMachineRunTest, TheIconsMachineSpinsFreeAndPaidCompletesASkinAndKeepsItsSaveOverARestart) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(Wait([] { return Machine().CheckOpen(); }, 60 * 20)) << "the seed's slot period is taken";
  EXPECT_EQ(Machine().activityDataVo.activitySoleId, "5024");
  EXPECT_EQ(Machine().s2c.GetIntNumByKey(SlotMachineS2C::freeCoinKey), 40);
  MainPopManager::Instance().CanPop = false;
  Frames(120);
  ClearQueue();

  // The icon opens the machine.
  home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  home->UpdateMainUIButton(MainUIButtonType::SlotMachineIcon_Left);
  Frames(60);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::SlotMachineIcon_Left].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy()) << "the slot machine icon shows";
  Tap(*icon, 1);
  ASSERT_TRUE(Wait([] { return Idle(); }, 60 * 5)) << "the icon opens the machine";
  Frames(30);
  SlotMachineViewLogic* machine = Showing<SlotMachineViewLogic>();
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->tenNum->text, "360");

  // The free spin, then a paid one, each tapped.
  Tap(*machine->spinfreeBtn, 1);
  EXPECT_TRUE(machine->isPlayAnimation) << "the free spin runs";
  ASSERT_TRUE(Wait([] { return Idle(); }, 60 * 15)) << "the free spin ends";
  Frames(30);
  machine = Showing<SlotMachineViewLogic>();
  ASSERT_NE(machine, nullptr);
  const double freeTime = Machine().modelDataVO.freeTime;
  EXPECT_GT(freeTime, 0);
  Tap(*machine->onceBtn, 1);
  EXPECT_TRUE(machine->isPlayAnimation) << "the paid spin runs";
  ASSERT_TRUE(Wait([] { return Idle(); }, 60 * 15)) << "the paid spin ends";
  Json saved = Saved();
  EXPECT_EQ(saved.value("totalTimes", -1), 2);
  EXPECT_EQ(saved.value("totalMoney", -1), 40) << "the free spin cost nothing, the paid one freeCoinKey";

  // A result completing a skin: its three-equal row alone stays in the draw.
  SlotMachineModel& m = Machine();
  const SlotMachineRewardVO* skin = nullptr;
  for (SlotMachineRewardVO* r : m.GetType2_3VoArry())
    if (r->type == SlotMachineRewardType::Cosplay && r->weight > 0) skin = r;
  ASSERT_NE(skin, nullptr) << "the pack has a skin still to win";
  std::vector<SlotMachineProbVO*> kept;
  for (SlotMachineProbVO* p : m.probList)
    if (p->grade == 3 && p->rewardId == skin->id) kept.push_back(p);
  ASSERT_FALSE(kept.empty());
  const std::vector<SlotMachineProbVO*> all = m.probList;
  m.probList = kept;
  const int slot = skin->itemId, skinId = skin->num;
  machine = Showing<SlotMachineViewLogic>();
  ASSERT_NE(machine, nullptr);
  const engine::Handle<SlotMachineViewLogic> open(machine);
  if (Coins() < 40) ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1001, 100, EItemChgReason::None, false);
  Tap(*machine->onceBtn, 1);
  for (SlotMachineProbVO* p : all)
    if (std::find(m.probList.begin(), m.probList.end(), p) == m.probList.end() && p->rewardId != skin->id)
      m.probList.push_back(p);
  EXPECT_EQ(skin->weight, 0) << "completed at the spin's start, the skin has left play";
  ASSERT_TRUE(Wait([] { return Showing<CosplayChoseViewLogic>() != nullptr; }, 60 * 15)) << "the chooser opens";
  Frames(60);
  EXPECT_FALSE(open) << "the machine closed";
  EXPECT_FALSE(ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(slot, skinId)) << "the skin is stored on its slot";

  // After a restart the chips and the free spin's time are the saved ones.
  const Json before = Saved();
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  home = ToHomeLoggedIn();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(Wait([] { return Machine().CheckOpen(); }, 60 * 20));
  EXPECT_EQ(Machine().modelDataVO.freeTime, freeTime);
  EXPECT_EQ(Saved()["slotChipDic"], before["slotChipDic"]);
  EXPECT_EQ(Saved().value("totalTimes", -1), 3);
  EXPECT_FALSE(ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(slot, skinId));
  int64_t left = 0;
  EXPECT_FALSE(Machine().FreeSpin(left)) << "today's free spin stays used";
}

// The machine as the home queue offers it, one spin watched frame by frame up to the moment it takes taps
// again: its win shows on the panel after the reels stop, and the coins and chips it paid stand on screen
// before any next spin.
TEST_F(SlotMachineRunTest, ASpinsWinShowsAndLandsBeforeTheMachineIsIdleAgain) {
  SlotMachineViewLogic* machine = OpenedByTheQueue();
  ASSERT_NE(machine, nullptr);
  SlotMachineReawrdEntity& panel = *machine->reawrdEntity;
  TopUIViewLogic* top = Showing<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);

  const int before = Coins();
  Tap(*machine->spinfreeBtn, 1);
  ASSERT_TRUE(machine->isPlayAnimation);
  int won = 0;
  for (const auto& [key, entry] : panel.rewardImgDic)
    if (key == 1001) won = entry.v;
  EXPECT_EQ(Coins(), before + won) << "the spin's coins are stored when it starts";
  const std::string amount = "x" + std::to_string(won);
  bool stopped = false, shown = false, amountShown = false;
  for (int frame = 0; frame < 60 * 15 && machine->isPlayAnimation; ++frame) {
    Frames(1);
    stopped = stopped || panel.show;
    if (!stopped || !panel.gameObject().activeInHierarchy()) continue;
    shown = true;
    for (SlotMachineRewardItem* cell : panel.mainList)
      if (cell->gameObject().activeInHierarchy() && cell->rewardNum->gameObject().activeInHierarchy() &&
          cell->rewardNum->text == amount)
        amountShown = true;
  }
  ASSERT_FALSE(machine->isPlayAnimation) << "the spin ends";
  EXPECT_TRUE(shown) << "the panel shows the win after the reels stop";
  if (won > 0) {
    EXPECT_TRUE(amountShown) << "the panel reads " << amount;
  }
  Frames(90);
  EXPECT_EQ(top->GoldText->text, std::to_string(Coins())) << "the coin counter stands at the paid balance";
  for (SlotMachinePreviewItem* cell : machine->previewlist)
    if (cell->vo && cell->nowNum >= 0) {
      EXPECT_EQ(cell->nowNum, Machine().modelDataVO.GetNowNumById(cell->vo->id)) << "every chip count is on screen";
    }
}

// A result seen in play, forced: three different symbols, coins 8, coins 3 and a piece of clothing. Watched
// frame by frame from the tap: the panel reads x11 with the clothing's cell beside it, the machine's own
// coin counter comes to the paid balance before the machine takes taps again, and the clothing's chip
// is counted on its preview cell.
TEST_F(SlotMachineRunTest, ThreeDifferentSymbolsOfCoinsAndClothingShowTheirSumAndLandOnTheMachinesCounter) {
  SlotMachineViewLogic* machine = OpenedByTheQueue();
  ASSERT_NE(machine, nullptr);
  SlotMachineReawrdEntity& panel = *machine->reawrdEntity;
  TopUIViewLogic* top = Showing<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);

  // Only the three-different rows draw, and only coins 8, coins 3 and the clothing have weight.
  SlotMachineModel& m = Machine();
  const SlotMachineRewardVO* clothing = nullptr;
  std::map<SlotMachineRewardVO*, int32_t> weights;
  for (auto& [id, r] : m.rewardDic) {
    weights[r] = r->weight;
    const bool coin8 = r->type == SlotMachineRewardType::Currency && r->itemId == 1001 && r->num == 8;
    const bool coin3 = r->type == SlotMachineRewardType::Currency && r->itemId == 1001 && r->num == 3;
    const bool cloth = r->type == SlotMachineRewardType::Character && r->weight > 0 && !clothing;
    if (cloth) clothing = r;
    if (!coin8 && !coin3 && !cloth) r->weight = 0;
  }
  ASSERT_NE(clothing, nullptr);
  const std::vector<SlotMachineProbVO*> all = m.probList;
  std::vector<SlotMachineProbVO*> ones;
  for (SlotMachineProbVO* p : all)
    if (p->grade == 1) ones.push_back(p);
  m.probList = ones;
  const int before = Coins();
  ASSERT_EQ(top->GoldText->text, std::to_string(before));
  Tap(*machine->spinfreeBtn, 1);
  m.probList = all;
  for (auto& [r, w] : weights) r->weight = w;
  ASSERT_TRUE(machine->isPlayAnimation);
  ASSERT_EQ(m.resultRewardlist.size(), 3u) << "three different symbols";
  EXPECT_EQ(Coins(), before + 11) << "8 + 3 coins, stored when the spin starts";

  bool amountShown = false, clothingShown = false;
  int frame = 0;
  for (; frame < 60 * 15 && machine->isPlayAnimation; ++frame) {
    Frames(1);
    if (!panel.gameObject().activeInHierarchy()) continue;
    for (SlotMachineRewardItem* cell : panel.mainList) {
      if (!cell->gameObject().activeInHierarchy()) continue;
      if (cell->rewardNum->gameObject().activeInHierarchy() && cell->rewardNum->text == "x11") amountShown = true;
      if (cell->cosplayBg.Get() && cell->cosplayBg->activeInHierarchy()) clothingShown = true;
    }
  }
  ASSERT_FALSE(machine->isPlayAnimation) << "the spin ends";
  EXPECT_TRUE(amountShown) << "the panel reads x11";
  EXPECT_TRUE(clothingShown) << "the clothing's cell is shown";
  Frames(120);
  EXPECT_EQ(top->GoldText->text, std::to_string(before + 11)) << "the machine's coin counter agrees with the win";
  for (SlotMachinePreviewItem* cell : machine->previewlist)
    if (cell->vo == clothing) {
      EXPECT_EQ(cell->nowNum, 1) << "the clothing's chip is counted";
    }
}

}  // namespace
}  // namespace yelvo::test
