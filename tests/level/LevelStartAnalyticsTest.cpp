// "g_level_start": sent once when a level opens, with the level line's type, the boards and their
// play types and the player's boosters and coins at that moment.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "engine/json/Json.h"
#include "level/LevelTest.h"
#include "player/GameDataVO.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

class LevelStartAnalyticsTest : public LevelTest {};

TEST_F(LevelStartAnalyticsTest, OpeningALevelSendsItOnceWithTheParametersInOrder) {
  // Cleared before opening, so the count below covers this opening alone.
  Orv::CallTrace::Clear();
  Open(1);
  Until([] { return !Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_level_start,").empty(); }, 5);
  const auto sent = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_level_start,");
  // Catches both a missing event, if the wait ran out, and a repeated one.
  ASSERT_EQ(sent.size(), 1u);
  const std::string prefix = "AnalyticInit.OnEvent(g_level_start,";
  engine::json::Value v;
  // A trace entry is the prefix, the JSON and a closing bracket. The prefix has 35 characters, so
  // an entry of 38 leaves 38 - 35 - 1 = 2, enough for "{}".
  ASSERT_TRUE(engine::json::TryParse(sent[0].substr(prefix.size(), sent[0].size() - prefix.size() - 1), v));
  std::vector<std::string> keys;
  for (const auto& [k, value] : v.items()) keys.push_back(k);
  // The expected order is not alphabetical, so this relies on the JSON value keeping keys in the
  // order they were written.
  EXPECT_EQ(keys, (std::vector<std::string>{"g_level_type", "g_level_id", "g_level_way", "g_stage_id", "g_mode",
                                            "g_current_tip_num", "g_current_flash_num", "g_current_finger_num",
                                            "g_current_coin_num", "g_diamond_num", "g_level_version",
                                            "g_Turntable_daynumber", "g_Turntable_singlenumber"}));
  EXPECT_EQ(v["g_level_type"], 0) << "a single-board main-line stage counts as a number";
  EXPECT_EQ(v["g_level_id"], 1);
  EXPECT_EQ(v["g_level_way"], "new") << "read before the opening clears newStage";
  // A list of strings, even for one board.
  EXPECT_EQ(v["g_stage_id"], engine::json::Value::array({"1"}));
  EXPECT_TRUE(v["g_diamond_num"].is_string());
  EXPECT_EQ(v["g_current_coin_num"], 300) << "the initial coins";
}

TEST_F(LevelStartAnalyticsTest, TheLevelTypeAndModeFollowTheLineAndTheRows) {
  Open(1);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  struct Case {
    GameCSVType line;
    const char* type;  // JSON of g_level_type, or "" when absent
  };
  // Compared as dumped JSON, so the quotes matter: the main line gives the number 0, the challenge
  // line the string "3".
  const Case cases[] = {{GameCSVType::MainLine, "0"}, {GameCSVType::Challenge, "\"3\""}, {GameCSVType::None, ""}};
  auto& data = GameViewLogicData::m_Instance();
  // The line type sits in shared data, so it is saved here and put back after the loop.
  const GameCSVType before = data.m_gameCsvType;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.line));
    data.m_gameCsvType = c.line;
    engine::json::Value v;
    ASSERT_TRUE(engine::json::TryParse(ui->EnterGameDataJson(), v));
    // An empty string starts with its terminator, which reads as false and selects the check that
    // the key is absent.
    if (*c.type) {
      EXPECT_EQ(engine::json::Dump(v["g_level_type"]), c.type);
    } else {
      EXPECT_FALSE(v.contains("g_level_type"));
    }
    // The mode is JSON text held inside a string, hence the look at its first and last characters.
    EXPECT_TRUE(v["g_mode"].get<std::string>().front() == '{' && v["g_mode"].get<std::string>().back() == '}');
  }
  data.m_gameCsvType = before;
  // A stage without gameplay rows reads "{}".
  auto rows = ui->m_stageData->GetAllGamCsvData();
  // With exactly one row, emptying its list leaves the whole stage without gameplay rows.
  ASSERT_EQ(rows.size(), 1u);
  // A copy, because the list itself is emptied next. The row is reached through a pointer, so the
  // change is seen by the screen and must be undone once the JSON is built.
  const auto saved = rows.front()->GamePlayList;
  rows.front()->GamePlayList.clear();
  engine::json::Value v;
  ASSERT_TRUE(engine::json::TryParse(ui->EnterGameDataJson(), v));
  rows.front()->GamePlayList = saved;
  EXPECT_EQ(v["g_mode"], "{}");
}

}  // namespace
}  // namespace yelvo::test
