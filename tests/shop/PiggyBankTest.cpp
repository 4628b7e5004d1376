// The piggy bank's record and rules: row choice, loading, opening by level gap, coins, closing and the
// purchase hook, and the bank's product paying exactly the saved coins (also after the coins change).
#include "core/UserConfigModel.h"
#include "core/UserEventType.h"
#include "player/GameDataModel.h"
#include "shop/PayEventData.h"
#include "shop/PiggyBankModel.h"
#include "shop/ShopTest.h"

namespace yelvo::test {
namespace {

// Each test starts on a model that SetUp has already loaded, so the first bank is open on row 1
// with 100 coins before a test body runs. Tests then either write to the live record and call one
// rule, or store a record and load the model again through Restart. Both the record in memory and
// its saved JSON are checked, because the bank has to survive a restart.
class PiggyBankTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    GameDataModel& progress = *Models().gameDataModel;
    if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
    Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->stage = 20;  // condition 6 met
    ServeCatalogue({Row(15, 5, "1001|0"), Row(2, 2)});
    Shop().ResetReload();
    auto& rows = StaticDataManager::GetInstance().PiggyBankList.list;
    // Rows 1 and 2 are of type 1, for a player who has not bought a bank, and row 3 is of type 2,
    // for one who has. Whale has no type 2 row, and "Natural" and "natural" differ in case; the
    // row choice test relies on both.
    rows = {BankRow(1, 1, "Natural", 100, 10, 300), BankRow(2, 1, "whale", 200, 20, 600), BankRow(3, 2, "natural", 500, 15, 4500)};
    // Without this constant the level gap falls back to the default of 25.
    StaticDataManager::GetInstance().userConfigModel->userConstantConfig.erase("piggy_levelConfig");
    // Must be set before InitModel, which opens the first bank during the load.
    Bank().conditionAttain = true;  // condition 6, as a player past it has it
    Bank().InitModel();
  }
  // The numbers are the coins a new bank starts with, the coins per level and the capacity. The
  // row sells product 15, the one SetUp puts in the catalogue, unless a test names another store
  // id.
  static IPiggyBankVO BankRow(int id, int type, const std::string& tag, int low, int perLevel, int high, int store = 15) {
    IPiggyBankVO r;
    r.id = r.Id = id;
    r.type = type;
    r.userTag = tag;
    r.StoreId = store;
    r.RemainTime = 3600;
    r.Coefficient = perLevel;
    r.MinCollectCoin = low;
    r.MaxCollectCoin = high;
    return r;
  }
  static PiggyBankModel& Bank() { return *Models().piggyBankModel; }
  // This is the model's live record, not a copy. Writing to it changes memory only, and storage
  // keeps the old text until the model itself saves.
  static UserPiggyBankVO& Record() { return Bank().userPiggyBankVO; }
  // The stored JSON as text, or an empty string when nothing is stored under the key.
  static std::string Saved() { return Bank().GetItem(std::string(PiggyBankModel::userPiggyBankKey)).value_or(""); }
  static int LevelId() { return Models().gameDataModel->GetStageId(GameCSVType::MainLine); }
  // A fresh start of the model on this saved record.
  // Without `open` the server shop is not usable, so the open condition fails.
  static void Restart(const UserPiggyBankVO& saved, bool conditionMet = true) {
    // The record has to be in storage before InitModel, which reads it from there.
    Bank().SaveItem(std::string(PiggyBankModel::userPiggyBankKey), saved.ToJson());
    // The flag is down only while the model loads and is raised again below, so later product
    // lookups in the same test find a usable shop.
    Products().canUseServerShop = conditionMet;
    Bank().InitModel();
    Products().canUseServerShop = true;
  }
  // The payload of OPEN_RECEIVE_REWARD, reduced to the product id and the result, which are what
  // the cases below vary.
  static std::string Purchase(int productId, bool success) {
    PayEventData pay;
    pay.hasShopVO = true;
    pay.shopVO.id = productId;
    pay.isSuccess = success;
    return pay.ToJson();
  }
};

