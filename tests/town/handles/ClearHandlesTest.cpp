/*
 * Sends cleaning, weed, special-part and area-unlock commands to slots of town 2 and compares the
 * command list each slot stores, the task stamped on its record and whether area 2 has opened.
 * Build(2) has to come first; the tests then call a handler directly or go through
 * SlotBuildOrDelete, which takes the stamped task from the story manager's curTaskID. A stored
 * entry reads key@command: 9997 is a delete, 9998 a build, 10000 a static skin and 20002 an
 * over-animation with an empty key.
 */
#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/handles/HandlesTest.h"
#include "town/handles/TownClearHandles.h"

namespace yelvo::test {
namespace {

class ClearHandlesTest : public HandlesTest {
 protected:
  // Area 2 is locked after Build(2), so an open area 2 shows that the command under test unlocked
  // it.
  static bool Area2Open() { return Town().AreaIsOpen("TownMap_2_area_2"); }
};

TEST_F(ClearHandlesTest, CleaningByTask) {
  struct Case {
    int slot, task;
    bool anim;
    // The answer does not tell whether something was stored: slot 2150 with task 1 answers false
    // yet writes 2901's list, and 10050 answers true and stores nothing.
    bool answer;
    // The slot whose list is written can differ from the slot passed in; 2150 with task 1 ends up
    // in 2901.
    int target;
    std::vector<std::string> stored;  // the target's list afterwards
    bool opensArea2;
  };
  // With anim set, the over-animation entry comes before the delete. The two 2903 rows show that a
  // list is replaced and not extended, as the second drops "@20002". For the big spots the task
  // picks the key: 273 on 10040 and 296 on 10030 give the ending _1, the other tasks here _2.
  const Case cases[] = {
      {1500, 7, true, false, 2903, {}, false},
      {2903, 58, true, true, 2903, {"@20002", "r2_dirt3_3@9997"}, false},
      {2903, 58, false, true, 2903, {"r2_dirt3_3@9997"}, false},
      {2150, 1, true, false, 2901, {"@20002", "r2_dirt1_1@9997"}, false},
      {10040, 273, false, true, 10040, {"r2_big2_1@9997"}, false},
      {10040, 5, false, true, 10040, {"r2_big2_2@9997"}, false},
      {10030, 296, false, true, 10030, {"r2_big_1@9997"}, false},
      {10030, 7, false, true, 10030, {"r2_big_2@9997"}, false},
      {10050, 7, false, true, 10050, {}, false},
      // Last: the area it opens stays open.
      {2906, 88, true, true, 2906, {"@20002", "r2_dirt6_6@9997"}, true},
  };
  Build(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.task));
    EXPECT_EQ(SpecialHandle_TownClear::SaveTownClearCmd(c.slot, c.task, c.anim), c.answer);
    EXPECT_EQ(Stored(c.target), c.stored);
    EXPECT_EQ(Area2Open(), c.opensArea2);
    // Rows that store nothing leave no stamp to compare, so the record is checked only where a
    // list is expected.
    if (const TownSlotVO* vo = Town().GetSlotVOById(c.target); vo && !c.stored.empty()) {
      EXPECT_EQ(vo->buildTaskId, c.task);
      EXPECT_EQ(vo->slotAtionCmd, SlotAtionCmd::Slot_Delete);
    }
  }
}

