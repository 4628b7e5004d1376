// The gift pop-up groups: sorting the offers on sale into groups by pop order, the switch and pop rules,
// the queue entries they force, the daily counters and a missing pop rule; and the gift offer analytics.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/PiggyBankSetup.h"
#include "activities/ActivityTest.h"
#include "activities/ActivityUserDataModel.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/FurnitureGiftViewLogic.h"
#include "activities/IceBreakerGiftModel.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserConfigModel.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "platform/UserTagModel.h"
#include "player/GameDataModel.h"
#include "shop/PiggyBankModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "support/IceGiftSetup.h"

namespace yelvo::test {
namespace {

// Drives the gift grouping rules through the shared model singletons. A case puts offers on sale
// by writing a product and a period straight into the gift models, builds the groups with
// UpdateGroupOpenDataList, runs UpdateGroupOpenInfo and UpdateGroupPopInfo on them, and reads back
// the groups, the saved counters and the home queue's popDic. The rules are text constants in the
// user config, so a case writes them before the step that reads them. Models and queue outlive a
// case, which is why SetUp clears the offers, rules and queue. The analytics case at the end
// checks the recorded call lines instead.
ObjectManager& GiftModels() { return ObjectManager::GetInstance(); }
int Pop(MainPopId id) { return static_cast<int>(id); }

class GiftGroupsTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    // Reads the saved counter record, so a case starts from what the store holds after the base
    // set-up and not from counters still in memory.
    Groups().InitModel();
    for (CommonActivityGiftBaseModel* m : AllGifts()) {
      m->InitData();
      // Taken off sale after InitData, so no offer from an earlier case can join a group.
      OffSale(*m);
    }
    StaticDataManager::GetInstance().IsLoadFinish(true);
    testsupport::SetPiggyBank(false, Orv::TimeManager::GetTimeStamp(true));
    testsupport::SetIceGift(false);
    // Blanks the pop and switch rules of the coin and the diamond group. An empty value gives no
    // rule, so a case has just the rules it sets itself.
    for (const char* key : {"CoinGiftPopConfig", "DiamondGiftPopConfig", "CoinGiftConfig", "DiamondGiftConfig"})
      Constant(key, "");
    // The queue is shared too: an old entry would spoil the checks that nothing, or one certain
    // offer, was queued.
    MainPopManager::Instance().popDic.clear();
  }

  static ActivityUserDataModel& Groups() { return *GiftModels().activityUserDataModel; }
  // The prop gift model is not in this list, so a case that put it on sale would have to take it
  // off itself.
  static std::vector<CommonActivityGiftBaseModel*> AllGifts() {
    return {GiftModels().commonGoldGiftModel.get(), GiftModels().commonDiamondGiftModel.get(),
            GiftModels().commonMixtureGiftModel.get(), GiftModels().commonStrategyGiftGoldModel.get(),
            GiftModels().commonStrategyGiftDiamondModel.get()};
  }
  // A running period selling a product of that pop order.
  static void OnSale(CommonActivityGiftBaseModel& model, int popOrder) {
    ShopVO product;
    // Ids repeat for pop orders with the same last two digits: 1500 and 1200 both give 900, while
    // 2005 gives 905 and 999 gives 999. The cases therefore tell offers apart by pop id, not by
    // product id.
    product.id = 900 + popOrder % 100;
    product.poptype = popOrder;
    model.curComGiftProduct = product;
    model.activityDataVo.activitySoleId = "77";
    model.activityDataVo.beginTime = kNow - 10;
    model.activityDataVo.endTime = kNow + 3600;
    model.activityDataVo.countdown = 1;
  }
  // Clears period, status and product together. After a case has switched the strategy gift on,
  // this is what makes it hold no period again.
  static void OffSale(CommonActivityGiftBaseModel& model) {
    model.activityDataVo = ActivityDataVO();
    model.activityStatus = ActivityStatus::NONE;
    model.curComGiftProduct.reset();
  }
  // A catalogue product of the gold strategy gift's type for every player.
  static void GoldStrategyProduct(int popOrder) {
    ShopVO product;
    product.id = 4321;
    product.type = static_cast<int>(ProductType::PREFERENTIAL_GIFT_GOLD);
    product.userTag = "all";
    product.poptype = popOrder;
    // The running time in seconds: a switch-on at kNow ends at kNow + 7200.
    product.timer = 7200;
    if (!GiftModels().userTagModel->userTagVO) GiftModels().userTagModel->userTagVO = std::make_shared<UserTagVO>();
    GiftModels().shopDataModel->GetAllShopList().push_back(product);
    GiftModels().shopDataModel->ResetReload();
  }
  // An empty value stands for a constant the table leaves empty.
  static void Constant(const std::string& key, const std::string& value) {
    // Adds or overwrites the key, so a case can change a rule halfway.
    StaticDataManager::GetInstance().userConfigModel->userConstantConfig[key] = value;
  }
  // The player's main-line level. The expected next levels are written relative to it, so they
  // hold whatever level the test player is on.
  static int32_t Stage() { return GiftModels().gameDataModel->GetStageId(GameCSVType::MainLine); }
  static MainPopData* Queued(MainPopId id) { return MainPopManager::Instance().popDic.get(id); }
};

