// The NPC population manager over a small area 203 of town 2 and bare figures (no models): caps, the spawn
// tick, bodies and pools, unlocks, staff placement, the roles' states and a guest's whole dining cycle.
//
// The graph (positions in brackets; the door hub links to and from every point of the area):
//   1 born [0,0] (walk too)     2 door 203 [1,0] (walk too)   3 door exit 203 [1,-0.4] (walk too)
//   4 walk 203 [1.6,0.6]        5 seat 203 [2,0], group 1     6 order 203 [2,0.3], group 1
//   7 waiter walk 203 [1.4,0.4] 8 waiter walk 203 [1.4,-0.4]  9 food 203 [2.2,0]
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "restaurant/NpcWorldTest.h"
#include "town/TownMapCtrl.h"
#include "restaurant/ai/NpcSceneEventState.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/SceneEventModel.h"

namespace yelvo::test {
namespace {

TEST(NpcLimitCtrlTest, TheVersionAndTaskChoiceFollowTheConstantsGrammar) {
  struct Case {
    const char* name;
    const char* text;
    const char* os;
    int task;
    std::optional<std::pair<int, int>> caps;
  } cases[] = {
      {"a version inside the second entry", "5.0|1001,2,1;1101,4,1#10.0|1001,3,1;1101,5,2", "13", 1101, {{5, 2}}},
      {"a task between two entries takes the lower", "5.0|1001,2,1;1101,4,1#10.0|1001,3,1;1101,5,2", "7.1", 1050, {{2, 1}}},
      {"a task equal to an entry takes it", "5.0|1001,2,1;1101,4,1", "7", 1101, {{4, 1}}},
      {"a task below the first takes the last", "5.0|1001,2,1;1101,4,1", "7", 5, {{4, 1}}},
      {"a version below the first falls to the last", "5.0|1001,2,1#10.0|1001,3,1", "4.4", 1001, {{3, 1}}},
      {"component-wise: 10.0.0 is not above 9.5", "9.5|1001,7,7#11|1001,8,8", "10.0.0", 1001, {{8, 8}}},
      {"entries of the wrong shape are skipped", "bad#5.0|1001,2;x,1,1;1101,4,1", "6", 1001, {{4, 1}}},
      {"no version entry", "nothing here", "6", 1001, std::nullopt},
      {"a version without a task entry", "5.0|1001;2", "6", 1001, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NpcLimitCtrl ctrl(c.text);
    const auto got = ctrl.GetLimitData(c.os, c.task);
    ASSERT_EQ(got.has_value(), c.caps.has_value());
    if (got) {
      EXPECT_EQ(std::make_pair(got->NormalLimit, got->SpecialLimit), *c.caps);
    }
  }
  EXPECT_TRUE(NpcLimitCtrl::ComparisonString("11", "10.0.0"));
  EXPECT_TRUE(NpcLimitCtrl::ComparisonString("10.2", "10.2"));
  EXPECT_FALSE(NpcLimitCtrl::ComparisonString("10.0.0", "9.5"));
}

// An area is on the shown map when its own map (101-108 town 1, 201-209 town 2) is the one shown.
TEST(NpcManagerMapTest, AnAreaIsOnTheShownMapWhenItsOwnMapIsShown) {
  struct Case {
    int shown, area;
    bool on;
  } cases[] = {
      {1, 101, true}, {1, 108, true}, {1, 201, false}, {2, 201, true}, {2, 209, true}, {2, 108, false},
      {2, 210, false}, {-1, 0, false}, {-1, 999, false},
  };
  ASSERT_NE(ObjectManager::GetInstance().userDataModel, nullptr);
  int& shownMap = ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID;
  const int before = shownMap;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shown) + " / " + std::to_string(c.area));
    shownMap = c.shown;
    EXPECT_EQ(NpcManager::IsCurrentMapArea(c.area), c.on);
  }
  shownMap = before;
}

