// The slot machine's small views on their layouts: the preview cells (picture, threshold, chips or the owned
// mark, the refresh after a payout, the skin and clothing previews and the shared lists), the help pop-up and
// the home icon (count-down, red point once a second of gathered frame time, its place on the home screen).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/ActivityVO.h"
#include "boot/res/ResLoader.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainUIViewLogic.h"
#include "home/RedPoint.h"
#include "home/TopUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineHelpViewLogic.h"
#include "minigames/slotmachine/SlotMachineIconLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachinePreviewItem.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include <set>
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "shop/ShopTest.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "skins/RoleClothModel.h"
#include "support/EventCounter.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using Layer = Orv::ViewManager::ViewLayer;

// The pack's rewards: 1 to 4 coins and diamonds, 5 skin 2 of slot 1001, 6 skin 3 of slot 1003, 7 and 8 the
// clothes 3002 and 5002 of character 89.
constexpr int32_t kSkin = 5, kOtherSkin = 6, kCloth = 7, kOtherCloth = 8, kCoins = 1;

// Cells, pop-up and icon run here against real models and a bare machine object: `machine` carries
// the screen that is handed to the cells, and `content` is the parent they are put under.
class SlotMachineSmallViewsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    Models().itemDataModel->InitModel();
    Models().cosplayDataModel->InitModel();
    Models().roleClothModel->InitModel();
    // The slot model is set up before StartPeriod, which hands its record to that same model.
    Slot().InitModel();
    // Thresholds apart, so that a cell showing the wrong one is seen.
    StartPeriod({{"cosplayCoinKey", "12"}, {"characterCoinKey", "7"}});
    machine = &engine::GameObject::Create("Machine", nullptr, true);
    screen = &machine->AddComponent<Orv::BaseViewLogic>();
    content = &engine::GameObject::Create("content", &machine->transform(), true);
    // A part of the machine in a state of its own, to see that the preview leaves it as it was.
    engine::GameObject::Create("resultPanel", &machine->transform(), true).SetActive(false);
  }
  void TearDown() override {
    // Destroying the machine takes `content` and the cells under it along, before the base class
    // tears down the rest. The check covers a SetUp that stopped before the machine was made.
    if (machine) engine::DestroyImmediate(machine);
    ShopTest::TearDown();
  }
  static SlotMachineModel& Slot() { return *Models().slotMachineModel; }
  // The result of find is used without a check, so the id must be one of the pack's rewards; the
  // constants above are.
  static SlotMachineRewardVO* Reward(int32_t id) { return Slot().rewardDic.find(id)->second; }
  // A slot machine period playing from 10 s ago for a day.
  static void StartPeriod(const nlohmann::ordered_json& params, int64_t playFor = 86400) {
    ActivityVO record;
    // The counter gives every period an id of its own, "slot1", then "slot2", so a new period is
    // not mistaken for one already handed over.
    record.id = "slot" + std::to_string(++periods);
    record.activityId = "1024";
    record.type = 1;
    record.countdown = 1;
    const int64_t now = Orv::TimeManager::GetTimeStamp(true);
    record.beginTime = now - 10;
    // The end and the show time fall together. With the default of 86400 s, moving the clock on by
    // one day brings the period to its end, which the home screen test relies on.
    record.endTime = now + playFor;
    record.showTime = now + playFor;
    // The record gets its own shared copy of the parameters, since the caller's braces make a
    // temporary that is gone after the call.
    record.parameters = std::make_shared<const nlohmann::ordered_json>(params);
    Slot().SetNewActivityData(record);
  }
  // A cell of the layout, set up on the test's machine.
  SlotMachinePreviewItem& Cell(const SlotMachineRewardVO* reward) {
    ResLoader loader;
    const engine::GameObject* tpl = loader.LoadSync<engine::GameObject>("SlotMachinePreviewItem");
    EXPECT_NE(tpl, nullptr);
    // The copy starts without a parent; Init below puts it under `content`, which the first test
    // checks.
    engine::GameObject& go = engine::Instantiate(*tpl, nullptr, false);
    auto* cell = go.GetComponent<SlotMachinePreviewItem>();
    // The cell is given the screen as well as its parent, because a skin preview hides that screen
    // and brings it back later.
    cell->Init(screen, &content->transform(), reward);
    return *cell;
  }
  // An empty handle counts as not shown. Only the part's own flag is read, so a hidden parent
  // makes no difference.
  static bool Shown(const engine::Handle<engine::GameObject>& part) { return part.Get() && part->activeSelf(); }
  static engine::Vector3 At(const engine::Handle<engine::GameObject>& part) { return part->transform().localPosition(); }

  // Static, because the fixture is built anew for each test while the period ids have to go on
  // counting across them.
  static inline int periods = 0;
  engine::GameObject* machine = nullptr;
  engine::GameObject* content = nullptr;
  Orv::BaseViewLogic* screen = nullptr;
};

