// The chooser's diamond gift: the forms of its constant, the open rule at its thresholds, the periods
// started per day, the period's status and count-down, and the saved record.
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "engine/text/Strings.h"
#include "player/GameDataVO.h"
#include "shop/ShopVO.h"
#include "skins/CosplayChooseDiamondModel.h"
#include "skins/SkinsTest.h"

namespace yelvo::test {
namespace {

// Drives the shared gift model through a clock that the cases move by hand, so a period of 600
// seconds runs out without waiting. StartGift comes first: it loads the constant, starts the model
// and sets its product. Stage and diamonds are then set as inputs of the open rule,
// CosplayDiamondGiftIsOpen. OpenNewDiamondActivity starts a period and saves it, after which
// GetStatus and GetCountDownTime read it against the clock.
class CosplayChooseDiamondModelTest : public SkinsTest {
 protected:
  void SetUp() override {
    SkinsTest::SetUp();
    Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Items().InitModel();
  }
  // The model started on a constant (null: missing) with a product of that period when seconds > 0.
  void StartGift(const char* constant = nullptr, int seconds = 600) {
    // Null leaves the constant out altogether, which is how the first case reaches the defaults
    // 10, 240, 1 and 1.
    if (constant) Constants({{"CosplayDiamondGift", constant}});
    else Constants({});
    LoadTables();
    Gift().InitModel();
    // Clearing the product after InitModel makes seconds = 0 mean that there is none, whatever an
    // earlier case had set.
    Gift().ResetDinmondProduct();
    if (seconds > 0) {
      auto product = std::make_unique<ShopVO>();
      product->id = 77;
      product->type = 23;
      product->timer = seconds;
      Gift().curDiamondPro = std::move(product);
    }
  }
  void SetStage(int stage) { Progress().gameDataVO->stage = stage; }
  // ChangeItemNum takes a difference: to reach 239 from 10 it is given 229.
  void SetDiamonds(int n) { Items().ChangeItemNum(1004, n - Items().GetItemNum(1004)); }
  static void Advance(int64_t s) { engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + s * 1000, false); }
  static CosplayChooseDiamondModel& Gift() { return *Models().cosplayChooseDiamondModel; }
  static int Today() { return engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID()); }
};

TEST_F(CosplayChooseDiamondModelTest, TheConstantIsReadInFourPartsOrSwitchesTheOfferOff) {
  struct Case {
    const char* value;
    std::array<int, 4> fields;  // level, diamonds, advert box, per day
    bool error;
  };
  for (const Case& c : {Case{nullptr, {10, 240, 1, 1}, false}, Case{"5|100|0|2", {5, 100, 0, 2}, false},
                        Case{"5|100|0", {0, 0, 0, 0}, true}, Case{"5|100|0|2|9", {0, 0, 0, 0}, true}}) {
    SCOPED_TRACE(c.value ? c.value : "missing");
    int formErrors = 0;
    // The listener writes to a local by reference, so it is removed before the pass ends; it
    // counts just the errors about the form.
    const uint64_t listener = engine::Debug::AddListener([&formErrors](const std::string& m, const std::string&, engine::LogType t) {
      formErrors += t == engine::LogType::Error && m.find("not four numbers") != std::string::npos;
    });
    StartGift(c.value);
    engine::Debug::RemoveListener(listener);
    EXPECT_EQ((std::array<int, 4>{Gift().openLimitLevel, Gift().diamondLimitValue, Gift().adRewardIsShow,
                                  Gift().everyDayOpenCount}),
              c.fields);
    EXPECT_EQ(formErrors, c.error ? 1 : 0);
  }
  // Switched off, the offer never opens.
  SetStage(50);
  // The loop ended on the five-part constant, so the ceiling is 0, and even 0 diamonds are not
  // below it.
  SetDiamonds(0);
  EXPECT_FALSE(Gift().CosplayDiamondGiftIsOpen());
}