// A spot from 2905 on whose area opens shows the dirt skins of the area's spots, stored.
TEST_F(ClearHandlesTest, OpeningAnAreaShowsItsDirtSkins) {
  Build(2);
  SpecialHandle_TownClear::UnLockArea(2910);
  EXPECT_TRUE(Stored(2905).empty()) << "2910's area was open already";
  SpecialHandle_TownClear::UnLockArea(2903);
  EXPECT_FALSE(Area2Open()) << "spots below 2905 open nothing";
  // 2907 is the first spot here that is both high enough and in a locked area, so this call opens
  // area 2.
  SpecialHandle_TownClear::UnLockArea(2907);
  ASSERT_TRUE(Area2Open());
  // Both numbers in the key are the spot's number past 2900, so 2907 gives r2_dirt7_7. The command
  // is 10000 because the dirt is to be shown, not removed.
  EXPECT_EQ(Stored(2905), std::vector<std::string>{"r2_dirt5_5@10000"});
  EXPECT_EQ(Stored(2906), std::vector<std::string>{"r2_dirt6_6@10000"});
  EXPECT_EQ(Stored(2907), std::vector<std::string>{"r2_dirt7_7@10000"});
  EXPECT_TRUE(Stored(2150).empty()) << "only cleaning spots 2905 to 2913";
  EXPECT_EQ(Town().GetSlotVOById(2905)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
}

TEST_F(ClearHandlesTest, CompletedCleaningTasksAreCleanedAgainAtLoad) {
  Table("Task", R"({"TaskID":1,"Area":1},{"TaskID":12,"Area":1},{"TaskID":58,"Area":1})");
  Build(2);
  auto& tasks = *ObjectManager::GetInstance().townTaskModel;
  // The dictionary is optional and has to be created before it is reached through the arrow.
  tasks.ReceiveTaskDic.emplace();
  // Task 1 belongs to spot 2901, 12 to 2902 and 58 to 2903. Only completed tasks are cleaned
  // again, so the stopped 12 leaves 2902 empty.
  for (auto [id, state] : {std::pair{1, TownTaskState::COMPLETE}, {12, TownTaskState::STOP}, {58, TownTaskState::COMPLETE}}) {
    TownTaskVO vo;
    vo.InitVo(*StaticDataManager::GetInstance().TaskMap.GetItem(id));
    // The state is set after InitVo so that filling the record from its table row cannot overwrite
    // it.
    vo.TaskStatus = state;
    tasks.ReceiveTaskDic->try_emplace(id, vo);
  }
  Slots().InitSlotByCmd();
  EXPECT_EQ(Stored(2901), std::vector<std::string>{"r2_dirt1_1@9997"}) << "no over-animation at load";
  EXPECT_EQ(Stored(2903), std::vector<std::string>{"r2_dirt3_3@9997"});
  EXPECT_TRUE(Stored(2902).empty());
  EXPECT_EQ(Town().GetSlotVOById(2903)->buildTaskId, 58);
}

// The pair of a spot above 10000 plays with "2" appended; the stored key stays the same at every load.
TEST_F(ClearHandlesTest, BigSpotsKeepTheirStoredKeyAcrossLoads) {
  Build(2);
  SetStored(10030, 2, {Pair("r2_big_2", SlotAtionCmd::Slot_Delete)});
  SetStored(10040, 1, {Pair("r2_big2_1", SlotAtionCmd::Slot_Delete)});
  const std::string saved = engine::PlayerPrefs::GetString(TownModel::_getSlotKey(10030));
  // Several loads are needed to catch a suffix leaking into the saved key: it would grow from
  // r2_big_2 to r2_big_22 and then r2_big_222.
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    Orv::CallTrace::Clear();
    Town().InitModel();
    Slots().InitSlotBySlotID(10030);
    Slots().InitSlotBySlotID(10040);
    EXPECT_EQ(Stored(10030), std::vector<std::string>{"r2_big_2@9997"});
    EXPECT_EQ(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(10030)), saved);
    EXPECT_EQ(Played(10030), (std::vector<std::string>{"r2_big_2@9997", "r2_big_22@9997"}));
    EXPECT_EQ(Played(10040), std::vector<std::string>{"r2_big2_1@9997"}) << "a key ending otherwise plays once";
  }
}

TEST_F(ClearHandlesTest, AStoryCleaningTakesANumberedSkin) {
  Build(2);
  VxStoryManager::Instance().curTaskID = 64;
  Slots().SlotBuildOrDelete(2903, SlotAtionCmd::Slot_Delete, "abc", {});
  EXPECT_TRUE(Stored(2903).empty()) << "a parameter that is no number does nothing";
  // A build on a cleaning spot stores nothing even with a valid number; only the delete below
  // does.
  Slots().SlotBuildOrDelete(2903, SlotAtionCmd::Slot_Build, "4", {});
  EXPECT_TRUE(Stored(2903).empty());
  // The parameter becomes the last number of the key: spot 2903 with "4" gives r2_dirt3_4, where a
  // cleaning by task gives r2_dirt3_3.
  Slots().SlotBuildOrDelete(2903, SlotAtionCmd::Slot_Delete, "4", {});
  Step(3, 0.1f);
  EXPECT_EQ(Stored(2903), std::vector<std::string>{"r2_dirt3_4@9997"});
  EXPECT_EQ(Town().GetSlotVOById(2903)->buildTaskId, 64);
  // An area unlock on the spot opens its area.
  Slots().SlotBuildOrDelete(2906, SlotAtionCmd::Area_UnLock, "", {});
  EXPECT_TRUE(Area2Open());
}

