// The exchange event's model: loading its records, starting the run, the phase clock, the open test and
// what levels receive, trades and the red point, the results counter, the three offers, the server item
// written by every change and adopted at a rebuild, the double-collect hook and the offers' analytics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "home/MainPopManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeModel.h"
#include "server/ServerManager.h"
#include "shop/ShopTest.h"
#include "skins/CosplayDataModel.h"

namespace yelvo::test {
namespace {

// The expected server items spell this start out as 1800000000, and the adoption test places its
// start times up to 200 seconds before it, so moving the clock means rewriting those literals too.
constexpr int64_t kT0 = 1800000000;  // 2027-01-15, a fixed game clock
// The piece item. It has to agree with the item the fixture's default spec carries, because the
// level test expects GetGameParams to return it without setting one.
constexpr int kLeaf = 1009;
constexpr int kFurnitureId = 61, kDoubleId = 62, kLeafGiftId = 63;

// Puts one exchange row, its three products and a fixed clock in place, then loads the model.
// Tests edit spec and call Run, which sets up the run and its row from it.
class ExchangeModelTest : public ShopTest {
 protected:
  // The catalogue and the rows must be in place before InitModel at the end, because loading picks
  // the run's row.
  void SetUp() override {
    ShopTest::SetUp();
    SetNow(kT0);
    Models().gameDataModel->InitModel();
    Models().gameDataModel->InitGameVO();
    Models().itemDataModel->InitModel();
    ConditionCtrl::Init();
    // Set before anything is uploaded, since the tests read the server items back through
    // GetServerItem.
    ServerManager::Instance().CacheUploadedData = true;
    Models().diningCarModel->InitData();  // its local-run mark's server key
    // Two different slots on purpose: the offer has to stay visible while only one of its two
    // skins is owned, which a single reward could not show.
    IShopItem furniture = Row(kFurnitureId, 16, "1001|10");
    furniture.specialObtain = "2|9001|1;2|9002|1";
    ServeCatalogue({furniture, Row(kDoubleId, 16, "1001|10"), Row(kLeafGiftId, 16, "1009|30;1001|10")});
    // Each offer field is a product id, a semicolon and a number. The id must exist in the
    // catalogue served above; a later test swaps in 999 to get an offer without a product.
    spec.furniture = std::to_string(kFurnitureId) + ";3600";
    spec.doubleLeaf = std::to_string(kDoubleId) + ";1800";
    spec.leaf = std::to_string(kLeafGiftId) + ";900";
    SetExchangeRows({ExchangeRow(spec)});
    Model().InitModel();
  }
  static ExchangeModel& Model() { return *Models().exchangeModel; }
  // The engine clock takes milliseconds. The product is computed in 64 bits, so the start past
  // 2038 used by the adoption test fits as well.
  static void SetNow(int64_t seconds) { engine::Clock::SetNowMillis(seconds * 1000, false); }
  // A missing item and an emptied one both read as "". Tests therefore clear the item by saving an
  // empty string and take any text found later as proof of a write.
  static std::string ServerItem() {
    return ServerManager::Instance().GetServerItem("NOVICE_EXCHANGE_SERVER_KEY").value_or("");
  }
  static int Stock(int item) { return Models().itemDataModel->GetItemNum(item); }
  static void Give(int item, int n) { Models().itemDataModel->ChangeItemNum(item, n, EItemChgReason::None, false); }
  static const MainPopData* Queued(MainPopId id) { return MainPopManager::Instance().popDic.get(id); }
  // The dining car has run for this player (its local-run mark) and holds no period now.
  static void DiningCarHasRun(int mark = 1, const std::string& period = "") {
    // Mark 0 stands for a dining car that never ran; a period such as 1015_3 stands for one that
    // is still busy. Either keeps the exchange from starting.
    ServerManager::Instance().SaveServerItem("LocalActivityMark_dinner", std::to_string(mark));
    Models().diningCarModel->activityDataVo.activitySoleId = period;
  }
  // The slot's owned skins; skin 99 stands in for "none of the row's" (an empty list keeps the old one).
  static void Own(int slot, std::vector<int> skins) {
    if (skins.empty()) skins = {99};
    Models().cosplayDataModel->SaveCosplaySlotOwn(slot, skins);
  }
  static void MainStage(int stage) { Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->stage = stage; }
  // The start lies elapsed seconds behind the clock, so with 0 the run opened at the present game
  // time. The row is taken from spec at each call, so edits to spec must come first.
  ExchangeModel& Run(int state, int64_t elapsed = 0) { return RunExchange(state, spec, elapsed); }