// Type 1 is asked for before a purchase and type 2 after one. Natural gives row 1 and then row 3,
// while whale gives row 2 and then null: a missing pair does not fall back to another tag or type.
TEST_F(PiggyBankTest, TheRowIsTheFirstOfTheWantedTypeForTheTagInAnyCase) {
  struct Case {
    const char* tag;
    bool hadBuy;
    int expected;  // 0: none
  } cases[] = {{"natural", false, 1}, {"natural", true, 3}, {"WHALE", false, 2}, {"whale", true, 0}, {"dolphin", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.hadBuy ? " after a purchase" : ""));
    Models().userTagModel->userTagVO->sourceTag = c.tag;
    Models().userTagModel->userTagVO->switchTag.clear();
    const IPiggyBankVO* row = Bank().GetPiggyBankVo(c.hadBuy ? 2 : 1);
    EXPECT_EQ(row ? row->Id : 0, c.expected);
  }
}

// The body triggers nothing itself; it checks what InitModel did at the end of SetUp.
TEST_F(PiggyBankTest, TheFirstBankOpensWhenTheModelLoadsWithItsMinimum) {
  EXPECT_TRUE(Record().isOpen);
  EXPECT_EQ(Record().openTime, kNowSeconds);
  EXPECT_EQ(Record().CurrentPBVo.Id, 1);
  EXPECT_EQ(Record().CurPiggyBankCoin, 100) << "a new bank starts at its row's minimum";
  EXPECT_FALSE(Record().isAutoOpenView) << "the first bank is not pushed as a pop-up";
  EXPECT_EQ(Bank().FullCoinNum, 300);
  EXPECT_EQ(Bank().Coefficient, 10);
  EXPECT_TRUE(Bank().judgePiggyBankOpen());
  UserPiggyBankVO saved;
  ASSERT_TRUE(saved.FromJsonOverwrite(Saved()));
  EXPECT_EQ(saved.CurrentPBVo.MaxCollectCoin, 300) << "the record carries its own copy of the row";
}

