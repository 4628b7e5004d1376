// The conversion event base through a model derived in the test (no game model derives from it): its
// status with the REWARD phase, the overdue test, level rewards per range, the leftover conversion,
// milestones and their states, the count-down text, the gift product and the saved progress.
#include <gtest/gtest.h>

#include <memory>

#include "activities/ActivityTest.h"
#include "activities/CommonConversionBaseModel.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/base/Time.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
constexpr int32_t kTicketId = 1022;  // the event currency of the probe model

class ProbeConversionModel : public CommonConversionBaseModel {
 public:
  // The type id and the currency are set before the base InitData runs, so both are in place when
  // it starts. The type id also ends the key of the saved progress, DATA_KEY_CONVERSION_1099.
  void InitData() override {
    activityTypeId = "1099";
    m_ConversionCurrencyId = kTicketId;
    CommonConversionBaseModel::InitData();
  }
};

class ConversionBaseTest : public ActivityTest {
 protected:
  // A test starts with the tables marked as loaded, since GetStatus(true) answers NONE without
  // them, and with no tickets, since one leftover ticket is enough to keep an ended period in
  // REWARD.
  void SetUp() override {
    ActivityTest::SetUp();
    StaticDataManager::GetInstance().IsLoadFinish(true);
    SetTickets(0);
  }
  static void SetNow(int64_t offset) { engine::Clock::SetNowMillis((kNow + offset) * 1000, false); }
  static void SetTickets(int32_t n) { ObjectManager::GetInstance().itemDataModel->itemMap[kTicketId] = ItemVO(kTicketId, n); }

  // A model holding one period: playing from -10 to +100, shown until +200, with these parameters.
  std::unique_ptr<ProbeConversionModel> Model(const Json& parameters, int64_t end = 100, int64_t show = 200) {
    auto m = std::make_unique<ProbeConversionModel>();
    // InitModel comes first because it loads the saved progress; InitNewActivityData then starts
    // the period with empty progress. A test that wants to see saved progress calls InitModel
    // alone.
    m->InitModel();
    ActivityVO record;
    record.id = "51";
    record.activityId = "1099";
    record.type = 3;
    record.beginTime = kNow - 10;
    record.endTime = kNow + end;
    record.showTime = kNow + show;
    record.countdown = 1;
    record.show = 1;
    record.parameters = std::make_shared<const Json>(parameters);
    m->InitNewActivityData(record);
    return m;
  }
};