TEST_F(NpcManagerTest, TheCapsComeFromTheOsVersionAndTaskProgressWithTheirErrorLines) {
  SDKManager::Instance().InitSDK();
  Orv::NativeBridge& bridge = Orv::NativeBridge::Instance();
  struct Case {
    const char* name;
    const char* os;
    int task;
    int normal, special;
  } cases[] = {
      {"the bridge's version", "12.1", 1101, 5, 2},
      {"an old phone", "6.0", 1001, 2, 1},
      {"no version answered: 10.0.0", "", 1001, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge.ScriptAnswer(Orv::NativeBridge::kNativeManager, "getOSVersion", std::string(c.os));
    Server().serverModel.serverDataVO.LastTaskId = c.task;
    Npcs().SetNpcMaxNum();
    EXPECT_EQ(Npcs().m_NormalMax, c.normal);
    EXPECT_EQ(Npcs().m_SpecialMax, c.special);
  }
  Constants({{"SceneNpcNumLimit", "broken"}});
  LoadTables();
  Npcs().SetNpcMaxNum();
  EXPECT_EQ(Errors("没有找到系统版本为10.0.0，任务进度为1001的npc数量限制数据"), 1);
  EXPECT_EQ(Npcs().m_NormalMax, 3) << "the caps keep their values";
  Constants({});
  LoadTables();
  Npcs().SetNpcMaxNum();
  EXPECT_EQ(Errors("没有找到常量表中key为SceneNpcNumLimit的NPC数量限制字段"), 1);
  EXPECT_EQ(Npcs().m_SpecialMax, 1);
}

TEST_F(NpcManagerTest, InitNpcRebuildsInItsOrderWithPoolsStaffAndSavedGuests) {
  Unlock({kGuest, kSpecial, kWaiter, 99});
  Hire(1, kWaiter);
  SceneNpcVO saved;
  saved.npcId = kStoryGuest;
  saved.mariskId = 203;
  Models().npcModel->sceneNpcDic.insert_or_assign(kStoryGuest, saved);
  Orv::CallTrace::Clear();
  // A scene-event bubble left from before: the rebuild's last step rebuilds the town's scene events,
  // which takes it out. (This once counted the scene events' noted call; they are real now.)
  engine::GameObject& stale = engine::GameObject::Create("SceneEventBubble");
  SceneEventManager::Instance().sceneEventList.emplace_back(&stale.AddComponent<SceneEventBubbleLogic>());
  Npcs().InitNpc();
  EXPECT_EQ(Npcs().m_UnlockAreaList, (std::vector<int>{203, 205}));
  EXPECT_EQ(Npcs().m_IdleNpcList, (std::vector<int>{kGuest}));
  EXPECT_EQ(Npcs().m_IdleSpecialNpcList, (std::vector<int>{kSpecial}));
  EXPECT_EQ(Npcs().m_CurServerShowList, (std::vector<int>{kWaiter}));
  EXPECT_EQ(Npcs().m_CurShowList, (std::vector<int>{kWaiter, kStoryGuest})) << "staff, then saved placements";
  EXPECT_EQ(Npcs().m_NormalNpcNum, 0) << "a saved guest is not counted";
  EXPECT_EQ(StateOf(AiOf(kWaiter)), NpcStateType::IdleAbout) << "a waiter wanders at once";
  EXPECT_TRUE(SceneEventManager::Instance().sceneEventList.empty()) << "the scene events were rebuilt last";
  EXPECT_FALSE(Npcs().ruleoutIds.has_value());
  // A saved guest that leaves joins its pool and its counter never drops below 0.
  Npcs().HideNpc(kStoryGuest);
  EXPECT_EQ(Npcs().m_IdleNpcList, (std::vector<int>{kGuest, kStoryGuest}));
  EXPECT_EQ(Npcs().m_NormalNpcNum, 0);
  // A second rebuild removes every body first.
  Npcs().InitNpc();
  EXPECT_EQ(layer->GetNpcCharacterById(5) != nullptr, true);
  EXPECT_EQ(Npcs().m_CurShowNcpDic.size(), 2u);
}

TEST_F(NpcManagerTest, TheSpawnTickDrawsWithinTheCapsAndPausesForStoriesAndRecipes) {
  Unlock({kGuest, kSpecial});
  Npcs().InitNpc();
  Npcs().m_NormalMax = 1;
  Npcs().m_SpecialMax = 1;
  // Both pools open: RandomIndex(2) 0 picks the normal pool; then the area index.
  draws = {Index(0), Index(0), Index(0)};
  Npcs().RandomShowNpc();
  EXPECT_EQ(Npcs().m_CurShowList, (std::vector<int>{kGuest}));
  EXPECT_EQ(Npcs().m_NormalNpcNum, 1);
  EXPECT_TRUE(Npcs().IsCounted(kGuest));
  // Normal cap reached: only the special pool.
  draws = {Index(0), Index(0)};
  Npcs().RandomShowNpc();
  EXPECT_EQ(Npcs().m_CurShowList, (std::vector<int>{kGuest, kSpecial}));
  // Both caps reached: nobody.
  Npcs().RandomShowNpc();
  EXPECT_EQ(Npcs().m_CurShowList.size(), 2u);
  // HideNpc gives both back; a second hide changes no counter.
  Npcs().HideNpc(kSpecial);
  Npcs().HideNpc(kSpecial);
  EXPECT_EQ(Npcs().m_SpecialNpcNum, 0);
  EXPECT_EQ(Npcs().m_IdleSpecialNpcList, (std::vector<int>{kSpecial}));

  struct Pause {
    const char* name;
    std::function<void(bool)> set;
  } pauses[] = {
      {"a story plays", [](bool on) { Npcs().m_IsPlayStory = on; }},
      {"a recipe is being completed", [](bool on) { CookBookManager::Instance().MakeCookbookOngoing = on; }},
      {"the simulation is closed", [this](bool on) { Profile().userDataVo.isOpenAI = !on; }},
  };
  for (const Pause& p : pauses) {
    SCOPED_TRACE(p.name);
    p.set(true);
    draws = {Index(0), Index(0)};
    Orv::TimeManager::Instance().Update(20.0f);
    EXPECT_EQ(Npcs().m_CurShowList.size(), 1u);
    p.set(false);
  }
  // The timer the manager owns spawns every 20 s.
  draws = {Index(0), Index(0)};
  Orv::TimeManager::Instance().Update(20.0f);
  EXPECT_EQ(Npcs().m_CurShowList, (std::vector<int>{kGuest, kSpecial}));
}

// A second normal guest waits in its pool while the normal count stands at its cap.
TEST_F(NpcManagerTest, ANormalGuestGetsRoomOnlyBelowTheNormalCap) {
  Unlock({kGuest, kStoryGuest});
  Npcs().InitNpc();
  ASSERT_EQ(Npcs().m_IdleNpcList.size(), 2u);
  Npcs().m_NormalMax = 1;
  Npcs().m_SpecialMax = 1;
  draws = {Index(0), Index(0)};
  Npcs().RandomShowNpc();
  ASSERT_EQ(Npcs().m_CurShowList.size(), 1u);
  EXPECT_EQ(Npcs().m_NormalNpcNum, 1);
  draws = {Index(0), Index(0)};
  Npcs().RandomShowNpc();
  EXPECT_EQ(Npcs().m_CurShowList.size(), 1u) << "the count is at its cap";
  EXPECT_EQ(Npcs().m_IdleNpcList.size(), 1u) << "the other guest still waits";
  Npcs().m_NormalMax = 2;
  draws = {Index(0), Index(0)};
  Npcs().RandomShowNpc();
  EXPECT_EQ(Npcs().m_CurShowList.size(), 2u) << "room again below the raised cap";
}

TEST_F(NpcManagerTest, StoriesHideAndShowTheNpcsAndUnlockByExactRule) {
  Unlock({});
  Npcs().Init();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY, EndStoryParams{3, false}.ToEventData());
  EXPECT_TRUE(Npcs().m_IsPlayStory);
  EXPECT_FALSE(layer->NpcIsShow());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY, EndStoryParams{7, false}.ToEventData());
  EXPECT_FALSE(Npcs().m_IsPlayStory);
  EXPECT_TRUE(layer->NpcIsShow());
  EXPECT_TRUE(Models().npcModel->IsUnlock(kStoryGuest)) << "story 7 unlocks its guest";
  EXPECT_NE(std::find(Npcs().m_IdleNpcList.begin(), Npcs().m_IdleNpcList.end(), kStoryGuest), Npcs().m_IdleNpcList.end());
  Npcs().CheckUnlockNpc(4, 13);
  EXPECT_FALSE(Models().npcModel->IsUnlock(kGuest)) << "stage 13 is no exact match for 12";
  Npcs().CheckUnlockNpc(4, 12);
  EXPECT_TRUE(Models().npcModel->IsUnlock(kGuest));
  Npcs().RemoveEventListener();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY, EndStoryParams{3, false}.ToEventData());
  EXPECT_FALSE(Npcs().m_IsPlayStory) << "listeners removed before a rebuild";
}