TEST_F(SlotMachineSmallViewsTest, ACellShowsItsThresholdAndChipsOrTheOwnedMark) {
  // Ownership and chips are stored before any cell is made, so the cells in the loop find them
  // during Init.
  Models().cosplayDataModel->SaveCosplaySlotOwn(1003, {3});       // reward 6 owned before the machine opens
  Models().roleClothModel->UnlockRothCloth(89, 5002);             // reward 8 likewise
  Slot().modelDataVO.SetNowNumById(kSkin, 3);
  Slot().modelDataVO.SetNowNumById(kCloth, 5);
  struct Case {
    const char* name;
    int32_t id;
    bool owned;
    const char* threshold;
    // The expected chip count, where -1 stands for a cell that counts no chips because its prize
    // is owned.
    int32_t nowNum;
    const char* num;
  } cases[] = {
      {"a skin counts to cosplayCoinKey", kSkin, false, "12", 3, "3/12"},
      {"clothing counts to characterCoinKey", kCloth, false, "7", 5, "5/7"},
      {"an owned skin", kOtherSkin, true, "12", -1, ""},
      {"owned clothing", kOtherCloth, true, "7", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotMachinePreviewItem& cell = Cell(Reward(c.id));
    EXPECT_EQ(cell.transform().parent(), &content->transform());
    EXPECT_EQ(cell.transform().localScale(), engine::Vector3::one());
    // The threshold is kept as text and is filled in for owned prizes too: an owned skin still
    // holds "12" although no count is shown.
    EXPECT_EQ(cell.normalNum, c.threshold);
    EXPECT_EQ(cell.nowNum, c.nowNum);
    // Chip and owned mark exclude each other, so one flag decides both checks.
    EXPECT_EQ(Shown(cell.chip), !c.owned);
    EXPECT_EQ(Shown(cell.select), c.owned);
    if (c.owned) {
      EXPECT_EQ(At(cell.select), SlotMachinePreviewItem::kSelectPos);
    } else {
      EXPECT_EQ(cell.num->text, c.num);
      EXPECT_EQ(At(cell.chip), SlotMachinePreviewItem::kChipPos);
    }
    // The reward's own picture at native size, scaled to 0.8.
    engine::Image& picture = *cell.main;
    EXPECT_FALSE(picture.sprite.name().empty());
    EXPECT_FLOAT_EQ(picture.transform().localScale().x, 0.8f);
    // The size stays that of the sprite and the shrinking is left to the scale: a picture 100 wide
    // keeps a sizeDelta of 100 and is drawn 80 wide.
    EXPECT_EQ(picture.rectTransform()->sizeDelta().x, picture.sprite.rect().width);
  }
  // The number in the sprite name is the reward's clothing id, 3002 for reward 7.
  EXPECT_EQ(Cell(Reward(kCloth)).main->sprite.name(), "ui_tex_chgCloth_cloth_3002");
}

TEST_F(SlotMachineSmallViewsTest, ACellWithoutAPrizeStaysEmpty) {
  CosplayChoseViewLogic::lastData.reset();  // kept across tests by the chooser
  // The cast gives both list entries the same pointer type; a plain nullptr would leave the loop's
  // list without a common type.
  for (const SlotMachineRewardVO* reward : {Reward(kCoins), static_cast<SlotMachineRewardVO*>(nullptr)}) {
    SCOPED_TRACE(reward ? "coins" : "no reward");
    SlotMachinePreviewItem& cell = Cell(reward);
    EXPECT_EQ(cell.nowNum, -1);
    EXPECT_TRUE(cell.normalNum.empty());
    EXPECT_FALSE(static_cast<bool>(cell.main->sprite));
    // Refresh and tap must both do nothing on such a cell. The chooser's last data was cleared at
    // the start, so it would be set here if the tap had opened a preview.
    cell.UpdateNum();
    cell.OnClickPreivew();
    EXPECT_EQ(cell.nowNum, -1);
    EXPECT_EQ(CosplayChoseViewLogic::lastData, nullptr);
  }
}

TEST_F(SlotMachineSmallViewsTest, UpdateNumRefreshesPrizesInPlayAndSavesTheChips) {
  SlotMachinePreviewItem& cell = Cell(Reward(kSkin));
  ASSERT_EQ(cell.num->text, "0/12");
  // The model changes first and the cell follows only when UpdateNum is called.
  Slot().modelDataVO.SetNowNumById(kSkin, 4);
  cell.UpdateNum();
  EXPECT_EQ(cell.nowNum, 4);
  EXPECT_EQ(cell.num->text, "4/12");
  const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString(SlotMachineModel::saveDataKey));
  // JSON object keys are strings, so the chips of reward 5 are found under "5".
  EXPECT_EQ(saved["slotChipDic"][std::to_string(kSkin)], 4);

  // Completed by a payout: the prize leaves play and the cell keeps what it showed.
  Slot().AllocationWeight(*Reward(kSkin));
  // The model moves on to 6 so that a cell that still refreshed would read "6/12" and fail the
  // checks below.
  Slot().modelDataVO.SetNowNumById(kSkin, 6);
  cell.UpdateNum();
  EXPECT_EQ(cell.nowNum, 4);
  EXPECT_EQ(cell.num->text, "4/12");
}

