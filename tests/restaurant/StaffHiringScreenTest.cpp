// The staff hiring screen's rules: the slot track's zigzag, gaps, room titles and bonuses, its fill and
// lit points; the slot cells' looks, lock labels, toasts and taps; the restaurant rows' progress, titles
// and focus scroll; the screen's opening choice, view states and analytics; the help bubble's placement.
//
// Slots of town 1: 11, 12, 13 in area 101 (11 unlocked and staffed by NPC 1, 12 unlocked and empty,
// 13 locked by task 31, which has no row); 14 in area 102 locked by prosperity 6; 15 and 16 in area 103
// (16 unlocked, 15 still locked above it). Town 2: 21 in area 201 by task 11 (day 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/ILangVO.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/scene/Layout.h"
#include "ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "player/LocalizedLang.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/RestaurantTest.h"
#include "restaurant/employ/NpcEmployBubbleTipsLogic.h"
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotInfoLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "restaurant/employ/NpcEmployRestaurantItemLogic.h"
#include "support/SpritePixels.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// Sets just the id and the room; the track's layout tests need nothing else, and the toast test
// adds a condition to the row itself.
INPCEmploySlotVO Slot(int id, int area) {
  INPCEmploySlotVO s;
  s.Id = id;
  s.RangeID = area;
  return s;
}

TEST(StaffSlotTrack, SlotsZigzagByRoomWithTheirGapsAndTitles) {
  // The expected values follow one rule. A room's first slot is on side 0; any other slot takes
  // its index in the whole restaurant modulo 2. The gap is 3 for the first slot of the restaurant,
  // 285 for the first slot of a later room, otherwise 54 on side 1 and 226 on side 0. So in the
  // second case index 4, the second slot of room 102, gets side 0 and gap 226.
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
    // Ids count from 1 in list order, so the id check below shows that the records keep the order
    // of the slots.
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
    // The index is inclusive and may lie past the end. For the seven slots, 99 sums every gap to
    // 843, while 1 sums the first two: 3 + 54 = 57.
    EXPECT_FLOAT_EQ(NpcEmployNpcSlotTableLogic::SumGaps(records, 99), total);
    EXPECT_FLOAT_EQ(NpcEmployNpcSlotTableLogic::SumGaps(records, 1), c.gaps[0] + c.gaps[1]);
  }
  // No slots give no records, not a lone title or a leading gap.
  EXPECT_TRUE(NpcEmployNpcSlotTableLogic::BuildSlotData({}).empty());
}

TEST(StaffSlotTrack, RoomBonusesAreWrittenInTheirShortestForm) {
  // A whole number of seconds is written without decimals, a fraction keeps its digits, and zero
  // still carries the minus sign.
  EXPECT_EQ(NpcEmployNpcSlotTableLogic::BonusText(25), "-25s");
  EXPECT_EQ(NpcEmployNpcSlotTableLogic::BonusText(0), "-0s");
  EXPECT_EQ(NpcEmployNpcSlotTableLogic::BonusText(2.5), "-2.5s");
}

TEST(StaffHiringRows, TitlesFocusAndCellStatesFollowTheirRules) {
  // A locked second town swaps its second title for title3. Map 0 falls back to the first
  // restaurant's keys and keeps title2 even when it is passed as locked.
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
  // The position is 1 - h / content, held at 0 from below: 1000 of 4000 gives 0.75, and 5000 of
  // 4000 would give -0.25, so it becomes 0. Heights of 790 and 800 need no scrolling, and the
  // function then answers false.
  struct Focus {
    float h, content;
    bool scrolls;
    float position;
  } focus[] = {{800, 4000, false, 0}, {790, 4000, false, 0}, {1000, 4000, true, 0.75f}, {5000, 4000, true, 0}};
  for (const Focus& f : focus) {
    SCOPED_TRACE(f.h);
    // Starts at -1, outside the scroll range, so a call that answers true without writing a
    // position fails the comparison.
    float pos = -1;
    EXPECT_EQ(NpcEmployRestaurantItemLogic::FocusPosition(f.h, f.content, pos), f.scrolls);
    if (f.scrolls) {
      EXPECT_FLOAT_EQ(pos, f.position);
    }
  }
  // The lock is decided first: a locked slot shows as locked even with an NPC id. Among unlocked
  // slots a positive id means staffed, and both 0 and -1 mean empty.
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(true, 4), NpcSlotViewState::Unlock_HasNpc);
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(true, 0), NpcSlotViewState::Unlock_NoNpc);
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(true, -1), NpcSlotViewState::Unlock_NoNpc);
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::StateOf(false, 4), NpcSlotViewState::Lock);
}

