/*
 * Writes small constant tables, loads them into a new StaticDataManager and checks what its
 * lookups give back. Constants comes before Restart, because the table is read when the new
 * manager loads. Restart rebuilds the managers but leaves the preference store alone, so pairs
 * merged from the remote configuration can carry over into the next run. GameConst, the user tag
 * record and the call trace are shared state that the tests set or clear themselves before they
 * look anything up.
 */
#include <gtest/gtest.h>

#include "boot/BootTest.h"
#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "wordpuzzle/DynamicStageData.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Singleton.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/SDKManager.h"
#include "platform/UserTagModel.h"
#include "player/ItemVO.h"

namespace yelvo::test {
namespace {

class ConfigConstantTest : public BootTest {
 protected:
  // A "ConfigConstant" table of (versionType, key, android value) rows.
  void Constants(std::vector<std::tuple<int, std::string, std::string>> rows) {
    // Keys and values go into the JSON text unescaped, so rows must not hold quotes or
    // backslashes.
    std::string text = "{\"list\":[";
    int id = 0;
    for (const auto& [type, key, value] : rows) {
      // The id is still 0 at the first row, so the comma goes in front of the second row and later
      // ones, and the ids count from 1.
      if (id) text += ",";
      text += "{\"id\":" + std::to_string(++id) + ",\"versionType\":" + std::to_string(type) + ",\"key\":\"" + key +
              "\",\"android\":\"" + value + "\",\"ios\":\"ios-" + value + "\"}";
    }
    Write("Config/ConfigConstant.json", text + "]}");
    Index();
  }
  // A fresh run: a new manager over the same store.
  static StaticDataManager& Restart() {
    // Both singletons are destroyed, so a gameConfig set on the old SDKManager is gone too. A
    // manager reference from an earlier Restart is dangling from here on.
    engine::Singleton<StaticDataManager>::Destroy();
    engine::Singleton<SDKManager>::Destroy();
    ResMgr::Instance().RemoveUnusedRes();  // the old run's texts are not read again
    auto& m = StaticDataManager::GetInstance();
    m.LoadAllStaticData();
    return m;
  }
  static void Tag(const std::string& tag) {
    auto vo = std::make_shared<UserTagVO>();
    vo->switchTag = tag;
    ObjectManager::GetInstance().userTagModel->userTagVO = vo;
  }
  static std::vector<std::string> Reports() { return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_configConstant"); }
};

// Version type 0 serves both builds, 1 only MAIN and 2 only SUB, while 3 matches neither. For a
// repeated key the first matching row wins, so "Both" stays "b" and not "later".
TEST_F(ConfigConstantTest, BuildTypeAndFirstRowDecide) {
  Constants({{0, "Both", "b"}, {1, "MainOnly", "m"}, {2, "SubOnly", "s"}, {3, "Neither", "n"}, {0, "Both", "later"}});
  struct Case {
    GameConstType type;
    std::vector<std::pair<std::string, std::string>> expect;  // "" for a miss
  } cases[] = {
      {GameConstType::MAIN, {{"Both", "b"}, {"MainOnly", "m"}, {"SubOnly", ""}, {"Neither", ""}}},
      {GameConstType::SUB, {{"Both", "b"}, {"MainOnly", ""}, {"SubOnly", "s"}, {"Neither", ""}}},
  };
  // The expected misses log errors, which would otherwise count against the test.
  ExpectErrors quiet;
  for (const auto& c : cases) {
    // Set before the restart, so that the load already sees the build type.
    GameConst::GAME_TYPE = c.type;
    auto& m = Restart();
    for (const auto& [key, value] : c.expect) EXPECT_EQ(m.getConfigConstant(key, ""), value) << key;
  }
  // GAME_TYPE is still SUB here, which does not matter because the "Both" row has type 0. The iOS
  // column must answer now.
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(Restart().getConfigConstant("Both", ""), "ios-b");
}

// A tagged player gets the row named key + "_ut_" + tag if there is one, otherwise the plain row.
// With the tag "whale", "Reward" finds "Reward_ut_whale"; "dolphin" has no such row and falls back
// to "plain".
TEST_F(ConfigConstantTest, SegmentVariantsAndMisses) {
  Constants({{0, "Reward", "plain"}, {0, "Reward_ut_whale", "for whales"}, {0, "OnlyWhale_ut_whale", "w"}});
  // One manager serves every case while the tag changes, so the tag has to be read at lookup and
  // not at load.
  auto& m = Restart();
  struct Case {
    const char* tag;  // nullptr: no tag record
    const char* key;
    const char* value;  // nullptr: a miss
  } cases[] = {
      {nullptr, "Reward", "plain"},       {"whale", "Reward", "for whales"}, {"natural", "Reward", "plain"},
      {"dolphin", "Reward", "plain"},     {"whale", "OnlyWhale", "w"},       {"natural", "OnlyWhale", nullptr},
      {nullptr, "Missing", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag ? c.tag : "(no tag)") + " " + c.key);
    if (c.tag)
      Tag(c.tag);
    else
      ObjectManager::GetInstance().userTagModel->userTagVO.reset();
    // Cleared for each case, so that Reports holds just the calls of the lookup below.
    Orv::CallTrace::Clear();
    ExpectErrors errors;
    const std::string got = m.getConfigConstant(c.key, "default");
    if (c.value) {
      EXPECT_EQ(got, c.value);
      EXPECT_EQ(errors.Count(), 0);
      EXPECT_TRUE(Reports().empty());
    } else {
      EXPECT_EQ(got, "default");
      EXPECT_EQ(errors.Count(), 1);
      // Both the log and the report name the key as asked for: the "natural" miss names
      // "OnlyWhale", without a suffix.
      EXPECT_EQ(engine::Debug::LastError(), std::string("常量配置表缺失字段[ ") + c.key + " ]");
      EXPECT_EQ(Reports(), std::vector<std::string>{std::string("AnalyticInit.OnEvent(g_configConstant,{\"g_configConstant_key\":\"") +
                                                   c.key + "\"})"});
    }
  }
}

TEST_F(ConfigConstantTest, RemotePairsPersistButShippedChangesStillLand) {
  Constants({{0, "Speed", "1"}, {0, "Size", "10"}});
  auto& m = Restart();
  EXPECT_EQ(m.getConfigConstant("Speed", ""), "1");
  // The remote pairs arrive after the load, so the merge has to happen inside a lookup.
  SDKManager::Instance().gameConfig = {{"Speed", "2"}};
  EXPECT_EQ(m.getConfigConstant("Speed", ""), "2") << "merged at the first lookup after it arrived";
  EXPECT_TRUE(m.isServerConfigUpdate);
  SDKManager::Instance().gameConfig = {{"Speed", "3"}};
  EXPECT_EQ(m.getConfigConstant("Speed", ""), "2") << "once per run";

  // Next version: the shipped table changes both values; the remote configuration has not come yet.
  Constants({{0, "Speed", "5"}, {0, "Size", "20"}});
  // The restart also replaced SDKManager, so "Speed" can only come from the preference store.
  auto& next = Restart();
  EXPECT_EQ(next.getConfigConstant("Speed", ""), "2") << "the server's own pair still stands";
  EXPECT_EQ(next.getConfigConstant("Size", ""), "20") << "a shipped change takes effect";
  // Only the remote pair is stored. If the whole merged table were kept, the old "Size" of 10
  // would hide the shipped 20.
  EXPECT_EQ(engine::PlayerPrefs::GetString("USER_CONSTANT_CONFIG_DATA"), "{\"keys\":[\"Speed\"],\"values\":[\"2\"]}");
  // A miss would return the default "x", so the empty answer shows that the key is present after a
  // load.
  EXPECT_EQ(next.getConfigConstant("checkShopVersion", "x"), "") << "reset at every load";
}

// The setting needs exactly five fields parted by "|"; the cases with four and six leave the data
// untouched. Lists inside a field are parted by ";". A jump that is not a number becomes 0 and
// keeps its place, so "3;x;5" gives 3, 0, 5, and a missing close level gives 0.
TEST_F(ConfigConstantTest, DynamicStageSettings) {
  struct Case {
    const char* value;
    bool changes;
    int open, close;
    std::vector<int32_t> jumps;
    std::vector<std::string> stages;
  } cases[] = {
      {"10;300|stage|3;x;5|stage;stage_easy|gameplay;gameplay_easy", true, 10, 300, {3, 0, 5}, {"stage", "stage_easy"}},
      {"7|def|1|a|b", true, 7, 0, {1}, {"a"}},
      {"10;300|stage|3;5|stage", false, 0, 0, {}, {}},
      {"1;2|a|1|b|c|d", false, 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The stage data is global and outlives a restart, so the rejected cases need it blank to show
    // that nothing was written.
    GameConst::DynaticStageData = DynamicStageData();
    Constants({{0, "DynamicDiffultLevel", c.value}});
    Restart();
    auto& m = StaticDataManager::GetInstance();
    m.InitDynamicStageData();  // twice: the lists hold each entry once
    const DynamicStageData& d = GameConst::DynaticStageData;
    EXPECT_EQ(d.Open_Level, c.open);
    EXPECT_EQ(d.Close_Level, c.close);
    EXPECT_EQ(d.StageJumpRangeList, c.jumps);
    EXPECT_EQ(d.StageNameList, c.stages);
    EXPECT_EQ(d.Default_Stage.empty(), !c.changes);
  }
}

// The leading number of a tier is how many counts it spans, not a threshold. Tier one covers 0 to
// 4, and tier two covers the next ten, 5 to 14. Tier three starts at 15, and counts past its end,
// such as 100, stay in it.
TEST_F(ConfigConstantTest, ExtraWordRewardTiers) {
  Constants({{0, "ExtraWordReward", "5,a,1001;10|10,b,1002;20|3,c,x"}});
  auto& m = Restart();
  struct Case {
    int count;
    const char* tier;
    int id, num;  // id 0: no reward
  } cases[] = {
      {0, "5,a,1001;10", 1001, 10}, {4, "5,a,1001;10", 1001, 10},  {5, "10,b,1002;20", 1002, 20},
      {14, "10,b,1002;20", 1002, 20}, {15, "3,c,x", 0, 0},         {100, "3,c,x", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m.GetExtraWordConfig(c.count), c.tier) << c.count;
    auto reward = m.GetExtraWordReward(c.count);
    // The last tier has "x" where the others have an "id;number" pair, so it yields no reward.
    if (c.id == 0) {
      EXPECT_TRUE(reward.empty()) << c.count;
    } else {
      // An assertion that stops the test, because reward[0] is read next.
      ASSERT_EQ(reward.size(), 1u) << c.count;
      EXPECT_EQ(reward[0].id, c.id);
      EXPECT_EQ(reward[0].num, c.num);
    }
  }
  Constants({{0, "ExtraWordReward", ""}});
  EXPECT_EQ(Restart().GetExtraWordConfig(3), "");
}

}  // namespace
}  // namespace yelvo::test
