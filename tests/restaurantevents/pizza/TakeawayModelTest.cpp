// The pizza-delivery model on a fixed clock with controlled draws: its parameters, the order draw and
// filling, order states and payment, the first selection, the red point, the won-level pizzas and both
// buffs, boxes, the conversion, the pop-up counter, its server items and its save across restarts.
#include "restaurantevents/pizza/TakeawayModel.h"

#include <gtest/gtest.h>

#include <memory>

#include "activities/ActivityTest.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Strings.h"
#include "home/MainPopManager.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "story/tutorial/GuideManager.h"
#include "support/WordGameModels.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Three ordinary rows and a special one: costs 3, 1, 5, 1; times 60, 0, 120, 30; weights 5, 0, 5, 0.
Json PizzaParams() {
  // Details holds one row per ';', and its last three fields are cost, delivery time in seconds
  // and draw weight. Reward lines up with it row by row, as BoxReward does with BoxConfig: ','
  // parts the items, '|' an item's type, id and amount. "2,30" in pack1 means two videos of 30
  // minutes (1800 seconds), and pack2 is the shop id of the event's pack.
  return {{"Orders", "4"},
          {"Details", "1,3,60,5;1,1,0,0;2,5,120,5;1,1,30,0"},
          {"Reward", "1|1001|10,1|1004|2;1|1001|1;1|1001|50;1|1004|1"},
          {"BoxConfig", "2;5;9"},
          {"BoxReward", "1|1001|20;1|1004|5;2|3002|7,1|1001|100"},
          {"Conversion", "3|1001"},
          {"LevelLimit", "3"},
          {"pack1", "2,30"},
          {"pack2", "15"}};
}

// Drives the one registry model through parameters, clock and draws. A typical test calls Start,
// sets orders or pizzas straight in the model's data, moves the clock with SetNow, and then reads
// the model or the server items back. Setting fields directly skips the model's own rules, so a
// case can begin in a state that play would take many steps to reach.
class TakeawayModelTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    StartWordGameModels(kNow * 1000);
    if (tutorialDone) GuideManager::Instance().FinishGuide(TakeawayModel::kGuideName);
  }
  void TearDown() override {
    // The injected source is not a member of the fixture, so a queue left in place would go on
    // answering draws after this test.
    engine::Random::Inject({});
    ActivityTest::TearDown();
  }
  // SetUp reads this before the test body runs. A test that wants the tutorial therefore clears it
  // and then calls Fresh() before it starts the model.
  bool tutorialDone = true;  // the event's tutorial counts as seen unless a test says otherwise
  static TakeawayModel& M() { return *ObjectManager::GetInstance().takeawayModel; }
  // The offset is in seconds and counts from kNow, not from the last set time: SetNow(600)
  // followed by SetNow(86400) ends one day after kNow.
  static void SetNow(int64_t offset) { engine::Clock::SetNowMillis((kNow + offset) * 1000, false); }
  // Every draw answers the next value of `draws`, then 0.
  static void Draws(std::vector<uint32_t> draws) {
    // The queue is shared because a copied callback would otherwise carry its own queue and replay
    // values that were already taken.
    auto queue = std::make_shared<std::vector<uint32_t>>(std::move(draws));
    engine::Random::Inject([queue] {
      if (queue->empty()) return 0u;
      const uint32_t v = queue->front();
      queue->erase(queue->begin());
      return v;
    });
  }
  // The registry model started and given a period "p1" (played from −10 to +1000, shown until +2000).
  static TakeawayModel& Start(const Json& params = PizzaParams(), const std::string& id = "p1") {
    // The model is initialised before the period arrives, so the parameters reach it through the
    // store's update, as for a period that begins during a session.
    TakeawayModel& m = M();
    m.InitModel();
    Give(params, id);
    return m;
  }
  static void Give(const Json& params, const std::string& id) {
    // These bounds give the offsets used throughout: 0 is playing, 1500 is past the end but still
    // shown, 2500 is over and -20 is before the begin. The id matters as well, since the server
    // items carry it as a prefix.
    Json r = Record(id, "1022", -10, 1000);
    r["parameters"] = params;
    r["show"] = 1;
    r["showTime"] = kNow + 2000;
    Store().UpdateListData(List({r}), false);
  }
  // An absent item and an empty one both read as "", so a check against "" accepts either.
  static std::string Server(const std::string& key) { return S().GetServerItem(key).value_or(""); }
  // Keys come in insertion order, so comparing two of these lists also compares the order in which
  // the spots were filled.
  static std::vector<int32_t> Spots(const TakeawayModel& m) { return m.modelDataVO.npcDataDic.Keys(); }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  static int Gems() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1004); }
  // Parsing runs with exceptions off: broken or unread text gives a discarded value instead of a
  // throw. Callers test is_object() before they rely on the result.
  static Json ReadSource(const std::string& path) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/" + path, text)) << path;
    return Json::parse(text, nullptr, false);
  }
  // The parameters of the stand-in server's pizza period (null when the seed has none).
  static Json SeedParams() {
    const Json seed = ReadSource("tools/gameserver/activities.json");
    // Stays null when no record matches, which the tests tell apart from an empty parameter object
    // by is_object().
    Json params;
    if (seed.is_object())
      for (const auto& [id, record] : seed.items())
        if (record.value("activityId", "") == "1022") params = record["parameters"];
    return params;
  }
};