// Builds the two-town staff state that the rule tests read straight from the model and that the
// view tests below open a screen on.
class StaffHiringScreenTest : public RestaurantTest {
 protected:
  // The order matters: the table files are written before LoadTables reads them, the two texts are
  // added to the loaded list before the localization is initialised, and the saved slot states are
  // stored before InitModel, which the tests rely on to take them up.
  void SetUp() override {
    RestaurantTest::SetUp();
    // The two buffTime values are the seconds the labels later add up: 10 for NPC 1 and 15 for NPC
    // 2, so a room with both shows "-25s".
    StoryTable("NpcList", R"({"id":1,"CharacterID":101,"occupationType":1,"unlockType":4,"unlockID":1,"buffTime":10},)"
                          R"({"id":2,"CharacterID":102,"occupationType":3,"unlockType":4,"unlockID":1,"buffTime":15})");
    StoryTable("CharacterList", R"({"id":101,"gameName":"Felix"},{"id":102,"gameName":"Ivy"})");
    // ConditionType 1 makes Param a task id, and 2 makes it a prosperity level. Slots 13 and 15
    // name task 31, which the Task table below does not hold, so they also exercise the path for a
    // missing row.
    Table("NpcSlot", R"({"Id":11,"MapID":1,"RangeID":101,"Occupation":1,"ConditionType":1,"Param":11},)"
                     R"({"Id":12,"MapID":1,"RangeID":101,"Occupation":3,"ConditionType":1,"Param":11},)"
                     R"({"Id":13,"MapID":1,"RangeID":101,"Occupation":1,"ConditionType":1,"Param":31},)"
                     R"({"Id":14,"MapID":1,"RangeID":102,"Occupation":5,"ConditionType":2,"Param":6},)"
                     R"({"Id":15,"MapID":1,"RangeID":103,"Occupation":1,"ConditionType":1,"Param":31},)"
                     R"({"Id":16,"MapID":1,"RangeID":103,"Occupation":3,"ConditionType":1,"Param":11},)"
                     R"({"Id":21,"MapID":2,"RangeID":201,"Occupation":1,"ConditionType":1,"Param":11})");
    // Day 3 is what the lock label and toast of slot 21 must print.
    Table("Task", R"({"TaskID":11,"Area":1,"StoryID":5001,"Day":3})");
    LoadTables();
    // The texts carry the placeholder {#0}, which the toast replaces with the day or the level:
    // "Opens on day {#0}" becomes "Opens on day 3".
    for (auto [key, value] : {std::pair{"NPC_EMPLOY_OCC_UnlockSlotTips_Task", "Opens on day {#0}"},
                              std::pair{"NPC_EMPLOY_OCC_UnlockSlotTips_Prosperity", "Opens at level {#0}"}}) {
      ILangVO row;
      row.key = key;
      row.value = value;
      StaticDataManager::GetInstance().UILangMap.list.push_back(row);
    }
    LocalizedLang::InitLocalizationLang();
    StoryDataManager::GetInstance();
    // Slots without an entry here stay locked. Slot 12 is unlocked but empty through npcID -1, and
    // slot 16 is the one entry not yet seen, which makes it the new slot when the screen opens.
    engine::PlayerPrefs::SetString(
        "USER_NPC_EMPLOY_KEY",
        R"({"NpcSlotStatusVODic":{"11":{"unlock":true,"see":true,"npcID":1},"12":{"unlock":true,"see":true,"npcID":-1},)"
        R"("16":{"unlock":true,"see":false,"npcID":2}},"ActivityNpcUnlockDic":{}})");
    Staff().InitModel();
  }
  static NPCEmployModel& Staff() { return *Models().npcEmployModel; }
  // Copies the rows out of the first town's list, since the model keeps pointers and Progress
  // takes the rows by value. The call to at() throws if InitModel has built no town list.
  std::vector<INPCEmploySlotVO> Town1() const {
    std::vector<INPCEmploySlotVO> out;
    for (const INPCEmploySlotVO* r : Staff()._npcEmployNpcSlotList.at(0)) out.push_back(*r);
    return out;
  }
};

// Both helpers work from the slot's row alone, without a cell or a screen. LockLabel gives a text
// key and the value to fill in; LockToast gives the finished sentence.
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
    // The row is looked up over both towns' lists, because slot 21 belongs to town 2 while the
    // other two belong to town 1.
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
  // A condition type the screen has no wording for gives an empty toast, not a text with an
  // unfilled placeholder.
  INPCEmploySlotVO odd = Slot(99, 101);
  odd.ConditionType = 7;
  EXPECT_EQ(NpcEmployNpcSlotInfoLogic::LockToast(odd), "");
}

TEST_F(StaffHiringScreenTest, ProgressCountsUnlockedStaffedSlotsOnly) {
  // Slots 11 and 16 are unlocked and staffed, which makes 2. The second number is the town's whole
  // slot count, locked ones included, and slot 12 adds nothing to the first because it is empty.
  EXPECT_EQ(NpcEmployRestaurantItemLogic::Progress(Town1()), (std::pair<int, int>{2, 6}));
  // Keeps slot 12 unlocked and changes its NPC id from -1 to 0, so both ways of saying "nobody"
  // are covered.
  Staff().SetNpcSlotUnlock(12, true, 0);
  EXPECT_EQ(NpcEmployRestaurantItemLogic::Progress(Town1()), (std::pair<int, int>{2, 6})) << "NPC id 0 is nobody";
  EXPECT_EQ(NpcEmployRestaurantItemLogic::Progress({}), (std::pair<int, int>{0, 0}));
}

// ---- the screen on its layouts

class StaffHiringScreenViewTest : public StaffHiringScreenTest {
 protected:
  // Puts the real layouts, pictures and clips into the test's store before the view system is set
  // up, then starts listening, so the tests run on the data the game uses.
  void SetUp() override {
    StaffHiringScreenTest::SetUp();
    for (const char* dir : {"Prefab/Employ", "Atlas/ui_hire", "Anim/Employ"})
      for (const std::string& file : engine::Files::ListFiles(std::string(YELVO_SOURCE_DIR) + "/data/" + dir))
        Copy(std::string(dir) + "/" + file.substr(file.find_last_of('/') + 1));
    Copy("Prefab/Common/TipView.json");
    Copy("Atlas/ui_common/uimain_redpoint.png");
    SetUpViews();
    auto& bus = Orv::EventManager::Instance();
    for (auto tag : {UserEventType::NPC_EMPLOY_VIEW_EVENT, UserEventType::MAIN_POP_CLOSE_SHOW})
      bus.AddEventListener(tag, Orv::EventListener::Forever(
                                    [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + " " + d.ToString()); },
                                    "StaffHiringScreenViewTest." + std::to_string(static_cast<int>(tag))));
    analytics.clear();
  }
  // Frames of the engine and of the game's timers together, as the main loop runs them.
  static void Frames(int n, float dt = 0.1f) {
    // Both clocks move by the same dt in each round, the engine first. Stepping one alone would
    // let clips and game timers drift apart, and waits such as the unlock's delay plus its clip
    // would no longer add up.
    for (int i = 0; i < n; ++i) {
      Step(1, dt);
      Orv::TimeManager::Instance().Update(dt);
    }
  }
  void Copy(const std::string& rel) {
    // A file that cannot be read is left out without a failure here; its absence shows later, when
    // a test asserts on the view or picture that needs it.
    std::string bytes;
    if (engine::Files::ReadAllBytes(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, bytes)) Write(rel, bytes);
  }
  NpcEmployNpcSlotViewLogic* OpenScreen() {
    // Answers null when the view cannot be shown, so callers assert on the result first. The two
    // frames (0.2 s) let the screen build its rows, yet are short enough that the new slot's
    // unlock has not finished.
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView("NpcEmployNpcSlotView", nullptr,
                                                                   Orv::ViewManager::ViewLayer::NORMAL, false, {});
    Frames(2);
    return go ? go->GetComponent<NpcEmployNpcSlotViewLogic>() : nullptr;
  }
  static NpcEmployRestaurantItemLogic* Row(NpcEmployNpcSlotViewLogic& screen, int map) {
    // Rows are found by map id and not by position in the list; the coming-soon row answers to -1.
    // Null means there is no list or no such row.
    Orv::ListView* list = screen.scrollView.Get();
    for (int i = 0; list && i < list->ItemCount(); ++i)
      if (auto* row = list->GetItem(i)->GetComponent<NpcEmployRestaurantItemLogic>(); row && row->MapId() == map) return row;
    return nullptr;
  }
  // A transform's box on the canvas: left, foot, right, top.
  static std::array<float, 4> box(const engine::RectTransform& r) {
    engine::Vector3 c[4];
    r.GetWorldCorners(c);
    // Corners 0 and 2 are opposite ones. Taking the smaller and larger value keeps left below
    // right even for a mirrored node: corners at x 5 and 2 still give left 2 and right 5.
    return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                std::max(c[0].y, c[2].y)};
  }
  // Each entry is the event's number, a blank and its payload, as in "1089 0"; an event without a
  // payload leaves the blank at the end, as in "1064 ".
  std::vector<std::string> events;
  std::vector<std::string> analytics;
};

