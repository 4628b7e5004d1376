// The NPC AI base and its state machine, and the order queues, on a recording body over the fixture's
// way point graph.
#include <gtest/gtest.h>

#include <memory>

#include "characters/CharacterBase.h"
#include "core/Display.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Files.h"
#include "engine/json/Json.h"
#include <nlohmann/json.hpp>
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "restaurant/IOrderDialog.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/RecordingBody.h"
#include "restaurant/RestaurantTest.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/ai/NpcState.h"
#include "town/ITownMapPathPoint.h"

namespace yelvo::test {

namespace {

// Writes its enter, update and exit calls to a log that several states share, so one vector shows
// their order across states. The log is held by raw pointer and belongs to the test body, so a
// test disposes the machine before its local log ends; the fixture destroys the object only later,
// in TearDown.
class CountingState : public NpcState {
 public:
  CountingState(NpcFSMManager* fsm, NpcStateType type, std::vector<std::string>* log) : NpcState(fsm), type_(type), log_(log) {}
  NpcStateType StateType() const override { return type_; }
  void OnEnter() override { log_->push_back("enter " + std::to_string(static_cast<int>(type_))); }
  void OnUpdate() override { log_->push_back("update " + std::to_string(static_cast<int>(type_))); }
  // The base exit still runs, so the log line is added to what leaving a state does. Enter and
  // update replace the base versions outright.
  void OnExit() override {
    NpcState::OnExit();
    log_->push_back("exit " + std::to_string(static_cast<int>(type_)));
  }

 private:
  NpcStateType type_;
  std::vector<std::string>* log_;
};

// Puts the AI on a body that only records what it is asked to do. Walks, clips and picture bubbles
// therefore end when a test calls Arrive, clipEnd or pictureEnd, and timers run only when the
// clock is stepped.
class NpcAiTest : public RestaurantTest {
 protected:
  void SetUp() override {
    RestaurantTest::SetUp();
    Write("Config/Lang/AI_Language_en.json", std::string("{\"list\":[") + R"({"id":15,"type":2,"value":"Hello {NAME}!"},{"id":16,"type":1,"value":"emoji_heart"})" + "]}");
    // Action 10 has a clip and action 11 has an empty one, which covers playing an action that has
    // nothing to show.
    StoryTable("NpcActionList", R"({"id":1,"NpcID":40,"ActionID":10,"ActionRes":"npc_order"},)"
                                R"({"id":2,"NpcID":40,"ActionID":11,"ActionRes":""})");
    ShowTown(2);
    row.id = 40;
    row.hunger = "5,9";
    go = &engine::GameObject::Create("npc");
    body = &go->AddComponent<RecordingBody>();
    ai = &go->AddComponent<NpcAiBase>();
  }
  void TearDown() override {
    // go is still null if the set-up stopped before creating it. The object goes before the base
    // fixture takes its world down.
    if (go) engine::DestroyImmediate(go);
    RestaurantTest::TearDown();
  }
  // The role is set before Init, which starts the guest at point 1 for area 201. The single
  // scripted draw of 0 makes the hunger text "5,9" give 5.
  void Guest() {
    ai->ChaAiType = CharacterAiType::Guest;
    draws = {0};
    ai->Init(&row, 1, 201);
  }
  // Advances only the time manager, in slices of 0.1 s, and runs no engine frame. The length is
  // rounded to whole slices, so callers stay about half a second away from a deadline on either
  // side.
  static void Step(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) Orv::TimeManager::Instance().Update(0.1f);
  }