TEST_F(TakeawayModelTest, MissingEmptyAndBrokenParametersFallBackSafely) {
  struct Case {
    const char* name;
    Json params;
    int32_t orders, levelLimit, shopId, rows, boxes, videos, buffSeconds;
  };
  // Fallbacks differ by field: the order limit falls to 0, the level limit to 1 and the shop id to
  // -1. A list ends at its first unreadable entry, so "2;a;9" gives one box although the 9 is
  // readable. In "2,half" the bad minutes also cost the valid video count, leaving both at 0.
  const Case cases[] = {
      {"all given", PizzaParams(), 4, 3, 15, 4, 3, 2, 1800},
      {"none", Json::object(), 0, 1, -1, 0, 0, 0, 0},
      {"empty texts", {{"Orders", ""}, {"LevelLimit", ""}, {"pack2", ""}, {"Details", ""}, {"pack1", ""}},
       0, 1, -1, 0, 0, 0, 0},
      {"broken numbers",
       {{"Orders", "x"}, {"LevelLimit", "0"}, {"pack2", "1.5"}, {"pack1", "2,half"},
        {"Details", "1,3,60,5;1,oops,0,0;2,5,120,5"}, {"Reward", "1|1001|1"}, {"BoxConfig", "2;a;9"}},
       0, 1, -1, 1, 1, 0, 0},
      {"a short row stops the rows", {{"Details", "1,3,60,5;1,1"}, {"Reward", "1|1001|1"}}, 0, 1, -1, 1, 0, 0, 0},
      {"rows without rewards are not read", {{"Details", "1,3,60,5"}}, 0, 1, -1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    TakeawayModel& m = Start(c.params);
    EXPECT_EQ(m.GetMaxNpcCount(), c.orders);
    EXPECT_EQ(m.GetLevelLimit(), c.levelLimit);
    EXPECT_EQ(m.GetTakeawayGiftShopId(), c.shopId);
    EXPECT_EQ(m.GetNpcConfigDic().size(), static_cast<size_t>(c.rows));
    EXPECT_EQ(m.GetBoxConfigList().size(), static_cast<size_t>(c.boxes));
    EXPECT_EQ(m.m_DoubleItemCount, c.videos);
    EXPECT_EQ(m.GetTakeawayDoubleTimerBuff(true), c.buffSeconds);
    // The limit is either 4 or 0 in this table, so the choice covers both outcomes: a full set of
    // four orders, or none at all.
    EXPECT_EQ(m.modelDataVO.npcDataDic.size(), static_cast<size_t>(c.orders == 4 ? 4 : 0))
        << "a period without a positive order limit creates no orders";
  }
}

TEST_F(TakeawayModelTest, TheDrawTakesTheFirstRunningTotalAboveTheDraw) {
  // Running totals of the weights 5, 0, 5, 0: 5, 5, 10, 10.
  TakeawayModel& m = Start();
  // The draw wraps at the weight total of 10. Draw 4 is below the first total 5 and gives row 0;
  // draw 5 is not, and neither is it below row 1's unchanged 5, so row 2 with total 10 takes it.
  // Draws 10 and 15 wrap to 0 and 5. The strict comparison is what keeps rows of weight 0 from
  // being drawn here.
  const struct {
    uint32_t draw;
    int32_t row;
  } cases[] = {{0, 0}, {4, 0}, {5, 2}, {9, 2}, {10, 0}, {15, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    Draws({c.draw});
    const auto order = m.RandomNpcOrder(6);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->id, c.row);
    EXPECT_EQ(order->positionId, 6);
    EXPECT_EQ(order->state, 0);
    // While an order waits, endTime holds the length of its delivery in seconds. It becomes a
    // point in time when the order sets off.
    EXPECT_EQ(order->endTime, m.GetNpcConfigDic()[c.row].needTime);
  }
  Fresh();
  Json zero = PizzaParams();
  // With a weight total of 0 no running total can exceed a draw, so this case needs an answer of
  // its own.
  zero["Details"] = "1,3,60,0;1,1,0,0";
  TakeawayModel& z = Start(zero);
  for (uint32_t draw : {0u, 1u, 7u}) {
    Draws({draw});
    EXPECT_EQ(z.RandomNpcOrder(0)->id, 0) << "every weight 0: always the first row";
  }
}

TEST_F(TakeawayModelTest, FillingUsesOnlyFreeSpotsForTheTutorialAndTheDraws) {
  struct Case {
    const char* name;
    const char* orders;
    const char* guide;
    std::vector<int32_t> taken;  // spots holding an order before the fill
    size_t expectedOrders;
    int32_t guideSpot;  // -1: no tutorial order
  };
  // The guide parameter counts spots from 1, the model from 0: "3" means spot 2. There are eight
  // spots, so "12" names none and no tutorial order appears, and a limit of 12 fills just eight. A
  // taken tutorial spot keeps its order, and the tutorial does not move elsewhere.
  const Case cases[] = {
      {"tutorial spot free", "4", "3", {}, 4, 2},
      {"tutorial spot taken", "4", "3", {2}, 4, -1},
      {"tutorial spot off the map", "4", "12", {}, 4, -1},
      {"more orders than spots", "12", "1", {}, 8, 0},
  };
  tutorialDone = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    TakeawayModel& m = M();
    m.InitModel();
    Json params = PizzaParams();
    params["Orders"] = c.orders;
    // The parameters have to be complete before Give, because the model reads them and makes its
    // first orders when the period arrives.
    params["guide1"] = c.guide;
    Give(params, "p1");
    // Refill from the given spots, as a start-up with those orders saved would.
    m.modelDataVO.npcDataDic.clear();
    // The fields are spot, row, state, endTime and tutorial mark. The mark is 0 here, so an order
    // already on the tutorial's spot cannot be mistaken for one that the fill made.
    for (int32_t spot : c.taken) m.modelDataVO.npcDataDic.insert_or_assign(spot, TakeawayModelNpcData{spot, 1, 0, 0, 0});
    m._CreateNpcData();
    EXPECT_EQ(m.modelDataVO.npcDataDic.size(), c.expectedOrders);
    int32_t guideSpot = -1;
    for (const auto& [spot, o] : m.modelDataVO.npcDataDic) {
      // The spot is stored twice, as the key and inside the order, and the two must agree.
      EXPECT_EQ(spot, o.positionId);
      if (o.guideState == 1) guideSpot = spot;
    }
    EXPECT_EQ(guideSpot, c.guideSpot);
  }
}

