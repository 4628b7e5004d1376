// The NPC story model: its indexes and stage keys, the saved record, the action switches, the next
// dialogue stage with the per-run flag, the quiz draw, the daily answer count, the quiz gate per NPC,
// the default opening data and the two debug resets.
#include <gtest/gtest.h>

#include "restaurant/ICookBookVO.h"
#include "sceneevents/NPCStoryTest.h"
#include "sceneevents/NPCStoryViewLogicData.h"

namespace yelvo::test {
namespace {

class NPCStoryModelTest : public NPCStoryTest {};

// Rows 7 and 8 are the bad ones: row 7 has StoryID 0 and row 8 has StoryStage 0. The tables are
// replaced before Start because the model indexes them while starting.
TEST_F(NPCStoryModelTest, TheIndexesKeepTableOrderAndLeaveOutStagesThatCouldNeverBeRecorded) {
  Table("NpcStory", std::string(kStories) +
                        R"(,{"ID":7,"CharacterID":3,"StoryID":0,"StoryStage":1,"Story":"NS_bad"},)"
                        R"({"ID":8,"CharacterID":3,"StoryID":1,"StoryStage":0,"Story":"NS_bad"})");
  Table("QuestionBank", std::string(kQuestions) + R"(,{"ID":2,"Question":"NQ_2_again","RightAnswer":1})");
  std::vector<std::string> errors;
  // The listener must be in place before Start, which logs the row errors. It keeps only errors
  // that begin with "NpcStory: row", so other log output cannot change the count. The lambda holds
  // a reference to the local vector, hence the removal as soon as Start returns.
  const uint64_t listener = engine::Debug::AddListener([&errors](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error && m.rfind("NpcStory: row", 0) == 0) errors.push_back(m);
  });
  Start();
  engine::Debug::RemoveListener(listener);
  ASSERT_EQ(errors.size(), 2u) << "one error for each stage numbered below 1";
  EXPECT_NE(errors[0].find("row 7"), std::string::npos);
  EXPECT_NE(errors[1].find("row 8"), std::string::npos);
  EXPECT_EQ(INPCStoryDialogueVO::StageKey(3, 1, 2), "3_1_2");
  std::vector<std::string> keys;
  // Neither bad row leaves a key: no "3_0_1" from row 7 and no "3_1_0" from row 8. The vector
  // comparison checks the order of the keys as well as their presence.
  for (const auto& [key, rows] : Model().npcStoryDialogueVODic2) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"3_1_1", "3_1_2", "3_2_1", "5_1_1"}));
  EXPECT_EQ(Lines(Model()._GetStageStory(3, 1, 1)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Model()._GetStageStory(3, 0, 1), nullptr);
  EXPECT_TRUE(Model().npcStoryDialogueVODic.empty());
  EXPECT_EQ(Model().npcStoryAnswerVODic.size(), 6u);
  EXPECT_EQ(Model().npcStoryAnswerVODic.at(2).Question, "NQ_2_again") << "a later row of the same id wins";
  ASSERT_EQ(Model().npcStoryGreetVODic.at(3).size(), 2u);
  // The reward of a line: only two-part pieces count, and an empty text gives nothing.
  const auto& reward = Model()._GetStageStory(3, 1, 1)->back().getReward();
  ASSERT_EQ(reward.size(), 2u);
  EXPECT_EQ(reward[0].id, 1001);
  EXPECT_EQ(reward[0].num, 100);
  EXPECT_EQ(reward[1].id, 1011);
  EXPECT_TRUE(Model()._GetStageStory(3, 2, 1)->front().getReward().empty());
}

TEST_F(NPCStoryModelTest, TheRecordIsSavedInItsOwnFormAndReadBack) {
  Start();
  EXPECT_EQ(Saved(), "") << "nothing is written before a change";
  Model().SaveNPCStoryDialog(3, 1, 2);
  Model().ResetAnswerID();
  Model().AddTodayAnswerNum();
  Model().AddTodayAnswerNum();
  const std::string today = std::to_string(Today());
  // The whole text is compared, so member names, their order and the number forms are all part of
  // the saved format. An NPC's entry is [story, stage], and todayAnswerNum is [day id, count].
  EXPECT_EQ(Saved(), R"({"npcCompleteDialogueDic":{"3":[1,2]},"answerID":-1,"todayAnswerNum":[)" + today + ",2]}");

  // Wiping the record in memory first means the values checked below can only come from the saved
  // text.
  Model().userNPCStoryVO = UserStoryVO();
  Model().InitModel();
  EXPECT_EQ(Model().userNPCStoryVO.npcCompleteDialogueDic.at(3), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Model().userNPCStoryVO.answerID, -1);
  EXPECT_EQ(Model().GetTodayAnswerNum(), 2);

  struct Case {
    const char* name;
    std::string text;
    int answerID;
    size_t npcs;
    int errors;
  };
  // The members are read independently: in the last case the bad answerID stays at 0 while NPC 5's
  // entry is still taken. Only text that cannot be parsed logs an error. The default answerID is
  // 0, unlike the -1 that ResetAnswerID stores.
  for (const Case& c : {Case{"a text that is no JSON gives a fresh record", "{broken", 0, 0, 1},
                        Case{"members the text lacks keep their defaults", R"({"answerID":7})", 7, 0, 0},
                        Case{"a member of the wrong form keeps its default", R"({"answerID":"x","npcCompleteDialogueDic":{"5":[2,1]}})", 0, 1, 0}}) {
    SCOPED_TRACE(c.name);
    Model().SaveItem(std::string("USER_NPC_STORY_KEY"), c.text);
    // A new counter for each case, created just before InitModel, counts the errors of that load
    // alone.
    ExpectErrors errors;
    Model().InitModel();
    EXPECT_EQ(errors.Count(), c.errors);
    EXPECT_EQ(Model().userNPCStoryVO.answerID, c.answerID);
    EXPECT_EQ(Model().userNPCStoryVO.npcCompleteDialogueDic.size(), c.npcs);
  }
}