  // Init takes this row by pointer, so it lives in the fixture, and a test can edit it and call
  // Init again.
  INpcItem row;
  engine::GameObject* go = nullptr;
  RecordingBody* body = nullptr;
  NpcAiBase* ai = nullptr;
};

TEST_F(NpcAiTest, TheMachineKeepsItsRules) {
  std::vector<std::string> log;
  NpcFSMManager& fsm = ai->CreateFSM();
  fsm.AddState(std::make_unique<CountingState>(&fsm, NpcStateType::Idle, &log));
  fsm.AddState(std::make_unique<CountingState>(&fsm, NpcStateType::Birth, &log));
  auto second = std::make_unique<CountingState>(&fsm, NpcStateType::Idle, &log);
  // The address is taken before the move and is only compared, never followed, because the machine
  // may already have destroyed the refused state.
  NpcState* duplicate = second.get();
  fsm.AddState(std::move(second));
  EXPECT_NE(fsm.GetState(NpcStateType::Idle), duplicate) << "the first state of a type stays";

  // The rows depend on their order: each starts in the state the row before it left. Birth shows
  // in the log as 1 and Idle as 2.
  struct Case {
    const char* name;
    NpcStateType to;
    std::vector<std::string> log;
    NpcStateType current;
  } cases[] = {
      {"first change only enters", NpcStateType::Birth, {"enter 1"}, NpcStateType::Birth},
      {"the current type is ignored", NpcStateType::Birth, {}, NpcStateType::Birth},
      {"an unregistered type is ignored", NpcStateType::SceneEvent, {}, NpcStateType::Birth},
      {"exit before enter", NpcStateType::Idle, {"exit 1", "enter 2"}, NpcStateType::Idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    fsm.ChangeState(c.to);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(fsm.StateType, c.current);
  }
  // The component runs the current state each frame.
  log.clear();
  engine::Application::Get().Tick(1 / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"update 2"}));
  // Removing the current state leaves it current without an exit, but it can no longer be entered.
  log.clear();
  fsm.RemoveState(NpcStateType::Idle);
  EXPECT_FALSE(fsm.HasState(NpcStateType::Idle));
  EXPECT_EQ(fsm.StateType, NpcStateType::Idle);
  // The removed Idle state must still be alive here, since it gets this update and then its exit.
  // The last change, back to Idle, finds no such state and adds nothing to the log.
  fsm.OnUpdate();
  fsm.ChangeState(NpcStateType::Birth);
  fsm.ChangeState(NpcStateType::Idle);
  EXPECT_EQ(log, (std::vector<std::string>{"update 2", "exit 2", "enter 1"}));
  // The machine's listing names the states.
  std::vector<std::string> lines;
  // The flag is static and shared with other tests, so its old value is put back after the
  // listing.
  const bool debug = Orv::Display::isDebug;
  Orv::Display::isDebug = true;
  const uint64_t listener = engine::Debug::AddListener(
      [&lines](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  fsm.PrintAllState();
  // The listener writes to the local lines by reference, so it has to go before they do.
  engine::Debug::RemoveListener(listener);
  Orv::Display::isDebug = debug;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Birth] currentState:[Birth]"), lines.end());
  log.clear();
  // Birth is current at this point, so disposing exits it once and leaves the machine with no
  // state.
  fsm.Dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"exit 1"}));
  EXPECT_EQ(fsm.StateType, NpcStateType::None);
}