// States run 0 waiting, 1 travelling, 2 finished. SetNpcOrderTime turns the delivery length into
// an arrival time, UpdateaNpcOrderFinishData pays the row's reward and may make a replacement, and
// the finished order keeps its spot until RemoveNpcDataByPosIdx frees it.
TEST_F(TakeawayModelTest, AnOrderWaitsTravelsAndIsPaidTimesTheMark) {
  TakeawayModel& m = Start();
  m.modelDataVO.npcDataDic.clear();
  m.modelDataVO.npcDataDic.insert_or_assign(3, TakeawayModelNpcData{3, 0, 0, 60, 0});
  m.modelDataVO.npcDataDic.insert_or_assign(5, TakeawayModelNpcData{5, 1, 0, 0, 0});
  struct Case {
    int32_t mark;
    int coins, gems;
  };
  // Row 0 pays 10 coins and 2 gems. Marks 0 and 1 both pay that once, and mark 2 doubles it to 20
  // and 4; a plain product with the mark would pay nothing at 0.
  for (const Case& c : {Case{0, 10, 2}, Case{1, 10, 2}, Case{2, 20, 4}}) {
    SCOPED_TRACE(c.mark);
    m._SetDoubleRewardMark(c.mark);
    // Each round needs a new waiting order, since the previous one was finished and removed from
    // this spot.
    m.modelDataVO.npcDataDic.insert_or_assign(3, TakeawayModelNpcData{3, 0, 0, 60, 0});
    m.SetNpcOrderTime(3, 1);
    EXPECT_EQ(m.modelDataVO.npcDataDic.get(3)->state, 1);
    EXPECT_EQ(m.modelDataVO.npcDataDic.get(3)->endTime, kNow + 60) << "arrives one delivery time from now";
    // Balances carry over from round to round, so each payment is measured as a difference.
    const int coins = Coins(), gems = Gems();
    Draws({0, 0});
    // The clock still stands at kNow, 60 seconds before the arrival, so the payment follows from
    // this call and does not wait for endTime.
    const auto made = m.UpdateaNpcOrderFinishData(3, true);
    EXPECT_EQ(m.modelDataVO.npcDataDic.get(3)->state, 2) << "finished, still on its spot";
    EXPECT_EQ(Coins() - coins, c.coins);
    EXPECT_EQ(Gems() - gems, c.gems);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->positionId, 0) << "the first free spot (the finished order still holds its own)";
    m.RemoveNpcDataByPosIdx(3);
    // The replacement has to go too. If it kept spot 0, the next round's first free spot would be
    // 1 and the check on its position would fail.
    m.RemoveNpcDataByPosIdx(0);
    EXPECT_FALSE(m.modelDataVO.npcDataDic.contains(3));
  }
  // An order of delivery time 0 arrives at once.
  m.SetNpcOrderTime(5, 1);
  // A delivery length of 0 leaves endTime at 0 instead of kNow, and that already lies in the past.
  EXPECT_EQ(m.modelDataVO.npcDataDic.get(5)->endTime, 0);
  // Nothing happens on a spot without an order.
  EXPECT_FALSE(m.UpdateaNpcOrderFinishData(7, true));
  m.SetNpcOrderTime(7, 1);
  EXPECT_FALSE(m.modelDataVO.npcDataDic.contains(7));
}

