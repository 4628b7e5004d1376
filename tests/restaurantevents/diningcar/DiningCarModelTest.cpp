// The dining-car model on a fixed clock with controlled draws: the local period (once, behind condition
// 15 and the exchange event), server periods before the mark, merged and after, its server items, the
// letters per language, the cost bands, the customer draw, composing and the box cycle.
#include "seasonevents/ExchangeFixture.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "activities/ActivityTest.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Random.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/EventParams.h"
#include "restaurantevents/RegisterRestaurantEvents.h"
#include "restaurantevents/diningcar/DiningCarIconViewLogic.h"
#include "restaurantevents/diningcar/DiningCarMouldLogic.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/diningcar/IIcecreamVO.h"
#include "engine/scene/Layout.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "core/UserEventType.h"
#include "seasonevents/ExchangeModel.h"
#include "town/SimplePolygonTouchMono.h"
#include "ui/ViewManager.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "story/VxStoryManager.h"
#include "town/PolygonTouchMrg.h"
#include "server/ServerManager.h"
#include "support/WordGameModels.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Row 0 of "Icecream": a local period "7" of 1000 seconds shown 500 more; English vowels (glyphs 1, 5, 9,
// 15, 21), German from the row only, one malformed entry.
IIcecreamVO DiningRow() {
  IIcecreamVO r;
  r.icecreamID = 7;
  // Playing time, then the extra time for showing: the period ends after 1000 seconds and is gone
  // after 1500.
  r.durationTime = "1000|500";
  r.levellimit = 3;
  r.FoodConfig = "10;25;50;80";
  // Semicolons separate the three boxes and commas the rewards within one, so the third box gives
  // a slot skin and 100 of item 1001.
  r.FoodReward = "1|1001|20;1|1004|5;2|3002|7,1|1001|100";
  // Glyph numbers are places in the alphabet, so the 22 that German adds to the vowels is "v". The
  // middle entry has no glyphs and must be skipped without losing the German one after it.
  r.WordLetter = "en,1|5|9|15|21;broken;de,1|5|9|15|21|22";
  r.OrderReward = "1001|5";
  // Each band is a list of letter costs, then the first and last stage. The last band has no upper
  // end and names only two costs, so it leaves the other three slots as they were.
  r.StageConfig = "3|1|1|3|3,1|20;4|2|2|4|4,21|50;5|3,51";
  r.StageConfig_de = "9|9|9|9|9,1";
  return r;
}

// Each test drives the registry's own model, so state reaches it the way it does in play: through
// the clock, the server items, the static tables and the event bus. SetUp only prepares these; a
// test must call InitModel, and CheckOpen then starts the local period. Open() does both for tests
// that just need a running event.
class DiningCarModelTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    Condition(condition15);
    // kNow is in seconds and the clock in milliseconds.
    StartWordGameModels(kNow * 1000);
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    auto& tables = StaticDataManager::GetInstance();
    tables.IcecreamDataList.list = {DiningRow()};
    tables.ActivityNPCNameList.list.clear();
    for (int id = 1; id <= 4; ++id) {
      ActivityNPCNameVO row;
      row.id = id;
      row.name = "ui_dining_car_npc_" + std::to_string(id);
      tables.ActivityNPCNameList.list.push_back(row);
    }
    // Stage 1 lies in the first cost band, and exchange status 0 leaves the dining car free to
    // open.
    SetStage(1);
    RunExchange(0);
  }
  void TearDown() override {
    // The injected draws and the language are global, so both are put back before the next test
    // can see them.
    engine::Random::Inject({});
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    ActivityTest::TearDown();
  }
  void Condition(bool met) { SetDiningCarCondition(met); }
  // SetUp reads this member, so a test that wants the condition unmet has to change it before the
  // set-up that should use it.
  bool condition15 = true;
  static DiningCarModel& M() { return *ObjectManager::GetInstance().diningCarModel; }
  static ExchangeModel& Exchange() { return *ObjectManager::GetInstance().exchangeModel; }
  static void SetStage(int stage) {
    GameDataModel& game = *ObjectManager::GetInstance().gameDataModel;
    // The save object may not exist yet, so it is created before the stage is written.
    if (!game.gameDataVO) game.gameDataVO = std::make_shared<Orv::GameDataVO>();
    game.gameDataVO->stage = stage;
  }
  // The offset is in seconds from kNow, so SetNow(1200) falls between the local period's end at
  // 1000 and its show time at 1500.
  static void SetNow(int64_t offset) { engine::Clock::SetNowMillis((kNow + offset) * 1000, false); }
  static void Draws(std::vector<uint32_t> draws) { InjectDiningDraws(std::move(draws)); }
  // The registry model started and opened: the local period "7" runs.
  static DiningCarModel& Open() {
    // InitModel alone does not start the local period; CheckOpen does. EXPECT is used because
    // ASSERT can only leave a function that returns void.
    DiningCarModel& m = M();
    m.InitModel();
    EXPECT_TRUE(m.CheckOpen());
    return m;
  }
  // All times are given as seconds from kNow. Record takes begin and end in that form, while the
  // show time is written into the record directly and so is made absolute here.
  static void GiveServerPeriod(const std::string& id, int64_t begin, int64_t end, int64_t showEnd, const Json& params) {
    Json r = Record(id, "1015", begin, end);
    r["parameters"] = params;
    r["show"] = 1;
    r["showTime"] = kNow + showEnd;
    Store().UpdateListData(List({r}), false);
  }
  // An item that was never stored reads like an empty one.
  static std::string Server(const std::string& key) { return ServerManager::Instance().GetServerItem(key).value_or(""); }
  static void SetServer(const std::string& key, const std::string& v) { ServerManager::Instance().SaveServerItem(key, v); }
  // A customer at `seat` with wants (element, wanted, delivered).
  static void Seat(DiningCarModel& m, int seat, std::vector<std::array<int, 3>> wants) {
    SeatDiningCustomer(m, seat, wants, seat);
  }
  // Writes the letters straight into the model and bypasses AddOwnDataByIdx, so the server item
  // does not change with it.
  static void Own(DiningCarModel& m, std::vector<std::pair<int, int>> owned) {
    m.m_Data.clear();
    for (auto [e, n] : owned) m.m_Data.insert_or_assign(e, n);
  }
  // Item 1001 is the one the row's OrderReward "1001|5" pays out.
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
};