// Follows one opening from the choice of the slot to the end of its unlock. The checks up to the
// cell table must run before more frames pass, because the new slot's look changes with time.
TEST_F(StaffHiringScreenViewTest, OpensOnTheNewestUnseenSlotAndBuildsItsTrack) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(engine::Layout::ErrorsOf("Prefab/Employ/NpcEmployNpcSlotView").empty());
  // Slot 16 is the saved entry with see set to false, so it is taken as the new slot, its town is
  // opened and the focus goes to it.
  EXPECT_EQ(screen->GetOpenRestaurant(), 1);
  EXPECT_EQ(screen->GetNewNpcSlotID(), 16);
  EXPECT_EQ(screen->GetFocusSlotID(), 16);
  EXPECT_TRUE(Staff().GetOneNpcSlotStateVO(16).see) << "opening marks the slot seen";
  ASSERT_EQ(screen->scrollView->ItemCount(), 3) << "two towns and the coming-soon row";
  NpcEmployRestaurantItemLogic* town1 = Row(*screen, 1);
  NpcEmployRestaurantItemLogic* soon = Row(*screen, -1);
  ASSERT_NE(town1, nullptr);
  ASSERT_NE(soon, nullptr);
  EXPECT_EQ(town1->gameObject().name(), "NpcEmployRestaurantItem_1");
  // Two of the town's six slots, 11 and 16, are staffed, and the bar shows the same share as the
  // text.
  EXPECT_EQ(town1->lbPeopleNumProgress->text, "2/6");
  EXPECT_FLOAT_EQ(town1->progressPeopleNum->fillAmount(), 2.0f / 6);
  EXPECT_TRUE(soon->isCommingSoon);
  EXPECT_FALSE(soon->restaurantNode->activeSelf());
  // The click is made on purpose: it must leave the row closed, because there is no restaurant
  // behind it.
  soon->OnClickRestaurant();
  EXPECT_FALSE(soon->isShowRoomState) << "the coming-soon row never opens";

  ASSERT_TRUE(town1->isShowRoomState) << "the row of the opening restaurant opens itself";
  NpcEmployNpcSlotTableLogic* track = town1->RestaurantNpcSlotTableLogic.Get();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->GetNpcSlotInfoLogicList().size(), 6u);
  // Index 1 holds the height of the opened row: the track's own height plus a fixed 640. A change
  // to the track's gaps therefore has to reach the row's height too, or the list would place the
  // next row wrongly.
  EXPECT_FLOAT_EQ(town1->ItemHeightList[1], track->getHeight() + 640);
  // The index counts from 0 over slots 11 to 16, so slot 16 is index 5. The fill goes to the last
  // unlocked slot, while the points below count just the unlocked ones: 11, 12 and 16.
  EXPECT_EQ(track->lastUnlockIndex, 5) << "the fill runs past locked slot 15 to slot 16";
  EXPECT_EQ(track->Parent_point->transform().childCount(), 3u) << "a lit point per unlocked slot";
  ASSERT_TRUE(track->lbRoomTimeDic.count(101));
  // A room's bonus is the sum of its helpers' buffTime: NPC 1 gives 10 in room 101, room 102 has
  // nobody, and NPC 2 in slot 16 gives 15 in room 103, even while that cell still plays its
  // unlock.
  EXPECT_EQ(track->lbRoomTimeDic[101]->text, "-10s");
  EXPECT_EQ(track->lbRoomTimeDic[102]->text, "-0s");
  EXPECT_EQ(track->lbRoomTimeDic[103]->text, "-15s");

  // The red dot belongs to an unlocked slot without a helper, here 12 alone; a locked slot has
  // none, although it is empty as well.
  struct Cell {
    int slot;
    NpcSlotViewState state;
    bool redPoint;
  } cells[] = {{11, NpcSlotViewState::Unlock_HasNpc, false},
               {12, NpcSlotViewState::Unlock_NoNpc, true},
               {13, NpcSlotViewState::Lock, false},
               {14, NpcSlotViewState::Lock, false},
               {16, NpcSlotViewState::Lock, false}};  // the new slot starts locked and plays its unlock
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.slot);
    NpcEmployNpcSlotInfoLogic* cell = track->FindCell(c.slot);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->state, c.state);
    EXPECT_EQ(cell->RedPointShown(), c.redPoint);
    // The add sign and the lock exclude each other, and a staffed cell shows neither, so the two
    // checks cover the three looks.
    EXPECT_EQ(cell->addNode->activeSelf(), c.state == NpcSlotViewState::Unlock_NoNpc);
    EXPECT_EQ(cell->lockNode->activeSelf(), c.state == NpcSlotViewState::Lock);
  }
  // The node carries its slot's id in its name, so it can be told apart from the add signs of
  // other cells.
  EXPECT_EQ(track->FindCell(12)->addNode->name(), "addNpcNode_12");
  {
    // A staffed cell names its helper where the player sees it.
    NpcEmployNpcSlotInfoLogic* cell = track->FindCell(11);
    ASSERT_NE(cell->occ_lbNpcName.Get(), nullptr);
    EXPECT_TRUE(cell->occ_lbNpcName->gameObject().activeInHierarchy());
    // The name comes over two tables: slot 11 holds NPC 1, whose CharacterID 101 is "Felix" in the
    // character list.
    EXPECT_EQ(cell->occ_lbNpcName->text, "Felix");
  }
  // The task mark stands beside a task-gated requirement only: the mark has no picture of its own, so
  // beside a prosperity level it would be a blank square.
  ASSERT_NE(track->FindCell(13)->occ_lockIcon.Get(), nullptr);
  EXPECT_TRUE(track->FindCell(13)->occ_lockIcon->gameObject().activeSelf());
  EXPECT_FALSE(track->FindCell(14)->occ_lockIcon->gameObject().activeSelf());
  {
    // The mark stands left of its requirement ("Day 3"), clear of its first letter.
    NpcEmployNpcSlotInfoLogic* cell = track->FindCell(13);
    engine::Vector3 icon[4], label[4];
    cell->occ_lockIcon->rectTransform()->GetWorldCorners(icon);
    cell->occ_lbUnlockTips2->rectTransform()->GetWorldCorners(label);
    // Corner 2 is the mark's right side and corner 0 the label's left side, so touching is still
    // allowed.
    EXPECT_LE(icon[2].x, label[0].x) << "the mark overlaps the requirement's first letter";
  }
  // Twelve frames of 0.1 s make 1.2 s, more than the 0.9 s the unlock takes from its start.
  Frames(12);  // past 0.1 s + the clip's 0.8 s
  // The unlock ends on the empty look with the lock gone; slot 13 is compared next to show that
  // the change does not spread to its neighbours.
  EXPECT_EQ(track->FindCell(16)->state, NpcSlotViewState::Unlock_NoNpc);
  EXPECT_FALSE(track->FindCell(16)->lockNode->activeSelf());
  EXPECT_EQ(track->FindCell(13)->state, NpcSlotViewState::Lock) << "only the new slot unlocks";
}