TEST_F(TakeawayModelTest, AReplacementIsSkippedWhenEverySpotIsTaken) {
  Json params = PizzaParams();
  params["Orders"] = "8";
  TakeawayModel& m = Start(params);
  ASSERT_EQ(m.modelDataVO.npcDataDic.size(), 8u);
  m.SetNpcOrderTime(4, 1);
  // The finished order still counts as holding spot 4, so all eight spots are taken and there is
  // no room for a new one. The order itself is finished all the same.
  EXPECT_FALSE(m.UpdateaNpcOrderFinishData(4, true));
  EXPECT_EQ(m.modelDataVO.npcDataDic.size(), 8u);
  EXPECT_EQ(m.modelDataVO.npcDataDic.get(4)->state, 2);
}

TEST_F(TakeawayModelTest, TheFirstSelectionPrefersTheCheapestWaitingThenTheEarliestArrival) {
  TakeawayModel& m = Start();
  auto& orders = m.modelDataVO.npcDataDic;
  struct Case {
    const char* name;
    // Order matters here because ties go to the order met first: spots 5 and 1 both cost 1, and 5
    // wins by being inserted earlier, not by its number.
    std::vector<TakeawayModelNpcData> orders;  // in insertion order
    int32_t expected;
  };
  // Row costs: row 0 costs 3, rows 1 and 3 cost 1, row 2 costs 5.
  const Case cases[] = {
      {"no orders", {}, -1},
      {"cheapest waiting", {{4, 0, 0, 60, 0}, {2, 1, 0, 0, 0}, {6, 2, 0, 0, 0}}, 2},
      {"a tie keeps the earlier", {{5, 1, 0, 0, 0}, {1, 3, 0, 0, 0}}, 5},
      {"waiting beats travelling", {{0, 0, 1, kNow + 5, 0}, {7, 2, 0, 0, 0}}, 7},
      {"earliest arrival; a tie keeps the earlier", {{3, 0, 1, kNow + 50, 0}, {6, 0, 1, kNow + 20, 0}, {1, 0, 1, kNow + 20, 0}}, 6},
      {"finished orders are skipped", {{2, 0, 2, 0, 0}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orders.clear();
    // The dictionary is emptied first, since assigning to a key that is still present could keep
    // its old place and change which order wins a tie.
    for (const auto& o : c.orders) orders.insert_or_assign(o.positionId, o);
    EXPECT_EQ(m.GetOpenNpcDataMinPosId(), c.expected);
  }
}

TEST_F(TakeawayModelTest, TheRedPointShowsAnOrderToActOnWhilePlaying) {
  TakeawayModel& m = Start();
  auto& orders = m.modelDataVO.npcDataDic;
  struct Case {
    const char* name;
    TakeawayModelNpcData order;
    int32_t pizzas;
    bool expected;
  };
  // Row 0 costs 3, so 3 pizzas are enough and 2 are not. A travelling order counts as arrived once
  // the clock reaches its endTime, the equal second included. A finished order still lights the
  // point, whatever the number of pizzas.
  const Case cases[] = {
      {"waiting, enough pizzas", {0, 0, 0, 60, 0}, 3, true},
      {"waiting, too few", {0, 0, 0, 60, 0}, 2, false},
      {"arrived", {0, 0, 1, kNow, 0}, 0, true},
      {"on its way", {0, 0, 1, kNow + 1, 0}, 0, false},
      {"finished", {0, 0, 2, 0, 0}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orders.clear();
    orders.insert_or_assign(0, c.order);
    m.m_OwnItemNum = c.pizzas;
    EXPECT_EQ(m.CheckRedPointState(), c.expected);
  }
  orders.clear();
  // This order lights the point during play even with no pizzas, so the false below can come only
  // from the period's phase.
  orders.insert_or_assign(0, TakeawayModelNpcData{0, 0, 2, 0, 0});
  SetNow(1500);
  EXPECT_FALSE(m.CheckRedPointState()) << "shown, not playing";
}

TEST_F(TakeawayModelTest, WonLevelsGivePizzasOnlyWhilePlayingAndDoubleUntilTheBuffsLastSecond) {
  TakeawayModel& m = Start();
  const int32_t owned = m.GetOwnItemNum();
  struct Case {
    const char* name;
    int64_t at;
    int64_t buffEnd;
    int expected;  // 0: no item
  };
  // The buff's end is inclusive: with an end of kNow + 100, a win at 100 gives two pizzas and one
  // at 101 gives one. Outside play the result is empty, not an item with amount 0.
  const Case cases[] = {
      {"no buff", 0, 0, 1},
      {"buff running", 0, kNow + 100, 2},
      {"the buff's last second", 100, kNow + 100, 2},
      {"one second after", 101, kNow + 100, 1},
      {"shown", 1500, 0, 0},
      {"before the period", -20, 0, 0},
  };
  int32_t gained = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.at);
    m.modelDataVO.buffData.doubleItemBuff = c.buffEnd;
    // The call does more than describe the item: it also credits the pizzas, which is why the
    // gains are added up and compared with the balance below.
    const auto item = m.GetSettlementNeedAddItemData(4);
    if (c.expected == 0) {
      EXPECT_FALSE(item);
      continue;
    }
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, 1016);
    EXPECT_EQ(item->num, c.expected);
    gained += c.expected;
  }
  // Returns to playing time before the totals are read. The gains are 1 + 2 + 2 + 1 = 6, and
  // neither of the two cases outside play adds to them.
  SetNow(0);
  EXPECT_EQ(m.GetOwnItemNum(), owned + gained);
  EXPECT_EQ(m.GetLevelCollectNum(), gained);
  EXPECT_EQ(Server("KEY_TAKEAWAY_OWN"), "p1;" + std::to_string(owned + gained));
  m.AddOwnItemNum(-1000);
  EXPECT_EQ(m.GetOwnItemNum(), 0) << "spending more than owned leaves 0";
}

