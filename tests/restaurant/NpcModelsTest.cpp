// The NPC unlocks and the staff slots: rules at start and at a server sync, the saved forms locally and
// in the server's prefs, the staff queries, red points and broken stored or server records.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "home/RedPoint.h"
#include "home/RedPointConditionType.h"
#include "restaurant/INpcItem.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcModel.h"
#include "restaurant/RestaurantTest.h"
#include "server/ServerManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/TownModel.h"
#include "town/TownVO.h"

namespace yelvo::test {
namespace {

// Drives the NPC unlock model and the staff slot model against small in-memory tables and checks
// their lists, the JSON they save and the red point events they send. SetUp registers the rows,
// loads them and starts listening for events. Each test then puts stage, tasks, recipes or stored
// text in place before it calls InitModel or a sync, because those calls read that state. The
// expected ids and sums come straight from the rows here, so changing a row means working through
// the tests again.
class NpcModelsTest : public RestaurantTest {
 protected:
  // 1 waiter at level 2; 2 waiter sold in the shop; 3 waiter in a hidden shop row; 4 guest after story
  // 5002; 5 guest of recipe 7; 6 guest of recipe 8; 7 guest at level 9; 8 waiter at level 1; 9 hired only.
  static constexpr const char* kNpcs = R"(
    {"id":1,"CharacterID":101,"occupationType":1,"unlockType":4,"unlockID":2,"buffTime":30},
    {"id":2,"CharacterID":102,"occupationType":1,"unlockType":9,"buffTime":45},
    {"id":3,"CharacterID":103,"occupationType":1,"unlockType":9,"buffTime":60},
    {"id":4,"CharacterID":104,"occupationType":2,"unlockType":1,"unlockID":5002},
    {"id":5,"CharacterID":105,"occupationType":2,"unlockType":2,"unlockID":7},
    {"id":6,"CharacterID":105,"occupationType":2,"unlockType":2,"unlockID":8},
    {"id":7,"CharacterID":107,"occupationType":2,"unlockType":4,"unlockID":9},
    {"id":8,"CharacterID":108,"occupationType":1,"unlockType":4,"unlockID":1,"buffTime":5},
    {"id":9,"CharacterID":109,"occupationType":5,"unlockType":3})";