// The group is the pop order divided by 1000 in whole numbers: 1500 and 1200 give 1, 2005 gives 2
// and 999 gives 0. In group 1 the mixture gift at 1200 comes before the gold gift at 1500,
// although the gold gift was put on sale first.
TEST_F(GiftGroupsTest, OffersGroupByThousandsOfTheirPopOrderFullFirstThenByPopOrder) {
  OnSale(*GiftModels().commonGoldGiftModel, 1500);
  OnSale(*GiftModels().commonMixtureGiftModel, 1200);
  OnSale(*GiftModels().commonDiamondGiftModel, 2005);
  OnSale(*GiftModels().commonStrategyGiftGoldModel, 999);
  testsupport::SetPiggyBank(true, Orv::TimeManager::GetTimeStamp(true));  // open, not full: after the full ones
  Groups().UpdateGroupOpenDataList();
  const int bankGroup = Groups().groupList[0].popOrder / 1000;
  std::vector<int> group1{Pop(MainPopId::COMMON_MIXTURE_GIFT), Pop(MainPopId::COMMON_GOLD_GIFT)};
  // When the bank falls in group 1 it is expected last, because an entry that is not full stands
  // behind the full ones.
  if (bankGroup == 1) group1.push_back(Pop(MainPopId::PIG_BANK));
  EXPECT_EQ(Groups().GetGroupDataMainPopIdList(1), group1);
  EXPECT_EQ(Groups().GetGroupDataMainPopIdList(2), (std::vector<int>{Pop(MainPopId::COMMON_DIAMOND_GIFT)}));
  // 999 lands in group 0, which no caller asks for.
  EXPECT_EQ(Groups().GetGroupDataMainPopIdList(0).front(), Pop(MainPopId::PREFERENTIAL_GIFT_GOLD));
  // Asking for a group without offers gives an empty list, not an error.
  EXPECT_TRUE(Groups().GetGroupDataMainPopIdList(3).empty());
}