TEST_F(TakeawayModelTest, VideosStackTheirBuffAndTheDailyCountRestartsOnANewDay) {
  TakeawayModel& m = Start();  // two videos a day, 30 minutes each
  auto& buff = m.modelDataVO.buffData;
  EXPECT_TRUE(m.CheckDoubleItemState());
  m.UpdateDoubleItemTiemr();
  SetNow(600);
  m.UpdateDoubleItemTiemr();
  // The first video runs until kNow + 1800. The second, watched at 600, adds its 1800 to that end
  // and not to the present time, which would give just 2400.
  EXPECT_EQ(buff.doubleItemBuff, kNow + 3600) << "the second video extends the running buff";
  EXPECT_EQ(buff.everyDayCount, 2);
  // The stamp stays at the day's first video; the second one raises the count without moving it.
  EXPECT_EQ(buff.doubleItem, kNow);
  EXPECT_FALSE(m.CheckDoubleItemState()) << "both of today's videos used";
  EXPECT_EQ(m.GetTakeawayCanVideoCount(), 0);
  SetNow(86400);
  // The check must come before the count is read, as the daily count has been set back to 0 by the
  // time it returns.
  EXPECT_TRUE(m.CheckDoubleItemState()) << "a new local day";
  EXPECT_EQ(buff.everyDayCount, 0);
  m.UpdateDoubleItemTiemr();
  // The old buff ended at kNow + 3600, long before this video. Adding to that end would give a
  // buff that is already over.
  EXPECT_EQ(buff.doubleItemBuff, kNow + 86400 + 1800) << "the ended buff starts again from now";
  EXPECT_EQ(buff.everyDayCount, 1);
  EXPECT_EQ(buff.doubleItem, kNow + 86400);
}