TEST_F(SlotMachineSmallViewsTest, ASkinPreviewHidesTheMachineUntilTheChooserCloses) {
  CosplayChoseViewLogic::lastData.reset();
  SlotMachinePreviewItem& cell = Cell(Reward(kSkin));
  cell.OnClickPreivew();
  // The last data is held through a base pointer; the cast gives null if the chooser was opened
  // with any other kind of context.
  auto garden = std::dynamic_pointer_cast<CosplayChoose_GardenActivity>(CosplayChoseViewLogic::lastData);
  ASSERT_NE(garden, nullptr) << "the chooser opens in the events' context";
  // Slot and skin come from reward 5, which is skin 2 of slot 1001.
  EXPECT_EQ(garden->slotId, 1001);
  EXPECT_EQ(garden->previewCosplayId, 2);
  EXPECT_TRUE(garden->isFocus);
  EXPECT_FALSE(garden->unlock);
  EXPECT_TRUE(screen->isHide);
  EXPECT_FALSE(machine->activeSelf());
  // A skin preview fills the slot and skin fields of the event and leaves the character and
  // clothing fields at -1.
  EXPECT_EQ(Events("g_slotMachine"),
            (std::vector<std::string>{
                R"({"action":"g_view","g_view_slot":1001,"g_view_skin":2,"g_view_npc":-1,"g_view_cloth":-1})"}));

  garden->OnExit();  // what the chooser runs however it closes
  EXPECT_FALSE(screen->isHide);
  EXPECT_TRUE(machine->activeSelf());
  // Bringing the machine back must not switch on its children one by one: this panel was inactive
  // before the preview and has to stay so.
  EXPECT_FALSE(machine->transform().Find("resultPanel")->gameObject().activeSelf()) << "in the state it had";
  EXPECT_EQ(cell.num->text, "0/12");
}

TEST_F(SlotMachineSmallViewsTest, AClothingPreviewDressesTheCharacterInAllItsPrizesAndTheListsGoWithTheCell) {
  SlotMachinePreviewItem& cell = Cell(Reward(kOtherCloth));
  // The last show is static and may hold a value from an earlier test, which would let the next
  // check pass without a preview.
  ChangeClothViewLogic::lastShow().reset();
  cell.OnClickPreivew();
  ASSERT_TRUE(ChangeClothViewLogic::lastShow().has_value());
  const ChangeClothViewData& shown = *ChangeClothViewLogic::lastShow();
  EXPECT_EQ(shown.CharacterID, 89);
  EXPECT_EQ(shown.ClickFrom, 4);
  using Pairs = std::vector<std::vector<int32_t>>;
  // The first list holds all clothing prizes of the character, rewards 7 and 8; the second holds
  // just the tapped one.
  EXPECT_EQ(shown.OnlyPreviewClothList, (Pairs{{89, 3002}, {89, 5002}}));
  EXPECT_EQ(shown.ShowPreviewClothList, (Pairs{{89, 5002}}));
  EXPECT_FALSE(shown.ShowSaveBtn);
  EXPECT_EQ(Events("g_slotMachine"),
            (std::vector<std::string>{
                R"({"action":"g_view","g_view_slot":-1,"g_view_skin":-1,"g_view_npc":89,"g_view_cloth":3002})"}));
  EXPECT_FALSE(screen->isHide) << "the dress-up screen covers the machine on its own";

  // A second tap starts the lists afresh.
  ChangeClothViewLogic::ShowTime = 0;
  Cell(Reward(kCloth)).OnClickPreivew();
  ASSERT_NE(SlotMachinePreviewItem::previewLsit, nullptr);
  // Two entries and not four: the second tap rebuilt the list where appending would have doubled
  // it.
  EXPECT_EQ(SlotMachinePreviewItem::previewLsit->size(), 2u);
  EXPECT_EQ(*SlotMachinePreviewItem::GetClothList, (Pairs{{89, 3002}}));

  // The lists are static and shared by the cells. Destroying the first cell clears them even
  // though the second one filled them last and is still under `content`.
  engine::DestroyImmediate(&cell.gameObject());
  EXPECT_EQ(SlotMachinePreviewItem::previewLsit, nullptr);
  EXPECT_EQ(SlotMachinePreviewItem::previewClothList, nullptr);
  EXPECT_EQ(SlotMachinePreviewItem::GetClothList, nullptr);
}

