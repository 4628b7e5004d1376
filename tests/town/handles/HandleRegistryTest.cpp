/*
 * Checks how the key in a slot's row selects its handler, what the dispatcher answers when there
 * is none, and how story action rows become stored slot pairs. The fixture tests build town 2
 * first, because that load registers the handlers of its slots, and then go through the static
 * entry points of TownSlotSpecialHandle. Results are read from the handler instances, from a log
 * listener, from the call trace or from the slot's stored pairs. Handlers are shared by the slots
 * of one key, so the last slot looked up or dispatched matters to what a handler reports.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/handles/DoorHandles.h"
#include "town/handles/HandlesTest.h"
#include "town/handles/LobbyWallHandle.h"
#include "town/handles/MenuCardHandle.h"
#include "town/handles/SlotMenuCard.h"
#include "town/handles/SculptureHandles.h"
#include "town/handles/TownClearHandles.h"

namespace yelvo::test {
namespace {

// The same kind and value (a request by its code).
void ExpectSameValue(const HandleArg& got, const HandleArg& expected) {
  // The kinds have to match before the std::get calls below, which throw on a different
  // alternative. The fatal check leaves only this helper, so a caller's loop goes on to its next
  // case.
  ASSERT_EQ(got.index(), expected.index());
  if (const int* i = std::get_if<int>(&got)) {
    EXPECT_EQ(*i, std::get<int>(expected));
  } else if (const bool* b = std::get_if<bool>(&got)) {
    EXPECT_EQ(*b, std::get<bool>(expected));
  } else if (const std::string* s = std::get_if<std::string>(&got)) {
    EXPECT_EQ(*s, std::get<std::string>(expected));
  } else if (const SkinRows* r = std::get_if<SkinRows>(&got)) {
    // Compares the list pointers, not the rows: a null answer differs from a pointer to an empty
    // list.
    EXPECT_EQ(*r, std::get<SkinRows>(expected));
  } else if (const SlotCmdCallback* k = std::get_if<SlotCmdCallback>(&got)) {
    // Only the code counts here, not what else the request carries. A kind without a branch in
    // this chain passes as soon as the index matches.
    EXPECT_EQ(k->k, std::get<SlotCmdCallback>(expected).k);
  }
}

// Adds a log recorder to the slot fixture. A test opts in with ListenToLog, so lines logged before
// that call, such as those of the town load, are not counted.
class HandleRegistryTest : public HandlesTest {
 protected:
  // Log lines of the given level seen while the test runs.
  std::vector<std::string> LogLines(engine::LogType type) {
    std::vector<std::string> out;
    for (const auto& [t, m] : logs_)
      if (t == type) out.push_back(m);
    return out;
  }
  void ListenToLog() {
    // The callback captures this, so it must be removed before the fixture is destroyed; TearDown
    // does that with the id kept here. Call it once per test, since a second call would overwrite
    // the id of the first listener.
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType t) { logs_.emplace_back(t, m); });
  }
  void TearDown() override {
    // 0 means that the test never listened. The removal comes before the base teardown, so nothing
    // logged there reaches logs_.
    if (listener_) engine::Debug::RemoveListener(listener_);
    HandlesTest::TearDown();
  }
  std::vector<std::pair<engine::LogType, std::string>> logs_;
  uint64_t listener_ = 0;
};

TEST_F(HandleRegistryTest, EveryKeyGetsItsHandlerClass) {
  Build(2);
  TownSlotSpecialHandle::RegSpecialHandle(1131);
  struct Case {
    int key;
    // std::type_info cannot be copied, so the case holds a reference; typeid objects live until
    // the program ends.
    const std::type_info& type;
    bool records;
  };
  const Case cases[] = {
      {3, typeid(SpeciaHandle_R2_LobbyCenterWall), false}, {10, typeid(SpecialHandleDoor), false},
      {12, typeid(SpecialHandleMenuCard), false},         {21, typeid(SpecialHandleWeeds), false},
      {22, typeid(SpecialHandleWeeds), false},            {23, typeid(SpecialHandleKitchenDoor), false},
      {33, typeid(SpecialHandleKitchenWindow), false},    {35, typeid(SpecialHandleKitchenDoor), false},
      {36, typeid(SpecialHandleSculpture), true},         {37, typeid(SpecialHandleHallJukebox), false},
      {100, typeid(SpecialHandle_R2_Common_UnLockArea), false},
      {200, typeid(SpecialHandle_Common_CreateSpecialSlot), false},
      {300, typeid(SpecialHandle_TownClear), true},       {301, typeid(SpeciaHandle_PuzzlePass), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SpecialHandleBase* h = TownSlotSpecialHandle::GetHandleByKey(c.key);
    ASSERT_NE(h, nullptr);
    // typeid of the dereferenced handler gives its exact class. A dynamic_cast would also accept a
    // class derived from the expected one. The null check above has to stop the test first, as
    // typeid throws on a dereferenced null pointer.
    EXPECT_EQ(typeid(*h), c.type);
    EXPECT_EQ(h->IsMultiSlot(), c.records);
  }
  EXPECT_NE(TownSlotSpecialHandle::GetHandleByKey(21), TownSlotSpecialHandle::GetHandleByKey(22)) << "one instance per key";
  EXPECT_NE(TownSlotSpecialHandle::GetHandleByKey(23), TownSlotSpecialHandle::GetHandleByKey(35));
  // The fixture has rows with these keys (2141 has 0, 2142 has -1, 2140 has 5), so the load did
  // meet them and still made no handler.
  for (int key : {0, -1, 5}) EXPECT_EQ(TownSlotSpecialHandle::GetHandleByKey(key), nullptr) << key;
}

TEST_F(HandleRegistryTest, RecordingKeysKeepEachSlotOnce) {
  Build(2);
  // The slot manager registers again at every map-part opening.
  for (int i = 0; i < 3; ++i) TownSlotSpecialHandle::RegSpecialHandle(2108);
  TownSlotSpecialHandle::RegSpecialHandle(1131);
  // The order is that of registration: the load brings 2107 and 2108, the three repeats of 2108
  // add nothing, and 1131 comes last.
  EXPECT_EQ(TownSlotSpecialHandle::GetHandleByKey(36)->MultiSlot(), (std::vector<int>{2107, 2108, 1131}));
  // The area 2 rows 2905 to 2907 have key 300 as well, but they are not in the list after the
  // load.
  EXPECT_EQ(TownSlotSpecialHandle::GetHandleByKey(300)->MultiSlot(), (std::vector<int>{2901, 2903, 2910, 10030, 10040}));
  // The pointer is taken before InitSlotHandle runs again and read after it, so the check also
  // relies on the handler instance surviving a repeated registration.
  auto* pass = dynamic_cast<SpeciaHandle_PuzzlePass*>(TownSlotSpecialHandle::GetHandleByKey(301));
  Slots().InitSlotHandle();
  EXPECT_EQ(pass->SlotIds(), (std::vector<int>{2286, 2287}));
  EXPECT_TRUE(TownSlotSpecialHandle::GetHandleByKey(10)->MultiSlot().empty()) << "a door does not record its slots";
}

// One door handler serves both doors: it is pointed at the slot of each call, while the row it reads stays
// the one of the first door registered under the key (its theme prefix names the parts it looks for).
TEST_F(HandleRegistryTest, ASharedHandlerReadsTheRowOfTheFirstSlotRegisteredUnderItsKey) {
  Build(2);
  SpecialHandleBase* first = TownSlotSpecialHandle::GetSpecialHandleBaseSlotId(2101);
  SpecialHandleBase* second = TownSlotSpecialHandle::GetSpecialHandleBaseSlotId(2102);
  ASSERT_EQ(first, second);
  // Looking a slot up already points the shared handler at it. After the second lookup, first
  // reports 2102 too, since both pointers name one object.
  EXPECT_EQ(second->SlotId(), 2102);
  EXPECT_EQ(second->FirstRow()->id, 2101);
  // Row 2101 has the prefix "r2_door_" and row 2102 has "r2_gate_". The handler looks under 2102's
  // anchor with the prefix of 2101, so this child is not matched and the answer stays "_on" until
  // an "r2_door_" child is added.
  AddChild(2102, "r2_gate_1_closed");
  EXPECT_EQ(TownSlotSpecialHandle::ExecuteHandleRetT(2102), "_on") << "the second door's own prefix is not read";
  AddChild(2102, "r2_door_1_closed");
  EXPECT_EQ(TownSlotSpecialHandle::ExecuteHandleRetT(2102), "_closed");
}

TEST_F(HandleRegistryTest, SlotsWithoutHandlerLogTheMissingHandlerAndAnswerDefaults) {
  Build(2);
  // Listening starts after the load, which logs warnings of its own for slots without a handler;
  // the count of three below covers just these dispatches.
  ListenToLog();
  for (int slot : {2140, 2141, 2142}) TownSlotSpecialHandle::ExcuteHandle(slot, SpecialHandleType::Create);
  EXPECT_EQ(LogLines(engine::LogType::Warning).size(), 3u);
  const auto reg = [&] {
    int n = 0;
    // rfind with position 0 matches only at the start of the message, and the resulting bool adds
    // 0 or 1.
    for (const auto& m : LogLines(engine::LogType::Log)) n += m.rfind("RegSpecialHandle", 0) == 0;
    return n;
  };
  TownSlotSpecialHandle::RegSpecialHandle(2141);
  TownSlotSpecialHandle::RegSpecialHandle(2142);
  // No row has this id, so registration has to give up as quietly as it does for the keys 0 and
  // -1.
  TownSlotSpecialHandle::RegSpecialHandle(99999);
  EXPECT_EQ(reg(), 0);

  std::vector<ITownCosplayItem*> rows;
  struct Case {
    HandleKind wanted;
    HandleArgs args;
    HandleArg expected;
  };
  // The shape of the arguments can outrank the wanted kind. Text with no arguments answers an
  // empty string, but Text with one bool answers false, with three ints 0, and with a row list and
  // an int a null list.
  const Case cases[] = {
      {HandleKind::Int, {}, 0},
      {HandleKind::Text, {}, std::string()},
      {HandleKind::Text, {true}, false},
      {HandleKind::Text, {7, 7, 7}, 0},
      {HandleKind::Text, {SkinRows{&rows}, 5}, SkinRows{nullptr}},
      {HandleKind::Text, {std::string("x")}, std::string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wanted) * 100 + static_cast<int>(c.args.size()));
    ExpectSameValue(TownSlotSpecialHandle::ExecuteHandleRetT(2141, c.wanted, c.args), c.expected);
  }
  // The overload that takes an action command answers a pair; without a handler the code is None
  // and the second part is empty.
  const auto [code, extra] = TownSlotSpecialHandle::ExecuteHandleRetT(2141, SlotAtionCmd::Slot_OverAnim);
  EXPECT_EQ(code, SlotAtionCmd::None);
  EXPECT_FALSE(extra);
}

// Only Update replays the season-pass slots; every value but 0 and 1 is a Delete.
TEST_F(HandleRegistryTest, DispatchByHandlerType) {
  Build(2);
  // A stored pair gives the replay something to play, so the empty results in the loop mean that
  // no replay was started.
  SetStored(2286, 1, {Pair("r2_pass_1", SlotAtionCmd::Slot_Build)});
  for (int type : {0, 2, 3, -1, 99}) {
    SCOPED_TRACE(type);
    // Played reads the trace, so it is cleared before each dispatch to keep one type's calls out
    // of the next check.
    Orv::CallTrace::Clear();
    TownSlotSpecialHandle::ExcuteHandle(2286, static_cast<SpecialHandleType>(type));
    EXPECT_TRUE(Played(2286).empty());
  }
  Orv::CallTrace::Clear();
  TownSlotSpecialHandle::ExcuteHandle(2286, SpecialHandleType::Update);
  EXPECT_EQ(Played(2286), std::vector<std::string>{"r2_pass_1@9998"});
  // A menu state is a Delete's argument on the menu board; any type outside 0 and 1 reaches it.
  Town().GetSlotVOById(2110)->cmdData.clear();
  // The card has to be the first child of the anchor, because the check below reads GetChild(0).
  // Nothing else may be added under 2110 before it.
  AddChild(2110, "x_slot_openar_caipu");
  TownSlotSpecialHandle::ExcuteHandle(2110, static_cast<SpecialHandleType>(7), MenuCardState::Normal);
  EXPECT_NE(Anchor(2110)->GetChild(0)->GetComponent<SlotMenuCard>(), nullptr);
}

TEST(HandleValueConversion, ChangeTo) {
  std::vector<ITownCosplayItem*> rows;
  struct Case {
    HandleArg value;
    HandleKind wanted;
    HandleArg expected;
  };
  // Text becomes an int only if the whole string is a number: "-7" gives -7, while "4x" gives 0
  // and not 4. Where there is no conversion, as from 12 to Rows or Bool, the result is the default
  // value of the wanted kind.
  const Case cases[] = {
      {12, HandleKind::Int, 12},
      {12, HandleKind::Text, std::string("12")},
      {-3, HandleKind::Text, std::string("-3")},
      {std::string("45"), HandleKind::Int, 45},
      {std::string("-7"), HandleKind::Int, -7},
      {std::string("abc"), HandleKind::Int, 0},
      {std::string("4x"), HandleKind::Int, 0},
      {std::string(""), HandleKind::Int, 0},
      {std::string("hi"), HandleKind::Text, std::string("hi")},
      {12, HandleKind::Rows, SkinRows{nullptr}},
      {12, HandleKind::Bool, false},
      {std::string("1"), HandleKind::CmdCallback, SlotCmdCallback{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wanted));
    ExpectSameValue(SpecialHandleBase::ChangeTo(c.value, c.wanted), c.expected);
  }
}

// Runs story action rows through the handler of slot 2120 (key 200) and tells from the trace how
// often each one was applied.
class StoryDataConversionTest : public HandleRegistryTest {
 protected:
  void SetUp() override {
    HandleRegistryTest::SetUp();
    // The type decides what a row does: 9997 is a delete, 9998 a build, and the 10000 row stands
    // for the types that a conversion passes over. The table is written before the test builds the
    // town.
    Table("StorySlotAction", R"({"id":1,"SlotID":2120,"SlotActionType":9997,"Parms":"r2_sp_old"},)"
                             R"({"id":2,"SlotID":2120,"SlotActionType":9998,"Parms":"r2_sp_new"},)"
                             R"({"id":3,"SlotID":2120,"SlotActionType":10000,"Parms":"r2_sp_skip"})");
  }
  // Leaves StoryID at its default; a test that goes through the slot manager's queue has to set
  // it.
  static ITownTaskVO Task(int id) {
    ITownTaskVO t;
    t.TaskID = id;
    return t;
  }
  // Counts dispatches of type 0, which is how both the delete and the build reach the handler. The
  // closing parenthesis ends the key, so a longer key with the same start is not counted. The
  // trace is not cleared between the checks of a test, so the counts add up.
  static int Creates(const std::string& key) {
    return static_cast<int>(Orv::CallTrace::CallsStartingWith("TownSlotSpecialHandle.ExcuteHandle(2120,0," + key + ")").size());
  }
};

TEST_F(StoryDataConversionTest, DeletesApplyOnceAndStampTheConvertingTask) {
  Build(2);
  // The story's task differs from the converting task 7, so the stamp shows which of the two was
  // used.
  VxStoryManager::Instance().curTaskID = 42;
  const ITownTaskVO task = Task(7);
  // 999 has no action row; the conversion has to pass over it and still apply the others.
  const std::vector<int> ids = {1, 2, 3, 999};
  TownSlotSpecialHandle::ExcuteConverDataCmd(&ids, &task);
  EXPECT_EQ(Stored(2120), (std::vector<std::string>{"r2_sp_old@9997", "r2_sp_new@10000"}));
  EXPECT_EQ(Town().GetSlotVOById(2120)->buildTaskId, 7) << "stamped with the converting task, not the story's";
  // -1 means that no conversion is running. The task is set only while the actions run and must be
  // put back, or later builds would be stamped with it.
  EXPECT_EQ(SpecialHandleBase::curCoverDataTaskId(), -1);
  EXPECT_EQ(Creates("r2_sp_skip"), 0) << "other action types do nothing";

  // The second run finds the delete done for this task; the build runs again.
  TownSlotSpecialHandle::ExcuteConverDataCmd(&ids, &task);
  // Totals over both runs: the delete was skipped the second time and stays at 1, while the build
  // went from 1 to 2.
  EXPECT_EQ(Creates("r2_sp_old"), 1);
  EXPECT_EQ(Creates("r2_sp_new"), 2);
}

TEST_F(StoryDataConversionTest, BuildsOnlyAndNoActionsKeepTheStoryTask) {
  Build(2);
  VxStoryManager::Instance().curTaskID = 42;
  const ITownTaskVO task = Task(7);
  const std::vector<int> builds = {2};
  TownSlotSpecialHandle::ExcuteConverDataCmd(&builds, &task);
  // Without a delete among the actions the converting task is not taken up, so the build gets the
  // story's 42 and not 7.
  EXPECT_EQ(Town().GetSlotVOById(2120)->buildTaskId, 42);
  EXPECT_EQ(SpecialHandleBase::curCoverDataTaskId(), -1);
  const std::vector<int> none;
  TownSlotSpecialHandle::ExcuteConverDataCmd(&none, &task);
  TownSlotSpecialHandle::ExcuteConverDataCmd(nullptr, nullptr);
  // One call from the first run: the empty list and the null list both return without a dispatch.
  EXPECT_EQ(Creates("r2_sp_new"), 1);
  EXPECT_EQ(SpecialHandleBase::curCoverDataTaskId(), -1);
}

// The slot manager's conversion of old build data hands the task's story actions to the handlers: a
// changed story's delete and build are applied once, and a task whose story has no row changes nothing.
TEST_F(StoryDataConversionTest, TheSlotManagersConversionAppliesTheStorysActionsOnce) {
  // Links story 501 to the delete (1) and the build (2) of the action table.
  Table("StoryList", R"({"id":501,"filePath":"story_501","SlotActionId":[1,2]})");
  Build(2);
  ITownTaskVO row = Task(7);
  row.StoryID = 501;
  TownSlotManager& slots = TownSlotManager::Instance();
  // CoverSlotData only queues the task; the actions run in ExcuteConverSlotData.
  slots.CoverSlotData(row);
  slots.CoverSlotData(row);  // queued again under the same task: one entry
  slots.ExcuteConverSlotData();
  EXPECT_EQ(Stored(2120), (std::vector<std::string>{"r2_sp_old@9997", "r2_sp_new@10000"}));
  EXPECT_EQ(Town().GetSlotVOById(2120)->buildTaskId, 7);
  EXPECT_EQ(Creates("r2_sp_old"), 1);
  // This count shows that the task was queued once. A second entry would have run the build again,
  // while the delete stays at one per task either way.
  EXPECT_EQ(Creates("r2_sp_new"), 1);
  slots.ExcuteConverSlotData();  // the queue was dropped
  EXPECT_EQ(Creates("r2_sp_old") + Creates("r2_sp_new"), 2);

  ITownTaskVO unknown = Task(8);
  unknown.StoryID = 999;
  slots.CoverSlotData(unknown);
  slots.ExcuteConverSlotData();
  // Story 999 has no row in StoryList, so the total stays at the 1 + 1 of the first conversion.
  EXPECT_EQ(Creates("r2_sp_old") + Creates("r2_sp_new"), 2);
  EXPECT_EQ(SpecialHandleBase::curCoverDataTaskId(), -1);
}

}  // namespace
}  // namespace yelvo::test