// Both limits of a phase belong to it: offset 100 is still PLAYING and 101 is SHOW, 200 is still
// SHOW and 201 is past it. What follows depends on the leftover: with no tickets the period stops,
// with one it stays in REWARD, even at 5000.
TEST_F(ConversionBaseTest, StatusRunsPlayingShowRewardAndEndsWhenNothingIsLeftToConvert) {
  struct Case {
    const char* name;
    int32_t tickets;
    std::vector<std::pair<int64_t, ActivityStatus>> steps;
  };
  const std::vector<Case> cases = {
      {"no leftover: SHOW ends and stops (the field reads NONE)",
       0,
       {{-11, ActivityStatus::NONE}, {-10, ActivityStatus::PLAYING}, {100, ActivityStatus::PLAYING},
        {101, ActivityStatus::SHOW}, {200, ActivityStatus::SHOW}, {201, ActivityStatus::NONE}}},
      {"one unit left waits in REWARD",
       1,
       {{100, ActivityStatus::PLAYING}, {101, ActivityStatus::SHOW}, {201, ActivityStatus::REWARD},
        {5000, ActivityStatus::REWARD}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTickets(c.tickets);
    auto m = Model({{"Ratio", "10|1001"}});
    // The steps go forward in time on one model, because GetStatus changes it: at 201 without
    // tickets the query itself stops the period.
    for (const auto& [at, status] : c.steps) {
      SCOPED_TRACE(at);
      SetNow(at);
      EXPECT_EQ(m->GetStatus(true), status);
    }
    if (c.tickets == 0) {
      EXPECT_FALSE(m->HoldsPeriod()) << "the ended period is stopped";
      EXPECT_EQ(m->GetStatus(true), ActivityStatus::NONE);
    }
  }
}

TEST_F(ConversionBaseTest, StatusWithoutAPeriodOrWithIncompleteResourcesIsNoneAndKeepsTheField) {
  auto m = std::make_unique<ProbeConversionModel>();
  m->InitModel();
  m->activityStatus = ActivityStatus::SHOW;
  EXPECT_EQ(m->GetStatus(true), ActivityStatus::NONE);
  EXPECT_EQ(m->activityStatus, ActivityStatus::SHOW) << "the field is not changed";
  auto held = Model({});
  StaticDataManager& tables = StaticDataManager::GetInstance();
  // Passing true makes GetStatus test the resources too. The same model at the same moment then
  // answers NONE for true and PLAYING for false, and CheckOpen sides with the first.
  tables.needCheck = false;
  tables.isLoadFinish = false;
  EXPECT_EQ(held->GetStatus(true), ActivityStatus::NONE);
  EXPECT_EQ(held->GetStatus(false), ActivityStatus::PLAYING);
  EXPECT_FALSE(held->CheckOpen());
}

TEST_F(ConversionBaseTest, OverdueTestAgainstTheHeldPeriodAndTheList) {
  auto m = Model({});
  // showTime is left unset here, so the +200 that the held cases rest on stands only in the record
  // given to Model. The id "51" is what makes a record the held one.
  auto rec = [](const std::string& id, int64_t begin, int64_t end) {
    ActivityVO r;
    r.id = id;
    r.beginTime = kNow + begin;
    r.endTime = kNow + end;
    return r;
  };
  const ActivityVO held = rec("51", -10, 100), other = rec("52", -5, 500), past = rec("53", -500, -1);
  struct Case {
    const char* name;
    int64_t at;
    ActivityVO record;
    std::vector<ActivityVO> list;
    bool overdue;
  };
  // A record that is not held is overdue once its own end is past. The held one is overdue only
  // after its show time and while another record runs: at 300 record 52 runs until 500, so 51 is
  // overdue; at 600 both have ended and 51 is kept.
  const std::vector<Case> cases = {
      {"another record that ended", 0, past, {held, past}, true},
      {"another record still running", 0, other, {held, other}, false},
      {"held, within its show time", 150, held, {held, other}, false},
      {"held, past show time, alone in the list", 300, held, {held}, false},
      {"held, past show time, another runs", 300, held, {held, other}, true},
      {"held, past show time, the other ended too", 600, held, {held, other}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.at);
    EXPECT_EQ(m->CheckIsOverdue(c.record, c.list), c.overdue);
  }
}

TEST_F(ConversionBaseTest, LevelRewardsFollowTheFirstMatchingRangeOnlyWhilePlaying) {
  // Entries are split at ';' into a number and its level range. 5,1|10 gives 5 for levels 1 to 10,
  // both included; 8,11 has no upper limit, so level 400 still gets 8. The last two entries have
  // no range but stay in the parsed list.
  auto m = Model({{"ClearanceReward", "5,1|10;8,11;3,;7"}});
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 5}, {10, 5}, {11, 8}, {400, 8}};
  for (const auto& [level, num] : cases) {
    SCOPED_TRACE(level);
    const ItemVO add = m->GetSettlementAddItemVoData(level);
    EXPECT_EQ(add.id, kTicketId);
    EXPECT_EQ(add.num, num);
  }
  ASSERT_EQ(m->m_SettlementRewardList->size(), 4u);
  EXPECT_EQ((*m->m_SettlementRewardList)[2].limitLower, -1) << "an entry without a range never matches";
  // Offset 150 lies in SHOW. The answer then has id 0, while level 0 above keeps the ticket id
  // with the number 0, so the id tells a closed phase from a level without a reward.
  SetNow(150);
  const ItemVO shown = m->GetSettlementAddItemVoData(11);
  EXPECT_EQ(shown.id, 0);
  EXPECT_EQ(shown.num, 0) << "outside PLAYING nothing is added";
}