TEST_F(NpcManagerTest, ActionPropsHangOnTheCharacterOrOnTheFirstProp) {
  Unlock({});
  Npcs().InitNpc();
  CharacterBase* body = layer->CreateNpcCharacter(7, {0, 0, 0}, 0);
  ASSERT_NE(body, nullptr);
  INpcActionItem one;
  one.ItemID1 = 43;
  NpcManager::SetCharacterEquip(&one, body);
  ASSERT_NE(body->CharacterEquip(), nullptr);
  EXPECT_EQ(body->CharacterEquip()->ChaId, 43);
  EXPECT_EQ(body->CharacterEquip()->CharacterEquip(), nullptr);
  NpcManager::ClearCharacterEquip(body);
  NpcManager::SetCharacterEquip(NpcManager::GetNpcActionItemByType(kChef, 17), body);
  ASSERT_NE(body->CharacterEquip(), nullptr);
  EXPECT_EQ(body->CharacterEquip()->ChaId, 43) << "the first prop stays on the character";
  ASSERT_NE(body->CharacterEquip()->CharacterEquip(), nullptr);
  EXPECT_EQ(body->CharacterEquip()->CharacterEquip()->ChaId, 34) << "the second is held by the first";
}

TEST_F(NpcManagerTest, StaffPlacementGatesStripsWaitersAndReturnsOrders) {
  Unlock({kGuest});
  Npcs().InitNpc();
  Npcs().AddServiceNpc(101, kWaiter, false);
  EXPECT_TRUE(Npcs().m_CurServerShowList.empty()) << "an area of the other town";
  Npcs().AddServiceNpc(203, 77, false);
  EXPECT_TRUE(Npcs().m_CurServerShowList.empty()) << "no row";
  Hire(1, kWaiter);
  Npcs().AddServiceNpc(203, kWaiter, false);
  NpcAiBase* waiter = AiOf(kWaiter);
  ASSERT_NE(waiter, nullptr);
  EXPECT_TRUE(waiter->FSM()->HasState(NpcStateType::Order));
  EXPECT_TRUE(Npcs().CheckAreaHasNpcByType(203, CharacterAiType::Waiter));
  EXPECT_FALSE(Npcs().CheckAreaHasNpcByType(203, CharacterAiType::Receptionist));
  // The waiter holds a guest's order not yet taken; a receptionist placed takes the order-taking over.
  auto guest = std::make_shared<RestaurantOrderData>();
  guest->RestaurantId = 203;
  // Any live AI of its own object stands for the guest (not one on the waiter, which goes below).
  NpcAiBase* guestAi = &engine::GameObject::Create("StandInGuest").AddComponent<NpcAiBase>();
  guest->FromCharacter = guestAi;
  waiter->SetCurOrderData(guest);
  Hire(2, kReceptionist);
  Npcs().AddServiceNpc(203, kReceptionist, false);
  EXPECT_FALSE(waiter->FSM()->HasState(NpcStateType::Order));
  EXPECT_EQ(guest->StateType, OrderStateType::HaveOrder);
  EXPECT_EQ(InformationManager::Instance().GetRestaurantOrderByRestaurantID(203), guest);
  EXPECT_EQ(StateOf(AiOf(kReceptionist)), NpcStateType::Birth) << "it turns first";
  EXPECT_TRUE(RunUntil([&] { return StateOf(AiOf(kReceptionist)) == NpcStateType::IdleAbout; }, 2))
      << "without a birth action it wanders after the turn";
  EXPECT_EQ(Errors("没有找到角色ID为 6 的出生动画"), 1);
  // A waiter made where a receptionist serves has no order state at all.
  Npcs().RemoveServiceNpc(0, kWaiter);
  EXPECT_EQ(AiOf(kWaiter), nullptr);
  Npcs().AddServiceNpc(203, kWaiter, false);
  EXPECT_FALSE(AiOf(kWaiter)->FSM()->HasState(NpcStateType::Order));
  EXPECT_TRUE(AiOf(kWaiter)->FSM()->HasState(NpcStateType::SceneEvent));
  // Removing staff that holds an order puts it back in the kitchen queue.
  auto taken = std::make_shared<RestaurantOrderData>();
  taken->RestaurantId = 203;
  taken->FromCharacter = guestAi;
  AiOf(kReceptionist)->SetCurOrderData(taken);
  Npcs().RemoveServiceNpc(0, kReceptionist);
  EXPECT_EQ(InformationManager::Instance().GetRestaurantOrderByRestaurantID(203), taken);
  EXPECT_EQ(Npcs().m_CurServerShowList, (std::vector<int>{kWaiter}));
  // A chef placed strips the cooking states and leaves the order-taking alone; an order the waiter was
  // still taking, or was cooking, goes to the kitchen queue instead of being dropped with the waiter's hold.
  auto ordering = std::make_shared<RestaurantOrderData>();
  ordering->RestaurantId = 203;
  ordering->FromCharacter = guestAi;
  ordering->StateType = OrderStateType::Ordering;
  AiOf(kWaiter)->SetCurOrderData(ordering);
  Hire(3, kChef);
  Npcs().AddServiceNpc(203, kChef, false);
  EXPECT_EQ(ordering->StateType, OrderStateType::HaveOrder);
  EXPECT_EQ(InformationManager::Instance().GetRestaurantOrderByRestaurantID(203), ordering) << "a guest's order kept";
  EXPECT_EQ(AiOf(kWaiter)->CurOrderData(), nullptr);
  EXPECT_EQ(AiOf(kChef)->ServerIdList(), (std::vector<int>{203}));
  EXPECT_TRUE(RunUntil([&] { return StateOf(AiOf(kChef)) == NpcStateType::IdleAbout; }, 2)) << "after its birth action";
  EXPECT_TRUE(Npcs().HasNpcByType({203}, CharacterAiType::Chef));
  EXPECT_FALSE(Npcs().HasNpcByType({}, CharacterAiType::Chef));
}

