// The real program's switch for the NPC story pop-up: refused outside the debug pack modes and without a
// character id of 1 or more; from a fresh home it enters the town and opens the pop-up.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "characters/CharacterBase.h"
#include "engine/base/Random.h"
#include "player/ItemDataModel.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/RestaurantOrderData.h"
#include "sceneevents/NPCStoryAnswerViewLogic.h"
#include "sceneevents/NPCStoryCommandLine.h"
#include "sceneevents/NPCStoryViewLogic.h"
#include "characters/CharacterAi.h"
#include "characters/ICharacterItem.h"
#include "characters/CharacterViewLogic.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/UnLockSlotCompleteData.h"

namespace yelvo::test {
namespace {

// The whole game started as `--npc-story 3` starts it: past the title into the town, where Tilly's pop-up
// opens; its quiz is answered and claimed through the input queue.
class NpcStoryQuizRunTest : public TownRunTestFixture {
 protected:
  static constexpr int kTilly = 21, kWaiter = 3;  // NPC ids of the restaurant's prepared home
  static NpcAiBase* AiOf(int npcId) {
    const auto& shown = NpcManager::Instance().m_CurShowNcpDic;
    const auto it = shown.find(npcId);
    return it == shown.end() || !it->second ? nullptr : it->second->GetNpcAi();
  }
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

// The feeding run on the restaurant's prepared home (tests/e2e/restaurant_home.json: town 2 with area 203
// open, Tilly unlocked as a guest, a waiter hired there): the simulation opens, the spawn tick sends Tilly
// in, and she is fed a dish in her pop-up: energy spent, coins paid, the pop-up closed, and the order she
// is given is the restaurant's: the area's waiter takes it from the new orders.
TEST_F(NpcStoryQuizRunTest, TheNpcIsFedInTheDebugRunAndHerOrderReachesTheRestaurant) {
  WriteHome(ReadHome("restaurant_home.json"));
  NPCStoryCommandLine::Start(3);
  Start();
  FramesUntil([] { return OpenView<NPCStoryViewLogic>() != nullptr; }, 60 * 40);
  NPCStoryViewLogic* story = OpenView<NPCStoryViewLogic>();
  ASSERT_NE(story, nullptr);
  ReachStageSix();  // condition 11: the restaurant simulation opens
  NpcManager& npcs = NpcManager::Instance();
  ASSERT_TRUE(npcs.IsOpenNpcAI());
  npcs.InitNpc();
  ASSERT_NE(AiOf(kWaiter), nullptr);
  engine::Random::Inject([]() -> uint32_t { return 0; });  // the spawn tick's draws send Tilly to area 203
  ASSERT_LT(FramesUntil([] { return AiOf(kTilly) != nullptr; }, 60 * 25), 60 * 25) << "Tilly comes in";
  engine::Random::Reset();
  NpcAiBase* tilly = AiOf(kTilly);
  ASSERT_EQ(tilly->CurRestaurantId(), 203);
  ASSERT_EQ(tilly->CurOrderData(), nullptr) << "not sat down yet";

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
  Touch(*cook, 1);
  EXPECT_EQ(items.GetItemNum(1012), 20 - dish.OrderCost) << "energy spent";
  int dishCoins = 0;
  for (const ItemVO& r : dish.OrderRewardList()) dishCoins += r.id == 1001 ? r.num : 0;
  EXPECT_EQ(items.GetItemNum(1001), coins + dishCoins) << "the order's coins paid";
  FramesUntil([] { return OpenView<NPCStoryViewLogic>() == nullptr; }, 60 * 5);
  EXPECT_EQ(OpenView<NPCStoryViewLogic>(), nullptr) << "the pop-up closed after the order";

  ASSERT_EQ(AiOf(kTilly), tilly);
  const std::shared_ptr<RestaurantOrderData> order = tilly->CurOrderData();
  ASSERT_NE(order, nullptr) << "Tilly holds the order of the fed dish";
  EXPECT_EQ(order->TransactionId, dish.ID);
  EXPECT_EQ(order->RestaurantId, 203);
  EXPECT_EQ(order->FromCharacter.Get(), tilly);
  // The area's waiter takes it from the restaurant's new orders; Tilly has no seat yet, so the waiter
  // hands it on to the kitchen's queue.
  InformationManager& queues = InformationManager::Instance();
  const auto holds = [&order](const InformationManager::Queues& q) {
    const auto it = q.find(203);
    return it != q.end() && std::find(it->second.begin(), it->second.end(), order) != it->second.end();
  };
  EXPECT_TRUE(holds(queues.NewOrders())) << "in the area's new orders";
  ASSERT_LT(FramesUntil([&] { return order->ToCharacter.Get() != nullptr; }, 60 * 20), 60 * 20) << "a waiter takes it";
  EXPECT_EQ(order->ToCharacter.Get(), AiOf(kWaiter));
  EXPECT_FALSE(holds(queues.NewOrders()));
  FramesUntil([&] { return holds(queues.KitchenOrders()); }, 60 * 5);
  EXPECT_TRUE(holds(queues.KitchenOrders())) << "passed on to the kitchen";
  EXPECT_EQ(order->StateType, OrderStateType::HaveOrder);
}

// Task 1102 places Tilly on the pier for a walk that ends with her going in as guest 21, the guest her
// story pop-up feeds; the spawn tick sends the same guest in now and then. In the prepared restaurant home
// (town 2, Tilly unlocked as a guest) the town holds one Tilly at every moment, whichever comes first: the
// guest before the task places her, or the spawn tick while she waits on the pier; along the rest of the
// walk, once she is in, and after the next start. The Tilly in the town is the one fed in her story.
TEST_F(NpcStoryQuizRunTest, TillyIsInTheTownOnceWhileHerTaskWalkAndHerGuestComeAndGo) {
  constexpr int kTillyFigure = 3;
  // Every figure of Tilly in the town: the character layer's active characters of her id.
  const auto tillies = [] {
    std::vector<CharacterBase*> out;
    if (CharacterViewLogic* view = VxStoryManager::Instance().Character())
      for (CharacterBase* c : view->gameObject().GetComponentsInChildren<CharacterBase>())
        if (c->ChaData() && c->ChaData()->id == kTillyFigure) out.push_back(c);
    return out;
  };
  int most = 0;
  const auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      most = std::max(most, static_cast<int>(tillies().size()));
    }
  };
  const auto placeHerOnThePier = [&] {
    TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
    if (!tasks.GetTownTaskVO(1102)) {
      ASSERT_TRUE(tasks.AddTask(1102));
    }
    TownTaskManager::Instance().CompleteToTask(*tasks.GetTownTaskVO(1102));
  };
  const auto spawnTheGuest = [&] {
    engine::Random::Inject([]() -> uint32_t { return 0; });  // the spawn tick's draws send Tilly to area 203
    for (int i = 0; i < 60 * 25 && !AiOf(kTilly); ++i) watch(1);
    engine::Random::Reset();
  };
  for (const bool guestFirst : {true, false}) {
    SCOPED_TRACE(guestFirst ? "the guest first" : "the pier first");
    RestartEngine();
    engine::PlayerPrefs::DeleteAll();
    WriteHome(ReadHome("restaurant_home.json"));
    StartToTitle();
    ShowTown();
    ReachStageSix();
    NpcManager& npcs = NpcManager::Instance();
    ASSERT_TRUE(npcs.IsOpenNpcAI());
    npcs.InitNpc();
    most = 0;
    if (guestFirst) {
      spawnTheGuest();
      ASSERT_NE(AiOf(kTilly), nullptr) << "the guest comes in";
      placeHerOnThePier();
    } else {
      placeHerOnThePier();
      watch(60);
      ASSERT_EQ(tillies().size(), 1u) << "on the pier";
      spawnTheGuest();
    }
    watch(120);
    EXPECT_EQ(most, 1) << "while both are asked for";

    most = 0;
    UnLockSlotCompleteData unlock;  // the next build's slot opens: a waiting walk starts
    unlock.SetValue(1103, 2041, BuildSlotOpenSource::TASK);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, unlock.ToEventData());
    watch(60 * 60);
    EXPECT_EQ(most, 1) << "along the walk and once she is in";
    ASSERT_EQ(tillies().size(), 1u);
    CharacterBase* fed = VxStoryManager::Instance().Character()->GetNpcCharacterById(kTillyFigure);
    ASSERT_NE(fed, nullptr) << "she is in as the guest";
    EXPECT_EQ(fed, tillies().front());
    ASSERT_NE(fed->GetNpcAi(), nullptr);
    npcs.SpecialGuestOrder(kTillyFigure, 2);
    EXPECT_NE(fed->GetNpcAi()->CurOrderData(), nullptr) << "the Tilly in the town holds the fed dish's order";
    engine::PlayerPrefs::Save();

    RestartEngine();
    StartToTitle();
    ShowTown();
    ReachStageSix();
    most = 0;
    spawnTheGuest();
    watch(60 * 25);
    EXPECT_EQ(most, 1) << "after the next start";
  }
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test