TEST_F(TakeawayModelTest, OnlyThePackSetsTheDoubleRewardMarkAndTheMarkBelongsToItsPeriod) {
  TakeawayModel& m = Start();
  ShopVO other;
  // Purchases arrive with the id of the current device's product, so the configured id is mapped
  // before it is compared or sent.
  other.id = ShopDataMode::GetPlatformShopId(16);
  m.VerifyOrderCallback(other);
  EXPECT_EQ(m._GetDoubleRewardMark(), 0) << "another product";
  // The multiple for an unset mark is 1, not 0, so rewards are still paid in full without the
  // pack.
  EXPECT_EQ(m.GetDoubleRewardMultiple(), 1);
  ShopVO pack;
  pack.id = ShopDataMode::GetPlatformShopId(15);
  m.VerifyOrderCallback(pack);
  EXPECT_EQ(m._GetDoubleRewardMark(), 2);
  EXPECT_EQ(m.GetDoubleRewardMultiple(), 2);
  EXPECT_EQ(Server("KEY_TAKEAWAY_DOUBLE_REWARD"), "p1;2");

  // Items written for another period read as nothing.
  for (const char* key : {"KEY_TAKEAWAY_PRO", "KEY_TAKEAWAY_OWN", "KEY_TAKEAWAY_OWN_TOTAL", "KEY_TAKEAWAY_DOUBLE_REWARD"})
    S().SaveServerItem(key, "p0;9");
  S().SaveServerItem("KEY_TAKEAWAY_BOX", "p0;1,1;2,1");
  // Both reads compare the stored prefix with the held period. "p0" is not "p1", so the 9s and the
  // two boxes must not show up in any value below.
  m._InitOwnItemNum();
  m._InitBoxState();
  EXPECT_EQ(m.GetProgressNum(), 0);
  EXPECT_EQ(m.GetOwnItemNum(), 0);
  EXPECT_EQ(m.GetOwnTotalItemNum(), 0);
  EXPECT_EQ(m._GetDoubleRewardMark(), 0);
  EXPECT_TRUE(m.GetBoxState().empty());
}

// The stand-in server's pizza period sells the event's own pack: a product of the data pack on both
// devices that no pop-up gift group or shop page offers, so that buying an ordinary offer never sets the
// pizza's mark.
// The tutorial points at its own customer on the first visit, which a new player makes with the pizza of
// one won level: the stand-in server's period must make that customer's order one the player can deliver.
TEST_F(TakeawayModelTest, TheServersSeedsTutorialOrderCanBeDeliveredWithOneWonLevelsPizza) {
  tutorialDone = false;
  Fresh();
  const Json params = SeedParams();
  ASSERT_TRUE(params.is_object()) << "the seed has a pizza period";
  TakeawayModel& m = Start(params);
  const TakeawayModelNpcData* tutorial = nullptr;
  for (const auto& [spot, o] : m.modelDataVO.npcDataDic)
    if (o.guideState == 1) tutorial = &o;
  ASSERT_NE(tutorial, nullptr) << "the seed's period has a tutorial customer";
  const auto& rows = m.GetNpcConfigDic();
  ASSERT_LT(static_cast<size_t>(tutorial->id), rows.size());
  // A win credits its pizzas to the balance, so the comparison below uses what a new player really
  // holds after one level.
  const auto won = m.GetSettlementNeedAddItemData(0);
  ASSERT_TRUE(won.has_value());
  EXPECT_LE(rows[static_cast<size_t>(tutorial->id)].consumeNum, m.GetOwnItemNum())
      << "the first won level's " << won->num << " pizza(s) deliver the tutorial's order";
}

TEST_F(TakeawayModelTest, TheServersSeedNamesThePizzasOwnPack) {
  const Json shop = ReadSource("data/Config/shop.json"), ranks = ReadSource("data/Config/ShopRank.json");
  const Json params = SeedParams();
  ASSERT_TRUE(params.is_object()) << "the seed has a pizza period";
  TakeawayModel& m = Start(params);
  const int32_t pack = m.GetTakeawayGiftShopId();
  ASSERT_GT(pack, 0);
  int devices = 0;
  for (const Json& row : shop["list"]) {
    const int32_t id = row.value("id", 0);
    // The product for the other device has the same id plus 1000, so one pack is two rows of the
    // catalogue.
    if (id != pack && id != pack + 1000) continue;
    ++devices;
    // The default of -1 makes a row without the field fail, instead of passing as 0.
    EXPECT_EQ(row.value("poptype", -1), 0) << "product " << id << " is a pop-up gift group's";
  }
  EXPECT_EQ(devices, 2) << "the pack is a product on both devices";
  for (const Json& row : ranks["list"])
    for (const std::string& entry : engine::Strings::Split(row.value("Rank", ""), ';'))
      EXPECT_NE(entry, std::to_string(pack)) << "shop rank row " << row.value("id", 0) << " lists the pack";
  // Every other product of the catalogue leaves the mark alone.
  for (const Json& row : shop["list"]) {
    ShopVO product;
    product.id = row.value("id", 0);
    // The pack itself is left out because it would set the mark, and the mark stays set for the
    // purchases that follow.
    if (product.id == pack || row.value("device", "") != "android") continue;
    m.VerifyOrderCallback(product);
    // Stops at the first failure: once a product has set the mark, every later product would be
    // reported as well and hide the one responsible.
    ASSERT_EQ(m._GetDoubleRewardMark(), 0) << "product " << product.id;
  }
  ShopVO own;
  own.id = ShopDataMode::GetPlatformShopId(pack);
  m.VerifyOrderCallback(own);
  EXPECT_EQ(m._GetDoubleRewardMark(), 2);
}