// The arguments are the group, the switch-ons to add, the pops to add and the level to keep. Two
// equal calls take both counts from 1 to 2, while the level stays 37 and is not summed to 74.
TEST_F(GiftGroupsTest, RecordDataCountsPopsAndSwitchesAndKeepsTheLevelOverRepeats) {
  using Counts = std::map<int32_t, int32_t>;
  Groups().UpdateRecordData(1, 1, 1, 37);
  EXPECT_EQ(Groups().activityUserDataVO.stageDic, (Counts{{1, 37}}));
  EXPECT_EQ(Groups().activityUserDataVO.everydayPopCountDic, (Counts{{1, 1}}));
  EXPECT_EQ(Groups().activityUserDataVO.giftSwitchCountDic, (Counts{{1, 1}}));
  Groups().UpdateRecordData(1, 1, 1, 37);
  EXPECT_EQ(Groups().activityUserDataVO.stageDic, (Counts{{1, 37}}));
  EXPECT_EQ(Groups().activityUserDataVO.everydayPopCountDic, (Counts{{1, 2}}));
  EXPECT_EQ(Groups().activityUserDataVO.giftSwitchCountDic, (Counts{{1, 2}}));
  // A level of 0 is no level, and nothing counted changes nothing.
  Groups().UpdateRecordData(2, 0, 0, 0);
  // count looks for the key without adding it, which operator[] would do.
  EXPECT_EQ(Groups().activityUserDataVO.stageDic.count(2), 0u);

  // The counters are saved and read back by a fresh start.
  Groups().activityUserDataVO = {};
  Groups().InitModel();
  EXPECT_EQ(Groups().activityUserDataVO.everydayPopCountDic, (Counts{{1, 2}}));
  EXPECT_EQ(Groups().GetPassStageCount(1), 37);
  // A group without a recorded level reads as 0, the same value that means no level when
  // recording.
  EXPECT_EQ(Groups().GetPassStageCount(2), 0);
}

// The first check finds a stored day long past, clears both daily maps and stamps today; the
// second finds today's stamp and leaves everything alone. The level is not a daily value, so it
// stays.
TEST_F(GiftGroupsTest, ANewDayClearsTheDailyCountersButKeepsTheLevelSpacing) {
  Groups().UpdateRecordData(1, 1, 1, 37);
  EXPECT_TRUE(Groups().CheckIsNextDayUpdate());  // everydayTime 0: long before today
  EXPECT_TRUE(Groups().activityUserDataVO.everydayPopCountDic.empty());
  EXPECT_TRUE(Groups().activityUserDataVO.giftSwitchCountDic.empty());
  EXPECT_EQ(Groups().activityUserDataVO.stageDic.at(1), 37);
  EXPECT_EQ(Groups().activityUserDataVO.everydayTime, Orv::TimeManager::GetTimeStamp(false));
  EXPECT_FALSE(Groups().CheckIsNextDayUpdate());  // the same day again
}

// Each text is broken in its own way: no JSON at all, a key that is not a number, a word where a
// time belongs, and an array in place of an object.
TEST_F(GiftGroupsTest, ADamagedRecordStartsTheCountersAgain) {
  for (const char* text : {"not json", "{\"stageDic\":{\"x\":1}}", "{\"everydayTime\":\"soon\"}", "[1,2]"}) {
    SCOPED_TRACE(text);
    Groups().SaveItem(std::string(ActivityUserDataModel::saveDataKey), std::string(text));
    // A level placed in memory first shows that a failed load empties the old counters and does
    // not just leave them standing.
    Groups().activityUserDataVO.stageDic = {{1, 5}};
    Groups().InitModel();
    EXPECT_TRUE(Groups().activityUserDataVO.stageDic.empty());
  }
}

