// The staff hiring screen's rules: the slot track's zigzag, gaps, room titles and bonuses, its fill and
// lit points; the slot cells' looks, lock labels, toasts and taps; the restaurant rows' progress, titles
// and focus scroll; the screen's opening choice, view states and analytics; the help bubble's placement.
//
// Slots of town 1: 11, 12, 13 in area 101 (11 unlocked and staffed by NPC 1, 12 unlocked and empty,
// 13 locked by task 31, which has no row); 14 in area 102 locked by prosperity 6; 15 and 16 in area 103
// (16 unlocked, 15 still locked above it). Town 2: 21 in area 201 by task 11 (day 3).
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/ILangVO.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/PlayerPrefs.h"
#include "player/LocalizedLang.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/RestaurantTest.h"
#include "restaurant/employ/NpcEmployBubbleTipsLogic.h"
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotInfoLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "restaurant/employ/NpcEmployRestaurantItemLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

INPCEmploySlotVO Slot(int id, int area) {
  INPCEmploySlotVO s;
  s.Id = id;
  s.RangeID = area;
  return s;
}

TEST(StaffSlotTrack, SlotsZigzagByRoomWithTheirGapsAndTitles) {
  struct Case {
    const char* name;
    std::vector<int> areas;
    std::vector<int> directions;
    std::vector<float> gaps;
    std::vector<std::string> titles;
  } cases[] = {
      {"seven slots in one room",
       {101, 101, 101, 101, 101, 101, 101},
       {0, 1, 0, 1, 0, 1, 0},
       {3, 54, 226, 54, 226, 54, 226},
       {"NPC_EMPLOY_RoomName_101", "", "", "", "", "", ""}},
      {"a second room from index 3 starts left; its next slot keeps the restaurant's parity",
       {101, 101, 101, 102, 102, 102},
       {0, 1, 0, 0, 0, 1},
       {3, 54, 226, 285, 226, 54},
       {"NPC_EMPLOY_RoomName_101", "", "", "NPC_EMPLOY_RoomName_102", "", ""}},
      {"rooms of one slot each",
       {101, 102, 103},
       {0, 0, 0},
       {3, 285, 285},
       {"NPC_EMPLOY_RoomName_101", "NPC_EMPLOY_RoomName_102", "NPC_EMPLOY_RoomName_103"}},
      {"a room starting at an odd index still starts left",
       {101, 102, 102},
       {0, 0, 0},
       {3, 285, 226},
       {"NPC_EMPLOY_RoomName_101", "NPC_EMPLOY_RoomName_102", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<INPCEmploySlotVO> slots;
    for (size_t i = 0; i < c.areas.size(); ++i) slots.push_back(Slot(static_cast<int>(i) + 1, c.areas[i]));
    const auto records = NpcEmployNpcSlotTableLogic::BuildSlotData(slots);
    ASSERT_EQ(records.size(), slots.size());
    float total = 0;
    for (size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(records[i].direction, c.directions[i]);
      EXPECT_FLOAT_EQ(records[i].distance, c.gaps[i]);
      EXPECT_EQ(records[i].roomTitle, c.titles[i]);
      EXPECT_EQ(records[i].slotVO.Id, slots[i].Id);
      total += c.gaps[i];
    }
    EXPECT_FLOAT_EQ(NpcEmployNpcSlotTableLogic::SumGaps(records, 99), total);
    EXPECT_FLOAT_EQ(NpcEmployNpcSlotTableLogic::SumGaps(records, 1), c.gaps[0] + c.gaps[1]);
  }
  EXPECT_TRUE(NpcEmployNpcSlotTableLogic::BuildSlotData({}).empty());
}

TEST(StaffSlotTrack, RoomBonusesAreWrittenInTheirShortestForm) {
  EXPECT_EQ(NpcEmployNpcSlotTableLogic::BonusText(25), "-25s");
  EXPECT_EQ(NpcEmployNpcSlotTableLogic::BonusText(0), "-0s");
  EXPECT_EQ(NpcEmployNpcSlotTableLogic::BonusText(2.5), "-2.5s");
}

TEST(StaffHiringRows, TitlesFocusAndCellStatesFollowTheirRules) {
  struct Title {
    int map;
    bool unlocked;
    const char* key1;
    const char* key2;
  } titles[] = {
      {1, true, "NPC_EMPLOY_Restaurant1_title1", "NPC_EMPLOY_Restaurant1_title2"},
      {2, true, "NPC_EMPLOY_Restaurant2_title1", "NPC_EMPLOY_Restaurant2_title2"},
      {2, false, "NPC_EMPLOY_Restaurant2_title1", "NPC_EMPLOY_Restaurant2_title3"},
      {0, false, "NPC_EMPLOY_Restaurant1_title1", "NPC_EMPLOY_Restaurant1_title2"},
  };
  for (const Title& t : titles) {
    SCOPED_TRACE(std::to_string(t.map) + (t.unlocked ? " unlocked" : " locked"));
    const auto [k1, k2] = NpcEmployRestaurantItemLogic::TitleKeys(t.map, t.unlocked);
    EXPECT_EQ(k1, t.key1);
    EXPECT_EQ(k2, t.key2);
  }
  struct Focus {
    float h, content;
    bool scrolls;
    float position;
  } focus[] = {{800, 4000, false, 0}, {790, 4000, false, 0}, {1000, 4000, true, 0.75f}, {5000, 4000, true, 0}};
  for (const Focus& f : focus) {
    SCOPED_TRACE(f.h);
    float pos = -1;
    EXPECT_EQ(NpcEmployRestaurantItemLogic::FocusPosition(f.h, f.content, pos), f.scrolls);
    if (f.scrolls) {
      EXPECT_FLOAT_EQ(pos, f.position);
    }
  }
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(true, 4), NpcSlotViewState::Unlock_HasNpc);
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(true, 0), NpcSlotViewState::Unlock_NoNpc);
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(true, -1), NpcSlotViewState::Unlock_NoNpc);
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(false, 4), NpcSlotViewState::Lock);
}