TEST_F(TakeawayModelTest, BoxStatesAndProgressAreServerItemsOfThePeriod) {
  TakeawayModel& m = Start();
  m.SetProgressNum(m.GetProgressNum() + 1);
  m.SetBoxState(2, 1);
  // Box 1 is set after box 2 on purpose: the stored text and the keys read back keep the order of
  // setting, "2,1;1,1", and are not sorted.
  m.SetBoxState(1, 1);
  EXPECT_EQ(Server("KEY_TAKEAWAY_PRO"), "p1;1");
  EXPECT_EQ(Server("KEY_TAKEAWAY_BOX"), "p1;2,1;1,1");
  m._InitBoxState();
  EXPECT_EQ(m.GetBoxState().Keys(), (std::vector<int32_t>{2, 1}));
  // One reset clears both the box states and the progress, which stood at 1 until here.
  m.ResetBoxState();
  EXPECT_EQ(Server("KEY_TAKEAWAY_BOX"), "");
  EXPECT_EQ(m.GetProgressNum(), 0);
  // The skin in the third box's rewards.
  const auto& boxes = m.GetBoxRewardList();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2][0].itemType, ItemRewardType::Cosplay);
  // The box's reward text "2|3002|7" gives both values: type 2 is read as the skin type and the
  // last field is its value.
  EXPECT_EQ(boxes[2][0].itemValue, 7);
}

TEST_F(TakeawayModelTest, TheConversionRoundsUpAndIsReadFromTheHeldPeriodOnly) {
  struct Case {
    const char* conversion;  // nullptr: absent
    int32_t pizzas;
    int32_t id, num;
  };
  // The text is pizzas per item, then the item id. 7 pizzas at 3 each give 3 (two full groups and
  // a rest), and 25 and 30 at 10 each both give 3. A rate of 0 gives amount 0 instead of dividing
  // by it, and a text without both parts gives id 0 and amount 0.
  const Case cases[] = {{"3|1001", 7, 1001, 3}, {"10|1004", 25, 1004, 3}, {"10|1004", 30, 1004, 3},
                        {"10|1004", 0, 1004, 0}, {"0|1001", 7, 1001, 0},  {"3|0", 7, 0, 3},
                        {nullptr, 7, 0, 0},      {"3", 7, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conversion ? c.conversion : "absent");
    Fresh();
    Json params = PizzaParams();
    if (c.conversion) params["Conversion"] = c.conversion;
    else params.erase("Conversion");
    TakeawayModel& m = Start(params);
    m.m_OwnItemNum = c.pizzas;
    const ItemVO item = m.GetOverConversionItemData();
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(item.num, c.num);
  }
  // The next period's conversion is its own.
  TakeawayModel& m = M();
  // Asks once under the old period first, so a conversion remembered from it would show up in the
  // checks below. With "2|1004", 5 pizzas round up to 3.
  m.GetOverConversionItemData();
  Json next = PizzaParams();
  next["Conversion"] = "2|1004";
  Give(next, "p2");
  m.m_OwnItemNum = 5;
  EXPECT_EQ(m.GetOverConversionItemData().id, 1004);
  EXPECT_EQ(m.GetOverConversionItemData().num, 3);
}

TEST_F(TakeawayModelTest, TheResultsCounterQueuesThePopUpFromTheLimitOnAndShowResetsIt) {
  TakeawayModel& m = Start();  // LevelLimit 3
  auto queued = [] { return MainPopManager::Instance().popDic.contains(MainPopId::TAKEAWAY); };
  // The result says whether the event is still running or shown, not whether a pop-up was queued:
  // the first two calls return true with nothing in the queue.
  EXPECT_TRUE(m.CheckSettlementAutoPop());
  EXPECT_TRUE(m.CheckSettlementAutoPop());
  EXPECT_FALSE(queued());
  EXPECT_TRUE(m.CheckSettlementAutoPop());
  EXPECT_TRUE(queued()) << "the third hand-over";
  EXPECT_TRUE(MainPopManager::Instance().popDic.get(MainPopId::TAKEAWAY)->popData.isForcePop);
  // Takes the queued pop-up out, so that finding one after the next call proves it was queued
  // anew.
  MainPopManager::Instance().RemoveMainPop(MainPopId::TAKEAWAY);
  EXPECT_TRUE(m.CheckSettlementAutoPop());
  EXPECT_TRUE(queued()) << "and every later one";
  SetNow(1500);
  EXPECT_TRUE(m.CheckSettlementAutoPop());
  EXPECT_EQ(m.m_AutoPopIdx, 0) << "shown: the count restarts";
  SetNow(2500);
  EXPECT_FALSE(m.CheckSettlementAutoPop()) << "over";
}