  ExchangeRowSpec spec;
};

// The saved state decides which row is used: with state 0 the saved row id is ignored and row 1 is
// taken, with any started state here the id is followed, even to a row that does not exist.
TEST_F(ExchangeModelTest, LoadingTakesRowOneBeforeTheRunAndTheRunsOwnRowAfter) {
  ExchangeRowSpec second = spec;
  second.id = 2;
  second.item = 1013;
  struct Case {
    const char* name;
    // The local record's JSON; an empty string means the record is removed, which is how a new
    // player looks.
    std::string saved;
    bool hasRow;
    int rowId;
    int state;
  } cases[] = {
      {"no record: the defaults and row 1", "", true, 1, 0},
      {"a started run keeps its row", R"({"exchangeCongifId":2,"activityState":1,"openTime":1799990000,"exchangeIndex":3})", true, 2, 1},
      {"an unstarted record gets row 1 whatever it names", R"({"exchangeCongifId":2,"activityState":0})", true, 1, 0},
      {"a run whose row is gone has none", R"({"exchangeCongifId":7,"activityState":2})", false, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetExchangeRows({ExchangeRow(spec), ExchangeRow(second)});
    if (c.saved.empty())
      Model().RemoveItem(Model().userNoviceExchangeKey);
    else
      Model().SaveItem(Model().userNoviceExchangeKey, c.saved);
    // Has to exist before InitModel so that it takes in the error reported during the load; its
    // count is checked at the end of the case.
    ExpectErrors quiet;
    Model().InitModel();
    EXPECT_EQ(Model().GetStatus(), c.state);
    // An assertion rather than an expectation, because the next check dereferences the row.
    ASSERT_EQ(Model().GetExchangeConfig() != nullptr, c.hasRow);
    if (c.hasRow) {
      EXPECT_EQ(Model().GetExchangeConfig()->exchangeID, c.rowId);
    }
    // An index of -1 means not started, while a start writes 0 to exchangeIndex, so the two can be
    // told apart.
    if (c.saved.empty()) {
      EXPECT_EQ(Model().exchangeVo.openTime, -1);
      EXPECT_EQ(Model().exchangeVo.exchangeIndex, -1);
      EXPECT_EQ(Model().exchangeVo.progressGiftIndex, -1);
    }
    // Checked in both directions: the missing row must be reported, and the three normal loads
    // must stay silent.
    EXPECT_EQ(quiet.Count() > 0, !c.hasRow) << "a run without its row is reported";
  }
}

// The first case meets every condition and each later case breaks exactly one, so an unexpected
// start points straight at the condition that was ignored.
TEST_F(ExchangeModelTest, TheRunStartsOnlyAfterTheDiningCarWithTheConditionMet) {
  struct Case {
    const char* name;
    int mark;
    std::string period;
    int state;
    int stage;
    bool hasRow;
    bool starts;
  } cases[] = {
      {"all four hold", 1, "", 0, 30, true, true},
      {"the dining car never ran", 0, "", 0, 30, true, false},
      {"the dining car holds a period", 1, "1015_3", 0, 30, true, false},
      {"a finished run never starts again", 1, "", 3, 30, true, false},
      {"condition 41 not met", 1, "", 0, 2, true, false},
      {"no row 1", 1, "", 0, 30, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainPopManager::Instance().popDic.clear();
    // One model serves all the cases, so the flags and the pop-up queue left by a started case are
    // cleared before the next.
    Model().conditionAttain = false;
    Model().isFirstOpen = false;
    Run(c.state);
    // Back to the defaults, with openTime and exchangeIndex at -1. The kT0 and 0 found afterwards
    // must then have been written by the start itself.
    if (c.state == 0) Model().exchangeVo = NoviceExchangeVO();
    // Has to follow Run, which puts the row back in place.
    if (!c.hasRow) Model().mCurrentConfig.reset();
    DiningCarHasRun(c.mark, c.period);
    MainStage(c.stage);
    ServerManager::Instance().SaveServerItem("NOVICE_EXCHANGE_SERVER_KEY", "");
    ExpectErrors quiet;
    // The call under test: it checks the conditions, and on success starts the run, saves it and
    // queues the pop-up.
    Model().UpdateLocalMarkData(false);
    EXPECT_EQ(Model().GetStatus(), c.starts ? 1 : c.state);
    EXPECT_EQ(Model().isFirstOpen, c.starts);
    const MainPopData* pop = Queued(MainPopId::EXCHANGE);
    ASSERT_EQ(pop != nullptr, c.starts);
    if (!c.starts) continue;
    EXPECT_TRUE(pop->popData.isForcePop);
    EXPECT_EQ(pop->popData.state, 0);
    const NoviceExchangeVO& run = Model().exchangeVo;
    EXPECT_EQ(run.openTime, kT0);
    EXPECT_EQ(run.exchangeIndex, 0);
    EXPECT_EQ(run.progressGiftIndex, -1) << "the box index keeps its default";
    EXPECT_TRUE(Model().playShowAnim);
    // Field order: row id, start time, pointer, box index, conversion flag, then the stages of the
    // double, furniture and leaf offers. The run's state is not among them; whoever adopts the
    // item works it out from the clock.
    EXPECT_EQ(ServerItem(), "1|1800000000|0|-1|0|0|0|0");
    // The start must reach the local record too, or a reload without the server would lose it.
    EXPECT_NE(Model().GetItem(Model().userNoviceExchangeKey).value_or("").find("\"activityState\":1"), std::string::npos);
  }
}

// With "100|50" the running phase covers seconds 0 to 99, the showing phase 100 to 149, and the
// run has ended from 150 on. Each boundary second already belongs to the later phase. A run still
// marked running at 150 goes straight to 3 without stopping at 2.
TEST_F(ExchangeModelTest, ThePhaseClockMovesAtTheRowsBoundaries) {
  struct Case {
    const char* time;
    int64_t elapsed;
    int from, to;
  } cases[] = {
      {"100|50", 99, 1, 1},   {"100|50", 100, 1, 2}, {"100|50", 149, 2, 2}, {"100|50", 150, 2, 3},
      {"100|50", 150, 1, 3},  {"100|50", 5000, 3, 3},
      // Without a showing time the run ends at the running phase's length.
      {"100", 99, 1, 1},      {"100", 100, 1, 3},
      // A showing time that is no number reads 0: no showing phase either.
      {"100|x", 100, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.time) + " at " + std::to_string(c.elapsed) + " from state " + std::to_string(c.from));
    spec.time = c.time;
    // Emptied first, so that text found after UpdateStatus can only come from a state change.
    ServerManager::Instance().SaveServerItem("NOVICE_EXCHANGE_SERVER_KEY", "");
    Run(c.from, c.elapsed);
    ExpectErrors quiet;  // "100|x" is a malformed showing time, reported
    Model().UpdateStatus();
    EXPECT_EQ(Model().GetStatus(), c.to);
    // Also proves the reverse: a tick that changes nothing, such as second 99 in state 1, uploads
    // nothing.
    EXPECT_EQ(ServerItem().empty(), c.from == c.to) << "a change is written to the server item";
  }
}

// CheckOpen and GetGameParams answer different questions. A level under way without pieces closes
// the event for the view but still yields the item, and the showing phase is open yet yields none.
TEST_F(ExchangeModelTest, TheOpenTestAndWhatALevelReceivesFollowTheState) {
  GameDataModel& progress = *Models().gameDataModel;
  Orv::GameDataVO* line = progress.GetGameDataVO(GameCSVType::MainLine);
  struct Case {
    const char* name;
    int state;
    bool panel;
    const char* placement;
    bool open;
    int item;  // what GetGameParams hands the level builder
  } cases[] = {
      {"not started", 0, false, "", false, 0},
      {"running", 1, false, "", true, kLeaf},
      {"running, a level entered without pieces is under way", 1, true, "", false, kLeaf},
      {"running, the level under way has its pieces", 1, true, "1009;3", true, kLeaf},
      {"showing: open, but levels place nothing", 2, true, "", true, 0},
      {"ended", 3, false, "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.state);
    // Marks a level as under way. It closes the event only while running, and only if the saved
    // placement below is empty.
    line->HasShowCollectPanel = c.panel;
    // The placement reads as item and count, as in "1009;3"; an empty string means the level was
    // entered without pieces.
    progress.SaveItem(GameDataModel::ExchangeItemConfigKey, c.placement);
    EXPECT_EQ(Model().CheckOpen(), c.open);
    // Started at -1, a value no case expects, so the zeros checked below must have been written by
    // GetGameParams.
    int item = -1, least = -1, most = -1;
    Model().GetGameParams(item, least, most);
    EXPECT_EQ(item, c.item);
    // The bounds come with the item: 2 to 4 pieces while running, and 0 for all three outputs
    // otherwise.
    EXPECT_EQ(least, c.item ? 2 : 0);
    EXPECT_EQ(most, c.item ? 4 : 0);
  }
}

// Each reward reads type|slot|skin|price, and type 2 is a skin. With 3 pieces and prices 50 and 3,
// the second skin alone lights the point, so the check must scan the whole list and not stop at
// the pointer.
TEST_F(ExchangeModelTest, TheRedPointWantsAnAffordableLockedSkinAtAnyPosition) {
  struct Case {
    const char* name;
    std::string rewards;
    std::vector<int> owned;  // skins of slot 9001
    int have;
    int state;
    bool red;
  } cases[] = {
      {"the first skin costs what the player has", "2|9001|1|5;2|9001|2|9", {}, 5, 1, true},
      {"too few pieces for either", "2|9001|1|5;2|9001|2|9", {}, 4, 1, false},
      {"an owned skin does not count", "2|9001|1|5;2|9001|2|9", {1}, 5, 1, false},
      {"an affordable skin beyond the pointer counts", "2|9001|1|50;2|9001|2|3", {}, 3, 1, true},
      {"a reward that is no skin never counts", "1|1001|100|0", {}, 5, 1, false},
      {"showing counts too", "2|9001|1|5", {}, 5, 2, true},
      {"not while ended", "2|9001|1|5", {}, 5, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spec.rewards = c.rewards;
    Run(c.state);
    Own(9001, c.owned);
    // Gives the difference, which may be negative, so the stock is exactly what the case names
    // whatever the case before left behind.
    Give(kLeaf, c.have - Stock(kLeaf));
    // Cleared each time, because a mark left by an earlier red case would hide whether this check
    // sets it.
    Model().reachCondition = 0;
    EXPECT_EQ(Model().CheckRedPoint(), c.red);
    // The mark goes from 0 to 1 only when the point is red; a failed check must leave it at 0.
    EXPECT_EQ(Model().reachCondition, c.red ? 1 : 0) << "the first affordable check marks the reach";
  }
  // A skin listed twice for one slot: both tradable while locked, neither once owned.
  const ExchangeRewardData twice{9001, 1, 0, 0, 0, 2};
  // Ownership goes by slot and skin, not by entry: both entries of the pair refer to skin 1 of
  // slot 9001, so owning it once blocks both.
  Own(9001, {});
  EXPECT_TRUE(ExchangeModel::CheckRewardCanExchange(&twice));
  Own(9001, {1});
  EXPECT_FALSE(ExchangeModel::CheckRewardCanExchange(&twice));
  EXPECT_FALSE(ExchangeModel::CheckRewardCanExchange(nullptr));
  // The reach mark of a view that has opened stays.
  Own(9001, {});
  Run(1);
  Model().reachCondition = 2;
  // The point is still red here, but the mark must not fall from 2 back to 1, or the view would
  // count as never opened.
  EXPECT_TRUE(Model().CheckRedPoint());
  EXPECT_EQ(Model().reachCondition, 2);
}

// Two separate counters, each with one setter whose flag chooses between adding and resetting.
TEST_F(ExchangeModelTest, TheResultsCounterPassesAfterTheFifthCountedClose) {
  for (int closes = 1; closes <= 6; ++closes) {
    SCOPED_TRACE(closes);
    Model().SetPassStageNum(false);
    // Closes 1 to 4 do not pass; the fifth does, and the sixth shows that passing does not reset
    // the count by itself.
    EXPECT_EQ(Model().CheckPassStage(), closes >= 5);
  }
  // The flag set to true clears the count instead of adding one.
  Model().SetPassStageNum(true);
  EXPECT_EQ(Model().GetPassStageNum(), 0);
  // With false the amounts add up, 2 + 4 = 6. With true the amount is ignored, so passing 9 below
  // gives 0 and not 9.
  Model().SetExchangeCollectNum(2, false);
  Model().SetExchangeCollectNum(4, false);
  EXPECT_EQ(Model().GetExchangeCollectNum(), 6);
  Model().SetExchangeCollectNum(9, true);
  EXPECT_EQ(Model().GetExchangeCollectNum(), 0);
}

// The three offers follow different state rules, so each case names its own opener, start-time
// field and pop-up through pointers and shares one body.
TEST_F(ExchangeModelTest, EachOfferStartsOnceInItsStatesAndQueuesItsPopUp) {
  struct Case {
    const char* name;
    int state;
    void (ExchangeModel::*open)();
    int64_t NoviceExchangeShopVO::*start;
    MainPopId pop;  // None: no pop-up
    bool starts;
  } cases[] = {
      {"furniture while running", 1, &ExchangeModel::OpenFurnitureGift, &NoviceExchangeShopVO::exchangeFurnitureStarTime,
       MainPopId::EXCHANGE_FURNITURE, true},
      {"furniture while showing (its start ignores the state)", 2, &ExchangeModel::OpenFurnitureGift,
       &NoviceExchangeShopVO::exchangeFurnitureStarTime, MainPopId::EXCHANGE_FURNITURE, true},
      {"double collect while running", 1, &ExchangeModel::OpenDoubleLeaf, &NoviceExchangeShopVO::exchangeDoubleStarTime,
       MainPopId::EXCHANGE_DOUBLE, true},
      {"double collect not while showing", 2, &ExchangeModel::OpenDoubleLeaf, &NoviceExchangeShopVO::exchangeDoubleStarTime,
       MainPopId::None, false},
      {"leaf gift not while running", 1, &ExchangeModel::OpenLeafGift, &NoviceExchangeShopVO::exchangeLeafStarTime,
       MainPopId::None, false},
      {"leaf gift while showing, without a pop-up", 2, &ExchangeModel::OpenLeafGift, &NoviceExchangeShopVO::exchangeLeafStarTime,
       MainPopId::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainPopManager::Instance().popDic.clear();
    Run(c.state);
    // Clears start times and stages, since an offer that already has a start time would not start
    // again.
    Model().exchangeShopVo = NoviceExchangeShopVO();
    (Model().*c.open)();
    // A refused start leaves the time at 0, the value that also means not started in the
    // visibility checks.
    EXPECT_EQ(Model().exchangeShopVo.*c.start, c.starts ? kT0 : 0);
    // All three ids are looked up, so a pop-up queued under the wrong offer fails as well as a
    // missing one.
    for (MainPopId id : {MainPopId::EXCHANGE_FURNITURE, MainPopId::EXCHANGE_DOUBLE, MainPopId::EXCHANGE_LEAF})
      EXPECT_EQ(Queued(id) != nullptr, id == c.pop) << static_cast<int>(id);
    if (!c.starts) continue;
    // A second start keeps the first time.
    SetNow(kT0 + 10);
    (Model().*c.open)();
    // Ten seconds later the time is still kT0. If a repeated call moved it, an offer could be
    // prolonged by opening it again.
    EXPECT_EQ(Model().exchangeShopVo.*c.start, kT0);
    // The clock goes back so that the next case again expects kT0.
    SetNow(kT0);
    // The start time must also be in the saved shop record, otherwise a reload would allow a
    // second start.
    EXPECT_NE(Model().GetItem(Model().userNoviceExchangeShopKey).value_or("").find(std::to_string(kT0)), std::string::npos);
  }
  // Without its product no offer starts.
  spec.furniture = "999;3600";
  // Run after the edit, so that the model sees the row naming product 999, which the catalogue
  // does not hold.
  Run(1);
  Model().exchangeShopVo = NoviceExchangeShopVO();
  Model().OpenFurnitureGift();
  EXPECT_EQ(Model().exchangeShopVo.exchangeFurnitureStarTime, 0);
}

// All conditions must hold at once: state 1 or 2, a start time, stage 0 and a product that can be
// found. The later cases break one of them for all three offers together.
TEST_F(ExchangeModelTest, AnOfferMayShowWhileOpenStartedNotSettledAndWithItsProduct) {
  struct Case {
    const char* name;
    int state;
    // Stage 0 is unsettled, 1 is bought, 2 is expired; both settled values hide the offer.
    int stage;
    int64_t start;
    std::vector<int> ownedSkins;  // of slot 9001; the furniture offer sells skins 1 of 9001 and 9002
    bool furniture, doubleLeaf, leaf;
  } cases[] = {
      {"started and open", 1, 0, kT0, {}, true, true, true},
      {"not started", 1, 0, 0, {}, false, false, false},
      {"bought", 1, 1, kT0, {}, false, false, false},
      {"expired", 2, 2, kT0, {}, false, false, false},
      {"the event ended", 3, 0, kT0, {}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.state);
    NoviceExchangeShopVO& shop = Model().exchangeShopVo;
    // The same stage and start time go to all three offers, so a check that reads a neighbour's
    // field is not caught here; the setter test tells the fields apart.
    shop.exchangeFurnitureStage = shop.exchangeDoubleStage = shop.exchangeLeafStage = c.stage;
    shop.exchangeFurnitureStarTime = shop.exchangeDoubleStarTime = shop.exchangeLeafStarTime = c.start;
    EXPECT_EQ(Model().CheckFurnitureOpen(), c.furniture);
    EXPECT_EQ(Model().CheckDoubleLeafOpen(), c.doubleLeaf);
    EXPECT_EQ(Model().CheckLeafGiftOpen(), c.leaf);
  }
  // A furniture offer whose skins are all owned no longer shows; its stage stays 0.
  Run(1);
  Model().exchangeShopVo.exchangeFurnitureStarTime = kT0;
  Own(9001, {1});
  EXPECT_TRUE(Model().CheckFurnitureOpen()) << "one skin still locked";
  Own(9002, {1});
  // Hiding comes from ownership, worked out at each check. The stage is not touched, so the offer
  // is not recorded as bought.
  EXPECT_FALSE(Model().CheckFurnitureOpen());
  EXPECT_EQ(Model().exchangeShopVo.exchangeFurnitureStage, 0);
  // Without a row no product is found.
  Model().mCurrentConfig.reset();
  // The product ids live in the row, so without one the lookup yields null and the open checks
  // have to cope with that.
  EXPECT_EQ(Model().GetFurnitureProduct(), nullptr);
  EXPECT_FALSE(Model().CheckDoubleLeafOpen());
}

// The item is compared whole, so each case shows both that the setter writes its own field and
// that it leaves the other seven alone.
TEST_F(ExchangeModelTest, EverySetterWritesTheServerItem) {
  struct Case {
    const char* name;
    // A trade raises the pointer by one, from 0 to 1, while the pointer setter takes an absolute
    // value, here 4. The offer setters store the stage as given.
    std::function<void(ExchangeModel&)> set;
    const char* item;
  } cases[] = {
      {"a trade", [](ExchangeModel& m) { m.SetExchangeIndex(); }, "1|1800000000|1|-1|0|0|0|0"},
      {"the pointer", [](ExchangeModel& m) { m.SetExchangeByIndex(4); }, "1|1800000000|4|-1|0|0|0|0"},
      {"a box", [](ExchangeModel& m) { m.SetStageRewardIndex(1); }, "1|1800000000|0|1|0|0|0|0"},
      {"the conversion", [](ExchangeModel& m) { m.SetExchangeGoldFinish(); }, "1|1800000000|0|-1|1|0|0|0"},
      {"the double offer", [](ExchangeModel& m) { m.SetDoubleLeafState(1); }, "1|1800000000|0|-1|0|1|0|0"},
      {"the furniture offer", [](ExchangeModel& m) { m.SetFurnitureGiftState(2); }, "1|1800000000|0|-1|0|0|2|0"},
      {"the leaf gift", [](ExchangeModel& m) { m.SetLeafGiftState(1); }, "1|1800000000|0|-1|0|0|0|1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(1);
    // Without this the stage set by one case would show up in the next case's item.
    Model().exchangeShopVo = NoviceExchangeShopVO();
    c.set(Model());
    EXPECT_EQ(ServerItem(), c.item);
  }
  Run(1);
  // Lowered by hand, so that finding it true afterwards is the work of SetExchangeIndex.
  Model().playShowAnim = false;
  Model().SetExchangeIndex();
  EXPECT_TRUE(Model().playShowAnim) << "the next unlocked cell plays its appearance";
}

// The state is computed from now minus the adopted start against "100|50": 50 seconds give state
// 1, 110 give 2 and 200 give 3. Fields beyond the end of a short item keep their present values.
TEST_F(ExchangeModelTest, TheServerItemIsAdoptedInFullOrInPartWithTheStateFromTheClock) {
  struct Case {
    const char* name;
    std::string item;
    // Differs from kT0 only for the late start: 2200000050 is 50 seconds into that run, so it must
    // read as running.
    int64_t now;
    int state, index, box, gold, doubleStage, furniture, leaf;
    int64_t openTime;
  } cases[] = {
      {"all eight fields, in the running phase", "1|1799999950|3|0|0|1|2|0", kT0, 1, 3, 0, 0, 1, 2, 0, 1799999950},
      {"in the showing phase", "1|1799999890|3|0|0|1|2|0", kT0, 2, 3, 0, 0, 1, 2, 0, 1799999890},
      {"past both phases", "1|1799999800|3|0|0|1|2|0", kT0, 3, 3, 0, 0, 1, 2, 0, 1799999800},
      {"three fields leave the rest", "1|1799999950|5", kT0, 1, 5, -1, 0, 0, 0, 0, 1799999950},
      {"a field that is no number reads 0", "1|1799999950|x|2", kT0, 1, 0, 2, 0, 0, 0, 0, 1799999950},
      // A start after January 2038 is read whole; a 32-bit read would end the run at once.
      {"a start past 2038", "1|2200000000|2|0|0|0|0|0", 2200000050, 1, 2, 0, 0, 0, 0, 0, 2200000000},
  };
  spec.time = "100|50";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.now);
    Run(0);
    // Fresh records, so that the three-field item is seen to leave the box index at -1 and the
    // stages at 0.
    Model().exchangeVo = NoviceExchangeVO();
    Model().exchangeShopVo = NoviceExchangeShopVO();
    ServerManager::Instance().SaveServerItem("NOVICE_EXCHANGE_SERVER_KEY", c.item);
    Model().SyncNoviceExchangeByServer();
    const NoviceExchangeVO& run = Model().exchangeVo;
    const NoviceExchangeShopVO& shop = Model().exchangeShopVo;
    EXPECT_EQ(run.activityState, c.state);
    EXPECT_EQ(run.openTime, c.openTime);
    EXPECT_EQ(run.exchangeIndex, c.index);
    EXPECT_EQ(run.progressGiftIndex, c.box);
    EXPECT_EQ(run.exchangeGoldFinish, c.gold);
    EXPECT_EQ(shop.exchangeDoubleStage, c.doubleStage);
    EXPECT_EQ(shop.exchangeFurnitureStage, c.furniture);
    EXPECT_EQ(shop.exchangeLeafStage, c.leaf);
    // The three-field item shows it best: a write-back would have grown it to eight fields.
    EXPECT_EQ(ServerItem(), c.item) << "the adopted item is not written back";
    // Both records were saved: a reload reads the same run.
    Model().InitModel();
    EXPECT_EQ(Model().exchangeVo.activityState, c.state);
    EXPECT_EQ(Model().exchangeVo.openTime, c.openTime);
    EXPECT_EQ(Model().exchangeShopVo.exchangeFurnitureStage, c.furniture);
  }
  SetNow(kT0);
  // A missing item changes and saves nothing; a row that is gone leaves the state.
  Run(2);
  // Emptied so that a save during the sync, which should not happen for a missing item, would
  // become visible.
  Model().SaveItem(Model().userNoviceExchangeKey, "");
  ServerManager::Instance().SaveServerItem("NOVICE_EXCHANGE_SERVER_KEY", "");
  Model().SyncNoviceExchangeByServer();
  EXPECT_EQ(Model().GetStatus(), 2);
  EXPECT_EQ(Model().GetItem(Model().userNoviceExchangeKey).value_or(""), "");
  // Row 7 does not exist. Its start lies far in the past, so a sync that judged the clock without
  // a row would end the run; state 2 must stay.
  ServerManager::Instance().SaveServerItem("NOVICE_EXCHANGE_SERVER_KEY", "7|1700000000|1");
  Model().SyncNoviceExchangeByServer();
  EXPECT_EQ(Model().GetStatus(), 2);
  // The row id is taken over even so: the old row is dropped and the model now has none.
  EXPECT_EQ(Model().GetExchangeConfig(), nullptr);
}

// The payment depends on two things at once, stage 1 and the running state, so it can stop without
// the purchase being undone.
TEST_F(ExchangeModelTest, TheDoubleCollectPaysOnlyWhileBoughtAndRunning) {
  const ShopVO* doubled = nullptr;
  Run(1);
  doubled = Model().GetDoubleLeafProduct();
  ASSERT_NE(doubled, nullptr);
  const ShopVO* other = Model().GetLeafProduct();
  ASSERT_NE(other, nullptr);
  // Each verified order reaches the callback, so it must compare the product before it marks the
  // offer as bought.
  Model().VerifyOrderCallback(*other);
  EXPECT_EQ(Model().exchangeShopVo.exchangeDoubleStage, 0) << "another product is ignored";
  EXPECT_FALSE(Model().DoubleLeafIsBuy());
  // A verified purchase moves the stage from 0 to 1 and uploads it, which shows as the sixth field
  // of the item.
  Model().VerifyOrderCallback(*doubled);
  EXPECT_EQ(Model().exchangeShopVo.exchangeDoubleStage, 1);
  EXPECT_TRUE(Model().DoubleLeafIsBuy());
  EXPECT_EQ(ServerItem(), "1|1800000000|0|-1|0|1|0|0");
  // Bought in state 1, it stops paying when the run enters its showing phase; the stage stays.
  SetNow(kT0 + 100);
  // One tick does two things: the state goes from 1 to 2, and the leaf gift, which may start only
  // in state 2, gets its start time.
  Model().UpdateStatus();
  EXPECT_EQ(Model().GetStatus(), 2);
  EXPECT_FALSE(Model().DoubleLeafIsBuy());
  EXPECT_EQ(Model().exchangeShopVo.exchangeDoubleStage, 1);
  EXPECT_EQ(Model().exchangeShopVo.exchangeLeafStarTime, kT0 + 100) << "the leaf gift starts on the first showing tick";
}

// The other half of the exclusion seen in the start test: the exchange waits until the dining car
// holds no period, and the car stays closed while the exchange is in state 1 or 2.
TEST_F(ExchangeModelTest, TheDiningCarClosesWhileTheExchangeRunsOrShows) {
  DiningCarModel& car = *Models().diningCarModel;
  // Past the dining car's opening condition its local period runs unless the exchange holds it closed.
  Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->stage = 300;
  for (int state : {0, 1, 2, 3}) {
    SCOPED_TRACE(state);
    Run(state);
    EXPECT_EQ(car.CheckOpen(), state == 0 || state == 3);
  }
}

// The second argument becomes the gift mode or the buying scene, the third the gift type. Types 1,
// 2 and 3 all send a close event and differ only in its reason: 0, 2 and 1.
TEST_F(ExchangeModelTest, TheOffersReportTheirOpeningClosingAndPurchases) {
  Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->stage = 12;
  struct Case {
    int dotType;
    const char* event;
    // Only the start is given, because some payloads carry further keys that this test does not
    // fix. The level id 12 is the main line stage set above.
    const char* keys;  // the payload's start
  } cases[] = {
      {0, "g_gift_open", R"({"g_gift_mode":2,"g_level_id":12,)"},
      {1, "g_gift_close", R"({"g_gift_close":0,"g_gift_mode":2,"g_gift_type":19})"},
      {2, "g_gift_close", R"({"g_gift_close":2,"g_gift_mode":2,"g_gift_type":19})"},
      {3, "g_gift_close", R"({"g_gift_close":1,"g_gift_mode":2,"g_gift_type":19})"},
      {4, "g_gift_buy", R"({"g_gift_buy_scene":2,)"},
      {6, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dotType);
    Orv::CallTrace::Clear();
    ExchangeModel::EventDotMethod(c.dotType, 2, 19);
    // The prefix catches open, close and buy events together, so one sent under the wrong name
    // still counts.
    const auto sent = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_gift_");
    if (!c.event) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    // Searching backwards from position 0 matches only at the very beginning, which makes this a
    // starts-with test.
    EXPECT_EQ(sent[0].rfind(std::string("AnalyticInit.OnEvent(") + c.event + "," + c.keys, 0), 0u) << sent[0];
  }
  Orv::CallTrace::Clear();
  ExchangeModel::EventDotMethod(5, 1, 20);
  const auto buy = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_gift_buy,");
  ASSERT_EQ(buy.size(), 1u);
  // This looks at the payload's end, closing brace included, so the buy state must be the last
  // key.
  EXPECT_NE(buy[0].find(R"("g_gift_buy_type":20,"g_gift_buy_state":2})"), std::string::npos) << buy[0];
}

}  // namespace
}  // namespace yelvo::test