// A room's plate holds its name, the time mark and the bonus: the bonus ends on the plate whatever the
// name's length (the mark stands right of the name), also after a hire raises it.
// The coming-soon row's picture (the pack's art) is a bare lot: behind its label, which stands over the
// picture's middle, there is nothing but sky and ground, no house for the text to cross.
TEST_F(StaffHiringScreenViewTest, TheComingSoonRowsLabelStandsOnABareLot) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  NpcEmployRestaurantItemLogic* soon = Row(*screen, -1);
  ASSERT_NE(soon, nullptr);
  ASSERT_TRUE(soon->lbCommingSoon->gameObject().activeSelf());
  // The label is measured against the picture's own node, since it is the pixels behind the text
  // that count.
  const engine::RectTransform& plate = *soon->restaurantBg->gameObject().rectTransform();
  const engine::RectTransform& label = *soon->lbCommingSoon->gameObject().rectTransform();
  auto picture = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_hire/ui_npcEmploy_RestIcon_-1.png");
  ASSERT_NE(picture, nullptr);
  // The label's box in the picture's pixels (the picture is drawn at the plate's size).
  const float sx = static_cast<float>(picture->width) / plate.rect().width;
  // Pixels per unit of the plate, one factor for each axis, because the picture is stretched to
  // the plate and the two may differ.
  const float sy = static_cast<float>(picture->height) / plate.rect().height;
  engine::Vector3 corners[4];
  label.GetWorldCorners(corners);
  // World corners are taken into the plate's own space, where they can be compared with its rect.
  // That rect starts at xMin, not at 0: on a plate 570 units wide with its pivot in the middle, x
  // = -100 lies 185 units from the left edge, and sx turns that into a pixel column.
  const engine::Vector3 lo = plate.transform().InverseTransformPoint(corners[0]);
  const engine::Vector3 hi = plate.transform().InverseTransformPoint(corners[2]);
  const engine::Rect r = plate.rect();
  // Colours are compared in steps of 8, so slight shading does not count as a new one: 200 and 207
  // both fall in step 25, 208 in step 26.
  std::set<std::tuple<int, int, int>> colours;
  for (float x = lo.x; x < hi.x; x += 2)
    for (float y = lo.y; y < hi.y; y += 2) {
      const engine::Color32 c =
          picture->GetPixel32(static_cast<int>((x - r.xMin()) * sx), static_cast<int>((y - r.yMin()) * sy));
      colours.insert({c.r / 8, c.g / 8, c.b / 8});
    }
  // Guards the colour count: over an empty box the loops would read no pixel, and the limit of 3
  // below would pass with nothing checked.
  EXPECT_GT(hi.x - lo.x, 100) << "the label's box";
  EXPECT_LE(colours.size(), 3u) << "sky, ground and the line between them";
}

// The list is taller than its window (with every row closed too): the coming-soon row at its foot is cut
// by the window's edge until the player drags the list up, and a drag to the end brings it wholly into
// view, its foot on the window's.
TEST_F(StaffHiringScreenViewTest, DraggingTheListToItsEndShowsTheComingSoonRowWhole) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  // Two seconds let the opening's animations end before the list is dragged.
  Frames(20);
  for (const bool firstOpen : {true, false}) {
    SCOPED_TRACE(firstOpen ? "the first restaurant open" : "every row closed");
    NpcEmployRestaurantItemLogic* first = Row(*screen, 1);
    ASSERT_NE(first, nullptr);
    // A click toggles the row, so it is sent only when the row is not already in the state wanted.
    // The first pass finds it open from the screen's opening, the second closes it.
    if (first->isShowRoomState != firstOpen) first->OnClickRestaurant();
    Frames(5);
    engine::ScrollRect* scroll = screen->scrollView->GetScrollRect();
    ASSERT_NE(scroll, nullptr);
    // Position 1 is the top of the list; it is set outright so that both passes start from the
    // same place, wherever the opening or the last drag left it.
    scroll->set_verticalNormalizedPosition(1);
    Frames(5);
    engine::Vector3 window[4], soon[4];
    scroll->viewport->GetWorldCorners(window);
    Row(*screen, -1)->gameObject().rectTransform()->GetWorldCorners(soon);
    // The premise of the test: if the last row were already in view, reaching it by dragging would
    // prove nothing.
    ASSERT_LT(soon[0].y, window[0].y) << "the list starts at its top, the last row below the edge";
    for (int drag = 0; drag < 4; ++drag) {  // the player's strokes upwards, each let go
      // Every stroke starts at the same point and moves up by 10 steps of 60, from y 300 to 900,
      // so four strokes ask for up to 2400 units of travel, far enough to push against the list's
      // end.
      engine::PointerEventData e;
      e.position = {320, 300};
      e.pressPosition = e.position;
      scroll->OnBeginDrag(e);
      for (int step = 0; step < 10; ++step) {
        e.delta = {0, 60};
        e.position = e.position + e.delta;
        scroll->OnDrag(e);
        Frames(1, 0.016f);
      }
      scroll->OnEndDrag(e);
      // Nearly a second (60 x 0.016 s) after letting go, so that the list has come to rest before
      // the next stroke or the final measurement.
      Frames(60, 0.016f);
    }
    scroll->viewport->GetWorldCorners(window);
    Row(*screen, -1)->gameObject().rectTransform()->GetWorldCorners(soon);
    // Checks both directions: a list that stops short leaves the foot below the window's edge, and
    // one that stays pulled too far leaves it above.
    EXPECT_NEAR(soon[0].y, window[0].y, 1.0f) << "the row's foot rests on the window's";
    EXPECT_LE(soon[2].y, window[2].y);
  }
}