TEST_F(ClearHandlesTest, WeedPiecesAccumulateAndReplayAtLoad) {
  Build(2);
  VxStoryManager::Instance().curTaskID = 9;
  // The repeated weed_a must not add a second entry. The pieces keep the order of their first
  // arrival, and each build is stored as a delete.
  for (const char* piece : {"weed_a", "weed_b", "weed_c", "weed_a"})
    Slots().SlotBuildOrDelete(2121, SlotAtionCmd::Slot_Build, piece, {});
  EXPECT_EQ(Stored(2121), (std::vector<std::string>{"weed_a@9997", "weed_b@9997", "weed_c@9997"}));
  EXPECT_EQ(Town().GetSlotVOById(2121)->buildTaskId, 9);
  Slots().SlotBuildOrDelete(2122, SlotAtionCmd::Slot_Delete, "box", {});
  EXPECT_EQ(Stored(2122), std::vector<std::string>{"box@9997"}) << "cartons have their own handler";

  Orv::CallTrace::Clear();
  // Create without a new command replays the whole stored list, which is how earlier pieces are
  // cleared again at a load.
  TownSlotSpecialHandle::ExcuteHandle(2121, SpecialHandleType::Create);
  EXPECT_EQ(Played(2121), (std::vector<std::string>{"weed_a@9997", "weed_b@9997", "weed_c@9997"}));
}

TEST_F(ClearHandlesTest, SpecialSlotActions) {
  Layout("r2_sp_flag", Look("r2_sp_flag", false));
  Build(2);
  VxStoryManager::Instance().curTaskID = 11;
  struct Case {
    SlotAtionCmd action;
    const char* stored;
    SlotAtionCmd recordCmd;
  };
  // The rows build on each other: the part has to be built before the delete can remove it. Each
  // command replaces the stored entry, a build is kept as the static 10000 and the over-animation
  // as 0, and after the last row the record still reads Slot_Delete.
  const Case cases[] = {
      {SlotAtionCmd::Slot_Build, "r2_sp_flag@10000", SlotAtionCmd::None},
      {SlotAtionCmd::Slot_Delete, "r2_sp_flag@9997", SlotAtionCmd::Slot_Delete},
      {SlotAtionCmd::Slot_OverAnim, "r2_sp_flag@0", SlotAtionCmd::Slot_Delete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    Slots().SlotBuildOrDelete(2120, c.action, "r2_sp_flag", {});
    EXPECT_EQ(Stored(2120), std::vector<std::string>{c.stored});
    EXPECT_EQ(Town().GetSlotVOById(2120)->slotAtionCmd, c.recordCmd);
    EXPECT_EQ(Town().GetSlotVOById(2120)->buildTaskId, 11);
  }
  EXPECT_TRUE(Children(2120).empty()) << "the delete removed the built part";
}

TEST_F(ClearHandlesTest, AreaUnlockBySlot) {
  Build(2);
  // None of these leads to area 2: the first is no number, and the other two are numbers that do
  // not open it.
  for (const char* param : {"abc", "99999", "2141"}) {
    Slots().SlotBuildOrDelete(2130, SlotAtionCmd::Slot_Build, param, {});
    EXPECT_FALSE(Area2Open()) << param;
  }
  // The parameter names the slot whose area opens, while 2130 is only the trigger and keeps an
  // empty list.
  Slots().SlotBuildOrDelete(2130, SlotAtionCmd::Slot_Build, "2150", {});
  EXPECT_TRUE(Area2Open());
  EXPECT_TRUE(Stored(2130).empty());
}

}  // namespace
}  // namespace yelvo::test