TEST_F(NpcManagerTest, AGuestEatsThroughItsWholeCycleAndReturnsToItsPool) {
  Unlock({kGuest});
  Hire(1, kWaiter);
  Npcs().InitNpc();
  ASSERT_NE(AiOf(kWaiter), nullptr);
  CharacterBase* body = Npcs().ShowNpc(kGuest, 203, CharacterAiType::Guest, nullptr, true);
  ASSERT_NE(body, nullptr);
  NpcAiBase* guest = body->GetNpcAi();
  ASSERT_NE(dynamic_cast<NpcGuestAi*>(guest), nullptr);
  EXPECT_EQ(guest->CurPointID(), 1) << "from the born point";
  EXPECT_EQ(StateOf(guest), NpcStateType::IdleAbout);
  // Hunger 10 at threshold 10: it goes to eat at the first point it reaches, sits, and orders.
  ASSERT_TRUE(RunUntil([&] { return StateOf(guest) == NpcStateType::WaitOrder; }, 20));
  EXPECT_EQ(guest->SeatPointId(), 5);
  EXPECT_EQ(guest->CurOrderData()->TransactionId, 34);
  NpcAiBase* waiter = AiOf(kWaiter);
  ASSERT_TRUE(RunUntil([&] { return StateOf(waiter) == NpcStateType::Order; }, 10));
  ASSERT_TRUE(RunUntil([&] { return StateOf(guest) == NpcStateType::Ordering; }, 10));
  EXPECT_EQ(waiter->CurPointID(), 6) << "the order point of the seat's group";
  // Dialogue 1: line61 (staff), line71 (guest), line62 (staff), then the order is taken and the guest eats.
  ASSERT_TRUE(RunUntil([&] { return StateOf(guest) == NpcStateType::Eat; }, 12));
  EXPECT_EQ(StateOf(waiter), NpcStateType::Idle);
  // Nothing of the running roles cooks: the taken order stays in the kitchen queue while the guest eats.
  ASSERT_EQ(InformationManager::Instance().KitchenOrders().at(203).size(), 1u);
  EXPECT_EQ(InformationManager::Instance().KitchenOrders().at(203).front()->FromCharacter.Get(), guest);
  EXPECT_EQ(InformationManager::Instance().KitchenOrders().at(203).front()->StateType, OrderStateType::Delivered);
  EXPECT_EQ(TownWayPointManager::Instance().GetSeatPointState(5), 1);
  ASSERT_TRUE(RunUntil([&] { return StateOf(guest) == NpcStateType::Exit || StateOf(guest) == NpcStateType::ReadyExit; }, 6));
  EXPECT_EQ(TownWayPointManager::Instance().GetSeatPointState(5), 0) << "the seat is free after eating";
  ASSERT_TRUE(RunUntil([&] { return Npcs().m_CurShowList.size() == 1; }, 20));
  EXPECT_EQ(Npcs().m_IdleNpcList, (std::vector<int>{kGuest})) << "back in its pool";
  EXPECT_EQ(Npcs().m_NormalNpcNum, 0);
}

TEST_F(NpcManagerTest, GuestsAreLentToSceneEventsAndGivenBack) {
  Unlock({kGuest, kSpecial});
  Hire(1, kWaiter);
  Npcs().InitNpc();
  ASSERT_NE(AiOf(kWaiter), nullptr);
  EXPECT_EQ(Npcs().GetIdleCharacter(-1), nullptr);
  // A pooled guest comes even with both caps reached, out of the camera's sight at the door.
  Npcs().m_NormalMax = Npcs().m_SpecialMax = 0;
  draws = {Index(0)};
  CharacterBase* lent = Npcs().GetIdleCharacter(203);
  ASSERT_NE(lent, nullptr);
  EXPECT_TRUE(Npcs().m_CurEventNpcDic.contains(kGuest));
  EXPECT_FALSE(Npcs().m_AllGuestNpcDic.contains(kGuest)) << "lent guests are in neither guest map";
  // A free guest already in the area is lent as it stands.
  CharacterBase* free = Npcs().ShowNpc(kSpecial, 203, CharacterAiType::Guest, nullptr, false);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(Npcs().GetIdleCharacter(203), free);
  // Its order is cleared everywhere and the waiter serving it goes back to wandering.
  NpcAiBase* guest = free->GetNpcAi();
  auto order = std::make_shared<RestaurantOrderData>();
  order->RestaurantId = 203;
  order->FromCharacter = guest;
  guest->SetCurOrderData(order);
  AiOf(kWaiter)->SetCurOrderData(order);
  InformationManager::Instance().AddOrderToNewDic(203, order);
  Npcs().AddCharacterToEvent(free, nullptr);
  EXPECT_EQ(guest->CurOrderData(), nullptr);
  EXPECT_EQ(AiOf(kWaiter)->CurOrderData(), nullptr);
  EXPECT_EQ(StateOf(AiOf(kWaiter)), NpcStateType::IdleAbout);
  EXPECT_EQ(InformationManager::Instance().GetNewOrderByRestaurantID(203), nullptr);
  EXPECT_EQ(StateOf(guest), NpcStateType::IdleAbout) << "a guest has no scene-event states";
  // Given back: both guests are free guests again.
  Npcs().ResetEventCharacter();
  EXPECT_TRUE(Npcs().m_CurEventNpcDic.empty());
  EXPECT_TRUE(Npcs().m_CurGuestNcpDic.contains(kGuest));
  EXPECT_TRUE(Npcs().m_AllGuestNpcDic.contains(kSpecial));
  // The event waiter away at a sub-event elsewhere: its slot's area has no waiter meanwhile.
  Hire(1, 1);
  Npcs().RemoveServiceNpc(0, kWaiter);
  Npcs().ShowNpc(1, 201, CharacterAiType::Waiter, nullptr, false);
  EXPECT_FALSE(Npcs().CheckAreaHasNpcByType(203, CharacterAiType::Waiter));
  AiOf(1)->ChangeRestaurantId(203);
  EXPECT_TRUE(Npcs().CheckAreaHasNpcByType(203, CharacterAiType::Waiter));
}

