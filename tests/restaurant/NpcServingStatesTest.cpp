// The kitchen, serving and scene-event approach states that no role registers: a test adds them to a
// recording waiter, chef or guest and walks them by hand over the NPC world with a kitchen added:
//   10 kitchenware 203 [2.5,0]   11 meal area 203 [2.5,0.5]   12 take food 203 [2.6,-0.3]
//   13 serving point 203 [2.1,0.1], group 1 (the seat 5's)
#include <gtest/gtest.h>

#include "restaurant/NpcWorldTest.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/IFoodActionItem.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcChefAi.h"
#include "restaurant/ai/NpcCookSendState.h"
#include "restaurant/ai/NpcCookState.h"
#include "restaurant/ai/NpcCookTakefoodState.h"
#include "restaurant/ai/NpcReadySceneEventState.h"
#include "restaurant/ai/NpcSceneEventState.h"
#include "restaurant/ai/NpcTakefoodState.h"
#include "restaurant/ai/NpcToSceneEventState.h"
#include "restaurant/ai/NpcToSendFoodState.h"
#include "sceneevents/SceneEventModel.h"

namespace yelvo::test {
namespace {

// Walks hand-made characters through cooking, fetching, carrying and scene-event states one step
// at a time, with a recording body standing in for real movement and animation. ChangeState enters
// a state, ArriveAll plays out the arrivals of a walk and EndClip fires the callback of a finished
// clip; between these calls the checks follow the character's state and the order's StateType.
// SetUp builds one guest and one order, and a loop over cases reuses them, so it puts their state
// back before each round. The clip names compared with LastClip come from the action rows that
// SetUp adds.
constexpr int kRecipe = 34;  // the dish the guest orders; its row names the dish character 34

class ServingStatesTest : public NpcManagerTest {
 protected:
  // Spliced in directly after the hub's last link, hence the leading comma: the list ends as
  // 8,9,10,11,12,13. A new point needs its id here and a row in ExtraPoints that links back to 2.
  std::string ExtraHubLinks() const override { return ",10,11,12,13"; }
  std::string ExtraPoints() const override {
    return R"(,{"id":10,"Point":{"x":2.5,"y":0,"z":0},"ToPoint":[2],"ActionType":[15,203]},)"
           R"({"id":11,"Point":{"x":2.5,"y":0.5,"z":0},"ToPoint":[2],"ActionType":[16,203]},)"
           R"({"id":12,"Point":{"x":2.6,"y":-0.3,"z":0},"ToPoint":[2],"ActionType":[17,203]},)"
           R"({"id":13,"Point":{"x":2.1,"y":0.1,"z":0},"ToPoint":[2],"ActionType":[6,203],"AggregateId":1})";
  }
  void SetUp() override {
    NpcManagerTest::SetUp();
    auto& actions = StoryDataManager::GetInstance().NpcActionMap;
    // One counter numbers both tables: it is raised before use, so the six action rows take 101 to
    // 106 and the six food rows 107 to 112, clear of the ids 1 to 5 that the base fixture gives
    // its action rows.
    int id = 100;
    for (auto [npc, type, clip] : {std::tuple{kWaiter, 9, "waiter_cook"}, {kWaiter, 7, "waiter_take"}, {kWaiter, 8, "waiter_put"},
                                   {kWaiter, 3, "waiter_serve"}, {kChef, 7, "chef_take"}, {kChef, 8, "chef_put"}}) {
      INpcActionItem row;
      row.id = ++id;
      row.NpcID = npc;
      row.ActionID = type;
      row.ActionRes = clip;
      actions.list.push_back(row);
    }
    // The rows were pushed straight into the list, so InitMap has to follow the last push for the
    // lookup to cover them.
    actions.InitMap();
    auto& food = StoryDataManager::GetInstance().FoodActionMap;
    for (auto [dish, type, clip] : {std::tuple{kRecipe, 51, "dish_take"}, {kRecipe, 53, "dish_walk"}, {kRecipe, 52, "dish_put"},
                                    {0, 51, "plate_take"}, {0, 53, "plate_walk"}, {0, 52, "plate_put"}}) {
      IFoodActionItem row;
      row.ID = ++id;
      row.FoodID = dish;
      // This NpcID is matched by the ChaId that Make gives a body, not by an NPC id; as an NPC id,
      // 5 would be the receptionist.
      row.NpcID = 5;  // the waiter's and the chef's body
      row.ActionID = type;
      row.ActionRes = clip;
      food.list.push_back(row);
    }
    food.InitMap();
    auto& recipes = StaticDataManager::GetInstance().CookBookMap;
    ICookBookVO recipe;
    recipe.ID = kRecipe;
    // Seconds: this value is the 4 in the first cooking case. Recipe 999 gets no row, which gives
    // the second case its 10 s.
    recipe.CookTime = 4;
    recipe.CharacterID = 34;
    recipes.list.push_back(recipe);
    recipes.InitMap();
    Unlock({});
    Npcs().InitNpc();
    guest = &Make<NpcGuestAi>("guest", kGuest, 1);
    guest->SetSeatPointId(5);
    guest->ChangeState(NpcStateType::Idle);
    order = std::make_shared<RestaurantOrderData>();
    order->RestaurantId = 203;
    order->TransactionId = kRecipe;
    order->FromCharacter = guest;
  }
  void TearDown() override {
    // The characters go first, while the world that the base class takes down still stands, and
    // immediately, so that none is left waiting for a later frame.
    for (engine::GameObject* go : made) engine::DestroyImmediate(go);
    NpcManagerTest::TearDown();
  }
  template <class Ai>
  NpcAiBase& Make(const char* name, int npcId, int bornId) {
    // The body is on the object before the AI is added and initialised, so the AI can find it from
    // the start. Whatever npcId is passed, the body gets ChaId 5, and the area is 203. TearDown
    // destroys the object through made, so the returned reference holds until then.
    engine::GameObject& go = engine::GameObject::Create(name);
    made.push_back(&go);
    go.AddComponent<RecordingBody>().ChaId = 5;
    NpcAiBase& ai = go.AddComponent<Ai>();
    ai.Init(StoryDataManager::Instance().NpcMap.GetItem(npcId), bornId, 203);
    return ai;
  }
  // The dormant states, added by hand (no role's set-up creates them).
  static void AddServingStates(NpcAiBase& ai) {
    // The machine takes ownership of the states, and each keeps a way back to it through the
    // pointer it is built with. Call this before the first ChangeState to one of them.
    NpcFSMManager& fsm = *ai.FSM();
    fsm.AddState(std::make_unique<NpcCookState>(&fsm));
    fsm.AddState(std::make_unique<NpcCookTakefoodState>(&fsm));
    fsm.AddState(std::make_unique<NpcCookSendState>(&fsm));
    fsm.AddState(std::make_unique<NpcTakefoodState>(&fsm));
    fsm.AddState(std::make_unique<NpcToSendFoodState>(&fsm));
  }
  static RecordingBody& Body(NpcAiBase& ai) { return *ai.gameObject().GetComponent<RecordingBody>(); }
  static void ArriveAll(NpcAiBase& ai) {
    while (Body(ai).arrive) Body(ai).Arrive();
    // An arrival can start the next leg and set the callback again, so the loop above runs until
    // none is left. The single short frame then lets per-frame work follow without using up much
    // of a cooking time.
    Frame(1 / 60.0f);
  }
  static void EndClip(NpcAiBase& ai) {
    // The callback is copied out and cleared before it runs, because running it may start the next
    // clip and store a new callback; clearing afterwards would wipe that one. A failed assertion
    // here leaves only this helper, not the calling test.
    engine::Action end = Body(ai).clipEnd;
    Body(ai).clipEnd = {};
    ASSERT_TRUE(static_cast<bool>(end));
    end();
  }
  static std::string LastClip(NpcAiBase& ai) { return Body(ai).clips.empty() ? "" : Body(ai).clips.back(); }

