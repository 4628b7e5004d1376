/*
 * Drives the player tag model through its singletons and checks the tags and counters it leaves in
 * its record. A test puts constants into the SDK's configuration, resets the record, sets a
 * starting tag or stage where the case needs one, calls the model and reads the record back.
 * Attribution data goes in through the analytics bridge, purchase amounts and server labels as
 * JSON text. A second fixture adds slot and skin rows, because the skin tag is a share of the
 * slots that count.
 */
#include "platform/UserTagModel.h"

#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include "platform/AnalyticsBridge.h"
#include "platform/PlatformTest.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "server/ServerManager.h"
#include "core/StoryDataManager.h"
#include "shop/ShopVO.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownCosplayItem.h"
#include "town/ITownSlotItem.h"

namespace yelvo::test {
namespace {

class UserTagModelTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    Sdk().InitSDK();
  }
  static void Constants(std::map<std::string, std::string> c) { Sdk().gameConfig = std::move(c); }
  static UserTagModel& Tags() { return *ObjectManager::GetInstance().userTagModel; }
  static UserTagVO& Vo() { return *Tags().userTagVO; }
  // InitModel runs first, then the record is overwritten in place with defaults, so values the
  // model brought in do not reach the test; switchTag and sourceTag then start as natural.
  static void Fresh() {
    Tags().InitModel();
    *Tags().userTagVO = UserTagVO{};
  }
  static void MainStage(int stage) {
    auto& level = *ObjectManager::GetInstance().gameDataModel;
    if (!level.gameDataVO) level.gameDataVO = std::make_shared<Orv::GameDataVO>();
    level.gameDataVO->stage = stage;
  }
};