TEST_F(NpcManagerTest, TwoGuestsEatingInOneSecondGetTwoDishes) {
  Unlock({});
  Npcs().InitNpc();
  const int a = Npcs().NextFoodObjectId();
  const int b = Npcs().NextFoodObjectId();
  EXPECT_NE(a, b);
  CharacterBase* first = Npcs().CreateItemCharacter(34, 203, 10, 5, a);
  CharacterBase* second = Npcs().CreateItemCharacter(34, 203, 10, 5, b);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  layer->RemoveNpcItemCharacter(a);
  layer->RemoveNpcItemCharacter(b);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(second->gameObject().activeSelf()) << "each dish went with its own key";
  EXPECT_EQ(Npcs().CreateItemCharacter(34, 203, 10, 99, 7), nullptr) << "no food point near a point that is not there";
}

TEST_F(NpcManagerTest, ChangeCharacterToNpcTurnsTheHeroineIntoAGuestOfArea202) {
  Unlock({});
  Npcs().InitNpc();
  Npcs().ChangeCharacterToNpc(2, 0);
  EXPECT_EQ(Errors("剧情角色转为模拟经营角色失败，没有找到剧情中的角色：89"), 1);
  CharacterBase* heroine = layer->CreateCharacter(2, {0.5f, 0, 0}, 0);
  ASSERT_NE(heroine, nullptr);
  Npcs().ChangeCharacterToNpc(3, 0);
  EXPECT_EQ(Errors("剧情角色转为模拟经营角色失败，没有找到剧情中的角色：3"), 1);
  Npcs().ChangeCharacterToNpc(2, 201);
  EXPECT_EQ(layer->GetNpcCharacterById(89), heroine);
  EXPECT_EQ(layer->GetCharacterById(89), nullptr);
  EXPECT_TRUE(heroine->IsNPC());
  EXPECT_EQ(heroine->gameObject().name(), "NPC(海岛爱丽丝)");
  NpcAiBase* ai = heroine->GetNpcAi();
  ASSERT_NE(dynamic_cast<NpcGuestAi*>(ai), nullptr);
  EXPECT_EQ(ai->CurRestaurantId(), 202);
  ASSERT_TRUE(Models().npcModel->sceneNpcDic.contains(kStoryGuest));
  EXPECT_EQ(Models().npcModel->sceneNpcDic.find(kStoryGuest)->second.mariskId, 202);
}


// A guest whose character walks the town (a task's walk, which ends with her going in as this guest) is not
// given a body beside her: she stays in her pool. Once her walk has taken her in, the guest is her figure.
TEST_F(NpcManagerTest, AGuestWhoseCharacterWalksTheTownStaysOutUntilHerWalkTakesHerIn) {
  Unlock({kStoryGuest});
  Npcs().InitNpc();
  CharacterBase* walker = layer->CreateCharacter(2, {0.5f, 0, 0}, 0);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(Npcs().ShowNpc(kStoryGuest, 203, CharacterAiType::Guest, nullptr, false), nullptr);
  EXPECT_EQ(layer->GetNpcCharacterById(89), nullptr) << "no second body of her";
  EXPECT_FALSE(std::count(Npcs().m_CurShowList.begin(), Npcs().m_CurShowList.end(), kStoryGuest));
  EXPECT_TRUE(std::count(Npcs().m_IdleNpcList.begin(), Npcs().m_IdleNpcList.end(), kStoryGuest)) << "still in her pool";
  Npcs().ChangeCharacterToNpc(2, 0);  // her walk's end
  EXPECT_EQ(Npcs().ShowNpc(kStoryGuest, 203, CharacterAiType::Guest, nullptr, false), walker);
  EXPECT_EQ(layer->GetNpcCharacterById(89), walker);
}

// Each role on a recording body: its states, its first state, and the lobby manager's greetings.
class NpcRolesTest : public NpcManagerTest {
 protected:
  NpcAiBase& Make(CharacterAiType type, int npcId) {
    engine::GameObject& go = engine::GameObject::Create("role");
    made.push_back(&go);
    go.AddComponent<RecordingBody>();
    NpcAiBase* ai = NpcRoleAiTable::Instance().Add(type, go);
    EXPECT_NE(ai, nullptr);
    ai->Init(StoryDataManager::Instance().NpcMap.GetItem(npcId), 7, 203);
    return *ai;
  }
  void TearDown() override {
    for (engine::GameObject* go : made) engine::DestroyImmediate(go);
    NpcManagerTest::TearDown();
  }
  std::vector<engine::GameObject*> made;
};