// A cell's occupation name reads on what lies behind it, open or locked (a locked slot greys its name to a
// pale blue): it stands on its own plate, which covers its box, with a contrast of at least 4.5 : 1.
TEST_F(StaffHiringScreenViewTest, EachOccupationNameReadsOnItsPlateOpenOrLocked) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  NpcEmployRestaurantItemLogic* town1 = Row(*screen, 1);
  ASSERT_NE(town1, nullptr);
  NpcEmployNpcSlotTableLogic* track = town1->RestaurantNpcSlotTableLogic.Get();
  ASSERT_NE(track, nullptr);
  // One cell for each colouring of the name: the normal one and the greyed one of a locked slot.
  for (const int slot : {11, 13}) {  // staffed, locked
    SCOPED_TRACE(slot);
    NpcEmployNpcSlotInfoLogic* cell = track->FindCell(slot);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->occ_lbName.Get(), nullptr);
    // The plate is looked up as the name's sibling; the order and box comparisons below hold only
    // while both stay under the same parent.
    engine::Transform* plateNode = cell->occ_lbName->transform().parent()->Find("occ_bg");
    ASSERT_NE(plateNode, nullptr) << "the name has no plate of its own: it stands on the cream card";
    auto* plate = plateNode->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(plate, nullptr);
    // Siblings are drawn in index order, so a plate with a higher index would cover the name.
    EXPECT_LT(plateNode->GetSiblingIndex(), cell->occ_lbName->transform().GetSiblingIndex()) << "drawn behind the name";
    // Both under the same node: their boxes compare in its units.
    const engine::RectTransform& pb = *plateNode->gameObject().rectTransform();
    const engine::RectTransform& nb = *cell->occ_lbName->rectTransform();
    // A local position is where the pivot lies, so the left edge is the position less width times
    // pivot: at x 20, with width 100 and pivot 0.5, it is -30. The same sum gives the lower edge,
    // and 1 - pivot the upper one.
    const float plateLeft = pb.localPosition().x - pb.rect().width * pb.pivot().x;
    const float nameLeft = nb.localPosition().x - nb.rect().width * nb.pivot().x;
    EXPECT_LE(plateLeft, nameLeft);
    EXPECT_GE(plateLeft + pb.rect().width, nameLeft + nb.rect().width) << "the plate ends before the name's box";
    EXPECT_LE(pb.localPosition().y - pb.rect().height * pb.pivot().y, nb.localPosition().y - nb.rect().height * nb.pivot().y);
    EXPECT_GE(pb.localPosition().y + pb.rect().height * (1 - pb.pivot().y),
              nb.localPosition().y + nb.rect().height * (1 - nb.pivot().y));
    ASSERT_NE(plate->sprite.name(), "") << "a plate with a picture, not a bare box";
    // Both colours are taken as they are drawn in this state: the text's current colour against
    // the plate's picture under its current tint, so a change to the greying of locked cells is
    // tested as well.
    EXPECT_GE(ContrastRatio(cell->occ_lbName->color, TintedGround(plate->sprite.name(), plate->color)), 4.5f)
        << cell->occ_lbName->text;
  }
}

// A room's name ("Open-Air Restaurant") reads whole on one line of its plate (not wrapped into a box one
// line high, which showed its first word alone), and its bonus ends on the plate.
TEST_F(StaffHiringScreenViewTest, EachRoomsNameAndBonusReadOnItsPlate) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  NpcEmployRestaurantItemLogic* town1 = Row(*screen, 1);
  ASSERT_NE(town1, nullptr);
  NpcEmployNpcSlotTableLogic* track = town1->RestaurantNpcSlotTableLogic.Get();
  ASSERT_TRUE(track && track->Parent_title.Get());
  // Each child is one room's plate with its name in a child called "Text"; a renamed node fails
  // the lookup below.
  const engine::Transform& titles = track->Parent_title->transform();
  ASSERT_GT(titles.childCount(), 0u);
  for (size_t i = 0; i < titles.childCount(); ++i) {
    engine::Transform* plateNode = titles.GetChild(i);
    engine::Transform* textNode = plateNode->Find("Text");
    ASSERT_NE(textNode, nullptr);
    auto* name = textNode->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(name, nullptr);
    SCOPED_TRACE(name->text);
    const engine::RectTransform& box = *textNode->gameObject().rectTransform();
    // The width the words need on one line, which can differ from the box's width; the box alone
    // would not show text that runs past it.
    const float width = name->preferredWidth();
    EXPECT_TRUE(name->horizontalOverflow == engine::HorizontalWrapMode::Overflow || width <= box.rect().width)
        << "wrapped into a box of one line";
    // The plate is measured from its middle. The name is taken as centred on its position, so half
    // its width goes to either side: at x 10 with a width of 100, it reaches from -40 to 60.
    const float plateHalf = plateNode->gameObject().rectTransform()->rect().width / 2;
    EXPECT_GE(box.localPosition().x - width / 2, -plateHalf) << "starts before the plate";
    EXPECT_LE(box.localPosition().x + width / 2, plateHalf) << "ends past the plate";
  }
  // Run once for the opening state and again after the change of staff below. An ASSERT inside it
  // leaves the lambda alone, not the test, so the steps after a failed check still run.
  auto check = [&] {
    ASSERT_FALSE(track->lbRoomTimeDic.empty());
    for (const auto& [room, label] : track->lbRoomTimeDic) {
      SCOPED_TRACE(room);
      ASSERT_NE(label.Get(), nullptr);
      const engine::Transform* icon = label->transform().parent();
      const engine::RectTransform& plate = *icon->parent()->gameObject().rectTransform();
      const engine::RectTransform& box = *label->gameObject().rectTransform();
      // Adds up positions through two parents: the time mark's place on the plate, the label's
      // left edge within the mark, and then the width of the words. The sum is in the plate's
      // units as long as the mark itself is not scaled.
      const float end = icon->localPosition().x + box.localPosition().x - box.rect().width * box.pivot().x +
                        label->preferredWidth();
      EXPECT_LE(end, plate.rect().width / 2) << "\"" << label->text << "\" past the plate's end";
    }
  };
  check();
  Staff().SetNpcSlotUnlock(12, true, 3);  // a helper of a long bonus in the first room
  track->UpdateNpcTime(1, 101);
  check();
}