// A bound belongs to the band above it: with 10;50, 9.5 gives fish, 10 dolphin and 50 whale. A
// dolphin who pays 9 does not step down, while encourage gives way to a spending tag. Bands that
// are not two numbers act as 5 and 10, so 9 makes a dolphin under both abc;20 and 5.
TEST_F(UserTagModelTest, SpendingMovesTheConversionTagUpThroughItsBands) {
  struct Case {
    const char* bands;
    const char* start;
    const char* amount;
    const char* expected;
  };
  const Case cases[] = {
      {"10;50", "natural", "9.5", "fish"},   {"10;50", "natural", "10", "dolphin"}, {"10;50", "natural", "50", "whale"},
      {"10;50", "whale", "80", "whale"},     {"10;50", "dolphin", "9", "dolphin"},  {"10;50", "encourage", "12", "dolphin"},
      {"abc;20", "natural", "9", "dolphin"}, {"abc;20", "natural", "10", "whale"},  {"5", "natural", "9", "dolphin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bands) + " " + c.start + " " + c.amount);
    Restart();
    Sdk().InitSDK();
    Constants({{"userAmount", c.bands}});
    Fresh();
    Vo().switchTag = c.start;
    // Every amount in the table is above 8, so each is taken as new. It is judged by itself, not
    // added up: 8 + 9.5 = 17.5 would be a dolphin, yet fish is expected.
    Vo().userAmount = 8.0;  // a smaller later amount changes nothing
    Tags().AddTagAmount(std::string(R"({"amount":)") + c.amount + "}");
    EXPECT_EQ(Vo().switchTag, c.expected);
  }
}

// The pack ships no spending bands: a purchase then leaves the tag as it is and logs no error, which
// would leave the game as an error report at every purchase.
TEST_F(UserTagModelTest, APurchaseWithoutSpendingBandsKeepsTheTagAndLogsNoError) {
  Constants({});
  Fresh();
  ExpectErrors errors;
  Tags().AddTagAmount(R"({"amount":12})");
  EXPECT_EQ(Vo().switchTag, "natural");
  EXPECT_DOUBLE_EQ(Vo().userAmount, 12.0) << "the amount is still kept";
  EXPECT_EQ(errors.Count(), 0);
}

// Valid JSON of the wrong shape is refused like broken text. The record is not reset between
// replies, so a tag changed by one would also fail the checks for the rest.
TEST_F(UserTagModelTest, RepliesThatAreNotJsonChangeNoTag) {
  Constants({{"userAmount", "10;50"}});
  Fresh();
  for (const char* reply : {"", "not json", "[1,2]", R"({"amount":"abc"})", "null"}) {
    SCOPED_TRACE(reply);
    Tags().AddTagAmount(reply);
    Tags().LogicCheckUserTag(reply);
    EXPECT_EQ(Vo().switchTag, "natural");
    EXPECT_EQ(Vo().sourceTag, "natural");
  }
}

// The labels are read by position: source, spending, pass speed, skin. A local fish blocks the
// source label too, although sourceTag itself is still natural. An unknown name costs only its own
// place, so whale is still taken after it.
TEST_F(UserTagModelTest, TheServerLabelsAreTakenOnlyWhileTheLocalTagsAreNatural) {
  Fresh();
  Tags().LogicCheckUserTag(R"({"labels":["potential","","midCompetence",""]})");
  EXPECT_EQ(Vo().sourceTag, "potential");
  EXPECT_EQ(Vo().switchTag, "natural");
  EXPECT_EQ(Vo().passStageTag, "midCompetence");
  EXPECT_EQ(Vo().cosplayTag, "");
  Fresh();
  Vo().switchTag = "fish";
  Tags().LogicCheckUserTag(R"({"labels":["potential","whale","midCompetence","x"]})");
  EXPECT_EQ(Vo().sourceTag, "natural");
  EXPECT_EQ(Vo().switchTag, "fish");
  Fresh();
  Tags().LogicCheckUserTag(R"({"labels":["nonsense","whale"]})");
  EXPECT_EQ(Vo().sourceTag, "natural") << "names that are no tags are skipped";
  EXPECT_EQ(Vo().switchTag, "whale");
}

// Both bounds count as reached: 3 fast passes of 10 give 0.3 and midCompetence, 6 give 0.6 and
// highCompetence, and 2 stay below at 0.2.
TEST_F(UserTagModelTest, ThePassSpeedTagFollowsTheFastShare) {
  Constants({{"UserTagPassStage", "0.3;0.6"}});
  struct Case {
    int fast;
    const char* tag;
  };
  for (const Case& c : {Case{3, "midCompetence"}, Case{6, "highCompetence"}, Case{2, "lowCompetence"}}) {
    SCOPED_TRACE(c.fast);
    Fresh();
    for (int i = 0; i < 10; ++i) Tags().AddTag_PassStage(i < c.fast, true);
    EXPECT_EQ(Vo().passStageTag, c.tag);
    EXPECT_EQ(Vo().passStageTag_passNum, 10);
  }
  Constants({});
  Restart();
  Sdk().InitSDK();
  Constants({{"UserTagPassStage", "x;0.6"}});
  Fresh();
  Tags().AddTag_PassStage(true, true);
  EXPECT_EQ(Vo().passStageTag, "") << "a constant whose parts are no numbers changes no tag";
}

// The keyword vip is found inside Summer_VIP_US, whatever the case. Readable data without a match
// still sets setOnelink, while the text null leaves it unset, though the user property flag is set
// even then.
TEST_F(UserTagModelTest, TheSourceTagComesFromTheAttributionData) {
  Constants({{"AppsFlyerKeyWord", "vip|whale"}});
  Fresh();
  AnalyticsBridge::Instance().conversionData = R"({"media_source":"ads","campaign":"Summer_VIP_US"})";
  Tags().setOneLinkUserTag();
  EXPECT_EQ(Vo().sourceTag, "potential");
  EXPECT_TRUE(Vo().setOnelink);
  Fresh();
  AnalyticsBridge::Instance().conversionData = R"({"media_source":"ads","campaign":""})";
  Tags().setOneLinkUserTag();
  EXPECT_EQ(Vo().sourceTag, "natural");
  EXPECT_TRUE(Vo().setOnelink) << "the conversion data is never read again";
  Fresh();
  AnalyticsBridge::Instance().conversionData = "null";
  Tags().setOneLinkUserTag();
  EXPECT_FALSE(Vo().setOnelink);
  EXPECT_TRUE(Vo().setUserPropertySourceTag);
}

// Stage 6 lies above the 5 that opens conversionLevel and stage 4 below it, so only the former
// counts videos. The third video reaches encourageNums and changes the tag.
TEST_F(UserTagModelTest, VideosMakeAnEncouragedPlayerAndAShortSectionAnInterstitialOne) {
  Constants({{"encourageNums", "3"}, {"conversionLevel", "5;3;10"}});
  Fresh();
  MainStage(6);
  for (int i = 0; i < 3; ++i) Tags().AddTag(0);
  EXPECT_EQ(Vo().switchTag, "encourage");
  EXPECT_EQ(Vo().videoNum, 0) << "restarts at every conversion change";
  Fresh();
  MainStage(4);
  Tags().AddTag(0);
  EXPECT_EQ(Vo().videoNum, 0) << "below the conversion level nothing is counted";
  Fresh();
  Vo().switchTag = "fish";
  MainStage(6);
  Tags().AddTag(0);
  EXPECT_EQ(Vo().switchTag, "fish");
}

// The tag is written straight into the record with no model call in between, so the address has to
// be chosen when the mail is sent.
TEST_F(UserTagModelTest, TheSupportMailFollowsTheTag) {
  Fresh();
  for (const auto& [tag, mail] : std::vector<std::pair<const char*, const char*>>{
           {"fish", "spenders@yelvo.example"}, {"dolphin", "spenders@yelvo.example"}, {"whale", "vip@yelvo.example"},
           {"encourage", "support@yelvo.example"}}) {
    SCOPED_TRACE(tag);
    Vo().switchTag = tag;
    Sdk().nativeManager->SendMail("t", "", "", "");
    EXPECT_EQ(Sdk().nativeManager->config.supportMail, mail);
  }
}

// The skin tag over the skin model: slots whose row has cosplayTag 1 count, the skins paid with coins or
// diamonds of an older save are counted once, and a gift pack's still-locked skins count as bought.
class UserTagSkinsTest : public UserTagModelTest {
 protected:
  void SetUp() override {
    UserTagModelTest::SetUp();
    auto& story = StoryDataManager::GetInstance();
    for (int i = 0; i < 5; ++i) {
      slots[i].id = 1001 + i;
      slots[i].cosplayTag = i < 4 ? 1 : 0;  // the fifth slot does not count
      // The story maps hold plain pointers to the fixture's own rows, which must stay in place as
      // long as the maps are used.
      story.slotId_townSlotMap.insert_or_assign(slots[i].id, &slots[i]);
    }
    // Only skins 11 and 12 count as bought: 13 is unlocked by video and 14 costs 0.
    const CosplayConsumeType kinds[] = {CosplayConsumeType::CCT_COIN, CosplayConsumeType::CCT_MONEY,
                                        CosplayConsumeType::CCT_ADVIDEO, CosplayConsumeType::CCT_COIN};
    for (int i = 0; i < 4; ++i) {
      skins[i].id = 11 + i;
      skins[i].slotID = 1001;
      skins[i].consumeType = kinds[i];
      skins[i].consumeNum = i == 3 ? 0 : 50;  // a free coin skin is not bought
    }
    story.slotId_townCosplayMap.insert_or_assign(1001, std::vector<ITownCosplayItem*>{&skins[0], &skins[1], &skins[2], &skins[3]});
    Sdk().gameConfig = {{"UserTagCosplay", "0.5;1"}};
    Fresh();
  }
  static CosplayDataModel& Skins() { return *ObjectManager::GetInstance().cosplayDataModel; }
  ITownSlotItem slots[5];
  ITownCosplayItem skins[4];
};

// cosplayMap lists a slot's owned skins as ids joined by semicolons. Slot 1001 gives two paid
// skins; the same two under 1005 add nothing, or the count would be 4.
TEST_F(UserTagSkinsTest, OwnedSkinsOfAnOlderSaveAreCountedOnceThenTheTagFollows) {
  for (int i = 0; i < 5; ++i) Skins().cosplayMap.insert_or_assign(1001 + i, std::string());
  Skins().cosplayMap.insert_or_assign(1001, "11;12;13;14;99");  // 99 has no row: logged and skipped
  Skins().cosplayMap.insert_or_assign(1005, "11;12");          // a slot that does not count
  Tags().InitOldPlayCosplayTagBuyNum();
  EXPECT_EQ(Vo().cosplayTag_buyNum, 2);
  EXPECT_EQ(Vo().cosplayTag, "cosplayOrdinary") << "2 of 4 slots";
  Vo().cosplayTag_buyNum = 1;
  Tags().InitOldPlayCosplayTagBuyNum();
  EXPECT_EQ(Vo().cosplayTag_buyNum, 1) << "a count is never made again";
}

TEST_F(UserTagSkinsTest, PurchasesAndGiftPacksMoveTheTag) {
  for (int i = 0; i < 4; ++i) Skins().cosplayMap.insert_or_assign(1001 + i, std::string());
  Tags().AddBuyCosplayCount(100);
  EXPECT_EQ(Vo().cosplayTag, "cosplayMiserly") << "1 of 4 slots";
  Tags().AddBuyCosplayCount(0);
  EXPECT_EQ(Vo().cosplayTag_buyNum, 1) << "nothing paid: nothing counted";
  Tags().AddBuyCosplayCount(100);
  EXPECT_EQ(Vo().cosplayTag, "cosplayOrdinary");
  Skins().cosplayMap.insert_or_assign(1002, "21");
  ShopVO pack;
  pack.specialRewardList = {ItemRewardVO(0, 1, ItemRewardType::Cosplay, 21), ItemRewardVO(0, 1, ItemRewardType::Cosplay, 22),
                            ItemRewardVO(1001, 5)};
  // For a skin reward, id holds the slot and the last constructor argument the skin. Skin 21 is
  // already listed under slot 1002, 22 is not under 1003, and the third reward is no skin, so the
  // count goes from 2 to 3.
  pack.specialRewardList[0].id = 1002;  // owned already: not counted
  pack.specialRewardList[1].id = 1003;
  Tags().BuyCosplayGiftCall(pack);
  EXPECT_EQ(Vo().cosplayTag_buyNum, 3);
  Tags().BuyCosplayGiftCall(ShopVO{});
  EXPECT_EQ(Vo().cosplayTag_buyNum, 3);
  Tags().AddBuyCosplayCount(100);
  EXPECT_EQ(Vo().cosplayTag, "cosplayGenerous");
}

}  // namespace
}  // namespace yelvo::test