TEST_F(NpcAiTest, AGuestWalksItsPathReleasingWhatItLeaves) {
  Guest();
  EXPECT_EQ(ai->CurPointID(), 1);
  EXPECT_EQ(ai->ServerIdList(), (std::vector<int>{201}));
  // The guest holds its whole path and its start beforehand, so each release can be seen. The last
  // argument picks the slot: 0 is the guests' hold on a point, 1 the staff's.
  for (int p : {2, 3, 5}) Graph().SetPointState(p, 40, 0);
  Graph().SetPointState(1, 40, 0);
  ai->m_Path = {2, 3, 5};
  ai->Move();
  EXPECT_EQ(Graph().GetPointHolder(1, 0), 0) << "the point left is released";
  ASSERT_EQ(body->moves.size(), 1u);
  struct Leg {
    int cur, moveEnd;
    engine::Vector3 to;
  };
  // To the right of the point left: +0.1 on every axis; the seat exactly.
  const Leg legs[] = {{1, 2, {2.1f, 0.1f, 0.1f}}, {2, 3, {4.1f, 1.1f, 0.1f}}, {3, 5, {6, 0, 0}}};
  // Each Arrive ends one leg and starts the next, which is why moves[i] exists on every pass. The
  // current point changes only on arrival, while the end point stays 2 for all three legs.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ai->CurPointID(), legs[i].cur);
    EXPECT_EQ(ai->CurMoveEndPointID(), legs[i].moveEnd);
    EXPECT_EQ(ai->EndPointID(), 2);
    EXPECT_FLOAT_EQ(body->moves[i].x, legs[i].to.x);
    EXPECT_FLOAT_EQ(body->moves[i].y, legs[i].to.y);
    EXPECT_FLOAT_EQ(body->moves[i].z, legs[i].to.z);
    body->Arrive();
  }
  EXPECT_EQ(ai->CurPointID(), 5);
  EXPECT_TRUE(ai->m_Path.empty());
  EXPECT_EQ(body->waits, 1);
  EXPECT_EQ(Graph().GetPointHolder(2, 0), 0);
  EXPECT_EQ(Graph().GetPointHolder(3, 0), 0);
  EXPECT_EQ(Graph().GetPointHolder(5, 0), 40) << "the last point stays held";

  // Back to the left of the seat: -0.1; DontRemovePath walks to the same point once more.
  ai->m_Path = {2};
  // The flag works once: the first arrival clears it and keeps the path, the second empties the
  // path and waits. That is the second wait, and the Move on an empty path makes the third.
  ai->SetDontRemovePath(true);
  ai->Move();
  EXPECT_FLOAT_EQ(body->moves.back().x, 1.9f);
  body->Arrive();
  EXPECT_EQ(ai->m_Path, (std::vector<int>{2}));
  EXPECT_FALSE(ai->DontRemovePath());
  body->Arrive();
  EXPECT_TRUE(ai->m_Path.empty());
  ai->Move();
  EXPECT_EQ(body->waits, 3) << "an empty path only waits";
}

TEST_F(NpcAiTest, StaffWalkExactlyToThePoints) {
  ai->ChaAiType = CharacterAiType::Waiter;
  ai->Init(&row, 2, 201);
  // Point 3 is held in both slots, by this waiter and by guest 77, so a release of the wrong slot
  // would show.
  Graph().SetPointState(3, 40, 1);
  Graph().SetPointState(3, 77, 0);
  ai->m_Path = {3};
  ai->Move();
  body->Arrive();
  EXPECT_FLOAT_EQ(body->moves[0].x, 4);
  EXPECT_FLOAT_EQ(body->moves[0].y, 1);
  EXPECT_EQ(Graph().GetPointHolder(3, 1), 40);
  EXPECT_EQ(Graph().GetPointHolder(3, 0), 77) << "a guest's hold is not the staff's to release";
  ai->ChaAiType = CharacterAiType::Chef;
  // A chef takes its areas from the row's list and not from the area given to Init.
  row.serverID = "101,103";
  ai->Init(&row, 2, 201);
  EXPECT_EQ(ai->ServerIdList(), (std::vector<int>{101, 103}));
  ai->ChangeRestaurantId(202);
  EXPECT_EQ(ai->ServerIdList(), (std::vector<int>{101, 103})) << "a chef keeps its areas";
}

TEST_F(NpcAiTest, HungerIsDrawnFromItsText) {
  struct Case {
    const char* hunger;
    uint32_t raw;
    float expected;
  } cases[] = {{"5,9", 0, 5}, {"5,9", 3, 8}, {"5,9", 4, 5}, {"7", 3, 7}, {"9,5", 2, 9}, {"", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hunger) + " " + std::to_string(c.raw));
    row.hunger = c.hunger;
    // Cleared so that a row cannot pass on the value the row before it left.
    ai->InitialHunger = 0;
    draws = {c.raw};
    ai->Init(&row, 1, 201);
    EXPECT_FLOAT_EQ(ai->InitialHunger, c.expected);
  }
}