  std::vector<engine::GameObject*> made;
  NpcAiBase* guest = nullptr;
  std::shared_ptr<RestaurantOrderData> order;
};

// A waiter that registered the kitchen states cooks for the recipe's time at a kitchenware point held as
// its work place, takes the dish on its plate, carries it with its serving walk to the serving point of
// the guest's seat and puts it down: the order is Delivered and the waiter is back in Idle.
TEST_F(ServingStatesTest, AWaiterCooksTakesAndDeliversTheDish) {
  struct Case {
    const char* name;
    int recipe;
    float seconds;
  } cases[] = {{"the recipe's cooking time", kRecipe, 4}, {"10 s without a recipe", 999, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NpcAiBase& waiter = Make<NpcWaiterAi>("waiter", kWaiter, 7);
    AddServingStates(waiter);
    waiter.ChangeState(NpcStateType::Idle);
    // The order is shared by both cases and the first leaves it Delivered, so the recipe and the
    // Making state are set again before Cook, which turns away an order in the HaveOrder state.
    order->TransactionId = c.recipe;
    order->StateType = OrderStateType::Making;
    waiter.SetCurOrderData(order);
    waiter.ChangeState(NpcStateType::Cook);
    ASSERT_EQ(StateOf(&waiter), NpcStateType::Cook);
    EXPECT_EQ(waiter.TargetPointID(), 10) << "the kitchenware point";
    EXPECT_EQ(Graph().GetIdlePointByType(203, 15, -1), Graph().GetTownMapPointById(10))
        << "held: the only one, so the whole list is drawn from";
    ArriveAll(waiter);
    EXPECT_EQ(LastClip(waiter), "waiter_cook");
    // For 4 s this is 38 frames of 0.1 s, or 3.8 s, and the four frames further down bring it to
    // 4.2 s. The margin of 0.2 s on both sides absorbs the short frame in ArriveAll and float
    // rounding.
    Frames(static_cast<int>(c.seconds * 10) - 2);
    EXPECT_EQ(StateOf(&waiter), NpcStateType::Cook) << "still cooking just before its time";
    EXPECT_EQ(order->StateType, OrderStateType::Making);
    Frames(4);
    EXPECT_EQ(order->StateType, OrderStateType::Completed);
    ASSERT_EQ(StateOf(&waiter), NpcStateType::CookTakefood);
    EXPECT_EQ(LastClip(waiter), "waiter_take");
    // Only recipe 34 has a row that names a dish character, so the dish and its plate are checked
    // for that case alone.
    if (c.recipe == kRecipe) {
      CharacterBase* dish = Body(waiter).CharacterEquip();
      ASSERT_NE(dish, nullptr);
      EXPECT_EQ(dish->ChaId, 34);
      ASSERT_NE(dish->CharacterEquip(), nullptr);
      EXPECT_EQ(dish->CharacterEquip()->ChaId, Npcs().PanziID) << "the dish carries the plate";
    }
    // Copied before the clip ends, since the carrying state then replaces the walk name; the last
    // check of the loop compares against this copy.
    const std::string ownWalk = Body(waiter).WalkAniName;
    EndClip(waiter);
    ASSERT_EQ(StateOf(&waiter), NpcStateType::ToSendFood) << "a waiter carries the dish itself";
    // Seat 5 has AggregateId 1, and point 13 is the serving point with the same AggregateId.
    EXPECT_EQ(waiter.TargetPointID(), 13) << "the serving point of the guest's seat";
    EXPECT_EQ(Body(waiter).WalkAniName, "waiter_serve");
    if (c.recipe == kRecipe) {
      EXPECT_EQ(Body(waiter).CharacterEquip()->WaitAniName, "dish_walk");
    }
    ArriveAll(waiter);
    EXPECT_EQ(LastClip(waiter), "waiter_put");
    EndClip(waiter);
    EXPECT_EQ(order->StateType, OrderStateType::Delivered);
    EXPECT_EQ(waiter.CurOrderData(), nullptr);
    EXPECT_EQ(StateOf(&waiter), NpcStateType::Idle);
    EXPECT_EQ(Body(waiter).WalkAniName, ownWalk) << "its own walk again";
  }
}

TEST_F(ServingStatesTest, TheKitchenStatesRefuseOrdersNotInTheirStep) {
  NpcAiBase& waiter = Make<NpcWaiterAi>("waiter", kWaiter, 7);
  AddServingStates(waiter);
  struct Case {
    NpcStateType state;
    OrderStateType orderState;
    bool keepsOrder;
  } cases[] = {{NpcStateType::Cook, OrderStateType::HaveOrder, false},
               {NpcStateType::CookTakefood, OrderStateType::Making, true},
               {NpcStateType::CookSend, OrderStateType::Making, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    waiter.ChangeState(NpcStateType::Idle);
    order->StateType = c.orderState;
    waiter.SetCurOrderData(order);
    waiter.ChangeState(c.state);
    // No frame runs in between: the refusing state falls back to Idle within the ChangeState call
    // itself.
    EXPECT_EQ(StateOf(&waiter), NpcStateType::Idle);
    // Cook lets go of an order it refuses, while the two later states leave it with the waiter,
    // hence the clean-up on the next line before another case begins.
    EXPECT_EQ(waiter.CurOrderData() != nullptr, c.keepsOrder);
    waiter.SetCurOrderData(nullptr);
  }
}

// Without a free kitchenware point in its area the cook says so, puts the order back into the kitchen
// queue and gives up cooking for good.
TEST_F(ServingStatesTest, ACookWithoutAKitchenGivesTheOrderBackAndStopsCooking) {
  NpcAiBase& waiter = Make<NpcWaiterAi>("waiter", kWaiter, 7);
  AddServingStates(waiter);
  waiter.ChangeState(NpcStateType::Idle);
  // No point of the graph carries area 204, so the search for kitchenware comes up empty.
  waiter.SetCurRestaurantId(204);
  order->StateType = OrderStateType::Making;
  waiter.SetCurOrderData(order);
  errors.clear();
  waiter.ChangeState(NpcStateType::Cook);
  EXPECT_EQ(Errors("ID为 3 的服务员没有找到区域ID为 204 对应的厨具点"), 1);
  EXPECT_EQ(StateOf(&waiter), NpcStateType::Idle);
  EXPECT_FALSE(waiter.FSM()->HasState(NpcStateType::Cook));
  EXPECT_EQ(waiter.CurOrderData(), nullptr);
  EXPECT_EQ(order->StateType, OrderStateType::HaveOrder);
  // The queue goes by the order's own RestaurantId, 203, and not by the area 204 that the waiter
  // was moved to.
  EXPECT_EQ(InformationManager::Instance().GetRestaurantOrderByRestaurantID(203), order) << "back in the kitchen queue";
}

// Any role but a waiter carries the cooked dish to the meal area and hands the order to the finished
// queue, releasing its work place.
TEST_F(ServingStatesTest, AChefCarriesTheCookedDishToTheMealArea) {
  NpcAiBase& chef = Make<NpcChefAi>("chef", kChef, 10);
  AddServingStates(chef);
  chef.ChangeState(NpcStateType::Idle);
  // The chef enters at CookTakefood without having cooked, so the kitchenware point is marked as
  // its work place by hand.
  Graph().SetSpecialPointState(10, kChef);
  order->StateType = OrderStateType::Completed;
  chef.SetCurOrderData(order);
  chef.ChangeState(NpcStateType::CookTakefood);
  EXPECT_EQ(LastClip(chef), "chef_take");
  EndClip(chef);
  ASSERT_EQ(StateOf(&chef), NpcStateType::CookSend);
  EXPECT_EQ(chef.TargetPointID(), 11) << "the meal area";
  ArriveAll(chef);
  EXPECT_EQ(LastClip(chef), "chef_put");
  EndClip(chef);
  EXPECT_EQ(StateOf(&chef), NpcStateType::Idle);
  EXPECT_EQ(chef.CurOrderData(), nullptr);
  EXPECT_EQ(InformationManager::Instance().GetFinishOrderByRestaurantID(203), order) << "in the finished queue";
}

// Fetching and carrying a finished dish: the serving point of the seat, else the seat, else the born point.
TEST_F(ServingStatesTest, TheDishGoesToTheSeatsServingPointElseTheSeatElseTheBornPoint) {
  NpcAiBase& waiter = Make<NpcWaiterAi>("waiter", kWaiter, 7);
  AddServingStates(waiter);
  struct Case {
    int seat;
    // With seat -1 the dish goes to point 1, where the guest was made; the waiter was made at 7,
    // so the two starts can't be mixed up.
    int target;
  } cases[] = {{5, 13}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat);
    waiter.ChangeState(NpcStateType::Idle);
    guest->SetSeatPointId(c.seat);
    // The round before ended with Delivered, so the order is put back to Sending before the waiter
    // gets it.
    order->StateType = OrderStateType::Sending;
    waiter.SetCurOrderData(order);
    waiter.ChangeState(NpcStateType::TakeFood);
    EXPECT_EQ(waiter.TargetPointID(), 12) << "the take-food point";
    ArriveAll(waiter);
    EXPECT_EQ(LastClip(waiter), "waiter_take");
    EndClip(waiter);
    ASSERT_EQ(StateOf(&waiter), NpcStateType::ToSendFood);
    EXPECT_EQ(waiter.TargetPointID(), c.target);
    ArriveAll(waiter);
    EndClip(waiter);
    EXPECT_EQ(order->StateType, OrderStateType::Delivered);
    EXPECT_EQ(StateOf(&waiter), NpcStateType::Idle);
  }
  // Without a guest neither state starts.
  order->FromCharacter = nullptr;
  for (auto [state, line] : {std::pair{NpcStateType::TakeFood, "服务员找不到取餐点进入待机状态"},
                             {NpcStateType::ToSendFood, "服务员没有顾客的订单，进入待机状态"}}) {
    waiter.ChangeState(NpcStateType::Idle);
    waiter.SetCurOrderData(order);
    // Cleared after the change to Idle, so that the count covers only the state under test. Each
    // state has its own message, which tells the two refusals apart.
    errors.clear();
    waiter.ChangeState(state);
    EXPECT_EQ(Errors(line), 1);
    EXPECT_EQ(StateOf(&waiter), NpcStateType::Idle);
  }
}

// A guest sent to a scene event walks to the door, takes a free seat and, seated, joins the event only
// while it runs in its own area; with no free seat it leaves.
TEST_F(ServingStatesTest, AGuestGoesToASceneEventThroughTheDoorAndASeat) {
  NpcFSMManager& fsm = *guest->FSM();
  fsm.AddState(std::make_unique<NpcToSceneEventState>(&fsm));
  fsm.AddState(std::make_unique<NpcReadySceneEventState>(&fsm));
  fsm.AddState(std::make_unique<NpcSceneEventState>(&fsm));
  SceneEventModel& events = *Models().sceneEventModel;
  struct Case {
    const char* name;
    bool seatTaken;
    int eventArea;
    NpcStateType seated;
  } cases[] = {{"no free seat", true, 203, NpcStateType::Exit},
               {"the event of its area", false, 203, NpcStateType::SceneEvent},
               {"an event elsewhere", false, 202, NpcStateType::WaitOrder},
               {"no event", false, -1, NpcStateType::WaitOrder}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guest->ChangeState(NpcStateType::Idle);
    guest->SetSeatPointId(-1);
    // Seat 5 is the only seat of area 203, so 1 here leaves the guest nowhere to sit. It is
    // written in every round because a guest that sat down left it at 1.
    Graph().SetSeatPointState(5, c.seatTaken ? 1 : 0);
    events.userSceneEventVO.CurSceneEventRestID = c.eventArea;
    events.userSceneEventVO.EventTime_Start = Orv::TimeManager::GetTimeStamp(true);
    // An event that starts now and lasts an hour is still running when the guest sits down; area
    // -1 with length 0 stands for no event.
    events.userSceneEventVO.EventTime_Duration = c.eventArea == -1 ? 0 : 3600;
    guest->ChangeState(NpcStateType::ToSceneEvent);
    EXPECT_EQ(guest->TargetPointID(), 2) << "the door";
    while (Body(*guest).arrive && guest->CurPointID() != 2) Body(*guest).Arrive();
    // The loop above stops at the door instead of using ArriveAll, which might play the walk to
    // the seat as well and skip past the state checked next.
    Frame(1 / 60.0f);
    if (c.seatTaken) {
      EXPECT_EQ(StateOf(guest), NpcStateType::Exit);
      continue;
    }
    ASSERT_EQ(StateOf(guest), NpcStateType::ReadySceneEvent);
    EXPECT_EQ(guest->SeatPointId(), 5);
    EXPECT_EQ(Graph().GetSeatPointState(5), 1) << "taken";
    ArriveAll(*guest);
    EXPECT_EQ(StateOf(guest), c.seated);
  }
}

}  // namespace
}  // namespace yelvo::test