TEST_F(StaffHiringScreenViewTest, CellTapsHideTheScreenForTheShopAndLockedCellsTellTheirRule) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  NpcEmployNpcSlotTableLogic* track = Row(*screen, 1)->RestaurantNpcSlotTableLogic.Get();
  ASSERT_NE(track, nullptr);
  // Drops what the opening may have sent, so the comparison sees the tap's event alone.
  events.clear();
  // Hiding is not closing: the panel goes out of sight while the screen lives on, so it can come
  // back with its rows and track in place.
  track->FindCell(12)->OnClickPutNewNpc();
  EXPECT_EQ(events, (std::vector<std::string>{"1089 0"}));
  EXPECT_FALSE(screen->ContentBg->gameObject().activeSelf()) << "the panel hides while the shop is up";
  EXPECT_FALSE(screen->IsClosed());
  // This is the state that brings the panel back after the shop.
  screen->JudgeViewState(0, static_cast<int>(NpcEmployViewState::State_Show_UpdateNpcHead));
  EXPECT_TRUE(screen->ContentBg->gameObject().activeSelf());
  // 9 stands for a state the screen does not know; the panel must stay as it was.
  screen->JudgeViewState(0, 9);
  EXPECT_TRUE(screen->ContentBg->gameObject().activeSelf()) << "unknown states are ignored";

  engine::Transform* lock = track->FindCell(14)->lockNode->transform().Find("lock");
  ASSERT_NE(lock, nullptr);
  track->FindCell(14)->OnClickLock();
  // The lock swings out to about 20 degrees after 0.05 s and is back at rest 0.4 s later. The
  // short first frame is needed to catch the swing near its peak.
  Frames(1, 0.05f);
  EXPECT_NEAR(lock->localEulerAngles().z, 20, 1);
  Frames(4, 0.1f);
  EXPECT_NEAR(lock->localEulerAngles().z, 0, 1e-3);

  events.clear();
  // Closing can destroy the view at the end of the frame, which would leave the plain pointer
  // dangling; the handle turns null instead and can still be asked.
  const engine::Handle<NpcEmployNpcSlotViewLogic> held(screen);
  screen->JudgeViewState(0, static_cast<int>(NpcEmployViewState::State_Close));
  Frames(1);
  EXPECT_TRUE(!held.Get() || held->IsClosed()) << "closed (and gone once its frame ended)";
  EXPECT_EQ(events, (std::vector<std::string>{"1064 "})) << "the counted screen lets the pop-up queue go on";
}

// An empty slot says "Tap to hire": a real tap on those words, as on the add sign beside them, asks for
// the staff shop.
TEST_F(StaffHiringScreenViewTest, ATapOnTapToHireOrOnTheAddSignAsksForTheShop) {
  // The words and the add sign are separate targets, so each gets a screen of its own. After the
  // first pass slot 16 has been seen, but the second opening still opens town 1, the town of the
  // last unlocked slot, and so builds the cell again.
  for (bool onTheWords : {true, false}) {
    SCOPED_TRACE(onTheWords ? "the words" : "the add sign");
    NpcEmployNpcSlotViewLogic* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    NpcEmployNpcSlotTableLogic* track = Row(*screen, 1)->RestaurantNpcSlotTableLogic.Get();
    ASSERT_NE(track, nullptr);
    NpcEmployNpcSlotInfoLogic* cell = track->FindCell(12);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->occ_lbPutNewNpc->gameObject().activeInHierarchy());
    EXPECT_EQ(cell->occ_lbPutNewNpc->text, LocalizedLang::GetUIValueByKey("NPC_EMPLOY_OCC_SlotTips_putNpc"));
    engine::Canvas* root = screen->gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas();
    // The tap goes through the real hit test, which needs a raycaster on the root canvas and an
    // event system. Both are added only when missing, as the second pass may find those of the
    // first.
    if (!root->gameObject().GetComponent<engine::GraphicRaycaster>()) root->gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) system = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Frames(1);
    engine::GameObject* target = onTheWords ? &cell->occ_lbPutNewNpc->gameObject() : cell->addNode.Get();
    // What a finger on the target's middle lands on, and the click it gives there.
    engine::PointerEventData tap(system);
    // The target's world position is turned into a screen point through the canvas's own camera,
    // the form in which a pointer event carries its place.
    tap.position = engine::RectTransformUtility::WorldToScreenPoint(root->worldCamera.Get(), target->transform().position());
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(tap, hits);
    ASSERT_FALSE(hits.empty());
    events.clear();
    // The first hit is the foremost object, which may be a bare picture or text. The click climbs
    // from there to the nearest parent that handles it, so something foreign lying over the target
    // would take the tap and fail the test.
    engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(hits[0].gameObject.Get(), tap,
                                                                          engine::ExecuteEvents::pointerClickHandler);
    EXPECT_EQ(events, (std::vector<std::string>{"1089 0"})) << "the screen hides for the shop";
    // Closes the screen and whatever else is open, so that the next pass starts without a leftover
    // view; an entry may already be null.
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) h->CloseView();
    Frames(2);
  }
}

