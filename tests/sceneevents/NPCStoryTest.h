#pragma once
// Fixture for the NPC stories: greetings of character 3, two stories of character 3 (story 1 stages 1
// and 2, story 2 stage 1) and one stage of character 5, six quiz questions with ids 1 to 5 and 8, NPC rows
// 30 (character 3, quizzable) and 50 (character 5, not), recipes 2 and 3 with costs and order rewards,
// and the constants "NpcStoryBtnConfig" and "QuizCount" as each test sets them.
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/store/Files.h"
#include "engine/text/Strings.h"
#include "restaurant/NpcModel.h"
#include "restaurant/RestaurantTest.h"
#include "sceneevents/NPCStoryModel.h"

namespace yelvo::test {

class NPCStoryTest : public RestaurantTest {
 protected:
  static constexpr const char* kStories =
      R"({"ID":1,"CharacterID":3,"StoryID":1,"StoryStage":1,"Index":1,"Options":"NS_opt_1","Story":"NS_1_1_a","Button1":"NS_next","Button2":"NS_ok"},)"
      R"({"ID":2,"CharacterID":3,"StoryID":1,"StoryStage":1,"Index":2,"Story":"NS_1_1_b","Button1":"NS_next"},)"
      R"({"ID":3,"CharacterID":3,"StoryID":1,"StoryStage":1,"Index":3,"Story":"NS_1_1_c","Button1":"NS_bye","Rewards":"1001,100|1011,5|bad|7"},)"
      R"({"ID":4,"CharacterID":3,"StoryID":1,"StoryStage":2,"Index":1,"Options":"NS_opt_2","Story":"NS_1_2_a","Button1":"NS_bye","Rewards":"1004,3"},)"
      R"({"ID":5,"CharacterID":3,"StoryID":2,"StoryStage":1,"Index":1,"Options":"NS_opt_3","Story":"NS_2_1_a","Button3":"NS_bye"},)"
      R"({"ID":6,"CharacterID":5,"StoryID":1,"StoryStage":1,"Index":1,"Options":"NS_opt_5","Story":"NS_5_a","Button1":"NS_bye"})";
  static constexpr const char* kQuestions =
      R"({"ID":1,"Question":"NQ_1","Answer1":"NQ_1_a","Answer2":"NQ_1_b","Answer3":"NQ_1_c","RightAnswer":2,"RightContent":"NQ_right","WrongContent":"NQ_wrong","Reward":"1004,5|1011,20"},)"
      R"({"ID":2,"Question":"NQ_2","Answer1":"NQ_2_a","Answer2":"NQ_2_b","RightAnswer":1,"RightContent":"NQ_right","WrongContent":"NQ_wrong","Reward":"1001,40"},)"
      R"({"ID":3,"Question":"NQ_3","Answer1":"NQ_3_a","Answer2":"NQ_3_b","RightAnswer":1,"Reward":""},)"
      R"({"ID":4,"Question":"NQ_4","Answer1":"NQ_4_a","RightAnswer":1},)"
      R"({"ID":5,"Question":"NQ_5","Answer1":"NQ_5_a","RightAnswer":1},)"
      R"({"ID":8,"Question":"NQ_8","Answer1":"NQ_8_a","RightAnswer":1})";

  void SetUp() override {
    RestaurantTest::SetUp();
    Table("Item", R"({"id":1001,"type":1},{"id":1002,"type":1},{"id":1004,"type":1},{"id":1011,"type":1},)"
                  R"({"id":1012,"type":1})");
    Table("NpcGreet", R"({"id":1,"CharacterID":3,"key":"Hello there!"},{"id":2,"CharacterID":3,"key":"Nice day."})");
    Table("NpcStory", kStories);
    Table("QuestionBank", kQuestions);
    Table("CookBook",
          R"({"ID":2,"EnName":"Cook_2","OrderCost":5,"OrderReward":"1001,30|1011,4"},)"
          R"({"ID":3,"EnName":"Cook_3","OrderCost":8,"OrderReward":"1011,6"})");
    StoryTable("NpcList", R"({"id":30,"CharacterID":3,"canQuiz":1},{"id":50,"CharacterID":5,"canQuiz":0})");
  }

  // Loads the tables with the given constants and starts the NPC and story models.
  void Start(const std::vector<std::pair<std::string, std::string>>& constants = {{"NpcStoryBtnConfig", "1;1;1"},
                                                                                  {"QuizCount", "2"}}) {
    Constants(constants);
    ShowTown(2);
    Models().npcModel->InitNpcVO();
    Model().npcStoryGreetVODic.clear();
    Model().npcStoryDialogueVODic2.clear();
    Model().npcStoryAnswerVODic.clear();
    Model()._NPCDialogStateDic.clear();
    Model().InitModel();
  }
  // Copies layouts of the data pack into the test's data folder.
  void CopyPackFiles(const std::vector<std::string>& rels) {
    for (const std::string& rel : rels) {
      std::string text;
      ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
      Write(rel, text);
    }
  }
  static NPCStoryModel& Model() { return *Models().npcStoryModel; }
  std::string Saved() { return Model().GetItem(std::string("USER_NPC_STORY_KEY")).value_or(""); }
  static int Today() { return engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID()); }
  static void NextDay() { engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + 86400 * 1000LL, false); }
  // The ids of a stage's lines, or {} for none.
  static std::vector<int> Lines(const std::vector<INPCStoryDialogueVO>* rows) {
    std::vector<int> out;
    if (rows)
      for (const auto& r : *rows) out.push_back(r.ID);
    return out;
  }
};

}  // namespace yelvo::test