TEST_F(ConversionBaseTest, LeftoverConvertsPerStartedRatio) {
  struct Case {
    const char* ratio;
    int32_t tickets;
    int32_t id, num;
  };
  // The left part of Ratio is the number of tickets per unit, the right part the item. A started
  // unit counts in full: 25 tickets at 10 give 3, and 30 also give 3. With no tickets the item id
  // stays and the number is 0; a zero ratio or a missing or zero item gives an empty result.
  const std::vector<Case> cases = {{"10|1001", 25, 1001, 3}, {"10|1001", 30, 1001, 3}, {"10|1001", 1, 1001, 1},
                                   {"10|1001", 0, 1001, 0},  {"0|1001", 25, 0, 0},     {"10", 25, 0, 0},
                                   {"10|0", 25, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ratio) + " x" + std::to_string(c.tickets));
    SetTickets(c.tickets);
    auto m = Model({{"Ratio", c.ratio}});
    const ItemVO out = m->GetOverSettlement();
    EXPECT_EQ(out.id, c.id);
    EXPECT_EQ(out.num, c.num);
  }
}

TEST_F(ConversionBaseTest, MilestonesParseOnceAndTheirStatesGateClaimsInOrder) {
  // The parts are kind, id, amount and number needed. For kind 2 the third part is not an amount
  // but the skin value: 2|1005|3|30 gives value 3 of 1005 once, at 30.
  auto m = Model({{"RewardConfig", "1|1001|50|10;2|1005|3|30;1|2001|2|60;1|9"}});
  const auto& list = m->getRewardItemList();
  ASSERT_EQ(list.size(), 3u) << "an entry with fewer than four parts is skipped";
  EXPECT_EQ(list[0].rewardItem.id, 1001);
  EXPECT_EQ(list[0].rewardItem.num, 50);
  EXPECT_EQ(list[1].rewardItem.itemType, ItemRewardType::Cosplay);
  EXPECT_EQ(list[1].rewardItem.id, 1005);
  EXPECT_EQ(list[1].rewardItem.itemValue, 3);
  EXPECT_EQ(list[1].rewardItem.num, 1);
  EXPECT_EQ(list[2].rewardIdx, 2);
  EXPECT_EQ(list[2].needNum, 60);

  EXPECT_EQ(m->GetCurrentNeedItemNum(), 10);
  m->SetUnLockNum(2);
  EXPECT_EQ(m->GetCurrentNeedItemNum(), 60);
  EXPECT_EQ(m->GetRewardState(0), 1);
  // The states are 0 locked, 1 claimable, 2 claimed and 3 unlocked but held back by an earlier
  // unclaimed milestone. State 3 appears here only when the last argument asks for claims in
  // order.
  EXPECT_EQ(m->GetCurrentCanClamState(1, 3, true), 3) << "waits for milestone 0";
  EXPECT_EQ(m->GetCurrentCanClamState(1, 3, false), 1);
  EXPECT_EQ(m->GetCurrentCanClamState(2, 3, true), 0) << "locked";
  EXPECT_EQ(m->GetCurrentCanClamIdx(3), 0);
  m->SetRewardState(0, 2);
  EXPECT_EQ(m->GetCurrentCanClamState(1, 3, true), 1);
  EXPECT_EQ(m->GetCurrentCanClamIdx(3), 1);
  m->SetRewardState(1, 2);
  // SetUnLockNum adds to the count instead of replacing it: 2 and 1 make 3, which is past the last
  // milestone. A replaced count of 1 would give a need of 30 here.
  m->SetUnLockNum(1);
  EXPECT_EQ(m->GetCurrentNeedItemNum(), 0) << "every milestone unlocked";
  m->SetRewardState(2, 2);
  // The index 0 stands both for the first milestone and for none left, so it does not by itself
  // mean that something can be claimed.
  EXPECT_EQ(m->GetCurrentCanClamIdx(3), 0) << "none left to claim";
}