TEST_F(DiningCarModelTest, TheLocalPeriodStartsOnceBehindConditionAndExchange) {
  struct Case {
    const char* name;
    bool condition;
    int exchangeStatus;
    bool open;
  };
  const Case cases[] = {
      {"open", true, 0, true},
      {"condition 15 not met", false, 0, false},
      {"exchange running", true, 1, false},
      {"exchange showing", true, 2, false},
      {"exchange in a later state", true, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Fresh so that the new set-up starts with this case's condition.
    condition15 = c.condition;
    Fresh();
    RunExchange(c.exchangeStatus);
    DiningCarModel& m = M();
    m.InitModel();
    EXPECT_EQ(m.CheckOpen(), c.open);
    // Only the exchange states 1 and 2 block the start; a later state such as 3 lets the period
    // begin.
    const bool started = c.condition && c.exchangeStatus != 1 && c.exchangeStatus != 2;
    EXPECT_EQ(m.activityDataVo.activitySoleId, started ? "7" : "");
    // The mark is written as soon as the period starts, not when it ends, so a restart in the
    // middle cannot begin a second one.
    EXPECT_EQ(Server("LocalActivityMark_dinner"), started ? "1" : "");
    if (!c.condition) {
      EXPECT_EQ(m.GetStatus(false), ActivityStatus::NONE);
    }
    if (!started) continue;
    // The row's "1000|500" counts from the moment of opening: the end is at +1000 and the show
    // time at +1500.
    EXPECT_EQ(m.activityDataVo.beginTime, kNow);
    EXPECT_EQ(m.activityDataVo.endTime, kNow + 1000);
    EXPECT_EQ(m.activityDataVo.showTime, kNow + 1500);
    EXPECT_EQ(m.GetParametersByKey("StageConfig_de"), "9|9|9|9|9,1") << "the row's texts become the parameters";
    EXPECT_EQ(m.modelDataVO.mNpcDic.size(), 3u) << "a new period seats three customers";
    // Once used up, the local period never comes back.
    SetNow(2000);
    EXPECT_FALSE(m.CheckOpen());
    EXPECT_FALSE(m.CheckOpen());
    EXPECT_EQ(m.GetOpenLocalMark(), 1);
    EXPECT_FALSE(m.HoldsPeriod());
  }
}

TEST_F(DiningCarModelTest, ServerPeriodsAreIgnoredBeforeTheMarkMergedDuringTheLocalPeriodAndTakenAfter) {
  const Json params = {{"StageConfig", "2|2|2|2|2,1"}, {"FoodConfig", "1;2;3"}};
  // Before the local period: ignored.
  DiningCarModel& m = M();
  m.InitModel();
  // The period is already under way by its times, so only the unset mark keeps the model from
  // taking it.
  GiveServerPeriod("2001", -10, 5000, 6000, params);
  EXPECT_FALSE(m.HoldsPeriod());
  // Removed from the store so that it cannot meet the local period that starts next.
  Store().dataListDic.erase("2001");  // the server closed it

  // During it: merged; customers, letters, boxes and progress are kept under the new id.
  ASSERT_TRUE(m.CheckOpen());
  m.AddOwnDataByIdx(0, 4);
  m.SetDiningCarProgressNum(6);
  m.SetDiningCarBoxState(1, 1);
  // The whole customer state is kept as text, so any change the merge made to names, wants or
  // deliveries would show in the comparison.
  const std::string seated = m.modelDataVO.ToJson();
  // The server's period brings its own FoodConfig "1;2;3". The merge takes over the id and the
  // times but not this configuration.
  GiveServerPeriod("2002", -10, 3000, 4000, params);
  EXPECT_EQ(m.activityDataVo.activitySoleId, "2002");
  EXPECT_EQ(m.activityDataVo.endTime, kNow + 3000);
  EXPECT_EQ(m.activityDataVo.showTime, kNow + 4000);
  EXPECT_EQ(m.GetParametersByKey("FoodConfig"), "10;25;50;80") << "the local period's configuration stays";
  EXPECT_EQ(m.modelDataVO.ToJson(), seated);
  EXPECT_EQ(m.GetDiningCarProgressNum(), 6);
  // The three items are written again under the new id. With the old prefix "7" they would be read
  // as those of another period and the player's progress would be lost.
  EXPECT_EQ(Server("KEY_DINING_CAR__PRO"), "2002;6");
  EXPECT_EQ(Server("KEY_DINING_CAR__OWN"), "2002;0,4");
  EXPECT_EQ(Server("KEY_DINING_CAR__BOX"), "2002;1,1");
  // After a restart the letters and boxes read back.
  m.m_Data.clear();
  m.m_BoxStateDic.clear();
  m.InitModel();
  EXPECT_EQ(m.GetOwnDataByIdx(0), 4);
  EXPECT_EQ(m.GetBoxState().size(), 1u);

  // After it: a server period of its own, with fresh customers and items.
  SetNow(5000);
  EXPECT_FALSE(m.CheckOpen());
  GiveServerPeriod("2003", 4990, 9000, 9500, params);
  EXPECT_EQ(m.activityDataVo.activitySoleId, "2003");
  EXPECT_TRUE(m.CheckOpen());
  // Nothing is carried over this time: progress and letters start at 0, and FoodConfig is the one
  // the server sent.
  EXPECT_EQ(m.GetDiningCarProgressNum(), 0);
  EXPECT_EQ(m.GetOwnDataByIdx(0), 0);
  EXPECT_EQ(m.GetParametersByKey("FoodConfig"), "1;2;3");
  EXPECT_EQ(m.modelDataVO.mNpcDic.size(), 3u);
}

TEST_F(DiningCarModelTest, TheLoadingScreenSetsTheMarkOnlyForAHeldPeriod) {
  DiningCarModel& m = M();
  m.InitModel();
  m.SaveCurrentLocalMark();
  EXPECT_EQ(m.GetOpenLocalMark(), 0) << "no period";
  // The period is handed over directly and not through CheckOpen, whose local start would write
  // the mark itself; here SaveCurrentLocalMark has to do it.
  ActivityVO held;
  held.id = "7";
  held.activityId = "1015";
  held.countdown = 1;
  held.beginTime = kNow - 10;
  held.endTime = kNow + 100;
  m.SetNewActivityData(held);
  ASSERT_TRUE(m.HoldsPeriod());
  m.SaveCurrentLocalMark();
  EXPECT_EQ(m.GetOpenLocalMark(), 1);
  EXPECT_EQ(Server("LocalActivityMark_dinner"), "1");
}

TEST_F(DiningCarModelTest, ServerItemsOfAnotherPeriodReadEmptyAndBareFormsReadForAny) {
  DiningCarModel& m = Open();
  struct Case {
    const char* name;
    std::string progress, own;
    int32_t progressRead;
    std::vector<std::pair<int, int>> ownRead;
  };
  const Case cases[] = {
      {"this period", "7;5", "7;0,3;4,2", 5, {{0, 3}, {4, 2}}},
      {"another period", "8;5", "8;0,3", 0, {}},
      {"bare forms", "5", "0,3;1,2", 5, {{0, 3}, {1, 2}}},
      {"empty", "", "", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetServer("KEY_DINING_CAR__PRO", c.progress);
    SetServer("KEY_DINING_CAR__OWN", c.own);
    // A stale entry in slot 2, which no case stores. InitModel must replace the letters and not
    // add to them, or slot 2 would appear in what is read.
    m.m_Data.insert_or_assign(2, 9);
    m.InitModel();
    EXPECT_EQ(m.GetDiningCarProgressNum(), c.progressRead);
    // Copied pair by pair into a vector, so the order of the slots is compared too.
    std::vector<std::pair<int, int>> read;
    for (const auto& [e, n] : m.GetOwnData()) read.emplace_back(e, n);
    EXPECT_EQ(read, c.ownRead);
  }
  // Clearing with the upload empties all three.
  m.SetDiningCarProgressNum(3);
  m.SetDiningCarBoxState(2, 1);
  m.ClearOldServerData();
  for (const char* key : {"KEY_DINING_CAR__PRO", "KEY_DINING_CAR__OWN", "KEY_DINING_CAR__BOX"}) EXPECT_EQ(Server(key), "");
}

TEST_F(DiningCarModelTest, TheSaveKeepsCustomersAcrossARestartAndServedOnesAreReplaced) {
  DiningCarModel& m = Open();
  // Each want is element, wanted and delivered. Seat 1 has one of two pieces of its first want, so
  // the save must keep a half-served customer exactly.
  Seat(m, 1, {{0, 2, 1}, {3, 1, 0}});
  Seat(m, 2, {{1, 1, 1}});  // served, not yet replaced
  Seat(m, 3, {{4, 3, 0}});
  m.SaveUserPBData();
  // The seat is the key, and the wants are stored as three lists of equal order: position 0 of
  // each belongs to element 0, with 2 wanted and 1 delivered.
  EXPECT_NE(m.GetItem(m.saveDataKey).value_or("").find(
                R"("1":{"nameId":1,"needList":[0,3],"needNumList":[2,1],"haveNumList":[1,0]})"),
            std::string::npos);
  // The customers in memory are dropped, so InitModel has to take them from the save.
  m.modelDataVO = DiningCarModelDataVO();
  Draws({0, 0, 2, 0});  // the one customer not shown yet, one kind, pool[2] = I, 1 piece
  m.InitModel();
  ASSERT_EQ(m.modelDataVO.mNpcDic.size(), 3u);
  EXPECT_EQ(m.modelDataVO.mNpcDic.get(1)->haveNumList, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(m.modelDataVO.mNpcDic.get(3)->needList, (std::vector<int32_t>{4}));
  // Seat 2 was fully served when saved, so loading seats somebody new there with nothing
  // delivered, while seats 1 and 3 come back untouched.
  const DiningCarNpcData& fresh = *m.modelDataVO.mNpcDic.get(2);
  EXPECT_EQ(fresh.needList, (std::vector<int32_t>{2}));
  EXPECT_EQ(fresh.needNumList, (std::vector<int32_t>{1}));
  EXPECT_EQ(fresh.haveNumList, (std::vector<int32_t>{0}));

  // A broken save starts without customers.
  m.SaveItem(m.saveDataKey, "{not json");
  m.modelDataVO = DiningCarModelDataVO();
  m.InitModel();
  EXPECT_TRUE(m.modelDataVO.mNpcDic.empty());
}

TEST_F(DiningCarModelTest, TheAutoPopCounterUsesTheLevelLimitWithSmallLimitsCountingAsOne) {
  struct Case {
    const char* limit;  // "" for none
    int wins, due;      // wins until the first due check
  };
  // Limits below 1 and texts that are no number all behave like 1, so the window is due after the
  // first win. Only "3" waits for the third.
  const Case cases[] = {{"3", 3, 3}, {"0", 1, 1}, {"1", 1, 1}, {"", 1, 1}, {"x", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("levellimit \"") + c.limit + "\"");
    Fresh();
    IIcecreamVO row = DiningRow();
    // The row is changed before Open, because the local period takes its values from the row when
    // it starts.
    row.levellimit = EventParams::Int(c.limit);
    StaticDataManager::GetInstance().IcecreamDataList.list = {row};
    DiningCarModel& m = Open();
    for (int w = 1; w <= c.wins; ++w) {
      m.AddAutoPopIdx(1);
      // Checked after each win: with limit 3 the answers are false, false, true. A counter that
      // was due too early would fail on the first one.
      EXPECT_EQ(m.CheckAutoPopIdx(), w >= c.due) << "after " << w;
    }
    m.ResetAutoPopIdx();
    EXPECT_FALSE(m.CheckAutoPopIdx());
  }
}

TEST_F(DiningCarModelTest, LettersComePerLanguageFromThePeriodOrTheRow) {
  struct Case {
    LANGUAGE_ENUM lang;
    std::vector<std::string> keys, icon0;
  };
  // Glyph 1 gives the key "a" and the icon ending in letter_1 plus the language, so both lists
  // come from the same entry.
  const Case cases[] = {
      {LANGUAGE_ENUM::en, {"a", "e", "i", "o", "u"}, {"ui_dining_car_letter_1_en"}},
      {LANGUAGE_ENUM::de, {"a", "e", "i", "o", "u", "v"}, {"ui_dining_car_letter_1_de"}},
      {LANGUAGE_ENUM::fr, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GameConst::LanguageName(c.lang));
    Fresh();
    DiningCarModel& m = Open();
    // The period's own letters hold English only; German comes from the row.
    const Json params = {{"WordLetter", "en,1|5|9|15|21;x,y,z"}};
    GameConst::GAME_LANGUAGE = c.lang;
    // Replaces the parameters the local period took from the row, so that the two sources hold
    // different languages.
    m.activityDataVo.parameters = std::make_shared<Json>(params);
    // Dropped so that the letters are built again for the new language and parameters instead of
    // being reused.
    m.m_CollectLetterDic.clear();
    EXPECT_EQ(m.GetWordLetterKeyList(), c.keys);
    const auto icons = m.GetWordLetterIconNameList();
    EXPECT_EQ(icons.size(), c.keys.size());
    // French is in neither source, so its lists are empty and there is no first icon to look at.
    if (!icons.empty()) {
      EXPECT_EQ(icons[0], c.icon0[0]);
    }
  }
}

TEST_F(DiningCarModelTest, BoardLettersAreCountedOnlyWhileOpen) {
  DiningCarModel& m = Open();
  auto& bus = Orv::EventManager::Instance();
  // The letters come over the event bus, as from the board, and not by a call to the model.
  bus.DispatchEvent(CustomEvent::EventTypeVal::UploadCollectLetter, 3);
  bus.DispatchEvent(CustomEvent::EventTypeVal::UploadCollectLetter, 3);
  bus.DispatchEvent(CustomEvent::EventTypeVal::UploadCollectLetter, 0);
  EXPECT_EQ(m.GetOwnDataByIdx(3), 2);
  EXPECT_EQ(Server("KEY_DINING_CAR__OWN"), "7;3,2;0,1") << "slots in the order first added";
  // The period is still held and within its time, but a running exchange closes the event, so the
  // next letter is not counted and slot 3 stays at 2.
  RunExchange(1);
  bus.DispatchEvent(CustomEvent::EventTypeVal::UploadCollectLetter, 3);
  EXPECT_EQ(m.GetOwnDataByIdx(3), 2);
  EXPECT_FALSE(m.AddOwnDataByIdx(5, 1)) << "a slot outside the five";
}

TEST_F(DiningCarModelTest, CostBandsFollowStageAndLanguage) {
  struct Case {
    const char* name;
    LANGUAGE_ENUM lang;
    int stage;
    std::vector<int32_t> costs;
  };
  // Stages 1 to 20 use the first band, 21 to 50 the second and 51 upwards the third. German has
  // StageConfig_de of its own; Dutch has no such key and falls back to the common text.
  const Case cases[] = {
      {"first band", LANGUAGE_ENUM::en, 5, {3, 1, 1, 3, 3}},
      {"second band", LANGUAGE_ENUM::en, 25, {4, 2, 2, 4, 4}},
      {"open band, two costs only", LANGUAGE_ENUM::en, 60, {5, 3, 1, 3, 3}},
      {"own key from the row", LANGUAGE_ENUM::de, 25, {9, 9, 9, 9, 9}},
      {"no own key", LANGUAGE_ENUM::nl, 25, {4, 2, 2, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    DiningCarModel& m = Open();
    GameConst::GAME_LANGUAGE = c.lang;
    // Costs stay from one call to the next, so the first band has to be read before the open one.
    // It leaves {3, 1, 1, 3, 3}, of which the open band replaces two, giving {5, 3, 1, 3, 3}.
    if (c.stage == 60) {
      SetStage(5);
      m.GetIceCreamNeedDic(true);  // the first band fills all five, the open one two of them
    }
    SetStage(c.stage);
    std::vector<int32_t> got;
    for (const auto& [slot, n] : m.GetIceCreamNeedDic(true)) got.push_back(n);
    EXPECT_EQ(got, c.costs);
  }
  // Without any band the defaults stand; a cost below 1 counts as 1.
  Fresh();
  IIcecreamVO row = DiningRow();
  // One band from stage 1 with no end, with costs 0, -2 and 1. The last two slots are not named
  // and keep their defaults.
  row.StageConfig = "0|-2|1,1";
  StaticDataManager::GetInstance().IcecreamDataList.list = {row};
  DiningCarModel& m = Open();
  // Stage 0 lies below the band, so this first reading shows the defaults untouched.
  SetStage(0);
  std::vector<int32_t> got;
  for (const auto& [slot, n] : m.GetIceCreamNeedDic(true)) got.push_back(n);
  EXPECT_EQ(got, (std::vector<int32_t>{2, 1, 1, 2, 2}));
  // Now the band fits: 0 and -2 are raised to 1, which keeps a piece from being free, and the
  // defaults 2 and 2 remain at the end.
  SetStage(3);
  // Emptied first, as the loop appends.
  got.clear();
  for (const auto& [slot, n] : m.GetIceCreamNeedDic(true)) got.push_back(n);
  EXPECT_EQ(got, (std::vector<int32_t>{1, 1, 1, 2, 2}));
}

TEST_F(DiningCarModelTest, TheDrawCallsTheRandomInItsOrderAndShowsEveryCustomerBeforeRepeats) {
  DiningCarModel& m = Open();
  // Opening has already seated three customers and noted them as shown. Without this, candidate 2
  // would not be id 3.
  m.modelDataVO.mNpcShowList.clear();
  // candidate 2 of 4 (id 3); three kinds; pool[4] = U ×3, pool[0] = A ×1, pool[1] = I ×2.
  Draws({2, 2, 4, 2, 0, 0, 1, 1});
  const DiningCarNpcData npc = m.UpdateNpcData(2, false);
  EXPECT_EQ(npc.nameId, 3);
  EXPECT_EQ(npc.needList, (std::vector<int32_t>{4, 0, 2}));
  EXPECT_EQ(npc.needNumList, (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(npc.haveNumList, (std::vector<int32_t>{0, 0, 0}));
  std::vector<int32_t> ids = {npc.nameId};
  Draws({});
  // Customer 3 was shown above, so 1, 2 and 4 must follow before anyone returns. The fifth draw
  // starts a new round, which is why the list of shown customers then holds only 1.
  for (int i = 0; i < 4; ++i) ids.push_back(m.UpdateNpcData(1, false).nameId);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1, 2, 4, 1})) << "all four shown, then the list starts again";
  EXPECT_EQ(m.modelDataVO.mNpcShowList, (std::vector<int32_t>{1}));
}

TEST_F(DiningCarModelTest, ComposeServesSeatsThreeToOneAndPaysOnlyNewlyServedCustomers) {
  DiningCarModel& m = Open();
  SetStage(0);  // no band fits: the default costs A 2, E 1, I 1, O 2, U 2
  // Taken before composing, since the later checks look at what was added and not at the total.
  const int coins = Coins();
  // Short letters: seat 3 takes the one affordable A piece, seat 1 gets nothing.
  Seat(m, 3, {{0, 2, 0}});
  Seat(m, 2, {{1, 1, 1}});  // already served, waiting for its replacement
  Seat(m, 1, {{0, 1, 0}});
  Own(m, {{0, 3}, {1, 5}});
  EXPECT_TRUE(m.IsCheckCompose());
  DiningCarComposeReturenData r = m.OnekeyCompose();
  ASSERT_EQ(r.npcList.size(), 1u);
  EXPECT_EQ(r.npcList[0].itemId, 0);
  ASSERT_EQ(r.npcList[0].npcList.size(), 1u);
  EXPECT_EQ(r.npcList[0].npcList[0].npcId, 3);
  EXPECT_EQ(m.GetOwnDataByIdx(0), 1);
  EXPECT_EQ(m.GetOwnDataByIdx(1), 5) << "the served customer takes nothing";
  EXPECT_EQ(Coins(), coins) << "nobody newly served, nobody paid";
  EXPECT_EQ(m.GetDiningCarProgressNum(), 0);
  // One A is too few for a piece, and the five E are wanted only by the customer already served,
  // so there is nothing left to compose.
  EXPECT_FALSE(m.IsCheckCompose());
  EXPECT_TRUE(m.OnekeyCompose().Empty());

  // Partial and finishing wants: seat 3 wants A and U; A flies after U, so A's want finishes it.
  Seat(m, 3, {{4, 1, 0}, {0, 3, 1}});
  Seat(m, 1, {{1, 2, 0}, {3, 1, 0}});
  Own(m, {{0, 10}, {4, 3}, {1, 1}});
  r = m.OnekeyCompose();
  ASSERT_EQ(r.npcList.size(), 3u);
  EXPECT_EQ(r.npcList[0].itemId, 4);
  EXPECT_EQ(r.npcList[1].itemId, 0);
  EXPECT_EQ(r.npcList[2].itemId, 1);
  EXPECT_EQ(*r.npcFinishDic.get(3), 1);
  EXPECT_EQ(*r.npcFinishDic.get(1), 0);
  // From 10 letters the two pieces take 4. One A had been delivered before, and only the two still
  // wanted are made although the letters would allow five.
  EXPECT_EQ(m.GetOwnDataByIdx(0), 6) << "two pieces of A at 2 letters";
  EXPECT_EQ(m.modelDataVO.mNpcDic.get(1)->haveNumList, (std::vector<int32_t>{1, 0}));
  // The payment is once per customer finished, 5 of item 1001, and progress rises by one for the
  // same reason; the single piece for seat 1 counts for neither.
  EXPECT_EQ(Coins(), coins + 5) << "seat 3 served and paid the order reward";
  EXPECT_EQ(m.GetDiningCarProgressNum(), 1);
  EXPECT_EQ(Server("KEY_DINING_CAR__PRO"), "7;1");
}

TEST_F(DiningCarModelTest, TheOrderRewardTakesDefaultsForMissingParts) {
  struct Case {
    const char* text;
    bool any;
    int32_t id, num;
  };
  // The id falls back to 1001 and the amount to 2. The cases give 1004 and 3 where a part is
  // present, so a default used in the wrong place would show. An empty text means no reward, not
  // the two defaults.
  const Case cases[] = {{"1004|3", true, 1004, 3}, {"|3", true, 1001, 3}, {"1004|", true, 1004, 2},
                        {"1004", true, 1004, 2},   {"", false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Fresh();
    IIcecreamVO row = DiningRow();
    row.OrderReward = c.text;
    StaticDataManager::GetInstance().IcecreamDataList.list = {row};
    DiningCarModel& m = Open();
    const auto& reward = m.GetItemReward();
    // ASSERT, because the lines below read through the optional.
    ASSERT_EQ(reward.has_value(), c.any);
    if (!c.any) continue;
    EXPECT_EQ(reward->id, c.id);
    EXPECT_EQ(reward->num, c.num);
  }
}

TEST_F(DiningCarModelTest, TheBoxCycleCarriesProgressOver) {
  DiningCarModel& m = Open();
  // The list keeps all four thresholds of "10;25;50;80"; the length of a cycle is taken from the
  // third.
  EXPECT_EQ(m.GetFoodConfigList().size(), 4u);
  EXPECT_EQ(m.GetFoodCycleMax(), 50) << "only the first three thresholds count";
  const auto& rewards = m.GetFoodRewardList();
  ASSERT_EQ(rewards.size(), 3u);
  ASSERT_EQ(rewards[2].size(), 2u);
  EXPECT_EQ(rewards[2][0].itemType, ItemRewardType::Cosplay);
  EXPECT_EQ(rewards[2][0].id, 3002);
  EXPECT_EQ(rewards[2][0].itemValue, 7);
  // Seven beyond the end of the cycle, so the reset must leave 57 - 50 = 7 and not zero.
  m.SetDiningCarProgressNum(57);
  for (int box = 1; box <= 3; ++box) m.SetDiningCarBoxState(box, 1);
  EXPECT_EQ(Server("KEY_DINING_CAR__BOX"), "7;1,1;2,1;3,1");
  // Empties the box item altogether, without leaving a bare period id, and takes one cycle off the
  // progress.
  m.ResetDiningCarBoxState();
  EXPECT_EQ(Server("KEY_DINING_CAR__BOX"), "");
  EXPECT_TRUE(m.GetBoxState().empty());
  EXPECT_EQ(m.GetDiningCarProgressNum(), 7);
}

TEST_F(DiningCarModelTest, AnalyticsBodiesNameTheirFields) {
  DiningCarModel& m = Open();
  // Calls traced while the model opened are dropped, so the count below covers just the three made
  // here.
  Orv::CallTrace::Clear();
  m.SetDiningCarProgressNum(4);
  // The schedule in the body is the model's current progress, 4, and not the 99 passed in. Kind 9
  // is unknown and sends nothing, which leaves two bodies from three calls.
  DiningCarModel::EventDotDiningCarMethon(3, 1, 2, 99);
  DiningCarModel::EventDotDiningCarMethon(5, 2);
  DiningCarModel::EventDotDiningCarMethon(9);
  const std::vector<std::string> sent = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_IcecreamActivity");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].find(R"({"IcecreamActivity_interface_open_id":1,"IcecreamActivity_interface_open_way":2,"IcecreamActivity_interface_open_schedule":4})"),
            std::string::npos);
  EXPECT_NE(sent[1].find(R"({"IcecreamActivity_make_icecream":2})"), std::string::npos);
}

TEST_F(DiningCarModelTest, TheHomeIconShowsTheCountDownOrDoneAndHidesWithoutAPeriod) {
  // Registration comes before the prefab is instantiated, which is asked for its logic component
  // right after.
  Orv::RegisterRestaurantEvents();
  DiningCarModel& m = Open();
  engine::GameObject* icon = engine::Layout::Instantiate("Prefab/Home/Icons/DiningCarIconView", nullptr);
  ASSERT_NE(icon, nullptr);
  auto* logic = icon->GetComponent<DiningCarIconViewLogic>();
  ASSERT_NE(logic, nullptr);
  ASSERT_NE(logic->TimeLab.Get(), nullptr);
  std::vector<std::string> raised;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::DINING_CAR_OPEN_EVENT,
      Orv::EventListener::Forever([&raised](int, const engine::EventData&) { raised.push_back("open"); }, "dining-icon-test"));
  // Starting the icon raises the open event once and sets the time at once, without waiting for a
  // timer tick: 1000 seconds are 16 minutes and 40 seconds.
  logic->init();
  EXPECT_EQ(logic->TimeLab->text, "00:16:40");
  EXPECT_EQ(raised.size(), 1u) << "the town object hears the icon";
  // Between the end at +1000 and the show time at +1500 the icon stays and shows the done text in
  // place of a clock.
  SetNow(1200);  // showing
  logic->OnUpdateTimer();
  EXPECT_EQ(logic->TimeLab->text, LocalizedLang::GetUIValueByKey(LangTypeKey::Level_Done));
  EXPECT_TRUE(icon->activeSelf());
  // An empty period stands for one that is gone; the next tick has to hide the icon by itself.
  m.activityDataVo = ActivityDataVO();
  logic->OnUpdateTimer();
  EXPECT_FALSE(icon->activeSelf());
  engine::Destroy(icon);
}

TEST_F(DiningCarModelTest, TheTownObjectShowsWhileTheEventRunsAndComesBackOnTheIconsEvent) {
  DiningCarModel& m = Open();
  engine::GameObject& car = engine::GameObject::Create("dining_car");
  // Added while the period runs, so the object stays visible from the start.
  car.AddComponent<DiningCarMouldLogic>();
  EXPECT_TRUE(car.activeSelf());
  SetNow(1200);  // showing
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_TRUE(car.activeSelf());
  // +1600 is past the show time of +1500, so this tick hides the object.
  SetNow(1600);  // over
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_FALSE(car.activeSelf());
  // Back on a period, the clock alone does not show it; the icon's event does.
  SetNow(0);
  // The period is filled in by hand because the local one is used up and its mark keeps CheckOpen
  // from starting it again.
  m.activityDataVo.activitySoleId = "7";
  m.activityDataVo.countdown = 1;
  m.activityDataVo.beginTime = kNow - 10;
  m.activityDataVo.endTime = kNow + 100;
  // A tick can hide the object but not show it. The open event must therefore reach it while it is
  // inactive, so the listener may not depend on the object being active.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_FALSE(car.activeSelf());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::DINING_CAR_OPEN_EVENT);
  EXPECT_TRUE(car.activeSelf());
  engine::Destroy(&car);
}

// The pack's town 2 as the map loader builds it: the truck stands on it, shows per status and a tap on it,
// through the town's picking, reaches the model as the dining car's town touch.
TEST_F(DiningCarModelTest, TheTruckOnTownTwosMapShowsWhileTheEventIsOnAndATapReachesTheModel) {
  DiningCarModel& m = M();
  m.InitModel();
  // The map is built before the period starts, so the truck has to begin hidden and appear later
  // through the event.
  engine::GameObject* map = engine::Layout::Instantiate("Prefab/Town/TownMap_2", nullptr);
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(engine::Layout::ErrorsOf("Prefab/Town/TownMap_2").empty());
  engine::GameObject* truck = map->Find("DiningCar");
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(truck->GetComponent<DiningCarMouldLogic>(), nullptr);
  auto* touch = truck->GetComponent<SimplePolygonTouchMono>();
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->MonoType, SimplePolygonTouchMonoType::DiningCar);
  EXPECT_FALSE(truck->activeSelf()) << "no period yet";

  EXPECT_TRUE(m.CheckOpen()) << "the local period starts";
  // Sent by hand, as no home icon exists in this test.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::DINING_CAR_OPEN_EVENT);  // the home icon shows
  ASSERT_TRUE(truck->activeSelf());

  // A press and release over the truck's middle, the town camera on it.
  engine::Screen::SetSize(640, 1136);
  engine::GameObject& camObj = engine::GameObject::Create("town_camera");
  const engine::Vector3 at = truck->transform().position();
  camObj.transform().set_position({at.x, at.y, -20});
  engine::Camera& cam = camObj.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 5.68f;
  VxStoryManager::Instance().mCamera = &cam;
  PolygonTouchMrg::Instance().Init(&engine::GameObject::Create("GameLayer"), nullptr);
  std::vector<const engine::Object*> clicks;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::SCENE_CLICK_EVENT,
      Orv::EventListener::Forever([&clicks](int, const engine::EventData& d) { clicks.push_back(d.AsObject()); }, "truck-test"));
  Orv::CallTrace::Clear();
  // One frame passes before the input, so that the tap meets objects that are already set up.
  Step(1);
  // Press and release each get a frame of their own: Step takes the queued button, and Update then
  // lets the picking see it. Only both together make a tap.
  for (const bool down : {true, false}) {
    engine::Input::QueueMouseButton(0, down, {320, 568});
    Step(1);
    PolygonTouchMrg::Instance().Update(0);
  }
  // Exactly one click is expected, carrying the truck's own touch component. A second entry would
  // mean that the press counted as well or that something else was hit.
  EXPECT_EQ(clicks, std::vector<const engine::Object*>{touch});
  bool opened = false;
  // The screen is looked for among the open views, since the tap returns nothing; state 3 is the
  // value the model hands over for this way in.
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<DiningCarViewLogic*>(h.Get())) opened = v->Data && v->Data->state == 3;
  EXPECT_TRUE(opened) << "the model opens its screen with state 3";

  struct Case {
    const char* name;
    int64_t at;
    bool shown;
  };
  // The three times lie before +1000, between +1000 and +1500, and after +1500, one for each
  // stretch of the local period.
  for (const Case& c : {Case{"playing", 10, true}, Case{"showing", 1200, true}, Case{"over", 1600, false}}) {
    SCOPED_TRACE(c.name);
    SetNow(c.at);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
    EXPECT_EQ(truck->activeSelf(), c.shown);
  }
  engine::Destroy(map);
}