TEST_F(NPCStoryModelTest, TheSwitchesReadTheConstantAnewInEveryForm) {
  Start({{"QuizCount", "1"}});
  struct Case {
    const char* value;  // null: the constant is missing
    std::array<bool, 3> flags;
  };
  // The value must split into exactly three pieces, otherwise the defaults false, true, true
  // apply, as with "1;1" and "1;1;1;1". With three pieces each one stands alone and only an exact
  // "1" is on: "yes;1; 1" gives false, true, false, because the last piece has a leading space.
  for (const Case& c : {Case{nullptr, {false, true, true}}, Case{"1;1;1", {true, true, true}},
                        Case{"1;1", {false, true, true}}, Case{"1;1;1;1", {false, true, true}},
                        Case{"1;;1", {true, false, true}}, Case{"0;0;0", {false, false, false}},
                        Case{"yes;1; 1", {false, true, false}}}) {
    SCOPED_TRACE(c.value ? c.value : "missing");
    if (c.value) Constants({{"NpcStoryBtnConfig", c.value}});
    else Constants({});
    // Only the tables are reloaded here, with no new Start, so a switch value remembered from an
    // earlier case would fail the next one.
    LoadTables();
    EXPECT_EQ(NPCStoryModel::_NpcStoryBtnShow(), c.flags);
    // The quiz gate follows the third switch and the NPC row.
    EXPECT_EQ(Model().IsCanAnswerNPC(3), c.flags[2]);
    EXPECT_FALSE(Model().IsCanAnswerNPC(5)) << "its row has canQuiz 0";
    EXPECT_FALSE(Model().IsCanAnswerNPC(9)) << "no row";
  }
}

TEST_F(NPCStoryModelTest, StagesFollowOneAnotherAcrossStoriesAndOnlyOnePerRun) {
  Start();
  // A new NPC gets [0, 0] and its first stage.
  EXPECT_EQ(Lines(Model().GetNPCStoryDialogueVO(3)), (std::vector<int>{1, 2, 3}));
  // Merely asking for the dialogue adds this entry; nothing has been completed yet.
  EXPECT_EQ(Model().userNPCStoryVO.npcCompleteDialogueDic.at(3), (std::vector<int32_t>{0, 0}));
  // Finishing it records the stage and closes dialogue for the rest of the run.
  Model().SaveNPCStoryDialog(3, 1, 1);
  Model().SaveNpcDialogRecord(3, true);
  EXPECT_TRUE(Model().isNpcAlreadyDialog(3));
  EXPECT_EQ(Model().GetNPCStoryDialogueVO(3), nullptr);
  EXPECT_EQ(Lines(Model().GetNPCStoryDialogueVO(5)), (std::vector<int>{6})) << "the flag is per NPC";
  struct Case {
    const char* name;
    std::vector<int32_t> record;
    std::vector<int> lines;
  };
  for (const Case& c : {Case{"the next stage of the story", {1, 1}, {4}},
                        Case{"after a story's last stage the next story", {1, 2}, {5}},
                        Case{"past the last story nothing", {2, 1}, {}},
                        Case{"a gap of stories is not bridged", {0, 5}, {1, 2, 3}},
                        Case{"an entry of the wrong size starts over", {1, 2, 3}, {1, 2, 3}}}) {
    SCOPED_TRACE(c.name);
    // The flag set for NPC 3 above would otherwise make each case return nothing, whatever its
    // record.
    Model()._NPCDialogStateDic.clear();  // a new run of the app
    Model().userNPCStoryVO.npcCompleteDialogueDic[3] = c.record;
    EXPECT_EQ(Lines(Model().GetNPCStoryDialogueVO(3)), c.lines);
  }
  // The dialogue switch off offers nothing and writes nothing.
  Constants({{"NpcStoryBtnConfig", "0;1;1"}});
  LoadTables();
  // The earlier request for NPC 5 already created its entry. Without this erase the last check
  // could not tell whether the switched-off call wrote one.
  Model().userNPCStoryVO.npcCompleteDialogueDic.erase(5);
  EXPECT_EQ(Model().GetNPCStoryDialogueVO(5), nullptr);
  EXPECT_FALSE(Model().userNPCStoryVO.npcCompleteDialogueDic.contains(5));
}