TEST_F(ConversionBaseTest, ProgressSurvivesARestartAndANewPeriodStartsEmpty) {
  {
    auto m = Model({});
    m->SetUnLockNum(2);
    m->SetRewardState(0, 2);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("DATA_KEY_CONVERSION_1099"), R"({"m_RewardStateDic":{"0":2},"m_UnLockNum":2})");
  auto again = std::make_unique<ProbeConversionModel>();
  again->InitModel();
  EXPECT_EQ(again->GetUnLockNum(), 2);
  EXPECT_EQ(again->GetRewardState(0), 2);
  EXPECT_EQ(again->GetRewardState(1), 1);

  // Here the states are an array, not an object. One wrong field drops the whole save, so the
  // readable count of 2 is lost with it.
  engine::PlayerPrefs::SetString("DATA_KEY_CONVERSION_1099", R"({"m_RewardStateDic":[1],"m_UnLockNum":2})");
  auto damaged = std::make_unique<ProbeConversionModel>();
  damaged->InitModel();
  EXPECT_EQ(damaged->GetUnLockNum(), 0) << "a damaged save starts empty";

  auto fresh = Model({});
  EXPECT_EQ(fresh->GetUnLockNum(), 0);
  EXPECT_TRUE(fresh->modelDataVO.m_RewardStateDic.empty());
}

TEST_F(ConversionBaseTest, CountDownTextPerPhase) {
  SetTickets(5);
  auto m = Model({{"Ratio", "10|1001"}}, 3 * 86400, 4 * 86400);
  EXPECT_EQ(m->GetCountDownShow(), "3" + LocalizedLang::GetUIValueByKey(LangTypeKey::gift_days));
  // 259200 minus 90000 leaves 169200 seconds, exactly 47 hours, which is short enough for the text
  // to change from days to a clock.
  SetNow(86400 + 3600);
  EXPECT_EQ(m->GetCountDownShow(), "47:00:00");
  SetNow(3 * 86400 + 1);
  EXPECT_EQ(m->GetCountDownShow(), LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done));
  SetNow(5 * 86400);
  EXPECT_EQ(m->GetStatus(true), ActivityStatus::REWARD);
  EXPECT_EQ(m->GetCountDownShow(), LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done));
  // The tickets alone kept the period in REWARD; once they are gone the next query ends it and
  // there is no text.
  SetTickets(0);
  EXPECT_EQ(m->GetCountDownShow(), "") << "ended";
}

TEST_F(ConversionBaseTest, GiftProductIsTheShopidProductUntilBought) {
  auto& all = ObjectManager::GetInstance().shopDataModel->GetAllShopList();
  ShopVO p;
  p.id = 7321;
  p.type = 2;
  p.userTag = "all";
  all.push_back(p);
  // Purchases are held in a singleton, so the id is cleared before the test and again after it.
  ProductModel::Instance().removePurchasedShopId(7321);
  auto without = Model({});
  EXPECT_EQ(without->GetGiftDataId(), -1);
  EXPECT_EQ(without->GetGiftProduct(), nullptr);
  auto m = Model({{"Shopid", 7321}});
  EXPECT_EQ(m->GetGiftDataId(), 7321);
  ASSERT_NE(m->GetGiftProduct(), nullptr);
  EXPECT_EQ(m->GetGiftProduct()->id, 7321);
  ProductModel::Instance().addPurchasedShopId(7321);
  EXPECT_EQ(m->GetGiftProduct(), nullptr) << "bought";
  ProductModel::Instance().removePurchasedShopId(7321);
}

}  // namespace
}  // namespace yelvo::test
