// The advert record: the daily coin-video allowance, the ad-free tests, the interstitial cool-down bands
// and daily count, the two remove-ads rules and the booster offered for a video, on a fixed clock and
// time zone.
#include "core/CustomEvent.h"
#include "core/GameConst.h"
#include "core/UserConfigModel.h"
#include "engine/base/Time.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "shop/ShopTest.h"
#include "shop/UserADDataModel.h"

namespace yelvo::test {
namespace {

// Drives the advert record through its public calls and compares both the live record and its
// stored JSON with what is expected. Three inputs decide nearly all results: the clock with its
// time zone, the constants of the user config, and the player's stage, registration time and
// items. The small helpers set these, and a test changes one at a time. Limits per day compare
// local dates, whereas cool-downs, ad-free time and the limited gift compare seconds. Tables that
// need a clean start remove the stored record and then initialise the model again.
class AdvertLimitsTest : public ShopTest {
 protected:
  // The order matters: the constants are cleared before the model starts, because starting it
  // refills the video allowance from one of them. Release is the base mode since the debug switch
  // would otherwise count as ad-free. The progress record must exist before a test can set a
  // stage.
  void SetUp() override {
    ShopTest::SetUp();
    GameDataModel& progress = *Models().gameDataModel;
    if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
    savedMode = GameConst::GAME_MODE;
    GameConst::GAME_MODE = GameConstMode::RELEASE;
    for (const char* k : {"ADVideoCountMax", "InterstitialCDSwitch", "InterstitialCDConfig", "NoADconfig", "NoADPackconfig",
                          "ADLightningErrorNum"})
      Unset(k);
    Ads().InitModel();
  }
  // Build mode and time zone are global and would carry over into the next test.
  void TearDown() override {
    GameConst::GAME_MODE = savedMode;
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    ShopTest::TearDown();
  }
  static UserADDataModel& Ads() { return *Models().userADDataModel; }
  static UserADDataVO& Record() { return Ads().userADDataVO; }
  static void Set(const std::string& key, const std::string& value) {
    StaticDataManager::GetInstance().userConfigModel->userConstantConfig.insert_or_assign(key, value);
  }
  static void Unset(const std::string& key) { StaticDataManager::GetInstance().userConfigModel->userConstantConfig.erase(key); }
  static void Stage(int stage) { Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->stage = stage; }
  static void Now(int64_t seconds) { engine::Clock::SetNowMillis(seconds * 1000, false); }
  static std::string Saved() { return Ads().GetItem(std::string(UserADDataModel::userKey)).value_or(""); }
  // The interstitials of today as the collect button counts them.
  static void Interstitials(int n) {
    for (int i = 0; i < n; ++i) Ads().SetCurDayInterstitialCount();
  }
  // Days are counted from the fixed start time, not from a clock that a test has moved on.
  static void RegisteredDaysAgo(int days) {
    Models().userDataModel->userDataVo.lastRegisterTime = kNowSeconds - static_cast<int64_t>(days) * 86400;
  }
  GameConstMode savedMode = GameConstMode::RELEASE;
};

TEST_F(AdvertLimitsTest, TheRecordStartsWithItsDefaultsAndSavesEveryField) {
  const UserADDataVO fresh;
  // The starting values carry meaning: the day lies in the past, so its count is not taken for
  // today's; -1 as the gift's closing time means never opened; 0 as the ad removal time means
  // never obtained, where -1 would mean for ever.
  EXPECT_EQ(fresh.todayInterstitialCount, (std::vector<int32_t>{19851012, 0}));
  EXPECT_EQ(fresh.noAdsLimitedGiftCloseTime, -1);
  EXPECT_EQ(fresh.adRemovedTimestamp, 0);
  EXPECT_EQ(fresh.currADItemStatus, ADItemStatus::None);
  // The start refills today's allowance and saves the whole record.
  EXPECT_EQ(Record().dateVideoCount, 10);
  EXPECT_EQ(Record().dateString, "20231114");
  EXPECT_EQ(Saved(), Record().ToJson());
  for (const char* field : {"\"id\"", "\"isDebugADRemoved\"", "\"adRemovedTimestamp\"", "\"dateString\"", "\"dateVideoCount\"",
                            "\"interstitialTimestamp\"", "\"currADItemStatus\"", "\"todayInterstitialCount\"", "\"noAdsPopDayID\"",
                            "\"limitedNoAdsGiftPopDayID\"", "\"noAdsLimitedGiftCloseTime\""})
    EXPECT_NE(Saved().find(field), std::string::npos) << field;
  // A later start reads it back; a damaged one keeps the defaults and says so.
  Ads().ChangeVideoCount(-4);
  Ads().SetInterstitialTimestamp(123);
  Ads().InitModel();
  // Both setters save by themselves, so the new start reads 10 - 4 = 6. The date is unchanged, so
  // nothing is refilled.
  EXPECT_EQ(Record().dateVideoCount, 6);
  EXPECT_EQ(Record().interstitialTimestamp, 123);
  Ads().SaveItem(std::string(UserADDataModel::userKey), std::string("{not json"));
  ExpectErrors errors;
  Ads().InitModel();
  EXPECT_GE(errors.Count(), 1);
  EXPECT_EQ(Record().interstitialTimestamp, 0);
}

// The allowance follows the local calendar: the same instant is a new day in one zone and not in another.
TEST_F(AdvertLimitsTest, TheAllowanceRefillsOnTheFirstCheckOfANewLocalDate) {
  struct Case {
    const char* name;
    int zoneMinutes;
    int64_t later;  // seconds after the first check
    const char* max;
    int expected;
  } cases[] = {
      {"same local date", 0, 3600, nullptr, 7},
      {"past local midnight", 0, 7200, nullptr, 10},
      {"east of UTC the first check is already the next day", 120, 3600, nullptr, 7},
      {"west of UTC the evening goes on", -300, 7200, nullptr, 7},
      {"the constant sets the allowance", 0, 86400, "3", 3},
      {"an unreadable constant keeps the default", 0, 86400, "lots", 10},
  };
  // The first check is at 22:13 UTC. In UTC, two hours later is 00:13 on the next date and refills
  // to 10; at +120 minutes the first check is already at 00:13, so an hour later is the same date
  // and 7 remain; at -300 it is 17:13, and two hours change nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Clock::SetTimeZoneOffsetMinutes(c.zoneMinutes);
    Now(kNowSeconds);
    Unset("ADVideoCountMax");
    // The record must go before the model starts again, or the date and count of the previous case
    // would be read back. Zone and clock are set earlier because the start stores the local date.
    Ads().RemoveItem(std::string(UserADDataModel::userKey));
    Ads().InitModel();  // model start: a fresh date refills
    ASSERT_EQ(Ads().GetVideoCount(), 10);
    Ads().ChangeVideoCount(-3);
    // The constant is set after the model start, so the allowance begins at 10 and the new size
    // shows only at the refill.
    if (c.max) Set("ADVideoCountMax", c.max);
    Now(kNowSeconds + c.later);
    ExpectErrors quiet;
    Ads().JudgeVideoCount();  // the level view's check
    EXPECT_EQ(Ads().GetVideoCount(), c.expected);
  }
}

// The debug switch counts in debug and prepare builds only, and never makes the removal perpetual.
// Otherwise the end time decides: -1 is for ever, 0 is never, and a time still counts during its
// own second, so an end equal to now is ad-free and one second earlier is not.
TEST_F(AdvertLimitsTest, AdFreeTestsRunInTheirOrderPerBuildMode) {
  struct Case {
    const char* name;
    GameConstMode mode;
    bool debugSwitch;
    int64_t until;
    bool removed, perpetual;
  } cases[] = {
      {"release ignores the debug switch", GameConstMode::RELEASE, true, 0, false, false},
      {"a test build honours it", GameConstMode::DEBUG, true, 0, true, false},
      {"prepare builds too", GameConstMode::PREPARE, true, 0, true, false},
      {"for ever", GameConstMode::RELEASE, false, -1, true, true},
      {"an end still ahead", GameConstMode::RELEASE, false, kNowSeconds + 1, true, false},
      {"an end at this second", GameConstMode::RELEASE, false, kNowSeconds, true, false},
      {"an end just past", GameConstMode::RELEASE, false, kNowSeconds - 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConst::GAME_MODE = c.mode;
    Ads().SetADRemoved(c.debugSwitch);
    Ads().SetRemovedTimestamp(c.until);
    EXPECT_EQ(Ads().IsADRemoved(), c.removed);
    EXPECT_EQ(Ads().IsPerpetualADRemoved(), c.perpetual);
    UserADDataVO saved;
    ASSERT_TRUE(saved.FromJsonOverwrite(Saved()));
    EXPECT_EQ(saved.adRemovedTimestamp, c.until) << "the server's value is saved as it comes";
    EXPECT_EQ(saved.isDebugADRemoved, c.debugSwitch);
  }
}

// A config is a list of stage;seconds bands. Stage 25 with 10;60|30;120 uses the band at 10, so 60
// seconds suffice and 59 do not; at stage 30 the band at 30 already applies and 60 is short of
// 120. Bands may come in any order: 30;120|10;60|20;90 gives 90 at stage 25. If bands exist but
// none applies, no interstitial is shown however long the wait, while a missing or empty config
// means no wait at all.
TEST_F(AdvertLimitsTest, TheCoolDownTakesTheHighestBandNotAboveTheStage) {
  struct Case {
    const char* name;
    const char* config;  // null: missing
    int stage;
    int64_t sinceLast;
    bool expected;
  } cases[] = {
      {"two bands, the lower applies", "10;60|30;120", 25, 60, true},
      {"two bands, too soon for it", "10;60|30;120", 25, 59, false},
      {"the higher band above its stage", "10;60|30;120", 30, 60, false},
      {"below every band", "10;60|30;120", 9, 100000, false},
      {"a band at 0 never applies", "0;30", 50, 100000, false},
      {"a negative threshold never applies", "-5;30", 50, 100000, false},
      {"a repeated threshold: the first wins", "20;60|20;90", 20, 60, true},
      {"overlapping bands in any order", "30;120|10;60|20;90", 25, 90, true},
      {"overlapping bands, too soon", "30;120|10;60|20;90", 25, 89, false},
      {"a negative wait switches them off", "10;-1", 20, 100000, false},
      {"entries without both parts are skipped", "10|;5|15;|10;30", 20, 30, true},
      {"missing: no cool-down", nullptr, 1, 0, true},
      {"empty: no cool-down", "", 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.config)
      Set("InterstitialCDConfig", c.config);
    else
      Unset("InterstitialCDConfig");
    Stage(c.stage);
    Ads().SetInterstitialTimestamp(kNowSeconds - c.sinceLast);
    EXPECT_EQ(Ads().IsInterstitialCD(), c.expected);
  }
}

TEST_F(AdvertLimitsTest, TheSwitchAndTheAdFreeTimeStopInterstitials) {
  // Without bands the cool-down always lets an interstitial through, so each result below comes
  // from the switch or the ad-free time alone.
  Unset("InterstitialCDConfig");
  Set("InterstitialCDSwitch", "1");
  EXPECT_TRUE(Ads().IsInterstitialCD());
  Set("InterstitialCDSwitch", "0");
  EXPECT_FALSE(Ads().IsInterstitialCD());
  Set("InterstitialCDSwitch", "off");  // only "0" switches them off
  EXPECT_TRUE(Ads().IsInterstitialCD());
  // The switch still permits interstitials here, so the ad-free time has to stop them on its own.
  Ads().SetRemovedTimestamp(-1);
  EXPECT_FALSE(Ads().IsInterstitialCD());
}

TEST_F(AdvertLimitsTest, TheDailyCountStartsAgainOnANewLocalDay) {
  engine::Clock::SetTimeZoneOffsetMinutes(60);  // local 23:13
  EXPECT_EQ(Ads().GetCurDayInterstitialCount(), 0) << "the default day lies in the past";
  Interstitials(2);
  EXPECT_EQ(Ads().GetCurDayInterstitialCount(), 2);
  // The record is a pair of local date and count. The date makes an old count worthless without a
  // reset at midnight.
  EXPECT_EQ(Record().todayInterstitialCount, (std::vector<int32_t>{20231114, 2}));
  Now(kNowSeconds + 3600);  // local midnight has passed
  EXPECT_EQ(Ads().GetCurDayInterstitialCount(), 0) << "a new day reads 0 before its first interstitial";
  Interstitials(1);
  // The new day begins at 1, not at 2 + 1 = 3, because the stored date no longer matches.
  EXPECT_EQ(Record().todayInterstitialCount, (std::vector<int32_t>{20231115, 1}));
  UserADDataVO saved;
  ASSERT_TRUE(saved.FromJsonOverwrite(Saved()));
  EXPECT_EQ(saved.todayInterstitialCount, (std::vector<int32_t>{20231115, 1}));
}

TEST_F(AdvertLimitsTest, ThePlainOfferNeedsEnoughInterstitialsTodayOncePerDay) {
  struct Case {
    const char* name;
    int registeredDaysAgo;
    int interstitials;
    const char* noAdConfig;
    bool expected;
  } cases[] = {
      {"registration day: one suffices", 0, 1, nullptr, true},
      {"registration day: none", 0, 0, nullptr, false},
      {"a later day: the default five", 3, 4, nullptr, false},
      {"a later day: five", 3, 5, nullptr, true},
      {"a later day: the constant", 3, 2, "2", true},
  };
  // One interstitial is enough on the day of registration; later it takes five, or the number in
  // the constant. The record is cleared for each case because the daily count would otherwise add
  // up over the table, 1 + 0 + 4 and so on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ads().RemoveItem(std::string(UserADDataModel::userKey));
    Ads().InitModel();
    RegisteredDaysAgo(c.registeredDaysAgo);
    if (c.noAdConfig)
      Set("NoADconfig", c.noAdConfig);
    else
      Unset("NoADconfig");
    Interstitials(c.interstitials);
    EXPECT_EQ(Ads().JudgeIsPopRemoveAdsBoard(), c.expected);
  }
  // Once shown today, not again until tomorrow; never while ad-free or while the limited gift runs.
  Ads().RecordTodayPopAdsView(UserADDataModel::REMOVE_ADS);
  EXPECT_FALSE(Ads().JudgeIsPopRemoveAdsBoard());
  // Dating the last showing back to the day before stands for waiting a day and keeps today's
  // interstitial count, which moving the clock would lose.
  Record().noAdsPopDayID = "20231113";
  EXPECT_TRUE(Ads().JudgeIsPopRemoveAdsBoard());
  Record().noAdsLimitedGiftCloseTime = kNowSeconds + 100;
  EXPECT_FALSE(Ads().JudgeIsPopRemoveAdsBoard()) << "a running gift suppresses the plain offer";
  Record().noAdsLimitedGiftCloseTime = -1;
  Ads().SetRemovedTimestamp(kNowSeconds + 100);
  EXPECT_FALSE(Ads().JudgeIsPopRemoveAdsBoard());
}

TEST_F(AdvertLimitsTest, NoRemoveAdsProductNoOffers) {
  // The catalogue is cut to a single row without a remove-ads product, and the shop has to be told
  // to load it again. Registration day, one interstitial and stage 50 meet every other condition,
  // so only the absent product can cause the refusals.
  ServeCatalogue({Row(1, 2)});
  Shop().ResetReload();
  RegisteredDaysAgo(0);
  Interstitials(1);
  Stage(50);
  EXPECT_FALSE(Ads().JudgeIsPopRemoveAdsBoard());
  EXPECT_FALSE(Ads().CanPopLimitedNoAdsView(true));
  Ads().OpenNoAdsLimitedGiftView();
  EXPECT_EQ(Record().noAdsLimitedGiftCloseTime, -1) << "no gift product: the gift never starts";
}

// The limited gift through its life: never opened, opened once, running, expired; ad removal ends it for good.
TEST_F(AdvertLimitsTest, TheLimitedGiftOpensOnceRunsForItsTimerAndEnds) {
  const ShopVO* gift = Shop().GetLimitedRemovedAdProduct();
  ASSERT_NE(gift, nullptr) << "the data pack sells a limited remove-ads gift";
  ASSERT_GT(gift->timer, 0);
  // Three days after registration the later-day rule holds, so stage 40 and five interstitials are
  // exactly the default minimum for the gift.
  RegisteredDaysAgo(3);
  Stage(40);
  Interstitials(5);
  EXPECT_FALSE(Ads().CanShowLimitedNoAdsIcon()) << "never opened";
  // The argument tells whether a gift that was never opened may count: true asks if it could be
  // opened now, false only asks about one that is already running.
  EXPECT_TRUE(Ads().CanPopLimitedNoAdsView(true)) << "it may open now";
  EXPECT_FALSE(Ads().CanPopLimitedNoAdsView(false)) << "but there is nothing to pop yet";

  Ads().OpenNoAdsLimitedGiftView();
  EXPECT_EQ(Record().noAdsLimitedGiftCloseTime, kNowSeconds + gift->timer);
  UserADDataVO saved;
  ASSERT_TRUE(saved.FromJsonOverwrite(Saved()));
  EXPECT_EQ(saved.noAdsLimitedGiftCloseTime, kNowSeconds + gift->timer);
  EXPECT_TRUE(Ads().CanShowLimitedNoAdsIcon());
  EXPECT_TRUE(Ads().CanPopLimitedNoAdsView(false));
  Ads().OpenNoAdsLimitedGiftView();
  EXPECT_EQ(Record().noAdsLimitedGiftCloseTime, kNowSeconds + gift->timer) << "once in a lifetime";

  Ads().RecordTodayPopAdsView(UserADDataModel::REMOVE_ADS_LimitedGift);
  EXPECT_FALSE(Ads().CanPopLimitedNoAdsView(false)) << "once per local day";
  EXPECT_TRUE(Ads().CanShowLimitedNoAdsIcon()) << "the icon stays";
  Now(kNowSeconds + 86400);
  // The daily count is 0 again on the new date, so five more are needed before the gift can pop.
  // This step also needs a product timer longer than a day, or the gift would have ended.
  Interstitials(5);
  EXPECT_TRUE(Ads().CanPopLimitedNoAdsView(false)) << "the next day it may pop again";

  Now(kNowSeconds + gift->timer + 1);
  EXPECT_FALSE(Ads().CanShowLimitedNoAdsIcon()) << "expired";
  EXPECT_FALSE(Ads().CanPopLimitedNoAdsView(true));
  // The end is moved ahead by hand so that the gift runs again. The refusals that follow are then
  // due to the ad removal and not to an expired timer.
  Record().noAdsLimitedGiftCloseTime = kNowSeconds + gift->timer + 500;
  ASSERT_TRUE(Ads().CanShowLimitedNoAdsIcon());
  // An end time of 1 is long past, so the player sees adverts again, yet it differs from 0 and
  // shows that a removal was once obtained. That alone hides the gift.
  Ads().SetRemovedTimestamp(1);  // ad removal obtained once, long over
  EXPECT_FALSE(Ads().IsADRemoved());
  EXPECT_FALSE(Ads().CanShowLimitedNoAdsIcon());
  EXPECT_FALSE(Ads().CanPopLimitedNoAdsView(false));
}

// Stage and count must both be reached. By default that is stage 40 with five interstitials, or
// one on the registration day. A constant of 10;2 replaces both, so stage 10 with two is enough
// and stage 9 is not.
TEST_F(AdvertLimitsTest, TheLimitedGiftWaitsForItsStageAndCount) {
  struct Case {
    const char* name;
    int registeredDaysAgo, stage, interstitials;
    const char* packConfig;
    bool expected;
  } cases[] = {
      {"below the default stage", 3, 39, 5, nullptr, false},
      {"at it, too few interstitials", 3, 40, 4, nullptr, false},
      {"at it with five", 3, 40, 5, nullptr, true},
      {"registration day: one", 0, 40, 1, nullptr, true},
      {"the constant's stage and count", 3, 10, 2, "10;2", true},
      {"the constant's stage not reached", 3, 9, 2, "10;2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record also makes the gift count as never opened, which asking with true depends on.
    Ads().RemoveItem(std::string(UserADDataModel::userKey));
    Ads().InitModel();
    RegisteredDaysAgo(c.registeredDaysAgo);
    Stage(c.stage);
    if (c.packConfig)
      Set("NoADPackconfig", c.packConfig);
    else
      Unset("NoADPackconfig");
    Interstitials(c.interstitials);
    EXPECT_EQ(Ads().CanPopLimitedNoAdsView(true), c.expected);
  }
}

TEST_F(AdvertLimitsTest, TheBoosterOfferComesOnlyToAPlayerWhoCanNeitherPayNorHoldOne) {
  ItemDataModel& items = *Models().itemDataModel;
  StaticDataManager& data = StaticDataManager::GetInstance();
  // The coin test uses the cheapest of the three boosters: a player with exactly that price can
  // pay and gets no offer, one coin less and the offer comes.
  const int cheapest = std::min({data.GetPriceByGameItem(2001), data.GetPriceByGameItem(2002), data.GetPriceByGameItem(2003)});
  struct Case {
    const char* name;
    int coins;
    int heldItem;  // 0 none
    EItemID used;
    int wrongWords;
    const char* errorNum;
    ADItemStatus expected;
  } cases[] = {
      {"ten wrong words: the lightning", 0, 0, EItemID::None, 10, nullptr, ADItemStatus::Lightning},
      {"fewer after the hint", 0, 0, EItemID::Hint, 3, nullptr, ADItemStatus::Hint},
      {"fewer after the finger", 0, 0, EItemID::Finger, 3, nullptr, ADItemStatus::Finger},
      {"fewer after nothing", 0, 0, EItemID::None, 9, nullptr, ADItemStatus::None},
      {"the lightning wins over a used booster", 0, 0, EItemID::Hint, 10, nullptr, ADItemStatus::Lightning},
      {"coins for the cheapest booster", cheapest, 0, EItemID::None, 10, nullptr, ADItemStatus::None},
      {"one coin short of it", cheapest - 1, 0, EItemID::None, 10, nullptr, ADItemStatus::Lightning},
      {"a lightning held", 0, 2001, EItemID::None, 10, nullptr, ADItemStatus::None},
      {"a finger held", 0, 2003, EItemID::Hint, 3, nullptr, ADItemStatus::None},
      {"the constant lowers the count", 0, 0, EItemID::None, 4, "4", ADItemStatus::Lightning},
  };
  // Holding a single booster of any of the three kinds rules the offer out, as does enough coins.
  // After that the wrong words decide: from ten on, or from the constant's number, it is the
  // lightning, whatever was used. Below that the booster used last is offered, and with none used
  // there is no offer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A standing offer is not replaced, so the result of the previous case must be cleared first.
    Ads().ChangeADItemStatus(ADItemStatus::None);
    // The call takes a difference, not a total. To end at the wanted number, what the player
    // already has is subtracted: with 50 coins and 0 wanted the change is -50.
    items.ChangeItemNum(1001, c.coins - items.GetItemNum(1001));
    for (int id : {2001, 2002, 2003}) items.ChangeItemNum(id, (id == c.heldItem ? 1 : 0) - items.GetItemNum(id));
    if (c.errorNum)
      Set("ADLightningErrorNum", c.errorNum);
    else
      Unset("ADLightningErrorNum");
    Ads().SetUseItem(c.used);
    Ads().JudgeADItem(c.wrongWords);
    EXPECT_EQ(Ads().GetADItemStatus(), c.expected);
  }
}

// A new offer is accepted only from None. Done and None always replace what is there, even Done
// itself. The count of events grows only when a status is taken, so a refused offer, such as Hint
// over Lightning, is not heard and leaves the saved status as it was.
TEST_F(AdvertLimitsTest, AnOfferStaysUntilTakenAndEachTakenStatusIsSavedAndHeard) {
  EventCounter heard(static_cast<int>(CustomEvent::EventTypeVal::UPDATE_ADITEM));
  struct Step {
    ADItemStatus asked, after;
    int heard;
  } steps[] = {
      {ADItemStatus::Lightning, ADItemStatus::Lightning, 1},
      {ADItemStatus::Hint, ADItemStatus::Lightning, 1},        // an offer stands
      {ADItemStatus::Lightning, ADItemStatus::Lightning, 1},   // not even the same one again
      {ADItemStatus::Done, ADItemStatus::Done, 2},             // taken
      {ADItemStatus::Finger, ADItemStatus::Done, 2},           // no further offer this level
      {ADItemStatus::Done, ADItemStatus::Done, 3},             // Done always replaces, and is heard
      {ADItemStatus::None, ADItemStatus::None, 4},             // a new level
      {ADItemStatus::Finger, ADItemStatus::Finger, 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.asked));
    Ads().ChangeADItemStatus(s.asked);
    EXPECT_EQ(Ads().GetADItemStatus(), s.after);
    EXPECT_EQ(heard.count, s.heard);
    UserADDataVO saved;
    ASSERT_TRUE(saved.FromJsonOverwrite(Saved()));
    EXPECT_EQ(saved.currADItemStatus, s.after) << "an offer survives a restart";
  }
  // Entering a level clears the offer and the used booster.
  Ads().SetUseItem(EItemID::Hint);
  // The last step left a finger offer standing, so entering the level has something to clear. If
  // it stayed, no other booster could be offered in the new level.
  Models().gameDataModel->GotoStageLogic(3, 3, false, GameCSVType::MainLine);
  EXPECT_EQ(Ads().GetADItemStatus(), ADItemStatus::None);
  EXPECT_EQ(Ads().useItemID, EItemID::None);
}

}  // namespace
}  // namespace yelvo::test