TEST_F(NpcAiTest, BubblesEndAsTheirLineSaysEvenWhileNpcsAreHidden) {
  Guest();
  struct Case {
    const char* name;
    int line;
    bool shown;
    int endsAtOnce, endsAfterTime;
    std::vector<std::string> texts, pictures;
  } cases[] = {
      {"a missing line ends at once", 99, true, 1, 1, {}, {}},
      {"a text line ends after its time", 15, true, 0, 1, {"Hello Tilly!"}, {}},
      {"a hidden text line still ends after its time", 15, false, 0, 1, {}, {}},
      {"a picture ends when its bubble says", 16, true, 0, 0, {}, {"emoji_heart"}},
      // Mended: a hidden picture used to never end, stalling dialogues during stories.
      {"a hidden picture ends after its time", 16, false, 0, 1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    body->texts.clear();
    body->pictures.clear();
    NpcManager::Instance().m_IsShowNpc = c.shown;
    int ends = 0;
    // The bubble gets 2 s and is checked at 1.5 s and 2.5 s. The counter rises on every call, so
    // an end that ran twice would show too.
    ai->BubblePop(c.line, engine::Action::Forever([&ends] { ++ends; }), 2.0f, false, false, "Tilly");
    EXPECT_EQ(ends, c.endsAtOnce);
    Step(1.5f);
    EXPECT_EQ(ends, c.endsAtOnce) << "not before its time";
    Step(1.0f);
    EXPECT_EQ(ends, c.endsAfterTime);
    EXPECT_EQ(body->texts, c.texts);
    EXPECT_EQ(body->pictures, c.pictures);
  }
  // The manager is shared by all tests, so the last case's hidden setting must not stay.
  NpcManager::Instance().m_IsShowNpc = true;
  int ends = 0;
  ai->BubblePop(16, engine::Action::Forever([&ends] { ++ends; }), 2.0f, true, true, "");
  EXPECT_TRUE(ai->IsKeepShow());
  EXPECT_EQ(ai->ResidentIconName(), "emoji_heart");
  body->pictureEnd();
  EXPECT_EQ(ends, 1);
}

TEST_F(NpcAiTest, StateActionsRunForTheirTimeOrClip) {
  Guest();
  NpcFSMManager& fsm = ai->CreateFSM();
  std::vector<std::string> log;
  fsm.AddState(std::make_unique<CountingState>(&fsm, NpcStateType::Idle, &log));
  NpcState& state = *fsm.GetState(NpcStateType::Idle);
  int ends = 0;
  const engine::Action end = engine::Action::Forever([&ends] { ++ends; });

  // The fields are action, line and seconds. With 4 s given, the timer ends the action, whatever
  // the clip does: not yet at 3.5 s, but by 4.5 s.
  state.PlayStateAction(ActionInfo{10, 0, 4}, end, false);
  EXPECT_TRUE(state.IsPlayAction);
  EXPECT_EQ(body->clips, (std::vector<std::string>{"npc_order"}));
  Step(3.5f);
  EXPECT_EQ(ends, 0);
  Step(1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(state.IsPlayAction);
  EXPECT_EQ(body->equipsCleared, 1);

  // With no seconds given, no timer runs and the end waits for the clip.
  state.PlayStateAction(ActionInfo{10, 0, 0}, end, false);
  EXPECT_EQ(ends, 1);
  body->clipEnd();
  EXPECT_EQ(ends, 2) << "a single play ends with its clip";

  // No clip for action 11, but a line to say: the line's 6 seconds.
  state.PlayStateAction(ActionInfo{11, 15, 0}, end, true);
  EXPECT_TRUE(state.IsPlayAction);
  EXPECT_EQ(body->texts.size(), 1u);
  Step(5.5f);
  EXPECT_EQ(ends, 2);
  Step(1.0f);
  EXPECT_EQ(ends, 3);

  // Neither: nothing waits and the end does not run.
  state.PlayStateAction(ActionInfo{11, 0, 0}, end, true);
  EXPECT_FALSE(state.IsPlayAction);
  // Leaving the machine cancels a running timer, and a clip that ends after it runs nothing.
  state.PlayStateAction(ActionInfo{10, 0, 4}, end, false);
  state.PlayStateAction(ActionInfo{10, 0, 0}, end, false);
  // Copied before Dispose, so the old callback can still be called afterwards. The 5 s step also
  // passes the 4 s timer of the first action, so neither way of ending may raise the count.
  const engine::Action lateClipEnd = body->clipEnd;
  fsm.Dispose();
  Step(5.0f);
  lateClipEnd();
  EXPECT_EQ(ends, 3);
}

TEST_F(NpcAiTest, OrderQueuesAreFirstInFirstOutPerArea) {
  InformationManager& info = InformationManager::Instance();
  auto other = &engine::GameObject::Create("other").AddComponent<NpcAiBase>();
  auto order = [&](NpcAiBase* from, int area) {
    auto o = std::make_shared<RestaurantOrderData>();
    o->TransactionId = 34;
    o->RestaurantId = area;
    o->FromCharacter = from;
    return o;
  };
  Guest();  // area 201
  auto a = order(ai, 201), b = order(other, 201), c = order(ai, 201), d = order(ai, 202);
  // Orders a and c come from the guest and b from the other character. The same order can stand in
  // several queues at once, as a and b do below.
  for (auto& o : {a, b, c}) info.AddOrderToNewDic(201, o);
  info.AddOrderToNewDic(202, d);
  info.AddOrderToRestaurantDic(201, a);
  info.AddOrderToFinishList(201, b);
  // Takes a and c out of the new orders and a out of the restaurant queue. Order d is also this
  // guest's, but it is queued under 202, which is not the guest's area.
  info.RemoveOrderByCharacter(ai);
  EXPECT_EQ(info.GetNewOrderByRestaurantID(201), b);
  // Getting an order also takes it out of its queue, so b is gone after the first call. An area
  // that never had a queue gives null as well.
  EXPECT_EQ(info.GetNewOrderByRestaurantID(201), nullptr);
  EXPECT_EQ(info.GetRestaurantOrderByRestaurantID(201), nullptr);
  EXPECT_EQ(info.GetFinishOrderByRestaurantID(201), b);
  EXPECT_EQ(info.GetNewOrderByRestaurantID(202), d) << "orders under another area stay";
  EXPECT_EQ(info.GetNewOrderByRestaurantID(105), nullptr);
  info.AddOrderToNewDic(201, a);
  info.AddOrderToNewDic(201, c);
  EXPECT_EQ(info.GetNewOrderByRestaurantID(201), a);
  // Order c is still queued here, so Init has something to drop.
  info.Init();
  EXPECT_EQ(info.GetNewOrderByRestaurantID(201), nullptr);
  EXPECT_TRUE(info.NewOrders().empty());
}

TEST_F(NpcAiTest, OrderDialogueCellsParseToLines) {
  struct Case {
    const char* waiter;
    // A part that is not a number is skipped and the rest keep their order: "12|x|14" gives 12 and
    // 14.
    std::vector<int> lines;
  } cases[] = {{"12|13", {12, 13}}, {"", {}}, {"12|x|14", {12, 14}}, {"7", {7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waiter);
    IOrderDialog row;
    row.waiterDialog = c.waiter;
    EXPECT_EQ(row.WaiterList(), c.lines);
    EXPECT_TRUE(row.CustomerList().empty());
  }
}

// The NPC lines that show a picture (type 1) name a picture the data pack has: a guest's bubble draws it.
TEST(NpcAiDataPack, EveryPictureLineNamesAPictureOfThePack) {
  // Reads the real data from the source tree, not tables written by a fixture.
  const std::string data = std::string(YELVO_SOURCE_DIR) + "/data/";
  std::string rows, table;
  ASSERT_TRUE(engine::Files::ReadAllText(data + "Config/Lang/AI_Language_en.json", rows));
  ASSERT_TRUE(engine::Files::ReadAllText(data + "resourcesWrap.json", table));
  engine::json::Value parsed;
  ASSERT_TRUE(engine::json::TryParse(rows, parsed));
  int pictures = 0;
  for (const auto& row : parsed["list"]) {
    if (row.value("type", 0) != 1) continue;
    const std::string picture = row.value("value", std::string());
    SCOPED_TRACE(picture);
    ++pictures;
    // A plain text search that includes the closing quote, so a longer name that merely starts the
    // same does not count. It expects no space after the colon in the table.
    EXPECT_NE(table.find("\"mAssetName\":\"" + picture + "\""), std::string::npos) << "a bubble picture in the data pack";
  }
  // Without this, a list with no picture lines would pass with nothing checked.
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace yelvo::test