TEST_F(NPCStoryModelTest, TheQuizDrawsAQuestionUnlessOneIsPendingAndFallsBackToTheFirst) {
  Start();
  struct Case {
    const char* name;
    int answerID;
    uint32_t raw;  // draw k = 1 + raw % 6
    int shown;
  };
  // Raw 2 draws 1 + 2 % 6 = 3, and raw 5 draws 6, which has no row, so question 1 appears. The
  // draw spans 1 to 6, the number of rows, while the ids have gaps: question 8 shows here only
  // because it is pending. Both 0 and -1 mean that none is pending.
  for (const Case& c : {Case{"a drawn question", -1, 2, 3}, Case{"the last draw has no row: question 1", 0, 5, 1},
                        Case{"a pending question whatever the draw", 8, 2, 8},
                        Case{"a pending id without a row: question 1", 7, 3, 1}}) {
    SCOPED_TRACE(c.name);
    Model().userNPCStoryVO.answerID = c.answerID;
    // The 99 is a spare: one value left afterwards proves that exactly one was consumed.
    draws = {c.raw, 99};
    const INPCStoryAnswerVO* q = Model().GetRandomAnswerVO();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->ID, c.shown);
    EXPECT_EQ(draws.size(), 1u) << "the draw is made even when a question is pending";
  }
  Model().SaveAnswerID(4);
  EXPECT_NE(Saved().find(R"("answerID":4)"), std::string::npos);
}

TEST_F(NPCStoryModelTest, TheDailyAnswersStartAgainOnANewDayAndNeverGoBelowZero) {
  struct Case {
    const char* name;
    const char* quizCount;  // null: missing
    int dayOffset;          // of the stored day: 0 today, -1 yesterday
    int stored;
    int left;
  };
  // What is left is the constant minus today's count, held at zero: 3 - 1 = 2, while 2 - 5 gives
  // 0. Yesterday's 3 answers count as 0, leaving 3.
  for (const Case& c : {Case{"yesterday's answers do not count", "3", -1, 3, 3},
                        Case{"today's answers count", "3", 0, 1, 2},
                        Case{"never negative", "2", 0, 5, 0},
                        Case{"no constant: no quiz", nullptr, 0, 0, 0}}) {
    SCOPED_TRACE(c.name);
    if (c.quizCount) Start({{"QuizCount", c.quizCount}});
    else Start({});
    const int day = c.dayOffset == 0 ? Today() : engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID()) - 1;
    Model().userNPCStoryVO.todayAnswerNum = {day, c.stored};
    EXPECT_EQ(Model().GetCanAnswerNum(), c.left);
  }
  Start({{"QuizCount", "3"}});
  Model().userNPCStoryVO.todayAnswerNum = {Today(), 3};
  NextDay();
  EXPECT_EQ(Model().GetTodayAnswerNum(), 0);
  EXPECT_EQ(Model().GetCanAnswerNum(), 3);
  Model().AddTodayAnswerNum();
  // The first answer of the new day replaces the old pair and counts from 1; carrying on from the
  // stored 3 would give 4.
  EXPECT_EQ(Model().userNPCStoryVO.todayAnswerNum, (std::vector<int32_t>{Today(), 1}));
  Model().AddTodayAnswerNum();
  EXPECT_EQ(Model().GetCanAnswerNum(), 1);
}

TEST_F(NPCStoryModelTest, GreetingsDefaultDataAndTheDebugResets) {
  Start();
  draws = {1};
  EXPECT_EQ(Model().GetNpcRandomGreetStr(3), "Nice day.");
  // An NPC without greetings gets this fixed text.
  EXPECT_EQ(Model().GetNpcRandomGreetStr(5), NPCStoryModel::kNoGreeting);

  const auto data = NPCStoryModel::_GetNPCStoryData();
  EXPECT_EQ(data->_characterID, 3);
  ASSERT_EQ(data->cookbookVOList.size(), 2u);
  EXPECT_EQ(data->cookbookVOList[0]->ID, 2);
  EXPECT_EQ(data->cookbookVOList[1]->ID, 3);
  EXPECT_FALSE(data->orderState);

  Model().SaveNPCStoryDialog(3, 1, 1);
  Model().AddTodayAnswerNum();
  Model().SaveAnswerID(5);
  Model().Debug_ClearNPCStoryData();
  // This reset empties only the dialogue progress; the pending question and today's count survive
  // it.
  EXPECT_EQ(Saved(), R"({"npcCompleteDialogueDic":{},"answerID":5,"todayAnswerNum":[)" + std::to_string(Today()) + ",1]}");
  Model().Debug_ClearNPCStoryAnswerNum();
  // The count is cleared to an empty list, not to [day, 0], so readers of todayAnswerNum must
  // accept a list without elements. It then counts as no answers today, and the full allowance of
  // 2 is back.
  EXPECT_EQ(Saved(), R"({"npcCompleteDialogueDic":{},"answerID":5,"todayAnswerNum":[]})");
  EXPECT_EQ(Model().GetCanAnswerNum(), 2);
}

}  // namespace
}  // namespace yelvo::test