// A rule is spacing|item;amount|daily count, so "5|1001;300|2" means 5 levels between pops, 300 of
// item 1001 and 2 pops a day. Two or four fields, or letters for numbers, give no rule at all, not
// a half-filled one.
TEST_F(GiftGroupsTest, RulesParseThreeFieldsAndRejectOtherForms) {
  struct Case {
    const char* value;
    bool read;
  };
  const Case cases[] = {
      {"5|1001;300|2", true}, {"", false}, {"5|1001|2", false}, {"a|b;c|d", false}, {"5|1001;300|2|9", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Constant("DiamondGiftPopConfig", c.value);
    // Group 2 reads the DiamondGift constants and group 1 the CoinGift ones.
    const auto rule = ActivityUserDataModel::GetStrategyDataPopConfig(2);
    ASSERT_EQ(rule.has_value(), c.read);
    if (!c.read) continue;
    EXPECT_EQ(rule->spaceStageNum, 5);
    EXPECT_EQ(rule->needItemVo.id, 1001);
    EXPECT_EQ(rule->needItemVo.num, 300);
    EXPECT_EQ(rule->popCount, 2);
  }
}

// Mended: a group with a switch rule but no pop rule used to read the missing rule for its spacing.
TEST_F(GiftGroupsTest, ASwitchRuleWithoutAPopRuleGivesNoNextLevelAndPopsNothing) {
  // Only the switch rule is set; the pop rule is still blank from SetUp. With two offers on sale,
  // the missing pop rule is what holds the pop back.
  Constant("CoinGiftConfig", "0|1001;100000|5");
  OnSale(*GiftModels().commonGoldGiftModel, 1100);
  OnSale(*GiftModels().commonMixtureGiftModel, 1200);
  Groups().UpdateGroupOpenDataList();
  EXPECT_EQ(Groups().GetNextPopStageNum(1), 0);
  Groups().UpdateGroupOpenInfo(1);
  Groups().UpdateGroupPopInfo(1);
  EXPECT_TRUE(MainPopManager::Instance().popDic.empty());

  Constant("CoinGiftPopConfig", "3|1001;100000|2");
  // The rule is read at the call, without building the groups again: at level 10 a spacing of 3
  // would give 13.
  EXPECT_EQ(Groups().GetNextPopStageNum(1), Stage() + 3);
}

TEST_F(GiftGroupsTest, AGroupPopsItsFirstOfferAsAForcedEntryWhileItsDailyCountLasts) {
  Constant("CoinGiftConfig", "0|1001;100000|5");
  // Spacing 4 and one pop a day: the queued entry carries Stage() + 4, and a second pop on the
  // same day is stopped.
  Constant("CoinGiftPopConfig", "4|1001;100000|1");
  OnSale(*GiftModels().commonGoldGiftModel, 1300);
  OnSale(*GiftModels().commonMixtureGiftModel, 1100);
  // Gives the strategy gift a product it could start with, so its staying off comes from the two
  // offers in the group and not from an empty catalogue.
  GoldStrategyProduct(1400);
  Groups().UpdateGroupOpenDataList();
  Groups().UpdateGroupOpenInfo(1);  // two offers: the strategy gift stays off
  EXPECT_FALSE(GiftModels().commonStrategyGiftGoldModel->HoldsPeriod());
  Groups().UpdateGroupPopInfo(1);
  MainPopData* entry = Queued(MainPopId::COMMON_MIXTURE_GIFT);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->popData.isForcePop);
  EXPECT_EQ(entry->popData.state, 1);
  EXPECT_EQ(entry->popData.strategyGroupIdx, 1);
  // 0 because no strategy gift was switched on for this entry; the lone bank case below gets 1.
  EXPECT_EQ(entry->popData.strategyOpenIdx, 0);
  EXPECT_EQ(entry->popData.strategyPopCount, 1);
  EXPECT_EQ(entry->popData.strategyStageNum, Stage() + 4);
  EXPECT_EQ(Queued(MainPopId::COMMON_GOLD_GIFT), nullptr);

  // Shown once today: the daily limit of one stops the next pop; a new day lets it pop again.
  Groups().UpdateRecordData(1, 0, 1, 0);
  MainPopManager::Instance().popDic.clear();
  Groups().UpdateGroupPopInfo(1);
  EXPECT_TRUE(MainPopManager::Instance().popDic.empty());
  // Sets the stored day far back, so the next check clears the daily counts and frees the limit of
  // one.
  Groups().activityUserDataVO.everydayTime = 0;
  Groups().CheckIsNextDayUpdate();
  Groups().UpdateGroupPopInfo(1);
  EXPECT_NE(Queued(MainPopId::COMMON_MIXTURE_GIFT), nullptr);

  // The spacing: below the group's next level it waits.
  MainPopManager::Instance().popDic.clear();
  // Puts the group's next level one above the player's, so the spacing is not yet met.
  Groups().UpdateRecordData(1, 0, 0, Stage() + 1);
  // Empties the daily count as well, leaving the level as the one thing that can hold the pop
  // back.
  Groups().activityUserDataVO.everydayPopCountDic.clear();
  Groups().UpdateGroupPopInfo(1);
  EXPECT_TRUE(MainPopManager::Instance().popDic.empty());
}

