/*
 * Exercises experiment groups end to end: drawing them from the configuration, storing and
 * reporting them, reading them back, exchanging them with the server prefs, and the separate
 * weighted picks. A test fills the configuration, fixes the random draw, calls the manager or the
 * model, then compares the answer with the stored item and the recorded analytics calls. The state
 * sits in process-wide singletons, so a fresh run is started before a test, and again for a table
 * row that needs an empty store. Weighted picks also need an active row for their key in the
 * static constants.
 */
#include "platform/ABTestManager.h"

#include <gtest/gtest.h>

#include <map>

#include "core/IConfigConstant.h"
#include "core/ObjectManager.h"
#include "seasonevents/SignInModel.h"
#include "core/StaticDataManager.h"
#include "engine/base/Random.h"
#include "platform/ABTest.h"
#include "platform/ABTestModel.h"
#include "platform/PlatformTest.h"
#include "results/IStarBoxVO.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "server/ServerManager.h"

namespace yelvo::test {
namespace {

// The helpers are static and the fixture has no fields of its own: the state they touch belongs to
// singletons and lasts until a restart or an explicit reset.
class ABTestManagerTest : public PlatformTest {
 protected:
  // The base set-up goes first, because Fresh() already works on the SDK, the server manager and
  // the model.
  void SetUp() override {
    PlatformTest::SetUp();
    Fresh();
  }
  // A new run: the registry's model started (nothing stored yet), the server prefs writable.
  static void Fresh() {
    Sdk().InitSDK();
    ServerManager::Instance().CacheUploadedData = true;
    // A scoped guard, declared before InitModel() so that it covers that call: the model draws its
    // start-up groups while no constants are configured, and the failed lookups are logged as
    // errors.
    ExpectErrors absentConstantsAreLogged;
    Model().InitModel();
    // Cleared last, so that calls recorded during start-up do not count in a test's expectations.
    Orv::CallTrace::Clear();
  }
  // Remote values and local constants: getConfigConstant reads the remote configuration too.
  static void Config(std::map<std::string, std::string> c) { Sdk().gameConfig = std::move(c); }
  static ABTestModel& Model() { return *ObjectManager::GetInstance().abTestModel; }
  static ABTestManager& M() { return ABTestManager::Instance(); }
  static std::string Stored(const std::string& key) { const std::string v = Model().GetItem(key).value_or("");
    return v.empty() ? "<none>" : v; }
  // Every raw draw answers `r`, so a pick among n candidates takes index r % n.
  static void Draws(uint32_t r) {
    // Stays in force until the next injection. Draws(2) with three candidates gives 2 % 3 = 2, the
    // third one. The value is captured by copy because the lambda outlives this call.
    engine::Random::Inject([r] { return r; });
  }
  // Adds a row with the given status, active or not. Rows are appended without a check for
  // duplicates, so an earlier row with the same key stays in front.
  static void ActiveRow(const std::string& key, bool status) {
    IConfigConstant row;
    row.key = key;
    row.status = status;
    StaticDataManager::GetInstance().configConstant.list.push_back(row);
  }
};

// The value "7;x" has a number and a remainder, which separates two kinds of group: those with a
// tag key store and report the number 7, the others report the whole text.
TEST_F(ABTestManagerTest, EachSetterStoresItsGroupUnderItsOwnKeys) {
  using Setter = void (ABTestModel::*)(const std::string&);
  struct Case {
    Setter set;
    const char* localKey;
    const char* tagKey;  // the group number's key, or null
    const char* property;
  } cases[] = {
      {&ABTestModel::SetCosplayABTestValue, "USER_ABTEST_MAIN_VALUE", "COSPLAY_ABTEST_KEY", "g_cosplay_test"},
      {&ABTestModel::SetConditionABTestValue, "CONDITION_ABTEST_KEY", "CONDITION_ABTEST_TAG_KEY", "g_condition_test"},
      {&ABTestModel::SetNextABTestValue, "NEXT_ABTEST_KEY", nullptr, "g_functionNext_test"},
      {&ABTestModel::SetTaskEventABTestValue, "TASK_EVENT_ABTEST_KEY", nullptr, "g_eventTask_test"},
      {&ABTestModel::SetActivityABTestValue, "ACTIVITY_ABTEST_KEY", nullptr, "g_activity_test"},
      {&ABTestModel::SetStageABTestValue, "STAGE_ABTEST_KEY", "STAGE_ABTEST_TAG_KEY", "g_level_test"},
      {&ABTestModel::SetLocalTurntableABTestValue, "LOCALTURNTABLE_ABTEST_KEY", "LOCALTURNTABLE_ABTEST_TAG_KEY",
       "g_localTurntable_test"},
      {&ABTestModel::SetShopABTestValue, "SHOP_ABTEST_KEY", nullptr, "g_shop_ABtest1"},
      {&ABTestModel::SetShopABTest2Value, "SHOP_ABTEST_TWO_KEY", nullptr, "g_shop_ABtest2"},
      {&ABTestModel::SetShopUIABTestValue, "SHOP_UI_ABTEST_KEY", nullptr, "g_user_shopui_test"},
      {&ABTestModel::SetChallengeABTestValue, "CHALLENGE_ABTEST_KEY", nullptr, "g_user_challenge"},
      {&ABTestModel::SetIncentivesADABTestValue, "INCENTIVES_AD_ABTEST_KEY", nullptr, "g_user_IncentivesAD_test"},
      {&ABTestModel::SetActivityRewardABTestValue, "ACTIVITY_REWARD_ABTEST_KEY", nullptr, "g_user_ActivityReward_test"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.localKey);
    // Cleared per row, so that the comparison below also proves that the setter reported once.
    Orv::CallTrace::Clear();
    (Model().*c.set)("7;x");
    EXPECT_EQ(Stored(c.localKey), "7;x");
    if (c.tagKey) {
      EXPECT_EQ(Stored(c.tagKey), "7");
    }
    // For "7;x" the expected call ends in ",7)" for g_cosplay_test, which has a tag key, and in
    // ",7;x)" for g_shop_ABtest1, which has none.
    EXPECT_EQ(Calls("AnalyticInit.OnUserSet(" + std::string(c.property)),
              std::vector<std::string>{"AnalyticInit.OnUserSet(" + std::string(c.property) + (c.tagKey ? ",7)" : ",7;x)")});
  }
  EXPECT_EQ(Model().CosplayABTestTag(), 7);
  // With an argument this overload writes: the 7 left by the loop becomes 4 both for the manager's
  // reader and under the tag key.
  Model().StageABTestTag(4);
  EXPECT_EQ(M().GetStageABTestTag(), 4);
  EXPECT_EQ(Stored("STAGE_ABTEST_TAG_KEY"), "4");
  // The server items of the four synchronised groups.
  M().SaveShopUIABTestToServer("2");
  M().SaveIncentivesADABTestToServer("3");
  M().SaveActivityRewardABTestToServer("4");
  M().SaveChallengeABTestToServer("5");
  // The four saves used different values, 2 to 5, so a group written under another group's key
  // would show.
  EXPECT_EQ(ServerManager::Instance().GetServerItem("SHOP_UI_ABTEST_SERVER_KEY").value_or(""), "2");
  EXPECT_EQ(ServerManager::Instance().GetServerItem("INCENTIVES_AD_ABTEST_SERVER_KEY").value_or(""), "3");
  EXPECT_EQ(ServerManager::Instance().GetServerItem("ACTIVITY_REWARD_ABTEST_SERVER_KEY").value_or(""), "4");
  EXPECT_EQ(ServerManager::Instance().GetServerItem("CHALLENGE_ABTEST_SERVER_KEY").value_or(""), "5");
}

// A filled "...Config" constant is taken whole, separators included. Otherwise the local constant
// is split into candidates and the draw picks one: "5;6;7" with draw 2 gives index 2 % 3 = 2, so
// "7". The separator depends on the group, "|" for ShopUI and Activity, ";" for Challenge and
// Shop2. An empty or absent constant gives an empty group.
TEST_F(ABTestManagerTest, DrawsTakeTheRemoteValueWholeOrOneLocalCandidate) {
  struct Case {
    ABExp exp;
    std::map<std::string, std::string> config;
    uint32_t draw;
    const char* expected;
  };
  const Case cases[] = {
      {ABExp::ShopUI, {{"ShopUITestConfig", "1|2"}, {"ShopUITest", "3|4"}}, 0, "1|2"},
      {ABExp::ShopUI, {{"ShopUITest", "1|2"}}, 0, "1"},
      {ABExp::ShopUI, {{"ShopUITest", "1|2"}}, 1, "2"},
      {ABExp::Challenge, {{"LocalChallenge", "1;2"}}, 1, "2"},
      {ABExp::Challenge, {{"LocalChallenge", "1|2"}}, 1, "1|2"},  // ";" separates challenge candidates
      {ABExp::Shop2, {{"ShopABTest2", "5;6;7"}}, 2, "7"},
      {ABExp::Activity, {{"ActivityTest", "a;b|c"}}, 1, "c"},
      {ABExp::IncentivesAD, {{"IncentivesADTest", ""}}, 0, ""},
      {ABExp::IncentivesAD, {}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ABExpOf(c.exp).name) + " -> " + c.expected);
    // An empty store per row, so that the stored item and the report count come from this row's
    // draw.
    Restart();
    Fresh();
    // Set after Fresh(), so that the model's start-up draw does not see these constants and take a
    // group before Draw() is called.
    Config(c.config);
    Draws(c.draw);
    ExpectErrors absentConstantsAreLogged;
    EXPECT_EQ(M().Draw(c.exp), c.expected);
    // The first character of the expected text tells whether a group was drawn: an empty draw must
    // neither be stored nor reported.
    EXPECT_EQ(Stored(ABExpOf(c.exp).localKey), *c.expected ? c.expected : "<none>");
    EXPECT_EQ(Calls("AnalyticInit.OnUserSet(" + std::string(ABExpOf(c.exp).userProperty)).size(), *c.expected ? 1u : 0u);
  }
}

TEST_F(ABTestManagerTest, AStoredGroupIsNeverDrawnAgain) {
  Config({{"ShopUITest", "1|2"}});
  Draws(1);
  EXPECT_EQ(M().GetShopUIABTestConfig(), "2");
  // Both the configuration and the draw now point elsewhere: a new draw would take "9" whole. The
  // answer stays "2" because the stored group is used before either is consulted.
  Config({{"ShopUITestConfig", "9"}, {"ShopUITest", "1|2"}});
  Draws(0);
  EXPECT_EQ(M().GetShopUIABTestConfig(), "2");
  // A later run loads the stored value without reporting it again.
  Orv::CallTrace::Clear();
  // The configuration still offers "9" here, so this also shows that loading a stored group comes
  // before the start-up draw.
  Model().InitModel();
  EXPECT_EQ(M().GetShopUIABTestValue(), "2");
  EXPECT_TRUE(Calls("AnalyticInit.OnUserSet(g_user_shopui_test").empty());
}

TEST_F(ABTestManagerTest, TheFourGroupsAreDrawnAtStartUpAndTheOthersAreLeftAlone) {
  // Each constant holds a single candidate, so the result does not depend on the random draw.
  Config({{"ShopUITest", "2"}, {"IncentivesADTest", "1"}, {"ActivityRewardABTest", "3"}, {"LocalChallenge", "2"},
          {"ShopABTest1", "4"}, {"CosplayTest", "5"}});
  // The set-up's InitModel() ran without constants and stored nothing, so this second start still
  // finds the groups undrawn.
  Model().InitModel();
  EXPECT_EQ(M().ShopUIABTestTag(), 2);
  EXPECT_EQ(ABTestManager::IncentivesADABTestTag(), 1);
  EXPECT_EQ(M().ActivityRewardABTestTag(), 3);
  EXPECT_EQ(ABTestManager::ChallengeABTestTag(), 2);
  EXPECT_EQ(M().GetShopABTestValue(), "") << "shop 1 is not drawn at start-up";
  EXPECT_EQ(ABTestManager::GetCosplayABTestTag(), 0);
}

// The number is read from the text before the first ";". In "x;3" that part is no number, so the
// tag is 0 and the later 3 is not used; "-4;W;CoinBoxB" keeps its sign.
TEST_F(ABTestManagerTest, GroupNumbersComeFromTheFirstPart) {
  struct Case {
    ABExp exp;
    const char* value;
    int32_t tag;
  };
  const Case cases[] = {
      {ABExp::Cosplay, "3;free", 3}, {ABExp::Cosplay, "x;3", 0}, {ABExp::Stage, "7", 7}, {ABExp::Condition, "2;ConditionB", 2},
      {ABExp::LocalTurntable, "-4;W;CoinBoxB", -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Orv::CallTrace::Clear();
    M().SetValue(c.exp, c.value);
    EXPECT_EQ(Model().Tag(c.exp), c.tag);
    EXPECT_EQ(Stored(ABExpOf(c.exp).localKey), c.value);
    EXPECT_EQ(Stored(ABExpOf(c.exp).tagKey), std::to_string(c.tag));
    // The filter names no property, so a second report under some other name would fail here too.
    EXPECT_EQ(Calls("AnalyticInit.OnUserSet"),
              std::vector<std::string>{"AnalyticInit.OnUserSet(" + std::string(ABExpOf(c.exp).userProperty) + "," + std::to_string(c.tag) + ")"});
  }
  // Left by the "x;3" row, the last one to set the cosplay group: the 0 is stored as a number of
  // its own, not left out.
  EXPECT_EQ(Stored("COSPLAY_ABTEST_KEY"), "0");
  M().SetCosplayABTestValue("3");
  EXPECT_EQ(ABTestManager::GetCosplayABTestTag(), 3);
}

// Defaults apply to an empty group, not to unreadable text: "" gives shop UI 1, while "abc" gives
// 0. The next button compares the text itself with "1", so "01" and " 1" read as the number 1
// elsewhere but do not show the button.
TEST_F(ABTestManagerTest, ReadersAnswerTheirDefaultsAndNumbers) {
  struct Case {
    const char* value;
    int shopUI, activityReward, shop1, incentives, challenge;
    bool next;
  };
  const Case cases[] = {
      // Empty: the defaults. No challenge group means challenge mode closed (0) and no next group no next
      // button (false); these two once answered 1 and true, fallbacks kept from before the model existed.
      {"", 1, 1, 1, 0, 0, false},
      {"2", 2, 2, 2, 2, 2, false},
      {"1", 1, 1, 1, 1, 1, true},
      {"abc", 0, 0, 0, 0, 0, false},
      {"01", 1, 1, 1, 1, 1, false},
      {" 1", 1, 1, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.value + "'");
    for (ABExp e : {ABExp::ShopUI, ABExp::ActivityReward, ABExp::Shop1, ABExp::IncentivesAD, ABExp::Challenge, ABExp::Next})
      Model().ForceValue(e, c.value);
    EXPECT_EQ(M().ShopUIABTestTag(), c.shopUI);
    EXPECT_EQ(M().ActivityRewardABTestTag(), c.activityReward);
    EXPECT_EQ(M().GetShopAbTestTag(), c.shop1);
    EXPECT_EQ(ABTestManager::IncentivesADABTestTag(), c.incentives);
    EXPECT_EQ(ABTestManager::ChallengeABTestTag(), c.challenge);
    EXPECT_EQ(ABTestManager::GetNextState(), c.next);
    // Does not follow the six groups set above: the answer is 2 for each row.
    EXPECT_EQ(ABTestManager::GetActivityTag(), 2);
  }
}

// The first part of the value switches the event on with 1, the second is a zero-based index into
// the "|" separated cost entries. "1;2" with three entries picks "0;TaskC"; with two entries the
// index is past the end and the entry is empty. A value without a second part, such as "x", falls
// back to the first entry.
TEST_F(ABTestManagerTest, TheTaskEventGroupChoosesItsTaskCostEntry) {
  struct Case {
    const char* value;
    const char* costs;
    bool eventState;
    const char* entry;
  };
  const Case cases[] = {
      {"1;2", "1;TaskA|0;TaskB|0;TaskC", true, "0;TaskC"},
      {"1;2", "1;TaskA|0;TaskB", true, ""},
      {"0;1", "1;TaskA|0;TaskB", false, "0;TaskB"},
      {"1;-1", "1;TaskA|0;TaskB", true, ""},  // a negative task group names no entry
      {"x", "1;TaskA", false, "1;TaskA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + c.costs);
    Restart();
    Fresh();
    Config({{"TaskEventTestConfig", c.value}, {"TaskCostTest", c.costs}});
    M().UpdateTaskEventConfig();
    EXPECT_EQ(M().GetEventState(), c.eventState);
    EXPECT_EQ(M().mTaskTestConfig, c.entry);
  }
  // The last row's unreadable "x" leaves the event value at "0".
  EXPECT_EQ(M().GetEventABTestValue(), "0");
}

// The wheel condition is taken from the second part when the first is 1 and a third part is
// present. Switched off with 0, or one part short, the group leaves "LocalTurntableCondition" in
// place.
TEST_F(ABTestManagerTest, TheLocalTurntableGroupSetsTheWheelCondition) {
  struct Case {
    const char* value;
    const char* wheel;
  };
  const Case cases[] = {
      {"1;WheelB;StarTable", "WheelB"}, {"0;WheelB;CoinBoxB", "LocalTurntableCondition"}, {"1;WheelB", "LocalTurntableCondition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Restart();
    Fresh();
    // Counted after the restart and before the update, so that the comparison below measures the
    // update alone.
    const size_t stars = StaticDataManager::GetInstance().StarBoxMap.list.size();
    Config({{"LocalTurntableTestConfig", c.value}});
    M().UpdateLocalTurntableConfig();
    EXPECT_EQ(M().GetWheelCondation(), c.wheel);
    EXPECT_EQ(StaticDataManager::GetInstance().StarBoxMap.list.size(), stars);
  }
}

// The server's group wins when there is one: server "2" against local "1" leaves "2" on both sides
// and reports the change once. With nothing on the server the local group is uploaded, and that is
// not reported, since the player's group stays the same.
TEST_F(ABTestManagerTest, LoginSynchronisesTheFourGroupsWithTheServerPrefs) {
  struct Case {
    const char* server;  // "" for none
    const char* local;
    const char* localAfter;
    const char* serverAfter;
    bool reported;
  };
  const Case cases[] = {
      {"2", "1", "2", "2", true},
      {"", "1", "1", "1", false},
      {"1", "1", "1", "1", false},
      {"", "", "", "<none>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("server '") + c.server + "' local '" + c.local + "'");
    Restart();
    Fresh();
    // Skipping the call for an empty string keeps the item absent instead of saving an empty one.
    if (*c.server) M().SaveChallengeABTestToServer(c.server);
    if (*c.local) M().SetChallengeABTestValue(c.local);
    // The local setter above reports by itself, so its call is dropped before the synchronisation
    // is measured.
    Orv::CallTrace::Clear();
    ABTestManager::SyncServerABTest();
    EXPECT_EQ(M().GetChallengeABTestValue(), c.localAfter);
    EXPECT_EQ(M().GetChallengeABTestFromServer().value_or("<none>"), c.serverAfter);
    EXPECT_EQ(Calls("AnalyticInit.OnUserSet(g_user_challenge").size(), c.reported ? 1u : 0u);
  }
}

TEST_F(ABTestManagerTest, AfterLoginOnlyDifferingLocalGroupsAreUploaded) {
  M().SetShopUIABTestValue("2");
  M().SaveIncentivesADABTestToServer("1");
  M().SetIncentivesADABTestValue("1");
  ABTestManager::SaveABTestToServer();
  EXPECT_EQ(M().GetShopUIABTestFromServer(), "2");
  EXPECT_EQ(M().GetIncentivesADABTestFromServer(), "1");
  EXPECT_FALSE(M().GetActivityRewardABTestFromServer()) << "an empty local group is not uploaded";
  // No writes while a server save is adopted.
  ServerManager::Instance().IsSyncServerData = true;
  // The local group changes to "3", but with the flag raised the upload is held back and the
  // server item stays "2".
  M().SetShopUIABTestValue("3");
  ABTestManager::SaveABTestToServer();
  EXPECT_EQ(M().GetShopUIABTestFromServer(), "2");
}

// The text before the first "|" holds the default values; each further part is
// group#weight;values. In "0;1|A#1;0;3|B#1;0;5" group A has weight 1 and the values 0 and 3. The
// highest score wins, and the winner's values are returned without its name and weight.
TEST_F(ABTestManagerTest, AnActiveWeightedPickScoresWeightTimesADraw) {
  ActiveRow("SignInLevel", true);
  std::string group;
  // Raw draws r give 1 + r % 99: A scores 1 × 50, B 1 × 20.
  std::vector<uint32_t> raws = {49, 19};
  size_t next = 0;
  // Captures by reference, so assigning raws and setting next to 0 starts a new sequence without
  // injecting again.
  engine::Random::Inject([&] { return raws[next++ % raws.size()]; });
  auto values = ABTest::GetRandomValue("SignInLevel", "0;1|A#1;0;3|B#1;0;5", group);
  ASSERT_TRUE(values);
  EXPECT_EQ(group, "A");
  EXPECT_EQ(*values, (std::vector<std::string>{"0", "3"}));
  // Swapped draws: A now scores 20 and B 50, so B wins with the same text.
  raws = {19, 49};
  next = 0;
  values = ABTest::GetRandomValue("SignInLevel", "0;1|A#1;0;3|B#1;0;5", group);
  EXPECT_EQ(group, "B");
  // Ties keep the earlier group; a weight of 0 wins only when every group scores 0.
  raws = {30, 30};
  next = 0;
  ABTest::GetRandomValue("SignInLevel", "0;1|A#1;0;3|B#1;0;5", group);
  EXPECT_EQ(group, "A");
  // A raw draw of 30 gives 31. Here both scores are 0 × 31 = 0 and the earlier Z stays; in the
  // next call A scores 1 × 31 and beats Z's 0.
  ABTest::GetRandomValue("SignInLevel", "0;1|Z#0;9|A#0;3", group);
  EXPECT_EQ(group, "Z");
  ABTest::GetRandomValue("SignInLevel", "0;1|Z#0;9|A#1;3", group);
  EXPECT_EQ(group, "A");
}

// Two different outcomes: an inactive key still answers, with the default values and the group
// "default", while an active key whose text yields no usable group answers nothing and empties the
// group.
TEST_F(ABTestManagerTest, WeightedPicksWithoutAWinner) {
  struct Case {
    const char* key;
    const char* value;
    bool answers;
    const char* group;
  };
  const Case cases[] = {
      {"Off", "0;1|A#1;0;3", true, "default"},     // no row: inactive
      {"Inactive", "0;1|A#1;0;3", true, "default"},
      {"SignInLevel", "0;1", false, ""},             // no "|"
      {"SignInLevel", "", false, ""},
      {"SignInLevel", "0;1|A1;3|B#2", false, ""},   // every group skipped
      {"SignInLevel", "0;1|A#x;3", false, ""},      // a weight that is no integer
  };
  ActiveRow("SignInLevel", true);
  ActiveRow("Inactive", false);
  ActiveRow("Inactive", true);  // the first row decides
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    // Starts out filled, to prove that the call overwrites the group even when it returns no
    // values.
    std::string group = "stale";
    const auto values = ABTest::GetRandomValue(c.key, c.value, group);
    EXPECT_EQ(values.has_value(), c.answers);
    if (values && std::string(c.group) == "default") {
      EXPECT_EQ(*values, (std::vector<std::string>{"0", "1"}));
    }
    EXPECT_EQ(group, c.group);
  }
}

TEST_F(ABTestManagerTest, InitSettlesTheEarlyGroupsAndReusesTheStoredRecords) {
  ActiveRow("SignInLevel", true);
  ActiveRow("SignInType", true);
  ActiveRow("LevelTest", true);
  Config({{"SignInLevel", "0;1|A#1;0;3|B#1;0;5"}, {"SignInType", "0|C#1;2"}, {"LevelTest", "x;y|L#1;easy;hard"}});
  // A raw draw of 0 gives each candidate 1 × 1 = 1, so A and B tie and the earlier A wins, with
  // the sign-in level 3 from its second value.
  Draws(0);
  ObjectManager::GetInstance().signInModel->SaveEnterLevel();
  ASSERT_NE(Stored("ENTER_LEVEL_KEY"), "<none>");
  ABTest::Init();
  EXPECT_EQ(ABTest::signInLevel, 3);
  EXPECT_EQ(ABTest::signLevelTag, "A");
  EXPECT_EQ(ABTest::signInType, 2);
  EXPECT_EQ(ABTest::stageTag, "L");
  // The records are compared as text, so their order counts too. Each one holds a value and its
  // group name.
  EXPECT_EQ(Stored("USER_ABTEST_KEY"), R"({"SignInLevel":["3","A"],"SignInType":["2","C"],"LevelTest":["stage;gameplay","L"]})");
  EXPECT_EQ(Calls("AnalyticInit.OnUserSet(g_user_stage_type"), std::vector<std::string>{"AnalyticInit.OnUserSet(g_user_stage_type,L)"});
  EXPECT_EQ(Stored("ENTER_LEVEL_KEY"), "<none>");  // the level entry is forgotten

  // A second run keeps the stored groups whatever the configuration now says.
  Config({{"SignInLevel", "0;1|B#1;0;5"}});
  // The settled groups are kept in statics, so they are reset before the second Init() and must
  // come back from the stored records. A new pick would give level 5 and group B.
  ABTest::Reset();
  Model().InitModel();
  ABTest::Init();
  EXPECT_EQ(ABTest::signInLevel, 3);
  EXPECT_EQ(ABTest::signLevelTag, "A");
  EXPECT_EQ(ABTest::stageTag, "L");
}

TEST_F(ABTestManagerTest, InitWithNothingConfiguredChangesNoGroup) {
  ExpectErrors absentConstantsAreLogged;
  ABTest::Init();
  EXPECT_EQ(ABTest::signInLevel, 0);
  EXPECT_EQ(ABTest::signLevelTag, "");
  EXPECT_EQ(Stored("USER_ABTEST_KEY"), "<none>");
  // The stage group is reported even when there is none, with an empty value, while no record is
  // stored.
  EXPECT_EQ(Calls("AnalyticInit.OnUserSet(g_user_stage_type"), std::vector<std::string>{"AnalyticInit.OnUserSet(g_user_stage_type,)"});
}

TEST_F(ABTestManagerTest, TheMainBuildAlwaysUsesTheTaskTableTask) {
  // A blank row, so that the empty list at the end shows that Init() cleared it.
  StaticDataManager::GetInstance().TaskMap.list.emplace_back();
  ActiveRow("TaskTest", true);
  // The row is active and G with TaskB is the one candidate, yet the task name stays "Task" and
  // the record has null for its group.
  Config({{"TaskTest", "Task|G#1;TaskB"}});
  ABTest::Init();
  EXPECT_EQ(ABTest::taskName, "Task");
  EXPECT_EQ(Stored("USER_ABTEST_KEY"), R"({"TaskTest":["Task",null]})");
  EXPECT_TRUE(StaticDataManager::GetInstance().TaskMap.list.empty()) << "emptied, and no asset \"Task\" here to refill it";
}

}  // namespace
}  // namespace yelvo::test