TEST_F(CosplayChooseDiamondModelTest, TheOfferOpensOnlyWithinItsThresholds) {
  struct Case {
    const char* name;
    int stage, diamonds, product;
    bool open;
  };
  // The stage threshold is inclusive (10 opens, 9 does not) and the diamond ceiling exclusive (239
  // opens, 240 does not).
  for (const Case& c : {Case{"stage 10 and 239 diamonds", 10, 239, 600, true},
                        Case{"at the diamond ceiling", 10, 240, 600, false},
                        Case{"below the stage", 9, 239, 600, false},
                        Case{"no product of type 23", 10, 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    StartGift(nullptr, c.product);
    SetStage(c.stage);
    SetDiamonds(c.diamonds);
    EXPECT_EQ(Gift().CosplayDiamondGiftIsOpen(), c.open);
  }
}

TEST_F(CosplayChooseDiamondModelTest, APeriodRunsToItsEndAndTheDailyLimitStartsAgainTomorrow) {
  StartGift(nullptr, 600);
  SetStage(12);
  SetDiamonds(10);
  EXPECT_EQ(Gift().userCosplayDiamondModelData.todayInterstitialCount, (std::vector<int32_t>{19851012, 0}));
  EXPECT_EQ(Gift().GetStatus(), ActivityStatus::NONE);
  ASSERT_TRUE(Gift().CosplayDiamondGiftIsOpen());
  const int64_t start = Orv::TimeManager::GetTimeStamp(true);
  Gift().OpenNewDiamondActivity();
  EXPECT_EQ(engine::PlayerPrefs::GetString("CosplayChooseDiamondModelKey"),
            R"({"startTime":)" + std::to_string(start) + R"(,"endTime":)" + std::to_string(start + 600) +
                R"(,"todayInterstitialCount":[)" + std::to_string(Today()) + ",1]}");
  EXPECT_EQ(Gift().GetTodayOpenCount(), 1);
  EXPECT_FALSE(Gift().CosplayDiamondGiftIsOpen()) << "one period a day";

  struct Step {
    int64_t advance;
    ActivityStatus status;
    int64_t left;
  };
  // The advances add up: the steps stand 0, 599, 600 and 600 seconds after the start.
  for (const Step& s : {Step{0, ActivityStatus::PLAYING, 600}, Step{599, ActivityStatus::PLAYING, 1},
                        Step{1, ActivityStatus::END, 0}, Step{0, ActivityStatus::NONE, 0}}) {
    SCOPED_TRACE(s.advance);
    Advance(s.advance);
    // The count-down is asked before the status because this call clears an ended period; the next
    // step, with no time passed, then finds NONE.
    const int64_t left = Gift().GetCountDownTime(ActivityStatus::DEFAULE_PARAM);
    if (s.status == ActivityStatus::END) {
      EXPECT_EQ(left, 0) << "the end is answered once and clears the period";
      EXPECT_EQ(Gift().userCosplayDiamondModelData.endTime, 0);
      continue;
    }
    EXPECT_EQ(left, s.left);
    EXPECT_EQ(Gift().GetStatus(), s.status);
  }
  // A period that starts in the future is not running yet.
  Gift().userCosplayDiamondModelData.startTime = Orv::TimeManager::GetTimeStamp(true) + 100;
  Gift().userCosplayDiamondModelData.endTime = Orv::TimeManager::GetTimeStamp(true) + 200;
  EXPECT_EQ(Gift().GetStatus(), ActivityStatus::NONE);
  Gift().ClearOldActivityData();

  // The record survives a restart; the next local day the offer may open again.
  Gift().InitModel();
  Gift().curDiamondPro = std::make_unique<ShopVO>();
  Gift().curDiamondPro->timer = 600;
  EXPECT_EQ(Gift().GetTodayOpenCount(), 1);
  // The saved day no longer matches today, so its count of 1 reads as 0, and the next opening
  // writes today with 1, not 2.
  Advance(86400);
  EXPECT_EQ(Gift().GetTodayOpenCount(), 0);
  EXPECT_TRUE(Gift().CosplayDiamondGiftIsOpen());
  Gift().OpenNewDiamondActivity();
  EXPECT_EQ(Gift().userCosplayDiamondModelData.todayInterstitialCount, (std::vector<int32_t>{Today(), 1}));
}

}  // namespace
}  // namespace yelvo::test