TEST_F(GiftGroupsTest, ALonePiggyBankLetsTheStrategyGiftSwitchOnWhenThePlayerIsLow) {
  // The player holds less than 100000 of item 1001 here, which counts as low. The last field
  // allows one switch-on a day.
  Constant("CoinGiftConfig", "0|1001;100000|1");
  Constant("CoinGiftPopConfig", "2|1001;100000|1");
  testsupport::SetPiggyBank(true, Orv::TimeManager::GetTimeStamp(true));  // open and not full
  CommonStrategyGiftGoldModel& gold = *GiftModels().commonStrategyGiftGoldModel;
  GoldStrategyProduct(1050);
  Groups().UpdateGroupOpenDataList();
  // The bank's product decides its group; it is put in group 1 here for the rule.
  Groups().groupDic.clear();
  // false marks the bank as not full, and its pop order 1900 belongs to group 1.
  Groups().groupDic[1] = {{Pop(MainPopId::PIG_BANK), false, 1900, 0}};
  Groups().UpdateGroupOpenInfo(1);
  EXPECT_TRUE(gold.JudgeCommonGiftSysOpen(0));
  // A period made on the device takes the product's id with a minus sign: 4321 gives "-4321".
  EXPECT_EQ(gold.activityDataVo.activitySoleId, "-4321");
  EXPECT_EQ(gold.activityDataVo.endTime, kNow + 7200);
  MainPopData* entry = Queued(MainPopId::PREFERENTIAL_GIFT_GOLD);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->popData.isForcePop);
  EXPECT_EQ(entry->popData.state, 1);
  EXPECT_EQ(entry->popData.strategyGroupIdx, 1);
  EXPECT_EQ(entry->popData.strategyOpenIdx, 1);
  EXPECT_EQ(entry->popData.strategyStageNum, Stage() + 2);
  // The switched-on gift joins its group before the not-full bank.
  EXPECT_EQ(Groups().GetGroupDataMainPopIdList(1),
            (std::vector<int>{Pop(MainPopId::PREFERENTIAL_GIFT_GOLD), Pop(MainPopId::PIG_BANK)}));

  // The day's one switch-on is used: another low moment switches nothing on.
  Groups().UpdateRecordData(1, 1, 0, 0);
  // Off sale again, so a period found below could only come from a new switch-on.
  OffSale(gold);
  MainPopManager::Instance().popDic.clear();
  Groups().groupDic.clear();
  Groups().groupDic[1] = {{Pop(MainPopId::PIG_BANK), false, 1900, 0}};
  Groups().UpdateGroupOpenInfo(1);
  EXPECT_FALSE(gold.HoldsPeriod());
  EXPECT_TRUE(MainPopManager::Instance().popDic.empty());
}