TEST_F(NpcRolesTest, EachRoleRegistersItsStatesAndStartsInItsFirst) {
  Unlock({});
  Npcs().InitNpc();
  using S = NpcStateType;
  const std::vector<S> all = {S::Birth, S::Idle, S::IdleAbout, S::ToMeal, S::ReadySit, S::WaitOrder, S::Ordering, S::WaitFood,
                              S::Eat, S::ReadyExit, S::Exit, S::Order, S::Cook, S::CookTakefood, S::CookSend, S::TakeFood,
                              S::ToSendFood, S::Farewell, S::Welcome, S::ToSceneEvent, S::ReadySceneEvent, S::SceneEvent};
  struct Case {
    CharacterAiType type;
    std::vector<S> states;
    S first;
  } cases[] = {
      {CharacterAiType::Guest, {S::Idle, S::IdleAbout, S::ToMeal, S::ReadySit, S::WaitOrder, S::Ordering, S::WaitFood, S::Eat, S::ReadyExit, S::Exit}, S::IdleAbout},
      {CharacterAiType::Waiter, {S::Birth, S::Idle, S::IdleAbout, S::Order, S::SceneEvent}, S::IdleAbout},
      {CharacterAiType::Chef, {S::Birth, S::Idle, S::IdleAbout}, S::Birth},
      {CharacterAiType::Bartender, {S::Birth, S::Idle}, S::Birth},
      {CharacterAiType::Receptionist, {S::Birth, S::Idle, S::IdleAbout, S::Order}, S::Birth},
      {CharacterAiType::LobbyManager, {S::Birth, S::Idle, S::IdleAbout, S::Farewell, S::Welcome}, S::Birth},
      {CharacterAiType::Purifier, {S::Birth, S::Idle, S::IdleAbout}, S::Birth},
      {CharacterAiType::Musician, {S::Birth, S::Idle, S::IdleAbout}, S::Birth},
      {CharacterAiType::Dancer, {S::Birth, S::Idle, S::IdleAbout}, S::Birth},
      {CharacterAiType::Billiard, {S::Birth, S::Idle, S::IdleAbout}, S::Birth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    NpcAiBase& ai = Make(c.type, c.type == CharacterAiType::Guest ? kGuest : kWaiter);
    EXPECT_EQ(ai.ChaAiType, c.type);
    for (S s : all)
      EXPECT_EQ(ai.FSM()->HasState(s), std::find(c.states.begin(), c.states.end(), s) != c.states.end()) << static_cast<int>(s);
    EXPECT_EQ(StateOf(&ai), c.first) << "the birth waits for its turn on a recording body";
    ai.ChangeState(S::SceneEvent);
    EXPECT_EQ(StateOf(&ai) == S::SceneEvent, c.type == CharacterAiType::Waiter) << "unregistered states are ignored";
  }
}

// A recording body whose turns end at once.
class TurningBody : public RecordingBody {
 public:
  void AngleTo(float, const engine::Action& endCall) override {
    if (endCall) endCall();
  }
  YELVO_NO_FIELDS(TurningBody, RecordingBody)
};

TEST_F(NpcRolesTest, BirthTurnsSaysItsLinePlaysItsClipAndMovesOn) {
  Unlock({});
  Npcs().InitNpc();
  struct Case {
    const char* name;
    CharacterAiType type;
    int npcId;
    bool bubble;
    std::vector<std::string> lines, clips;
    NpcStateType whilePlaying;
  } cases[] = {
      {"with clip and bubble", CharacterAiType::Chef, kChef, true, {"line15"}, {"chef_birth"}, NpcStateType::Birth},
      {"with clip, no bubble", CharacterAiType::Chef, kChef, false, {}, {"chef_birth"}, NpcStateType::Birth},
      {"no clip: on at once", CharacterAiType::Receptionist, kReceptionist, true, {"line15"}, {}, NpcStateType::IdleAbout},
      {"a bartender stays home", CharacterAiType::Bartender, kReceptionist, false, {}, {}, NpcStateType::Idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& go = engine::GameObject::Create("born");
    made.push_back(&go);
    auto& body = go.AddComponent<TurningBody>();
    body.SetIsShowBirthBubble(c.bubble);
    NpcAiBase* ai = NpcRoleAiTable::Instance().Add(c.type, go);
    ASSERT_NE(ai, nullptr);
    ai->Init(StoryDataManager::Instance().NpcMap.GetItem(c.npcId), 7, 203);
    EXPECT_EQ(body.texts, c.lines);
    EXPECT_EQ(body.clips, c.clips);
    EXPECT_EQ(StateOf(ai), c.whilePlaying);
    if (!c.clips.empty()) {
      ASSERT_TRUE(static_cast<bool>(body.clipEnd));
      body.clipEnd();
      EXPECT_EQ(StateOf(ai), NpcStateType::IdleAbout) << "after the clip";
      EXPECT_GE(body.equipsCleared, 1) << "its props go with the clip";
    }
  }
}

TEST_F(NpcRolesTest, StaffInIdleTakeANewOrderOnTheFrameItIsQueued) {
  Unlock({});
  Npcs().InitNpc();
  NpcAiBase& waiter = Make(CharacterAiType::Waiter, kWaiter);
  waiter.ChangeState(NpcStateType::Idle);
  Frame(1 / 60.0f);
  EXPECT_EQ(StateOf(&waiter), NpcStateType::Idle);
  NpcAiBase& guest = Make(CharacterAiType::Guest, kGuest);
  guest.SetSeatPointId(5);
  auto order = std::make_shared<RestaurantOrderData>();
  order->RestaurantId = 203;
  order->FromCharacter = &guest;
  InformationManager::Instance().AddOrderToNewDic(203, order);
  Frame(1 / 60.0f);
  EXPECT_EQ(StateOf(&waiter), NpcStateType::Order);
  EXPECT_EQ(waiter.CurOrderData(), order);
  EXPECT_EQ(order->ToCharacter.Get(), &waiter);
  EXPECT_EQ(order->StateType, OrderStateType::None) << "taken, not yet ordered";
}

TEST_F(NpcRolesTest, AWanderingGuestGoesToEatAtTheFirstPointAfterItsHungerRunsOut) {
  Unlock({});
  Npcs().InitNpc();
  NpcAiBase& guest = Make(CharacterAiType::Guest, kGuest);
  auto& body = *guest.gameObject().GetComponent<RecordingBody>();
  guest.InitialHunger = 10;
  const_cast<INpcItem*>(guest.NpcItem())->hunger1 = 6;  // 10 - 0.0005 t^3 <= 6 after 20 s
  guest.ChangeState(NpcStateType::Idle);
  guest.ChangeState(NpcStateType::IdleAbout);
  // One leg of the walk ends, on a frame of its own as walking takes frames.
  auto arriveAll = [&] {
    ASSERT_TRUE(static_cast<bool>(body.arrive));
    body.Arrive();
    Frame(0.1f);
  };
  Frames(150);  // 15 s
  arriveAll();
  EXPECT_EQ(StateOf(&guest), NpcStateType::IdleAbout) << "still fed at 15 s";
  Frames(60);  // past 20 s, between two points
  EXPECT_EQ(StateOf(&guest), NpcStateType::IdleAbout) << "checked only at a reached point";
  arriveAll();
  EXPECT_EQ(StateOf(&guest), NpcStateType::ToMeal);
  EXPECT_GE(guest.ConsumeHunger, 4.0f);
}

// The scene-event state's guest side, which no role registers (so a test adds it): the guest's sub-event
// joins the running ones once, its bubble carries the sub-event, and its seat actions play without lines.
TEST_F(NpcRolesTest, TheSceneEventStatesGuestSideListsItsSubEventAndActsWithoutLines) {
  Unlock({});
  Npcs().InitNpc();
  NpcAiBase& guest = Make(CharacterAiType::Guest, kGuest);
  auto& body = *guest.gameObject().GetComponent<RecordingBody>();
  guest.FSM()->AddState(std::make_unique<NpcSceneEventState>(guest.FSM()));
  auto* seat = const_cast<ITownMapPathPoint*>(TownWayPointManager::Instance().GetTownMapPointById(5));
  ASSERT_NE(seat, nullptr);
  ActionInfo act;
  act.ActionId = 5;  // the guest's sit-down clip
  act.DiglogId = 15;
  seat->ActionInfoList = {act};
  guest.SetCurrentPointId(5);
  SceneEventModel& events = *Models().sceneEventModel;
  events.ClearSubEvent();
  auto subEvent = std::make_shared<CookieSenceSubEvent>();
  events.AddSubEvent(subEvent);
  auto fresh = std::make_shared<CookieSenceSubEvent>();
  for (const auto& given : {subEvent, fresh}) {
    SCOPED_TRACE(given == subEvent ? "a listed sub-event" : "a sub-event not listed yet");
    guest.ChangeState(NpcStateType::Idle);
    guest.SetCurSubEvent(given);
    body.eventBubble.reset();
    guest.ChangeState(NpcStateType::SceneEvent);
    ASSERT_EQ(StateOf(&guest), NpcStateType::SceneEvent);
    const auto& listed = events.GetSuEventList();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), given), 1) << "listed once";
    ASSERT_TRUE(body.eventBubble.has_value());
    EXPECT_EQ(body.eventBubble->SceneEventType, 1);
    EXPECT_EQ(body.eventBubble->SubEvent, given);
    ASSERT_NE(body.eventBubble->TownPoint, nullptr);
    EXPECT_EQ(body.eventBubble->TownPoint->id, 5);
  }
  body.texts.clear();
  const size_t clipsBefore = body.clips.size();
  Frames(1250);  // past the longest wait between two actions
  EXPECT_GT(body.clips.size(), clipsBefore) << "a seat action played";
  EXPECT_TRUE(body.texts.empty()) << "without the action's line";
}

