// The ways into the dress-up screen: the opening refusals and the one-second debounce, and the bubble
// over a dressable character (its three states, the fallback timer, hiding during tasks and cut-scenes,
// one open bubble at a time and the tap that opens the screen).
#include <gtest/gtest.h>

#include <string>

#include "boot/BootTest.h"
#include "characters/ICharacterItem.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcModel.h"
#include "skins/BubbleDressupItemLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskManager.h"
#include "core/CmdSequence.h"

namespace yelvo::test {
namespace {

using S = BubbleDressup_State;

// Fixture for the opening function and the bubble. It sets up a fixed clock and a small character
// table, and reads the outcome from the last request the screen's class recorded, without needing
// the screen itself.
class DressupEntryTest : public CoreTest {
 protected:
  // Frames of the game and of its scheduler, which runs the bubble's fall-back timer.
  static void Step(int n = 1, float dt = 0.1f) {
    // Hides CoreTest::Step on purpose: the scheduler moves first and the game's frame follows,
    // both by the same dt. With the base version alone the bubble's timer would not be advanced
    // from here.
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      CoreTest::Step(1, dt);
    }
  }
  void SetUp() override {
    CoreTest::SetUp();
    // Exactly on a whole second, so the debounce test can say how far it is to the next one.
    engine::Clock::SetNowMillis(1'700'000'000'000, true);
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.clear();
    for (auto [id, clothes] : {std::pair{89, "1|1;2|2"}, std::pair{86, "1|11"}, std::pair{40, ""}}) {
      ICharacterItem row;
      row.id = id;
      row.clothData = clothes;
      rows.list.push_back(row);
    }
    // Builds the lookup from the rows just added, so it has to follow the loop.
    rows.InitMap();
    // The last request and its time are static and would outlast a test. As the clock restarts at
    // the same instant, a leftover time would make the next test's first opening look like a
    // repeat.
    ChangeClothViewLogic::ResetStatics();
  }
  void TearDown() override {
    ChangeClothViewLogic::ResetStatics();
    CoreTest::TearDown();
  }
  // Zero stands for no recorded request. The record stays until it is reset, so tests clear it
  // before checking that a later request was refused.
  static int Opened() { return ChangeClothViewLogic::lastShow() ? ChangeClothViewLogic::lastShow()->CharacterID : 0; }
  BubbleDressupItemLogic& Bubble(int chaId) {
    // As the layout has it: the icons on the round background "bubbleIcon".
    engine::GameObject& root = engine::GameObject::Create("BubbleDressupItem");
    engine::GameObject& node = engine::GameObject::Create("bubbleIconNode", &engine::GameObject::Create("bubbleIcon", &root.transform()).transform());
    for (const char* name : {"yiJiaIcon", "yifuIcon"}) engine::GameObject::Create(name, &node.transform());
    // A child of yifuIcon, so it appears and disappears together with that icon.
    engine::GameObject::Create("qiehuanIcon", node.transform().Find("yifuIcon"));
    auto& b = root.AddComponent<BubbleDressupItemLogic>();
    b.yiJiaIcon = &node.transform().Find("yiJiaIcon")->gameObject();
    b.yifuIcon = &node.transform().Find("yifuIcon")->gameObject();
    b.qiehuanIcon = &node.transform().Find("yifuIcon/qiehuanIcon")->gameObject();
    // The icons are assigned before OnEnter and the data comes after it; SetData then brings the
    // bubble to its first state.
    b.OnEnter();
    BubbleDressupItemData data;
    data.ChaID = chaId;
    data.DressCallBack = [this] { ++dressCalls; };
    b.SetData(data);
    return b;
  }
  static std::string Shown(const BubbleDressupItemLogic& b) {
    // activeInHierarchy also takes the parents into account, so an icon on a hidden background
    // counts as hidden. An empty result means that neither icon can be seen.
    return std::string(b.yiJiaIcon->activeInHierarchy() ? "hanger" : "") + (b.yifuIcon->activeInHierarchy() ? "clothes" : "");
  }
  static bool BackgroundShown(const BubbleDressupItemLogic& b) { return b.transform().Find("bubbleIcon")->gameObject().activeSelf(); }
  int dressCalls = 0;
};

TEST_F(DressupEntryTest, OpeningIsRefusedForLockedOrUndressableCharactersAndDebouncedForASecond) {
  {
    LogCapture log(engine::LogType::Log);
    ChangeClothViewLogic::ShowChangeClothView(86, 3);
    // The message says that this character is not unlocked and cannot change clothes, with the id
    // in brackets.
    EXPECT_TRUE(log.Has("qvo--该角色未解锁-不能换装:[86]"));
    EXPECT_EQ(Opened(), 0);
  }
  // Each list holds one entry of two numbers and one of another length. {3} and {89, 6, 7} are
  // dropped, {89, 5} and {89, 2} come through.
  ChangeClothViewLogic::ShowChangeClothView(89, 1, {{89, 5}, {3}}, {{89, 6, 7}, {89, 2}}, true);
  ASSERT_EQ(Opened(), 89);
  const ChangeClothViewData& asked = *ChangeClothViewLogic::lastShow();
  EXPECT_EQ(asked.ClickFrom, 1);
  EXPECT_EQ(asked.OnlyPreviewClothList, (std::vector<std::vector<int32_t>>{{89, 5}})) << "only pairs are kept";
  EXPECT_EQ(asked.ShowPreviewClothList, (std::vector<std::vector<int32_t>>{{89, 2}}));
  EXPECT_TRUE(asked.ShowSaveBtn);

  ChangeClothViewLogic::lastShow().reset();
  ChangeClothViewLogic::ShowChangeClothView(89, 1);
  EXPECT_EQ(Opened(), 0) << "a second request in the same second";
  engine::Clock::AddMillis(400);
  ChangeClothViewLogic::ShowChangeClothView(89, 1);
  EXPECT_EQ(Opened(), 0) << "still the same whole second";
  // 400 + 600 ms make exactly 1000 since the accepted request, which is the first moment a new one
  // passes.
  engine::Clock::AddMillis(600);
  ChangeClothViewLogic::ShowChangeClothView(89, 2);
  EXPECT_EQ(Opened(), 89) << "one second later it opens again";

  ChangeClothViewLogic::lastShow().reset();
  // Two seconds put the debounce out of play, so the refusal below can only come from the missing
  // clothes.
  engine::Clock::AddMillis(2000);
  StoryDataManager::Instance().GetCharacterById(89)->clothData.clear();
  ChangeClothViewLogic::ShowChangeClothView(89, 1);
  EXPECT_EQ(Opened(), 0) << "no default clothes: silently refused";
  // Still the second of the last accepted opening, although the clock now stands at 1'700'000'003:
  // a refused request does not restart the debounce.
  EXPECT_EQ(ChangeClothViewLogic::ShowTime, 1'700'000'001);
}

TEST_F(DressupEntryTest, TheBubbleOpensOnTheFirstTapAndOpensTheScreenOnTheSecond) {
  BubbleDressupItemLogic& b = Bubble(89);
  EXPECT_EQ(b.GetState(), S::DEFAULT);
  EXPECT_EQ(Shown(b), "hanger");
  EXPECT_EQ(b.yiJiaIcon->name(), "yijia_icon0") << "the tutorial's target for the heroine";
  b.OnDressup();
  EXPECT_EQ(b.GetState(), S::DRESSUP);
  EXPECT_EQ(Shown(b), "clothes");
  EXPECT_EQ(Opened(), 0);
  // The id of the character whose bubble is open is kept in the shared hire manager, where other
  // bubbles can see it.
  EXPECT_EQ(CharacterHireManager::Instance().ShowClothingChaId, 89);
  const float before = b.qiehuanIcon->transform().localEulerAngles().z;
  Step(3, 0.1f);
  // Three frames at 2 degrees make 6.
  EXPECT_NEAR(b.qiehuanIcon->transform().localEulerAngles().z - before, 6, 0.01) << "2 degrees a frame";
  b.OnDressup();
  // One call after two taps: the callback belongs to the tap that opens the screen, not to the one
  // that opens the bubble.
  EXPECT_EQ(dressCalls, 1);
  ASSERT_EQ(Opened(), 89);
  EXPECT_EQ(ChangeClothViewLogic::lastShow()->ClickFrom, 2);
}

TEST_F(DressupEntryTest, AnUntouchedOpenBubbleFallsBackAfterSevenSecondsUnlessAGuidePlays) {
  BubbleDressupItemLogic& b = Bubble(86);
  b.SetState(S::DRESSUP);
  // The scheduler's timer counts from the frame after it was started.
  Step(68, 0.1f);
  // 68 frames of 0.1 s are 6.8 s, just short of the limit; the five that follow bring it to 7.3 s.
  EXPECT_EQ(b.GetState(), S::DRESSUP);
  Step(5, 0.1f);
  EXPECT_EQ(b.GetState(), S::DEFAULT);
  // Going back to the hanger cancels the pending fall-back: a bubble opened again gets its full 7 s.
  b.SetState(S::DRESSUP);
  Step(40, 0.1f);
  b.SetState(S::DEFAULT);
  b.SetState(S::DRESSUP);
  // Five seconds after the second opening but nine after the first, so a timer left over from the
  // first would have closed the bubble by now. The next 25 frames make 7.5 s and end the new wait.
  Step(50, 0.1f);
  EXPECT_EQ(b.GetState(), S::DRESSUP);
  Step(25, 0.1f);
  EXPECT_EQ(b.GetState(), S::DEFAULT);

  // A command sequence that is set counts as a guide playing; an empty one is enough. It is
  // cleared at the end because the manager is shared with other tests.
  GuideManager::Instance().playCmd = std::make_shared<Orv::CmdSequence>();
  b.SetState(S::DRESSUP);
  Step(100, 0.1f);
  EXPECT_EQ(b.GetState(), S::DRESSUP) << "a guide playing keeps it open until tapped";
  GuideManager::Instance().playCmd = nullptr;
}

TEST_F(DressupEntryTest, TasksAndCutScenesHideTheBubbleAndTheEndOfAStoryBringsTheHangerBack) {
  BubbleDressupItemLogic& b = Bubble(86);
  b.SetState(S::DRESSUP);
  TownTaskManager::Instance().taskState = TaskState::TASK;
  // No event announces the task here: the bubble notices the changed state in its own frame, so
  // one step is needed.
  Step(1, 0.1f);
  EXPECT_EQ(b.GetState(), S::NONE);
  EXPECT_EQ(Shown(b), "");
  EXPECT_FALSE(BackgroundShown(b)) << "no empty bubble stays behind";
  TownTaskManager::Instance().taskState = TaskState::STOP;
  Step(1, 0.1f);
  EXPECT_EQ(b.GetState(), S::NONE) << "stays hidden until shown again";

  VxStoryManager::Instance().isStorying = true;
  b.OnDressup();
  EXPECT_EQ(b.GetState(), S::NONE) << "taps do nothing during a cut-scene";
  VxStoryManager::Instance().isStorying = false;
  // The flag is lowered before the event is sent, as at a real end of a story. The hanger is back
  // with no step in between, so the event's handler restores it.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY);
  EXPECT_EQ(b.GetState(), S::DEFAULT);
  EXPECT_EQ(Shown(b), "hanger");
  EXPECT_TRUE(BackgroundShown(b));
}

}  // namespace
}  // namespace yelvo::test