TEST_F(StaffHiringScreenViewTest, TheOpeningAndTipsEventsCarryTheStaffState) {
  // The JSON is compared as a whole string, so the order of the keys and the types of the values
  // count too. The new slot goes in as the number 16, the unlocked empty slots as the text "12".
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->OpenEventJson(),
            R"({"interface_open_id":1,"interface_open_way":1,"interface_open_slot_id":16,"interface_open_slot_empty":"12",)"
            R"("interface_open_coin_number":0,"interface_open_diamonds_num":0})");
  // The tips event carries no slot data and tells itself apart by interface_open_id 3.
  EXPECT_EQ(NpcEmployNpcSlotViewLogic::TipsEventJson(),
            R"({"interface_open_id":3,"interface_open_coin_number":0,"interface_open_diamonds_num":0})");
  // The second opening works on the state the first one left: slot 16 is now marked as seen, so no
  // new slot is found, the ids become -1 and the town is chosen by the last unlocked slot instead.
  Orv::ViewManager::Instance().CloseView(&screen->gameObject(), false);
  Frames(2);
  NpcEmployNpcSlotViewLogic* again = OpenScreen();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetNewNpcSlotID(), -1) << "every slot was seen at the first opening";
  EXPECT_EQ(again->GetOpenRestaurant(), 1) << "the town of the last unlocked slot";
  EXPECT_EQ(again->GetFocusSlotID(), -1);
}

TEST_F(StaffHiringScreenViewTest, TheTipsBubbleHangsFromItsPointAndNeverBlocksWithoutItsClips) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  struct Case {
    BubbleDirect direct;
    // The pivot's y of 1 hangs the box down from its point in both directions. Its x puts the left
    // edge (0) or the right edge (1) on the point, and the right-hand form is mirrored by a scale
    // of -1.
    float pivotX, pivotY, scaleX;
  } cases[] = {{BubbleDirect::DIR_Left, 0, 1, 1}, {BubbleDirect::DIR_Right, 1, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direct));
    auto data = std::make_shared<NpcEmployBubbleTipsLogicData>();
    data->contentPos = {1.5f, -2, 0};
    data->bubbleDirect = c.direct;
    data->TipsKey = "NPC_EMPLOY_BubbleTips";
    // Makes the bubble a child of the screen, which the parent check below confirms.
    data->ParentView = &screen->gameObject();
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<NpcEmployBubbleTipsLogic>(
        data, Orv::ViewManager::ViewLayer::POP, true);
    ASSERT_NE(go, nullptr);
    auto* tips = go->GetComponent<NpcEmployBubbleTipsLogic>();
    EXPECT_EQ(go->transform().parent(), &screen->gameObject().transform());
    engine::RectTransform* content = tips->contentNode->rectTransform();
    EXPECT_FLOAT_EQ(content->pivot().x, c.pivotX);
    EXPECT_FLOAT_EQ(content->pivot().y, c.pivotY);
    // The point is a world position: after the pivot has been set, the content must still sit on
    // 1.5, -2, or the bubble would point beside its target.
    EXPECT_NEAR(content->position().x, 1.5f, 1e-4);
    EXPECT_NEAR(content->position().y, -2, 1e-4);
    EXPECT_FLOAT_EQ(tips->bubbleBg->transform().localScale().x, c.scaleX);
    EXPECT_FLOAT_EQ(tips->lbTip->transform().localScale().x, c.scaleX);
    EXPECT_EQ(tips->lbTip->text, "NPC_EMPLOY_BubbleTips") << "a key without a text shows itself";
    // One second for the entry clip to finish before the tap, then another for the exit clip,
    // after which the view may be gone; hence the handle.
    Frames(10);
    const engine::Handle<NpcEmployBubbleTipsLogic> heldTips(tips);
    tips->OnClickClose();
    Frames(10);
    EXPECT_TRUE(!heldTips.Get() || heldTips->IsClosed()) << "a tap closes it after its exit clip";
  }
  // Without its clips the bubble reports shown and closed at once.
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<NpcEmployBubbleTipsLogic>(
      std::make_shared<NpcEmployBubbleTipsLogicData>(), Orv::ViewManager::ViewLayer::POP, false);
  ASSERT_NE(go, nullptr);
  auto* tips = go->GetComponent<NpcEmployBubbleTipsLogic>();
  // Removed at once and not at the end of the frame, so that the two calls below already run
  // without the component.
  engine::DestroyImmediate(go->GetComponent<engine::Animation>());
  int done = 0;
  // With no clip to wait for, both calls must report back by themselves; a caller waiting for the
  // report would otherwise never go on. One report from each makes 2.
  tips->EnterAnimation(engine::Action::Forever([&done] { ++done; }));
  tips->ExitAnimation(engine::Action::Forever([&done] { ++done; }));
  EXPECT_EQ(done, 2);
}

// The "i" of the screen's corner opens its tip beside it: the bubble wholly on the screen and its words
// reading the right way round (the bubble's picture may be mirrored, its text must not end up so).
TEST_F(StaffHiringScreenViewTest, TheInfoTipOpensWhollyOnScreenAndItsWordsReadTheRightWayRound) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  screen->OnClickTips();
  Frames(20);
  NpcEmployBubbleTipsLogic* tips = nullptr;
  // The tip is opened by the button's own handler, which hands nothing back, so it is searched for
  // among the open views.
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* t = h.Get() ? h->gameObject().GetComponent<NpcEmployBubbleTipsLogic>() : nullptr) tips = t;
  ASSERT_NE(tips, nullptr);
  // The lossy scale multiplies the scales of all parents, so text with -1 under a picture with -1
  // comes out as 1 and reads correctly, while a single flip stays negative and fails.
  EXPECT_GT(tips->lbTip->transform().lossyScale().x, 0.0f) << "the tip's words are drawn mirrored";
  engine::Canvas* root = screen->gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas();
  const auto screenBox = box(*root->gameObject().rectTransform());
  const auto bubble = box(*tips->bubbleBg->gameObject().rectTransform());
  const auto words = box(*tips->lbTip->gameObject().rectTransform());
  // Room for rounding in world units, so that a bubble lying exactly on the screen's edge still
  // passes.
  const float slack = 1e-3f;
  EXPECT_GE(bubble[0], screenBox[0] - slack) << "the bubble runs off the screen's left edge";
  EXPECT_LE(bubble[2], screenBox[2] + slack) << "off the right edge";
  EXPECT_GE(bubble[1], screenBox[1] - slack);
  EXPECT_LE(bubble[3], screenBox[3] + slack);
  EXPECT_TRUE(words[0] >= bubble[0] && words[2] <= bubble[2] && words[1] >= bubble[1] && words[3] <= bubble[3])
      << "the words stand inside their bubble";
  const auto button = box(*screen->BtnTips->rectTransform());
  // The bubble must start less than one button width past the button's right side: for a button
  // from 10 to 50, its left edge has to lie before 90.
  EXPECT_LT(bubble[0], button[2] + (button[2] - button[0])) << "the bubble opens beside its button";
}