TEST_F(PiggyBankTest, LoadingMendsTheRecord) {
  struct Case {
    const char* name;
    int rowId;  // of the saved copy; 0 none
    int coins;
    bool conditionMet, opened;
    int expectedRow, expectedCoins;
    bool expectOpen;
  } cases[] = {
      {"no row: chosen again", 0, 150, true, true, 1, 150, false},
      {"coins below the minimum are raised", 1, 20, true, true, 1, 100, false},
      {"never opened: opens now", 1, 120, true, false, 1, 120, true},
      {"never opened, condition not met: stays closed", 1, 120, false, false, 1, 120, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserPiggyBankVO saved;
    // Row ids start at 1 and the list at 0. Id 0 leaves the saved copy without a row, so loading
    // has to choose one by the player's tag.
    if (c.rowId) saved.CurrentPBVo = StaticDataManager::GetInstance().PiggyBankList.list[c.rowId - 1];
    saved.CurPiggyBankCoin = c.coins;
    // An openTime of -1 marks a bank that was never opened, and only that one opens on load. A
    // bank opened 100 seconds ago and closed since stays closed.
    saved.openTime = c.opened ? kNowSeconds - 100 : -1;
    Restart(saved, c.conditionMet);
    EXPECT_EQ(Record().CurrentPBVo.Id, c.expectedRow);
    EXPECT_EQ(Record().CurPiggyBankCoin, c.expectedCoins);
    EXPECT_EQ(Record().isOpen, c.expectOpen);
    // Reading storage back shows that the raised coins, such as 20 becoming 100, were written and
    // not just held in memory.
    UserPiggyBankVO stored;
    ASSERT_TRUE(stored.FromJsonOverwrite(Saved()));
    EXPECT_EQ(stored.CurPiggyBankCoin, c.expectedCoins) << "a mended record is saved";
  }
}

// An open bank needs both its flag and a product to sell. The first half has no row for the tag
// and so no product; the second has the flag set, but its row names product 77.
TEST_F(PiggyBankTest, ABankWithoutRowOrProductIsNotOpen) {
  Models().userTagModel->userTagVO->sourceTag = "dolphin";
  UserPiggyBankVO saved;
  Restart(saved);
  EXPECT_EQ(Record().CurrentPBVo.Id, 0);
  EXPECT_EQ(Bank().GetCurPiggyBankProduct(), nullptr);
  EXPECT_FALSE(Bank().judgePiggyBankOpen());
  Models().userTagModel->userTagVO->sourceTag = "natural";
  saved.CurrentPBVo = BankRow(9, 1, "natural", 100, 10, 300, 77);  // sells a product the catalogue lacks
  saved.isOpen = true;
  saved.openTime = kNowSeconds;
  Restart(saved);
  EXPECT_TRUE(Record().isOpen);
  EXPECT_FALSE(Bank().judgePiggyBankOpen()) << "no icon, pop-up or wrapper without the product";
}

// The gap is the current level minus the level of the last closing, and reaching it exactly is
// enough: 25 opens by default and 24 does not. With the constant at "10", a gap of 10 opens and 9
// does not.
TEST_F(PiggyBankTest, AClosedBankReopensOnceTheLevelGapIsReached) {
  const int level = LevelId();
  struct Case {
    const char* name;
    const char* gap;  // null: missing
    int lastOver;
    bool opens;
  } cases[] = {
      {"default gap not reached", nullptr, level - 24, false},
      {"default gap reached", nullptr, level - 25, true},
      {"the constant's gap", "10", level - 10, true},
      {"the constant's gap not reached", "10", level - 9, false},
      {"an unreadable constant: the default", "soon", level - 25, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& constants = StaticDataManager::GetInstance().userConfigModel->userConstantConfig;
    if (c.gap)
      constants.insert_or_assign("piggy_levelConfig", c.gap);
    else
      constants.erase("piggy_levelConfig");
    // Reset for each case, since a case that opens leaves the bank open and an open bank is not
    // checked again.
    Record().isOpen = false;
    Record().isAutoOpenView = false;
    Record().CurPiggyBankCoin = 0;
    Record().hadBuy = true;
    Record().LastOverPiggyBankLevel = c.lastOver;
    ExpectErrors quiet;
    Bank().CheckPiggyBankOpen();
    EXPECT_EQ(Record().isOpen, c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(Record().CurrentPBVo.Id, 3) << "after a purchase the row is of type 2";
    // The coins were 0 and are raised to the minimum of row 3.
    EXPECT_EQ(Record().CurPiggyBankCoin, 500);
    EXPECT_TRUE(Record().isAutoOpenView);
    EXPECT_EQ(Record().openTime, kNowSeconds);
  }
  // The last case left the bank open. A closing level of -50 puts the gap well past 25, so only
  // the open flag holds the check back.
  Record().LastOverPiggyBankLevel = -50;
  Record().CurPiggyBankCoin = 700;
  Bank().CheckPiggyBankOpen();
  EXPECT_EQ(Record().CurPiggyBankCoin, 700) << "an open bank is left as it is";
}

// Row 1 sets the range, 100 to 300. Adding 10 to 290 fills the bank without asking for the offer;
// adding 20 would make 310, so it is cut to 300 and isAutoOpenView is set. Taking 50 from 120
// would leave 70 and stops at 100.
TEST_F(PiggyBankTest, CoinsStayBetweenTheMinimumAndTheCapacity) {
  struct Case {
    const char* name;
    int before, add;
    bool autoBefore;
    int after;
    bool autoAfter;
  } cases[] = {
      {"below capacity", 120, 10, false, 130, false},
      {"exactly full keeps the flag", 290, 10, false, 300, false},
      {"overflow is cut and asks for the offer", 290, 20, false, 300, true},
      {"a negative change stops at the minimum", 120, -50, false, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().CurPiggyBankCoin = c.before;
    Record().isAutoOpenView = c.autoBefore;
    Bank().ChangeCollectCoin(c.add);
    EXPECT_EQ(Record().CurPiggyBankCoin, c.after);
    EXPECT_EQ(Record().isAutoOpenView, c.autoAfter);
    UserPiggyBankVO saved;
    ASSERT_TRUE(saved.FromJsonOverwrite(Saved()));
    EXPECT_EQ(saved.CurPiggyBankCoin, c.after);
  }
  Bank().ChangeCollectCoin(500);
  EXPECT_TRUE(Bank().judgeCurPiggyBankStateIsFull());
  const std::string before = Saved();
  Record().startTime = 42;  // an unsaved change would show in a save
  Bank().ChangeCollectCoin(10);
  EXPECT_EQ(Record().CurPiggyBankCoin, 300) << "a full bank collects nothing";
  EXPECT_EQ(Saved(), before) << "and saves nothing";
}

// Closing clears the coins and both flags but keeps openTime and the row. The kept openTime
// matters on the next load, where -1 would count as never opened and open the bank at once.
TEST_F(PiggyBankTest, ClosingEmptiesTheBankAndRemembersTheLevel) {
  EventCounter closed(static_cast<int>(UserEventType::CLOSE_PIGGYBANK_EVENT));
  Record().CurPiggyBankCoin = 250;
  Record().isAutoOpenView = true;
  Bank().ClosePiggyBank();
  EXPECT_FALSE(Record().isOpen);
  EXPECT_FALSE(Record().isAutoOpenView);
  EXPECT_EQ(Record().CurPiggyBankCoin, 0);
  EXPECT_EQ(Record().LastOverPiggyBankLevel, LevelId());
  EXPECT_EQ(Record().openTime, kNowSeconds) << "the opening time stays";
  EXPECT_EQ(Record().CurrentPBVo.Id, 1) << "the row stays";
  EXPECT_EQ(closed.count, 1);
  Bank().ClosePiggyBank();
  EXPECT_EQ(closed.count, 1) << "a closed bank does not close again";
}

// RemainTime is 3600 seconds and the bank opened at kNowSeconds, so the full time is left at first
// and none an hour later.
TEST_F(PiggyBankTest, TheCountDownRunsFromTheOpeningForTheRowsTime) {
  EXPECT_EQ(Bank().GetCountDownTime(), 3600);
  engine::Clock::SetNowMillis((kNowSeconds + 3600) * 1000, false);
  EXPECT_EQ(Bank().GetCountDownTime(), 0);
}

// The cases share one bank without a reset, so the one that closes it has to come last.
TEST_F(PiggyBankTest, OnlyTheBanksOwnVerifiedPurchaseClosesIt) {
  struct Case {
    const char* name;
    int product;
    bool success;
    bool closes;
  } cases[] = {
      {"another product", 2, true, false},
      {"the bank's product, failed", 15, false, false},
      {"the bank's product", 15, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, Purchase(c.product, c.success));
    EXPECT_EQ(!Record().isOpen, c.closes);
    EXPECT_EQ(Record().hadBuy, c.closes);
  }
  // A replayed order reaches the hook directly.
  Record().isOpen = true;
  Record().hadBuy = false;
  ShopVO other;
  other.id = 2;
  // The hook compares the product itself, so calling it without the event still leaves the bank
  // open for product 2.
  Bank().VerifyOrderCallback(other);
  EXPECT_TRUE(Record().isOpen);
  Bank().VerifyOrderCallback(*Shop().GetShopVOById(15));
  EXPECT_FALSE(Record().isOpen);
  EXPECT_TRUE(Record().hadBuy);
  UserPiggyBankVO saved;
  ASSERT_TRUE(saved.FromJsonOverwrite(Saved()));
  EXPECT_TRUE(saved.hadBuy);
}

// The product's reward list follows the coins written into it, so a second bank never pays the first
// bank's amount (the parsed list used to stay from the first request).
TEST_F(PiggyBankTest, TheProductAlwaysPaysTheCoinsSavedNow) {
  // The catalogue row says "1001|0"; the bank's current coins replace the 0.
  ShopVO* product = Bank().GetCurPiggyBankProduct();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->obtain, "1001|100");
  // This call parses the reward list before the coins change. Without it, a list kept from an
  // earlier request could not show up in the checks below.
  ASSERT_EQ(product->getRewardList().size(), 1u);
  EXPECT_EQ(product->getRewardList()[0].num, 100);
  Bank().ChangeCollectCoin(60);
  product = Bank().GetCurPiggyBankProduct();
  EXPECT_EQ(product->obtain, "1001|160");
  ASSERT_EQ(product->getRewardList().size(), 1u);
  EXPECT_EQ(product->getRewardList()[0].num, 160);
  EXPECT_EQ(product->GetItemNum(1001), 160);
  EXPECT_NE(ShopDataMode::ReplenishRewardText(*product, false).find("1;1001;160"), std::string::npos)
      << "the replenish mail carries today's amount";
  // The row survives closing, so the product is still found, now with the emptied bank's 0 coins.
  Bank().ClosePiggyBank();
  EXPECT_EQ(Bank().GetCurPiggyBankProduct()->obtain, "1001|0") << "a closed bank's product pays nothing";
}

}  // namespace
}  // namespace yelvo::test