TEST_F(SlotMachineSmallViewsTest, TheHelpShowsItsTextAndReportsOpeningAndClosing) {
  Orv::ViewManager::Instance().ShowView<SlotMachineHelpViewLogic>(nullptr, Layer::POP, true);
  // The opening animation needs some frames to run out before the flag and the scale are checked.
  Step(12);
  SlotMachineHelpViewLogic* help = Find<SlotMachineHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->text->text, LocalizedLang::GetUIValueByKey("ANY 3 MIXED"));
  // Guards the line above, which would also hold if the lookup merely gave the key back.
  EXPECT_NE(help->text->text, "ANY 3 MIXED") << "the language table has the help text";
  EXPECT_FALSE(help->isPlayAnimation);
  EXPECT_EQ(help->ContentBg->localScale(), engine::Vector3::one()) << "the panel has sprung in";
  EXPECT_EQ(Events("g_slotMachine"), (std::vector<std::string>{R"({"action":"g_help_open"})"}));
  help->OnClickClose();
  Step(6);
  EXPECT_EQ(Find<SlotMachineHelpViewLogic>(), nullptr);
  EXPECT_EQ(Events("g_slotMachine").back(), R"({"action":"g_help_close"})");
}

// The help's reels show the reels' own symbols (the pictures a spin can land on), and each row's payout
// pictures the prize its row pays: three different each once, a pair of coins coins, three gems gems.
TEST_F(SlotMachineSmallViewsTest, TheHelpsReelsShowTheReelsOwnSymbolsAndWhatEachRowPays) {
  std::set<std::string> reels;
  // Ids may map to no reward, so empty entries are skipped before a symbol is asked for.
  for (const auto& [id, reward] : Slot().rewardDic)
    if (reward) reels.insert(SlotMachineTurnItemEntity::SymbolSprite(*reward));
  ASSERT_TRUE(reels.count("icon_coin") && reels.count("icon_gem")) << "coins and gems are on the reels";
  Orv::ViewManager::Instance().ShowView<SlotMachineHelpViewLogic>(nullptr, Layer::POP, false);
  Step(2);
  SlotMachineHelpViewLogic* help = Find<SlotMachineHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  auto sprite = [help](const std::string& path) {
    engine::Transform* t = help->transform().Find("ContentBg/" + path);
    // A missing node turns into a readable name, so the comparison fails with a message and the
    // test runs on.
    return t ? t->gameObject().GetComponent<engine::Image>()->sprite.name() : std::string("(missing)");
  };
  // The share of a picture's opaque pixels in gold (coins) and in green (gems).
  auto tones = [](const std::string& name) {
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
    // An unknown sprite or an unreadable texture leaves no picture; the loop then ends at once and
    // both shares are 0, which fits none of the rows.
    const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
    int gold = 0, green = 0, all = 0;
    for (int y = 0; tex && y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x)
        if (const engine::Color32 c = tex->GetPixel32(x, y); c.a >= 200) {
          ++all;
          // The comparisons add 0 or 1. A pixel of (255, 200, 50) counts as gold and not as green,
          // one of (60, 200, 90) as green and not as gold.
          gold += c.r > 180 && c.g > 130 && c.b < 110;
          green += c.g > c.r + 40 && c.g > c.b;
        }
    return std::pair{all ? gold / static_cast<float>(all) : 0.f, all ? green / static_cast<float>(all) : 0.f};
  };
  // An empty name leaves that place open: the third symbol of the mixed row may be any symbol of
  // the reels.
  const std::vector<std::vector<std::string>> rows = {{"icon_coin", "icon_gem", ""}, {"icon_coin", "icon_coin", "icon_gem"},
                                                      {"icon_gem", "icon_gem", "icon_gem"}};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r + 1);
    const std::string row = "row" + std::to_string(r + 1) + "/";
    for (int k = 0; k < 3; ++k) {
      const std::string shown = sprite(row + "reels/sym" + std::to_string(k + 1));
      EXPECT_TRUE(reels.count(shown)) << shown << " is not on the reels";
      if (!rows[r][k].empty()) {
        EXPECT_EQ(shown, rows[r][k]);
      }
    }
    const auto [gold, green] = tones(sprite(row + "pay"));
    // One rule for each row. Shares of 0.30 gold and 0.25 green pass the first row and fail the
    // other two, which want one tone above half and the other almost absent.
    const bool pays[3] = {gold > 0.15f && green > 0.15f, gold > 0.5f && green < 0.05f, green > 0.5f && gold < 0.05f};
    const char* what[3] = {"a coin and a gem, each once", "coins", "gems"};
    EXPECT_TRUE(pays[r]) << what[r] << ": gold " << gold << ", green " << green;
  }
}