TEST_F(StaffHiringScreenViewTest, AReplacementRefreshesItsCellAndRoomAndALockedTownRefusesItsRow) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  NpcEmployNpcSlotTableLogic* track = Row(*screen, 1)->RestaurantNpcSlotTableLogic.Get();
  ASSERT_NE(track, nullptr);
  // The model is changed first and the event sent after it with the slot's id, because the cell
  // and the room label read the new helper from the model when the event arrives.
  Staff().SetNpcSlotUnlock(12, true, 2);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_EMPLOY_INFO_Update, 12);
  EXPECT_EQ(track->FindCell(12)->state, NpcSlotViewState::Unlock_HasNpc);
  EXPECT_EQ(track->FindCell(12)->occ_lbNpcTime->text, "-15s");
  EXPECT_EQ(track->lbRoomTimeDic[101]->text, "-25s") << "10 + 15 in the room";
  EXPECT_FALSE(track->FindCell(12)->RedPointShown());
  // Slot 13 stands for the cells the event does not name: a refresh for slot 12 must not redraw
  // them in another state.
  EXPECT_EQ(track->FindCell(13)->state, NpcSlotViewState::Lock) << "the other cells keep their look";

  NpcEmployRestaurantItemLogic* town2 = Row(*screen, 2);
  ASSERT_NE(town2, nullptr);
  std::vector<std::string> logged;
  const uint64_t listener = engine::Debug::AddListener([&logged](const std::string& m, const std::string&, engine::LogType) {
    logged.push_back(m);
  });
  town2->OnClickRestaurant();
  // The listener writes into a local vector, so it has to be removed before the test ends; a later
  // log line would otherwise reach a vector that no longer exists.
  engine::Debug::RemoveListener(listener);
  EXPECT_FALSE(town2->isShowRoomState) << "town 2 is locked";
  // The refusal comes before any building: the row stays closed and has no track at all, and the
  // log line names map 2.
  EXPECT_EQ(town2->RestaurantNpcSlotTableLogic.Get(), nullptr);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "qvo--地图未解锁:2"), logged.end());
  // The locked note replaces the second title: one label is switched off and the other on. The key
  // itself appears because the fixture gives it no text.
  EXPECT_EQ(town2->lbRestaurantName3->text, "NPC_EMPLOY_Restaurant2_title3");
  EXPECT_FALSE(town2->lbRestaurantName2->gameObject().activeSelf());
  EXPECT_TRUE(town2->lbRestaurantName3->gameObject().activeSelf());

  // A cell without a screen ignores its add and replace taps.
  track->FindCell(12)->Data->slotViewLogic = nullptr;
  events.clear();
  track->FindCell(12)->OnClickReplace();
  EXPECT_TRUE(events.empty());
}


// Opened and settled, the screen's panel stands inside the screen with a margin at both sides: its rim
// never runs along the screen's edges.
TEST_F(StaffHiringScreenViewTest, ThePanelStandsInsideTheScreenWithAMarginAtBothSides) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  Frames(30);  // the pop-in has settled
  ASSERT_NE(screen->ContentBg.Get(), nullptr);
  engine::Canvas* root = screen->gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas();
  const auto screenBox = box(*root->gameObject().rectTransform());
  const auto panel = box(*screen->ContentBg->gameObject().rectTransform());
  // Two hundredths of the screen's width on each side: a screen 640 units wide asks for 12.8.
  // Above and below, the panel has to stay inside but needs no margin.
  const float margin = (screenBox[2] - screenBox[0]) * 0.02f;
  EXPECT_GE(panel[0] - screenBox[0], margin) << "the panel's left rim is on the screen's edge";
  EXPECT_GE(screenBox[2] - panel[2], margin) << "the panel's right rim is on the screen's edge";
  EXPECT_GE(panel[1], screenBox[1]);
  EXPECT_LE(panel[3], screenBox[3]);
}

// A restaurant's name and its lines start well inside its card: flush on the card's left border they read
// as cut off.
TEST_F(StaffHiringScreenViewTest, EachRestaurantsNamesStartWellInsideItsCard) {
  NpcEmployNpcSlotViewLogic* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  Frames(30);
  Orv::ListView* list = screen->scrollView.Get();
  ASSERT_NE(list, nullptr);
  int rows = 0;
  for (int i = 0; i < list->ItemCount(); ++i) {
    auto* row = list->GetItem(i)->GetComponent<NpcEmployRestaurantItemLogic>();
    // Leaves out the coming-soon row, whose map id is -1; its restaurant part is hidden and has no
    // names to measure.
    if (!row || row->MapId() <= 0) continue;
    ++rows;
    const auto card = box(*row->restaurantBg->gameObject().rectTransform());
    const float room = (card[2] - card[0]) * 0.025f;  // 14 of the card's 570 units
    for (const engine::Handle<engine::Text>& label : {row->lbRestaurantName1, row->lbRestaurantName2, row->lbRestaurantName3}) {
      // A row does not show its three labels together: a locked town has the third in place of the
      // second, and a hidden label's box says nothing about what the player sees.
      if (!label.Get() || !label->gameObject().activeInHierarchy()) continue;
      SCOPED_TRACE("map " + std::to_string(row->MapId()) + " " + label->gameObject().name());
      EXPECT_GE(box(*label->gameObject().rectTransform())[0] - card[0], room);
    }
  }
  // Both towns must have been measured; without this count, a list with no rows would pass the
  // loop untested.
  EXPECT_GE(rows, 2);
}
}  // namespace
}  // namespace yelvo::test