  void SetUp() override {
    RestaurantTest::SetUp();
    // Rows have to be registered before LoadTables runs below; a row added after that call would
    // not be part of the load.
    StoryTable("NpcList", kNpcs);
    // Slots: 3 and 4 in area 101 (3 by task 11, 4 by prosperity), 5 in 102 by task 21, 7 in town 2 by task 11.
    Table("NpcSlot", R"({"Id":3,"MapID":1,"RangeID":101,"Occupation":1,"ConditionType":1,"Param":11},)"
                     R"({"Id":4,"MapID":1,"RangeID":101,"Occupation":5,"ConditionType":2,"Param":10},)"
                     R"({"Id":5,"MapID":1,"RangeID":102,"Occupation":1,"ConditionType":1,"Param":21},)"
                     R"({"Id":7,"MapID":2,"RangeID":201,"Occupation":1,"ConditionType":1,"Param":11})");
    // NPCs 1 and 8 unlock by level but have shop rows too, which lets a test show that an unlocked
    // NPC replaces its own shop row. NPC 3 is the one with IsShow 0.
    Table("NpcShop", R"({"ID":1,"NpcID":1,"ConsumeNum":100,"IsShow":1},{"ID":2,"NpcID":2,"ConsumeNum":200,"IsShow":1},)"
                     R"({"ID":3,"NpcID":3,"IsShow":0},{"ID":4,"NpcID":8,"IsShow":1},{"ID":5,"NpcID":9,"ConsumeNum":0,"IsShow":1})");
    // Task 21 carries story 5002, the one NPC 4 waits for. Story 5001 of task 11 unlocks no NPC in
    // the table, so only progress to area 2 can bring NPC 4 in.
    Table("Task", R"({"TaskID":11,"Area":1,"StoryID":5001},{"TaskID":21,"Area":2,"StoryID":5002})");
    LoadTables();
    StoryDataManager::GetInstance();
    AtStage(3);
    auto& bus = Orv::EventManager::Instance();
    // Each event is kept as text in order of arrival, so tests can check both how many were sent
    // and what they carried.
    bus.AddEventListener(UserEventType::RED_POINT, Orv::EventListener::Forever(
                                                       [this](int, const engine::EventData& d) { redPoints.push_back(d.ToString()); },
                                                       "NpcModelsTest.RedPoint"));
  }
  // Sets stage and level_id to the same number, so a level rule gives the same answer whichever of
  // the two it reads. The data object is created only when none exists yet.
  void AtStage(int stage) {
    if (!Progress().gameDataVO) Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Progress().gameDataVO->stage = stage;
    Progress().gameDataVO->level_id = stage;
  }
  // Task 21 (area 2) received, so task 11 of area 1 counts as done; `done` completes 21 too.
  static void TasksAtArea2(bool done) {
    // The emplace call starts a fresh map, so task 21 is the only received task afterwards,
    // whatever an earlier step left there.
    TownTaskModel& tasks = *Models().townTaskModel;
    tasks.ReceiveTaskDic.emplace();
    TownTaskVO vo;
    vo.TaskID = 21;
    vo.Day = 2;
    vo.TaskStatus = done ? TownTaskState::COMPLETE : TownTaskState::STOP;
    tasks.ReceiveTaskDic->insert_or_assign(21, vo);
  }
  // The manager's list holds pointers, so the records live in a static vector that outlasts the
  // call. Pointers are taken only after the vector is filled, so growth cannot leave them
  // dangling. Each call replaces the recipes of the call before.
  static void Learn(std::initializer_list<int> recipes) {
    static std::vector<CookBookVO> records;
    records.clear();
    records.reserve(8);
    for (int id : recipes) {
      CookBookVO& vo = records.emplace_back();
      vo.CookBookId = id;
      vo.Status = CookBookStatus::OWN_LEARN;
    }
    CookBookManager::Instance().currentLearnedList.clear();
    for (CookBookVO& vo : records) CookBookManager::Instance().currentLearnedList.push_back(&vo);
  }
  static NpcModel& Npcs() { return *Models().npcModel; }
  static NPCEmployModel& Staff() { return *Models().npcEmployModel; }
  // A missing key and an empty text both come back as "", here and in OnServer, so these helpers
  // cannot tell the two apart.
  static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key, ""); }
  static std::string OnServer(const std::string& key) { return Server().GetServerItem(key).value_or(""); }
  static std::vector<int> NpcIds(const std::vector<INPCEmployShopVO>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.NpcID);
    return out;
  }

  std::vector<std::string> redPoints;
};

