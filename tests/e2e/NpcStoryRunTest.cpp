// The real program's switch for the NPC story pop-up: refused outside the debug pack modes and without a
// character id of 1 or more; from a fresh home it enters the town and opens the pop-up.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

TEST(NpcStoryRun, TheSwitchNeedsADebugPackModeAndACharacter) {
  for (const char* args : {"--headless --pack-mode release --npc-story 3 --frames 10",
                           "--headless --pack-mode debug --npc-story 0 --frames 10",
                           "--headless --pack-mode debug --npc-story tilly --frames 10"}) {
    SCOPED_TRACE(args);
    std::string out;
    EXPECT_EQ(testsupport::FreshHome("npc-story-e2e").Run(args, &out), 2) << out;
  }
  std::string out;
  ASSERT_EQ(testsupport::FreshHome("npc-story-e2e").Run("--headless --pack-mode debug --npc-story 3 --frames 900", &out), 0)
      << out;
  EXPECT_NE(out.find("NPCStoryCommandLine: the story pop-up of character 3"), std::string::npos) << out;
}

}  // namespace

#include "TownRunTestFixture.h"
#include "core/TimeManager.h"
#include "engine/text/Strings.h"
#include "player/ItemDataModel.h"
#include "restaurant/ICookBookVO.h"
#include "sceneevents/NPCStoryAnswerViewLogic.h"
#include "sceneevents/NPCStoryCommandLine.h"
#include "sceneevents/NPCStoryViewLogic.h"

namespace yelvo::test {
namespace {

// The whole game started as `--npc-story 3` starts it: past the title into the town, where Tilly's pop-up
// opens; its quiz is answered and claimed through the input queue.
class NpcStoryQuizRunTest : public TownRunTestFixture {
 protected:
  static void Touch(engine::GameObject& obj, int after) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Frames(after);
  }
};

TEST_F(NpcStoryQuizRunTest, TheQuizIsAnsweredAndClaimedInTheDebugRun) {
  NPCStoryCommandLine::Start(3);
  Start();
  FramesUntil([] { return OpenView<NPCStoryViewLogic>() != nullptr; }, 60 * 40);
  NPCStoryViewLogic* story = OpenView<NPCStoryViewLogic>();
  ASSERT_NE(story, nullptr) << "the switch opened the pop-up in the town";
  Frames(60);
  ASSERT_TRUE(story->btnAnswer->activeSelf());
  Touch(*story->btnAnswer, 30);
  auto* quiz = story->_npcStoryAnswerLogic.Get();
  ASSERT_NE(quiz, nullptr) << "the quiz button was tapped";
  const int right = quiz->npcAnswerVO.RightAnswer;
  Touch(*quiz->btnAnswerList[static_cast<size_t>(right - 1)], 30);
  ASSERT_EQ(quiz->questState, NPCStoryAnswerViewLogic::QuestionState::State_Result);
  EXPECT_TRUE(quiz->answerIsRight);
  Touch(*quiz->btnAnswerList[0], 60);  // the claim
  const std::string saved = engine::PlayerPrefs::GetString("USER_NPC_STORY_KEY");
  const std::string today = Orv::TimeManager::GetTodayDayID();
  EXPECT_NE(saved.find("\"answerID\":-1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"todayAnswerNum\":[" + today + ",1]"), std::string::npos) << saved;
}

TEST_F(NpcStoryQuizRunTest, TheNpcIsFedInTheDebugRun) {
  NPCStoryCommandLine::Start(3);
  Start();
  FramesUntil([] { return OpenView<NPCStoryViewLogic>() != nullptr; }, 60 * 40);
  NPCStoryViewLogic* story = OpenView<NPCStoryViewLogic>();
  ASSERT_NE(story, nullptr);
  Frames(60);
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  items.ChangeItemNum(1012, 20 - items.GetItemNum(1012), EItemChgReason::None, false);
  const int coins = items.GetItemNum(1001);
  ASSERT_TRUE(story->btnEat->activeSelf());
  Touch(*story->btnEat, 30);
  ASSERT_EQ(story->_npcStoryState, NPCStoryViewLogic::NpcStoryState::StoryState_Eat);
  ASSERT_FALSE(story->Data->cookbookVOList.empty());
  const ICookBookVO& dish = *story->Data->cookbookVOList.front();
  engine::GameObject* dishButton = story->gameObject().Find("ContentBg/StoryViewParent");
  ASSERT_NE(dishButton, nullptr);
  engine::GameObject* cook = nullptr;
  for (size_t i = 0; i < dishButton->childCount() && !cook; ++i)
    cook = dishButton->GetChild(i)->Find("scrollContent/OneCookie0/CookBtn");
  ASSERT_NE(cook, nullptr);
  Touch(*cook, 120);
  EXPECT_EQ(items.GetItemNum(1012), 20 - dish.OrderCost) << "energy spent";
  int dishCoins = 0;
  for (const ItemVO& r : dish.OrderRewardList()) dishCoins += r.id == 1001 ? r.num : 0;
  EXPECT_EQ(items.GetItemNum(1001), coins + dishCoins) << "the order's coins paid";
  FramesUntil([] { return OpenView<NPCStoryViewLogic>() == nullptr; }, 60 * 5);
  EXPECT_EQ(OpenView<NPCStoryViewLogic>(), nullptr) << "the pop-up closed after the order";
}

}  // namespace
}  // namespace yelvo::test