// The exchange event reads this model's mark and period: it waits for the dining car's first period to be
// used up, and its run then closes the dining car.
TEST_F(DiningCarModelTest, TheExchangeStartsOnlyOnceTheLocalPeriodIsUsedUp) {
  DiningCarModel& m = M();
  m.InitModel();
  ExchangeModel& exchange = Exchange();
  // Set directly, so that from here on only the dining car can hold the exchange back.
  exchange.conditionAttain = true;  // its own unlock met
  exchange.UpdateLocalMarkData(false);
  EXPECT_EQ(exchange.GetStatus(), 0) << "the dining car has not run yet";
  ASSERT_TRUE(m.CheckOpen());
  EXPECT_EQ(Server("LocalActivityMark_dinner"), "1");
  // The mark is now set, but that alone is not enough: the exchange also waits until the model has
  // let go of its period.
  exchange.UpdateLocalMarkData(false);
  EXPECT_EQ(exchange.GetStatus(), 0) << "its period is still held";
  SetNow(1600);  // past the show time: the period ends
  // This check is what ends the period and clears its id. Without it the exchange would still find
  // a held period, however late the clock is.
  EXPECT_FALSE(m.CheckOpen());
  ASSERT_TRUE(m.activityDataVo.activitySoleId.empty());
  exchange.UpdateLocalMarkData(false);
  EXPECT_EQ(exchange.GetStatus(), 1) << "the exchange runs now";
  m.activityDataVo.activitySoleId = "1044";  // even a later server period stays closed while it runs
  m.activityDataVo.countdown = 1;
  m.activityDataVo.beginTime = kNow;
  m.activityDataVo.endTime = kNow + 5000;
  // By its times this period would be playing, so the refusal comes from the running exchange
  // alone. The two events wait for each other in both directions and are not open together.
  EXPECT_FALSE(m.CheckOpen());
}

}  // namespace
}  // namespace yelvo::test