// Expected order is stored ids first, then newly unlocked ones in table order. With [9,2] stored
// at stage 3, NPCs 1 (level 2) and 8 (level 1) follow, giving 9, 2, 1, 8. NPC 7 needs level 9 and
// stays out.
TEST_F(NpcModelsTest, NpcsUnlockAtStartByTheirRulesAndAreSavedBothWays) {
  struct Case {
    const char* name;
    int stage;
    bool area2;
    std::vector<int> learned;
    std::string stored;
    std::vector<int> unlocked;
    // For [2,99,"x",2] the two warnings belong to 99, which has no row, and "x", which is no id.
    // The repeated 2 is dropped without a warning.
    int warnings;
  } cases[] = {
      {"fresh: levels reached unlock", 3, false, {}, "", {1, 8}, 0},
      {"a learned recipe", 3, false, {7}, "", {1, 5, 8}, 0},
      {"the story of the highest received task", 1, true, {}, "", {4, 8}, 0},
      {"the stored order first, then new unlocks", 3, false, {}, R"({"target":[9,2]})", {9, 2, 1, 8}, 0},
      {"ids without a row and entries that are no id are skipped", 1, false, {}, R"({"target":[2,99,"x",2]})", {2, 8}, 2},
      {"a stored text that does not parse starts empty", 1, false, {}, "{target", {8}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case saved its list and may have left task 21 received. Without clearing both,
    // its ids or NPC 4 would turn up in the next case.
    engine::PlayerPrefs::DeleteAll();
    Models().townTaskModel->ReceiveTaskDic.reset();
    if (c.area2) TasksAtArea2(false);
    if (!c.stored.empty()) engine::PlayerPrefs::SetString("NPC_UNLOCK_LIST", c.stored);
    AtStage(c.stage);
    Learn({});
    for (int r : c.learned) Learn({r});
    warned.clear();
    Npcs().InitModel();
    EXPECT_EQ(Warned("NpcModel"), c.warnings);
    EXPECT_EQ(Npcs().UnlockNpcList, c.unlocked);
    // The saved text is compared character by character, so a change in key name, spacing or id
    // order fails here, for the local copy and the server copy alike.
    std::string golden = "{\"target\":[";
    for (size_t i = 0; i < c.unlocked.size(); ++i) golden += (i ? "," : "") + std::to_string(c.unlocked[i]);
    golden += "]}";
    EXPECT_EQ(Stored("NPC_UNLOCK_LIST"), golden);
    EXPECT_EQ(OnServer("NPC_UNLOCK_LIST"), golden);
  }
  // These checks carry on from the last case, whose broken text left only NPC 8 unlocked.
  EXPECT_TRUE(Npcs().IsUnlock(8));
  EXPECT_FALSE(Npcs().IsUnlock(9));
  AtStage(5);  // level 5 reaches NPC 1's rule (level 2), not NPC 7's (level 9)
  Npcs().UnlockNpcByStage();
  EXPECT_EQ(Npcs().UnlockNpcList, (std::vector<int>{8, 1}));
  Npcs().UnlockNpc(9);
  // The second call for the same id must add nothing: the saved list below holds 9 once.
  Npcs().UnlockNpc(9);
  EXPECT_EQ(Stored("NPC_UNLOCK_LIST"), R"({"target":[8,1,9]})");
}

TEST_F(NpcModelsTest, AServerRebuildTakesTheServersListAndItsLastTasksStory) {
  // Stage 1 meets only NPC 8's level rule. At the fixture's stage 3 NPC 1 would unlock too and
  // change every expected list.
  AtStage(1);
  Npcs().InitModel();
  ASSERT_EQ(Npcs().UnlockNpcList, (std::vector<int>{8}));
  struct Case {
    const char* name;
    std::string server;
    // A last task of 21 leads to story 5002 and so to NPC 4, which is why [2] from the server
    // becomes 2, 4, 8. The value 0 matches no task row and adds nothing.
    int lastTask;
    std::vector<int> unlocked;
  } cases[] = {
      {"the server's list replaces the local one", R"({"target":[2,3]})", 0, {2, 3, 8}},
      {"the story of the server's last task", R"({"target":[2]})", 21, {2, 4, 8}},
      {"an empty server copy keeps the local list", "", 0, {8}},
      {"a broken server copy keeps the local list", "[1,", 0, {8}},
      {"ids without rows are dropped", R"({"target":[77,3]})", 0, {3, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each sync changes the list, so the local side is put back to the same start before every
    // case.
    Npcs().UnlockNpcList = {8};
    Server().SaveServerItem("NPC_UNLOCK_LIST", c.server);
    Server().serverModel.serverDataVO.LastTaskId = c.lastTask;
    Npcs().SyncNpcUnlockList();
    EXPECT_EQ(Npcs().UnlockNpcList, c.unlocked);
  }
}

TEST_F(NpcModelsTest, RecordsPlacementsAndCharacterLookups) {
  // Both records are stored before InitModel so that they are in place when the model reads its
  // saved data.
  engine::PlayerPrefs::SetString("npc_character_key_2", R"({"GoldAward":1.5,"ProsperityAward":2})");
  engine::PlayerPrefs::SetString("scene_npc_info", R"({"keys":[4],"values":[{"npcId":4,"mariskId":202}]})");
  Npcs().InitModel();
  EXPECT_FLOAT_EQ(Npcs().GetNpcVoById(2).GoldAward, 1.5f);
  // Id 42 has neither a row nor a stored record, and the lookup still has to give a usable record
  // with zero awards.
  EXPECT_FLOAT_EQ(Npcs().GetNpcVoById(42).ProsperityAward, 0);
  ASSERT_NE(Npcs().GetNpcByCharacterId(105), nullptr);
  EXPECT_EQ(Npcs().GetNpcByCharacterId(105)->id, 6) << "the later row of a repeated character wins";
  EXPECT_EQ(Npcs().GetNpcByCharacterId(999), nullptr);
  ASSERT_TRUE(Npcs().sceneNpcDic.contains(4));
  EXPECT_EQ(Npcs().sceneNpcDic.get(4)->mariskId, 202);
  SceneNpcVO vo;
  vo.npcId = 7;
  vo.mariskId = 201;
  // A placement is saved at once and appended. The saved form keeps keys and values as two
  // parallel arrays, so entry i of one belongs to entry i of the other.
  Npcs().AddNpcToScene(7, vo);
  EXPECT_EQ(Stored("scene_npc_info"),
            R"({"keys":[4,7],"values":[{"npcId":4,"mariskId":202},{"npcId":7,"mariskId":201}]})");
  // The row's lists; a part that is no number is skipped with a warning.
  INpcItem row;
  row.serverID = "101,103";
  row.food = "4,x,9";
  warned.clear();
  EXPECT_EQ(row.ServerIdList(), (std::vector<int>{101, 103}));
  EXPECT_EQ(row.FoodList(), (std::vector<int>{4, 9}));
  // Reading the list a second time must give the same ids without a second warning for "x"; the
  // count below covers both calls.
  EXPECT_EQ(row.FoodList(), (std::vector<int>{4, 9}));
  EXPECT_EQ(Warned("NpcList"), 1);
}

// Slot 3 opens on task 11. Slot 7 waits for the same task but lies in town 2, so it shows that a
// finished task alone is not enough.
TEST_F(NpcModelsTest, TaskSlotsUnlockWhenTheirTownIsOpenAndTheirTaskDone) {
  TasksAtArea2(false);
  Staff().InitModel();
  EXPECT_TRUE(Staff().isNpcSlotUnlock(3));
  EXPECT_FALSE(Staff().isNpcSlotUnlock(5)) << "task 21 is not done";
  EXPECT_FALSE(Staff().isNpcSlotUnlock(7)) << "town 2 is locked";
  EXPECT_FALSE(Staff().isNpcSlotUnlock(4)) << "prosperity slots have no rule";
  // A slot unlocked by its task starts unseen and with npcID -1, meaning nobody works there. Slots
  // that are still locked have no entry at all.
  const std::string golden = R"({"NpcSlotStatusVODic":{"3":{"unlock":true,"see":false,"npcID":-1}},"ActivityNpcUnlockDic":{}})";
  EXPECT_EQ(Stored("USER_NPC_EMPLOY_KEY"), golden);
  EXPECT_EQ(OnServer("USER_NPC_EMPLOY_KEY"), golden);
  EXPECT_EQ(redPoints, (std::vector<std::string>{"1"}));
  EXPECT_TRUE(RedPoint::IsLit(RedPointConditionType::Condition_HasNewNpcSlot));

  TasksAtArea2(true);
  Staff().JudgeUnlockNpcSlot_Task(false);
  EXPECT_TRUE(Staff().isNpcSlotUnlock(5));
  EXPECT_FALSE(Staff().isNpcSlotUnlock(7));
  TownVO town2;
  town2.townID = 2;
  // This map part is what makes town 2 count as open. The slot then unlocks on the next judge
  // call, with no change to the tasks.
  town2.mapParts = std::vector<TKV>{{"TownMap_2_area_1", 1}};
  Models().townModel->townVoList = std::vector<TownVO>{town2};
  Staff().JudgeUnlockNpcSlot_Task(false);
  EXPECT_TRUE(Staff().isNpcSlotUnlock(7));
  // One event each for slot 3 at InitModel, slot 5 after task 21 and slot 7 after the town opened.
  EXPECT_EQ(redPoints.size(), 3u);
  EXPECT_TRUE(Staff().slotViewOpens.empty()) << "the hiring screen never opens this way";
}

TEST_F(NpcModelsTest, StaffQueriesSeenFlagsAndBonuses) {
  AtStage(3);
  Npcs().InitModel();  // unlocks 1 and 8
  Staff().InitModel();
  // With no slot unlocked the queries return fallback pairs: 1 and 1 here, 1 and -1 below.
  // Otherwise the pair is the slot's MapID and its id, as in 2 and 7.
  EXPECT_EQ(Staff().getLastUnlockNpcSlotID(), (std::pair<int, int>{1, 1}));
  EXPECT_EQ(Staff().getLastNewNpcSlotID(true), (std::pair<int, int>{1, -1}));
  // The second argument is the seen flag and the third the NPC, with -1 for none. Slot 7 goes in
  // before slot 3, and both the id string and the saved record keep that order.
  Staff().SetNpcSlotUnlock(7, false, -1);
  Staff().SetNpcSlotUnlock(3, false, -1);
  EXPECT_EQ(Staff().getUnlockNoNpcIDString(), "7;3");
  EXPECT_TRUE(Staff().NpcSlotRedPoint_All());
  EXPECT_EQ(Staff().getLastUnlockNpcSlotID(), (std::pair<int, int>{2, 7}));
  // Passing false only looks, so the next call still finds slot 7. Passing true also marks the
  // slots as seen, slot 3 included, although only slot 7 is returned.
  EXPECT_EQ(Staff().getLastNewNpcSlotID(false), (std::pair<int, int>{2, 7}));
  EXPECT_EQ(Staff().getLastNewNpcSlotID(true), (std::pair<int, int>{2, 7}));
  EXPECT_EQ(Staff().getLastNewNpcSlotID(false), (std::pair<int, int>{1, -1})) << "both seen now";
  EXPECT_EQ(Stored("USER_NPC_EMPLOY_KEY"),
            R"({"NpcSlotStatusVODic":{"7":{"unlock":true,"see":true,"npcID":-1},"3":{"unlock":true,"see":true,"npcID":-1}},"ActivityNpcUnlockDic":{}})");

  // Staff offered for waiters: unlocked NPCs first as free rows (hiding their shop rows), then shown
  // shop rows; hidden rows and NPCs working in any slot never.
  const auto offered = Staff().GetOccupationNpcList(1);
  EXPECT_EQ(NpcIds(offered), (std::vector<int>{1, 8, 2}));
  // NPC 1 costs 100 in its shop row but is offered at 0 because it is already unlocked. NPC 2 is
  // not unlocked and keeps its price of 200.
  EXPECT_EQ(offered[0].ConsumeNum, 0);
  EXPECT_EQ(offered[2].ConsumeNum, 200);
  Staff().SetNpcSlotUnlock(3, true, 8);
  // NPC 2 is a waiter placed in a slot of occupation 5, yet it must vanish from the waiter list,
  // since working in any slot counts.
  Staff().SetNpcSlotUnlock(4, true, 2);
  EXPECT_EQ(NpcIds(Staff().GetOccupationNpcList(1)), (std::vector<int>{1}));
  EXPECT_EQ(NpcIds(Staff().GetOccupationNpcList(5)), (std::vector<int>{9}));
  // Area 101 has slots 3 and 4, staffed by NPCs 8 and 2, whose buffTime values 5 and 45 add up to
  // 50. No slot lies in area 105, so the next sum is 0.
  EXPECT_EQ(Staff().SceneEventNpcBuffTime(1, 101), 5 + 45);
  EXPECT_EQ(Staff().SceneEventNpcBuffTime(1, 105), 0);
  EXPECT_EQ(Staff().SceneEventNpcBuffTime(3, 101), 0);
  EXPECT_EQ(Staff().getUnlockNoNpcIDString(), "7");
  // A slot with an NPC lights only when a better free NPC is counted.
  Staff().SetNpcSlotUnlock(7, true, 1);
  EXPECT_FALSE(Staff().NpcSlotRedPoint_All());
  Staff().UpdateOccMaxBuffTimeDic();
  EXPECT_TRUE(Staff().OccMaxBuffDic.empty()) << "every unlocked waiter works";

  EXPECT_FALSE(Staff().HasRedPoint_Activity_newNpc());
  // The arguments are occupation and NPC id. The announcement shows up per NPC, per occupation and
  // in the same red point condition that new slots use.
  Staff().AddRedPointNpc_Activity(1, 2);
  EXPECT_TRUE(Staff().HasRedPoint_Activity_newNpcOfNpc(1, 2));
  EXPECT_TRUE(Staff().HasRedPoint_Activity_newNpcOfOcc(1));
  EXPECT_TRUE(RedPoint::IsLit(RedPointConditionType::Condition_HasNewNpcSlot));
  Staff().RemoveRedPointNpc_Activity(1, 2);
  EXPECT_FALSE(Staff().HasRedPoint_Activity_newNpc());

  // Earlier steps also sent events; clearing them leaves just the one that ClearNpcEmployData has
  // to send.
  redPoints.clear();
  Staff().ClearNpcEmployData();
  EXPECT_EQ(Stored("USER_NPC_EMPLOY_KEY"), R"({"NpcSlotStatusVODic":{},"ActivityNpcUnlockDic":{}})");
  EXPECT_EQ(redPoints, (std::vector<std::string>{"1"}));
}

// No task is received in this test, so InitModel opens no slot by rule and the slots found come
// from the stored text alone. One bad entry costs only itself: slot 5 survives next to 66 or "x".
// Text that does not parse yields no slots.
TEST_F(NpcModelsTest, BrokenStoredAndServerRecordsNeverReplaceGoodData) {
  struct Stored_ {
    const char* name;
    std::string text;
    std::vector<int> slots;
    int warnings;
  } stored[] = {
      {"a good record", R"({"NpcSlotStatusVODic":{"5":{"unlock":true,"see":true,"npcID":2}},"ActivityNpcUnlockDic":{}})", {5}, 0},
      {"a slot the table lacks is dropped", R"({"NpcSlotStatusVODic":{"5":{"unlock":true},"66":{"unlock":true}}})", {5}, 1},
      {"a slot key that is no number", R"({"NpcSlotStatusVODic":{"x":{"unlock":true},"5":{"unlock":true}}})", {5}, 1},
      {"text that does not parse", "{NpcSlot", {}, 1},
  };
  for (const auto& c : stored) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString("USER_NPC_EMPLOY_KEY", c.text);
    warned.clear();
    Staff().InitModel();
    EXPECT_EQ(Warned("NPCEmployModel"), c.warnings);
    std::vector<int> slots;
    for (const auto& [id, st] : Staff().userNPCEmployVO.NpcSlotStatusVODic) slots.push_back(id);
    EXPECT_EQ(slots, c.slots);
  }
  struct Server_ {
    const char* name;
    std::string text;
    // Adoption replaces the whole local record instead of merging. A copy counts once either map
    // has an entry, so announced NPCs with no slots are enough to drop the local slots.
    bool adopted;
  } server[] = {
      {"a good copy is adopted", R"({"NpcSlotStatusVODic":{"3":{"unlock":true,"see":true,"npcID":8}}})", true},
      {"announced NPCs alone are enough", R"({"NpcSlotStatusVODic":{},"ActivityNpcUnlockDic":{"occ1_id2":2}})", true},
      {"empty maps leave the local record", R"({"NpcSlotStatusVODic":{},"ActivityNpcUnlockDic":{}})", false},
      {"a missing copy leaves it", "", false},
      {"a broken copy leaves it", R"({"NpcSlotStatusVODic":{"3":)", false},
      {"a copy that is no object leaves it", "[3]", false},
  };
  for (const auto& c : server) {
    SCOPED_TRACE(c.name);
    Staff().userNPCEmployVO = {};
    Staff().SetNpcSlotUnlock(5, true, 2);
    // The server copy is written after the local slot is set, so nothing saved by that step can
    // overwrite the text under test.
    Server().SaveServerItem("USER_NPC_EMPLOY_KEY", c.text);
    Staff().SyncServerUserData();
    // None of the server texts mentions slot 5, so finding it unlocked means the local record was
    // kept, and missing it means the copy was adopted.
    EXPECT_EQ(Staff().isNpcSlotUnlock(5), !c.adopted);
  }
}

}  // namespace
}  // namespace yelvo::test