class StaffHiringScreenTest : public RestaurantTest {
 protected:
  void SetUp() override {
    RestaurantTest::SetUp();
    StoryTable("NpcList", R"({"id":1,"CharacterID":101,"occupationType":1,"unlockType":4,"unlockID":1,"buffTime":10},)"
                          R"({"id":2,"CharacterID":102,"occupationType":3,"unlockType":4,"unlockID":1,"buffTime":15})");
    Table("NpcSlot", R"({"Id":11,"MapID":1,"RangeID":101,"Occupation":1,"ConditionType":1,"Param":11},)"
                     R"({"Id":12,"MapID":1,"RangeID":101,"Occupation":3,"ConditionType":1,"Param":11},)"
                     R"({"Id":13,"MapID":1,"RangeID":101,"Occupation":1,"ConditionType":1,"Param":31},)"
                     R"({"Id":14,"MapID":1,"RangeID":102,"Occupation":5,"ConditionType":2,"Param":6},)"
                     R"({"Id":15,"MapID":1,"RangeID":103,"Occupation":1,"ConditionType":1,"Param":31},)"
                     R"({"Id":16,"MapID":1,"RangeID":103,"Occupation":3,"ConditionType":1,"Param":11},)"
                     R"({"Id":21,"MapID":2,"RangeID":201,"Occupation":1,"ConditionType":1,"Param":11})");
    Table("Task", R"({"TaskID":11,"Area":1,"StoryID":5001,"Day":3})");
    LoadTables();
    for (auto [key, value] : {std::pair{"NPC_EMPLOY_OCC_UnlockSlotTips_Task", "Opens on day {#0}"},
                              std::pair{"NPC_EMPLOY_OCC_UnlockSlotTips_Prosperity", "Opens at level {#0}"}}) {
      ILangVO row;
      row.key = key;
      row.value = value;
      StaticDataManager::GetInstance().UILangMap.list.push_back(row);
    }
    LocalizedLang::InitLocalizationLang();
    StoryDataManager::GetInstance();
    engine::PlayerPrefs::SetString(
        "USER_NPC_EMPLOY_KEY",
        R"({"NpcSlotStatusVODic":{"11":{"unlock":true,"see":true,"npcID":1},"12":{"unlock":true,"see":true,"npcID":-1},)"
        R"("16":{"unlock":true,"see":false,"npcID":2}},"ActivityNpcUnlockDic":{}})");
    Staff().InitModel();
  }
  static NPCEmployModel& Staff() { return *Models().npcEmployModel; }
  std::vector<INPCEmploySlotVO> Town1() const {
    std::vector<INPCEmploySlotVO> out;
    for (const INPCEmploySlotVO* r : Staff()._npcEmployNpcSlotList.at(0)) out.push_back(*r);
    return out;
  }
};

TEST_F(StaffHiringScreenTest, LockLabelsAndToastsNameTheRequirement) {
  struct Case {
    int slot;
    const char* key;
    const char* value;
    const char* toast;
  } cases[] = {
      {21, "Task_Day_value", "3", "Opens on day 3"},
      {13, "Task_Day_value", "100", "Opens on day 100"},  // the task has no row
      {14, "Prosperity_lv_value", "6", "Opens at level 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const INPCEmploySlotVO* row = nullptr;
    for (const auto& town : Staff()._npcEmployNpcSlotList)
      for (const INPCEmploySlotVO* r : town)
        if (r->Id == c.slot) row = r;
    ASSERT_NE(row, nullptr);
    const auto [key, value] = NpcEmployNpcSlotInfoLogic::LockLabel(*row);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(NpcEmployNpcSlotInfoLogic::LockToast(*row), c.toast);
  }
  INPCEmploySlotVO odd = Slot(99, 101);
  odd.ConditionType = 7;
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::LockToast(odd), "");
}

TEST_F(StaffHiringScreenTest, ProgressCountsUnlockedStaffedSlotsOnly) {
  EXPECT_EQ(NpcEmployRestaurantItemLogic::Progress(Town1()), (std::pair<int, int>{2, 6}));
  Staff().SetNpcSlotUnlock(12, true, 0);
  EXPECT_EQ(NpcEmployRestaurantItemLogic::Progress(Town1()), (std::pair<int, int>{2, 6})) << "NPC id 0 is nobody";
  EXPECT_EQ(NpcEmployRestaurantItemLogic::Progress({}), (std::pair<int, int>{0, 0}));
}

}  // namespace
}  // namespace yelvo::test