// Goes through three states: an empty group 1 takes the placeholder, a group 1 holding the gold
// gift refuses it, and an ice gift with an offer of its own needs none.
TEST_F(GiftGroupsTest, TheIcePlaceholderHoldsAnEmptyGoldGroupUntilRemoved) {
  testsupport::SetIceGift(true);
  Groups().UpdateGroupOpenDataList();
  Groups().AddGroupIceGiftUpdateMark();
  EXPECT_EQ(Groups().GetGroupDataMainPopIdList(1), (std::vector<int>{Pop(MainPopId::ICE_GIFT)}));
  // Placeholder and real ice offer share one pop id; the mark tells them apart.
  EXPECT_EQ(Groups().groupDic.at(1).front().mark, ActivityUserDataModel::kIceMark);
  Groups().RemoveGroupIceGiftUpdateMark();
  EXPECT_TRUE(Groups().GetGroupDataMainPopIdList(1).empty());

  // A group 1 with an offer takes no placeholder.
  OnSale(*GiftModels().commonGoldGiftModel, 1100);
  Groups().UpdateGroupOpenDataList();
  Groups().AddGroupIceGiftUpdateMark();
  EXPECT_EQ(Groups().GetGroupDataMainPopIdList(1), (std::vector<int>{Pop(MainPopId::COMMON_GOLD_GIFT)}));
  // Nor once the ice gift is open: then it is an offer of its own.
  OffSale(*GiftModels().commonGoldGiftModel);
  ShopVO offer;
  offer.id = 9902;
  offer.type = 1;
  testsupport::SetIceGift(true, offer, Orv::TimeManager::GetTimeStamp(true));
  Groups().UpdateGroupOpenDataList();
  Groups().AddGroupIceGiftUpdateMark();
  EXPECT_EQ(Groups().groupDic.count(1), 0u);  // its product (none here) has no pop order: group 0
}

// ---- analytics

class GiftAnalyticsTest : public ActivityTest {};

// The dot number picks the event and its reason: 0 opens, 1 to 3 close, 4 and 5 buy, and 6 and 9
// send nothing. The close values do not follow the dots: dot 2 sends 2, but dot 1 sends 0 and dot
// 3 sends 1.
TEST_F(GiftAnalyticsTest, EachDotTypeSendsItsEventWithItsParametersInOrder) {
  const Orv::GameDataVO* vo = GiftModels().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  // Built from the player's own level, or 0 without main-line data, so the expected text does not
  // depend on the test player.
  const std::string where = "\"g_level_id\":" + std::to_string(vo ? vo->stage : 0) + ",\"g_task_id\":-100,";
  struct Case {
    int dot;
    std::string starts;  // empty: nothing sent
    std::string ends;
  };
  const Case cases[] = {
      {0, "g_gift_open,{\"g_gift_mode\":2," + where + "\"g_gift_day\":", ",\"g_gift_type\":3})"},
      {1, "g_gift_close,{\"g_gift_close\":0,\"g_gift_mode\":2,\"g_gift_type\":3})", ""},
      {2, "g_gift_close,{\"g_gift_close\":2,\"g_gift_mode\":2,\"g_gift_type\":3})", ""},
      {3, "g_gift_close,{\"g_gift_close\":1,\"g_gift_mode\":2,\"g_gift_type\":3})", ""},
      {4, "g_gift_buy,{\"g_gift_buy_scene\":2,\"g_level_version\":", ",\"g_gift_buy_type\":3,\"g_gift_buy_state\":1})"},
      {5, "g_gift_buy,{\"g_gift_buy_scene\":2,\"g_level_version\":", ",\"g_gift_buy_type\":3,\"g_gift_buy_state\":2})"},
      {6, "", ""},
      {9, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dot);
    Orv::CallTrace::Clear();
    FurnitureGiftViewLogic::EventDotMethod(c.dot, 2, 3);
    // The prefix takes in every gift event, so a second event sent by mistake fails the size check
    // below.
    const auto sent = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_gift");
    if (c.starts.empty()) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    const std::string& line = sent[0];
    // rfind from position 0 can match only at the start, which makes this a starts-with test. The
    // day and version values in the middle are not compared.
    EXPECT_EQ(line.rfind("AnalyticInit.OnEvent(" + c.starts, 0), 0u) << line;
    // The size is tested first, because the unsigned subtraction would wrap round for a line
    // shorter than the expected end.
    EXPECT_TRUE(line.size() >= c.ends.size() && line.compare(line.size() - c.ends.size(), c.ends.size(), c.ends) == 0) << line;
    // The buy events carry the level fields in the middle of the line; the open event has them in
    // its start text and the close events have none.
    if (c.dot >= 4) {
      EXPECT_NE(line.find(where + "\"g_gift_buy_day\":"), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace yelvo::test