TEST_F(TakeawayModelTest, ARestartInThePeriodKeepsOrdersCountsAndTheOrderLimit) {
  Json params = PizzaParams();
  params["Orders"] = "6";
  TakeawayModel& m = Start(params);
  m.AddOwnItemNum(9);
  m.SetBoxState(1, 1);
  // Orders travel in this save, while pizzas and box states are server items; the restarted model
  // has to bring both together.
  m.SaveUserPBData();
  const auto spots = Spots(m);
  ASSERT_EQ(spots.size(), 6u);
  struct Case {
    const char* name;
    bool clearOrders;
  };
  for (const Case& c : {Case{"with orders", false}, Case{"with an order-less save", true}}) {
    SCOPED_TRACE(c.name);
    if (c.clearOrders) {
      // Leaves a period without orders, so the restarted model must fill all six spots again and
      // cannot simply load them.
      for (int32_t spot : spots) m.RemoveNpcDataByPosIdx(spot);
    }
    // A second model that shares no memory with the first: whatever it knows comes from the saves
    // and the stored period.
    TakeawayModel again;
    again.InitModel();
    EXPECT_EQ(again.GetOwnItemNum(), 9);
    EXPECT_EQ(again.GetBoxState().size(), 1u);
    EXPECT_EQ(again.m_DoubleItemCount, 2);
    EXPECT_EQ(again.m_MaxNpcCount, 6) << "the period's own limit";
    if (!c.clearOrders) {
      EXPECT_EQ(Spots(again), spots);
    }
    EXPECT_EQ(again.modelDataVO.npcDataDic.size(), 6u);
  }
}

TEST_F(TakeawayModelTest, TheSaveKeepsItsLayout) {
  TakeawayModelDataVO vo;
  vo.buffData = {1700000000, 2, 1700003600};
  vo.npcDataDic.insert_or_assign(5, TakeawayModelNpcData{5, 2, 1, 1700000120, 0});
  vo.npcDataDic.insert_or_assign(0, TakeawayModelNpcData{0, 0, 0, 60, 1});
  // Field names, field order and the insertion order of the spots (5 before 0) are all part of the
  // layout, so a renamed or reordered field fails here.
  const std::string golden =
      R"({"buffData":{"doubleItem":1700000000,"everyDayCount":2,"doubleItemBuff":1700003600},)"
      R"("npcDataDic":{"5":{"positionId":5,"id":2,"state":1,"endTime":1700000120,"guideState":0},)"
      R"("0":{"positionId":0,"id":0,"state":0,"endTime":60,"guideState":1}}})";
  EXPECT_EQ(vo.ToJson(), golden);
  const auto back = TakeawayModelDataVO::FromJson(golden);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), golden);
  // Valid JSON of the wrong shape and text that is not JSON both give an empty result, so the
  // caller has one failure to handle.
  EXPECT_FALSE(TakeawayModelDataVO::FromJson("[1,2]"));
  EXPECT_FALSE(TakeawayModelDataVO::FromJson("{broken"));
}

TEST_F(TakeawayModelTest, ClearingThePeriodReportsItsEndAndEmptiesItsServerItems) {
  TakeawayModel& m = Start();
  m.AddOwnItemNum(4);
  m.SetProgressNum(3);
  // Drops the calls recorded during the start, so the trace below holds just what stopping the
  // period reports.
  Orv::CallTrace::Clear();
  m.StopActivity("", false);
  // The report carries the progress of 3, so it has to be put together before the server items are
  // emptied; the other way round it would send 0.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_takeway_end"),
            (std::vector<std::string>{R"(AnalyticInit.OnEvent(g_takeway_end,{"take_pizza_sum":0,"takeaway_end_sum":3}))"}));
  for (const char* key : {"KEY_TAKEAWAY_PRO", "KEY_TAKEAWAY_OWN", "KEY_TAKEAWAY_OWN_TOTAL", "KEY_TAKEAWAY_BOX",
                          "KEY_TAKEAWAY_DOUBLE_REWARD"})
    EXPECT_EQ(Server(key), "") << key;
  EXPECT_TRUE(m.modelDataVO.npcDataDic.empty());
  EXPECT_EQ(m.m_MaxNpcCount, 0);
}

}  // namespace
}  // namespace yelvo::test