// Every entry of IdleAbout starts a fresh hunger clock: leaving it stops the clock, and the next entry
// counts from zero.
TEST_F(NpcRolesTest, LeavingIdleAboutStopsTheGuestsHungerClock) {
  Unlock({});
  Npcs().InitNpc();
  NpcAiBase& guest = Make(CharacterAiType::Guest, kGuest);
  guest.InitialHunger = 100;  // never hungry enough to leave by itself here
  guest.ChangeState(NpcStateType::Idle);
  guest.ChangeState(NpcStateType::IdleAbout);
  Frames(150);  // 15 s
  EXPECT_NEAR(guest.ConsumeHunger, 0.0005f * 15 * 15 * 15, 0.2f);
  guest.ChangeState(NpcStateType::Idle);
  const float stopped = guest.ConsumeHunger;
  Frames(100);
  EXPECT_FLOAT_EQ(guest.ConsumeHunger, stopped) << "no clock outside IdleAbout";
  guest.ChangeState(NpcStateType::IdleAbout);
  Frames(100);  // 10 s
  EXPECT_NEAR(guest.ConsumeHunger, 0.0005f * 10 * 10 * 10, 0.1f) << "counted from the new entry, not from 25 s";
}

TEST_F(NpcRolesTest, TheLobbyManagerGreetsOnlyFromIdle) {
  Unlock({});
  Npcs().InitNpc();
  NpcAiBase& manager = Make(CharacterAiType::LobbyManager, kWaiter);
  const engine::EventData greeting = engine::EventData::List{engine::EventData(99), engine::EventData(51), engine::EventData(0.0f)};
  struct Case {
    const char* name;
    NpcStateType from;
    UserEventType event;
    engine::EventData payload;
    bool greets;
  } cases[] = {
      {"in Birth", NpcStateType::Birth, UserEventType::NPC_AI_LOBBY_MANAGER_WELCOME, greeting, false},
      {"no payload", NpcStateType::Idle, UserEventType::NPC_AI_LOBBY_MANAGER_WELCOME, engine::EventData(), false},
      {"welcome from Idle", NpcStateType::Idle, UserEventType::NPC_AI_LOBBY_MANAGER_WELCOME, greeting, true},
      {"farewell from Idle", NpcStateType::Idle, UserEventType::NPC_AI_LOBBY_MANAGER_FAREWELL, greeting, true},
      {"welcome while wandering", NpcStateType::IdleAbout, UserEventType::NPC_AI_LOBBY_MANAGER_WELCOME, greeting, false},
      {"farewell while wandering", NpcStateType::IdleAbout, UserEventType::NPC_AI_LOBBY_MANAGER_FAREWELL, greeting, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager.ChangeState(c.from);
    errors.clear();
    Orv::EventManager::Instance().DispatchEvent(c.event, c.payload);
    // The action 99 is missing: the line is said, the error logged and it is back in Idle at once.
    EXPECT_EQ(Errors("没有找到角色ID为 5 的动作ID为 99 的动作"), c.greets ? 1 : 0);
    EXPECT_EQ(StateOf(&manager), c.greets ? NpcStateType::Idle : c.from);
  }
}

// The order state between a recording waiter and a recording guest, with arrivals by hand.
class OrderDialogueTest : public NpcManagerTest {
 protected:
  void SetUp() override {
    NpcManagerTest::SetUp();
    Unlock({});
    Npcs().InitNpc();
    staffGo = &engine::GameObject::Create("waiter");
    staffBody = &staffGo->AddComponent<RecordingBody>();
    waiter = &staffGo->AddComponent<NpcWaiterAi>();
    guestGo = &engine::GameObject::Create("guest");
    guestBody = &guestGo->AddComponent<RecordingBody>();
    guest = &guestGo->AddComponent<NpcGuestAi>();
    waiter->Init(StoryDataManager::Instance().NpcMap.GetItem(kWaiter), 7, 203);
    guest->Init(StoryDataManager::Instance().NpcMap.GetItem(kGuest), 5, 203);
    guest->SetSeatPointId(5);
    guest->ChangeState(NpcStateType::Idle);
    order = std::make_shared<RestaurantOrderData>();
    order->RestaurantId = 203;
    order->FromCharacter = guest;
    guest->SetCurOrderData(order);
  }
  void TearDown() override {
    if (staffGo) engine::DestroyImmediate(staffGo);
    if (guestGo) engine::DestroyImmediate(guestGo);
    NpcManagerTest::TearDown();
  }
  // The waiter takes the order, walks to the order point and the guest waits in Ordering.
  void Take(const char* staffLines, const char* guestLines) {
    auto& dialogs = StoryDataManager::Instance().NpcOrderDialogMap;
    dialogs.list.clear();
    IOrderDialog row;
    row.id = 1;
    row.waiterDialog = staffLines;
    row.customerDialong = guestLines;
    dialogs.list.push_back(row);
    dialogs.InitMap();
    waiter->SetCurOrderData(order);
    order->ToCharacter = waiter;
    waiter->ChangeState(NpcStateType::Order);
    guest->FSM()->ChangeState(NpcStateType::Ordering);
    while (staffBody->arrive) staffBody->Arrive();
    ASSERT_EQ(waiter->CurPointID(), 6);
    draws = {Index(0)};
    Frame(1 / 60.0f);
  }
  engine::GameObject *staffGo = nullptr, *guestGo = nullptr;
  RecordingBody *staffBody = nullptr, *guestBody = nullptr;
  NpcAiBase* waiter = nullptr;
  NpcAiBase* guest = nullptr;
  std::shared_ptr<RestaurantOrderData> order;
};

TEST_F(OrderDialogueTest, TheLinesAlternateAndTheOrderIsTakenWhenTheStaffHasNoLineLeft) {
  struct Case {
    const char* name;
    const char* staffLines;
    const char* guestLines;
    std::vector<std::string> staff, guest;
    float seconds;
  } cases[] = {
      {"staff [w0, w1], guest [c0]", "61|62", "71", {"line61", "line62"}, {"line71", "line53"}, 9},
      {"staff [w0, w1, w2], guest [c0]", "61|62|61", "71",
       {"line61", "line62", "line61"}, {"line71", "line53"}, 12},
      {"no staff line: the 3 s fallback", "", "71", {}, {"line53"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    staffBody->texts.clear();
    guestBody->texts.clear();
    order->StateType = OrderStateType::None;
    Take(c.staffLines, c.guestLines);
    Frames(static_cast<int>((c.seconds - 0.5f) * 10));
    EXPECT_EQ(StateOf(waiter), NpcStateType::Order) << "still talking half a second before the end";
    Frames(20);
    EXPECT_EQ(staffBody->texts, c.staff);
    EXPECT_EQ(guestBody->texts, c.guest);
    EXPECT_EQ(StateOf(waiter), NpcStateType::Idle);
    EXPECT_EQ(StateOf(guest), NpcStateType::Eat) << "the taken order makes it eat";  // and says its eating line
    EXPECT_EQ(waiter->CurOrderData(), nullptr);
    guest->ChangeState(NpcStateType::Idle);
    guest->SetCurOrderData(order);
    while (staffBody->arrive) staffBody->Arrive();  // the walk home ends
  }
}

TEST_F(OrderDialogueTest, AGuestThatVanishesMidDialogueEndsTheOrder) {
  Take("61|62", "71");
  ASSERT_EQ(staffBody->texts, (std::vector<std::string>{"line61"}));
  engine::DestroyImmediate(guestGo);
  guestGo = nullptr;
  Frames(40);
  EXPECT_EQ(staffBody->texts.size(), 1u) << "no further line";
  EXPECT_EQ(StateOf(waiter), NpcStateType::Idle) << "the order is given up, not looped on for ever";
  EXPECT_EQ(waiter->CurOrderData(), nullptr);
}

TEST_F(OrderDialogueTest, AnOrderGivenUpBeforeTheGuestSawOrderingStillFeedsIt) {
  guest->ChangeState(NpcStateType::WaitOrder);
  std::shared_ptr<RestaurantOrderData> own = guest->CurOrderData();
  ASSERT_NE(own, nullptr);
  own->StateType = OrderStateType::HaveOrder;
  Frame(1 / 60.0f);
  EXPECT_EQ(StateOf(guest), NpcStateType::Eat) << "no guest keeps its seat for ever";
}

// A waiter that finds no order point for the guest's seat (a guest fed in her story orders while she
// wanders without one, or the seat is not on the map) says so and hands the order on to the kitchen
// without a walk.
TEST_F(OrderDialogueTest, AnOrderWithoutATableGoesStraightToTheKitchen) {
  struct Case {
    const char* name;
    int seat;
    int errors;
  } cases[] = {{"no seat yet", -1, 1}, {"a seat the map does not have", 9999, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guest->SetSeatPointId(c.seat);
    order->StateType = OrderStateType::None;
    waiter->SetCurOrderData(order);
    order->ToCharacter = waiter;
    ExpectErrors errors;
    waiter->ChangeState(NpcStateType::Order);
    EXPECT_EQ(errors.Count(), c.errors);
    EXPECT_EQ(StateOf(waiter), NpcStateType::Idle);
    EXPECT_EQ(waiter->CurOrderData(), nullptr);
    EXPECT_EQ(order->StateType, OrderStateType::HaveOrder);
    EXPECT_EQ(InformationManager::Instance().GetRestaurantOrderByRestaurantID(203), order) << "in the kitchen queue";
    while (staffBody->arrive) staffBody->Arrive();  // the walk home ends
  }
}

}  // namespace
}  // namespace yelvo::test