TEST_F(SlotMachineSmallViewsTest, TheIconRefreshesOnceForEachGatheredSecond) {
  ResLoader loader;
  const engine::GameObject* tpl = loader.LoadSync<engine::GameObject>("SlotMachineIcon");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& go = engine::Instantiate(*tpl, &machine->transform(), false);
  auto* icon = go.GetComponent<SlotMachineIconLogic>();
  ASSERT_NE(icon, nullptr);
  Models().itemDataModel->itemMap[1001] = ItemVO(1001, 50);  // one spin's coins: the red point is due
  // The counter has to exist before init, whose own refresh is the first one counted.
  EventCounter raised(static_cast<int>(UserEventType::RED_POINT));
  icon->init();
  EXPECT_EQ(raised.payloads, (std::vector<std::string>{"6"}));
  EXPECT_EQ(icon->text->text, Slot().GetCountDownShow());
  EXPECT_FALSE(icon->text->text.empty());
  RedPoint* dot = go.GetComponent<RedPoint>();
  ASSERT_NE(dot, nullptr);
  EXPECT_TRUE(dot->_RedPoint.Get() && dot->_RedPoint->activeSelf());

  // A long frame: three refreshes, half a second left over; the time moved on meanwhile.
  const std::string before = icon->text->text;
  // The clock and the frame time are moved separately: the clock changes the count-down text,
  // while the step below feeds the time the icon gathers.
  engine::Clock::AddMillis(3000);
  Models().itemDataModel->itemMap[1001] = ItemVO(1001, 49);
  Step(1, 3.5f);
  // One refresh from init and three from the 3.5 s frame make 4.
  EXPECT_EQ(raised.count, 4);
  EXPECT_FLOAT_EQ(icon->delyTime, 0.5f);
  EXPECT_NE(icon->text->text, before);
  EXPECT_EQ(icon->text->text, Slot().GetCountDownShow());
  EXPECT_FALSE(dot->_RedPoint->activeSelf()) << "a coin short of a spin";
  // 0.5 s left over and 0.4 s more stay below a full second, so no refresh is due.
  Step(1, 0.4f);
  EXPECT_EQ(raised.count, 4) << "0.9 s gathered";
}

TEST_F(SlotMachineSmallViewsTest, TheHomeScreenShowsTheIconWhileTheMachinePlays) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  vm.ShowView<TopUIViewLogic>(nullptr, Layer::POP, false);
  auto* home = vm.ShowView<MainUIViewLogic>(nullptr, Layer::NORMAL, false)->GetComponent<MainUIViewLogic>();
  Models().userDataModel->userDataVo.isFirstEnterMain = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
  Step(1);
  using B = MainUIButtonType;
  // The period from SetUp must be open at this point, otherwise the refresh below would have no
  // icon to place.
  ASSERT_TRUE(Slot().CheckOpen());
  home->CheckRightTopPopShow(false);
  ASSERT_EQ(home->systemButtonMap.count(B::SlotMachineIcon_Left), 1u);
  engine::GameObject* icon = home->systemButtonMap[B::SlotMachineIcon_Left].Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeInHierarchy());
  // The icon belongs to the left column of the home screen, as its button type says.
  EXPECT_EQ(icon->transform().parent(), &home->LeftLayouParent->transform());
  EXPECT_EQ(icon->GetComponent<SlotMachineIconLogic>()->text->text, Slot().GetCountDownShow());

  // The period over, the next refresh parks the icon.
  engine::Clock::AddMillis(86400 * 1000LL);
  ASSERT_FALSE(Slot().CheckOpen());
  home->CheckRightTopPopShow(false);
  // The pointer taken earlier is still used: the icon is switched off and kept, not destroyed.
  EXPECT_FALSE(icon->activeSelf());
}

}  // namespace
}  // namespace yelvo::test
