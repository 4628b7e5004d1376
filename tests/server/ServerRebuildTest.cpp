// The rebuild's step queue from a server save: its steps (the completed town tasks in chunks), the
// calls each step makes in order, and the frames between them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/StaticDataManager.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "server/LoggedInPlayerTest.h"
#include "skins/ClothConfigVO.h"
#include "skins/RoleClothModel.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Loads a server save into the server model, starts the rebuild with SyncServerDataByLoadingView
// and runs frames until the queue in Server().rebuild is gone. The save and the table rows a test
// relies on must be in place before that start. Results are read from the queue's counters, from
// the models and from the call trace, which keeps calls in the order they were made. The pacing is
// pinned frame by frame, so a step added, dropped or moved changes the expected numbers.
class ServerRebuildTest : public LoggedInPlayerTest {
 protected:
  // `done` completed town tasks: done - 1 in area 1 and the one of area 2 that the server save holds
  // as done, so every area-1 task counts as done too.
  static void TownWithCompletedTasks(int done) {
    // With done = 12 the loop makes rows 101 to 111 and row 201 is the twelfth; with done = 1 the
    // loop adds nothing. InitMap runs once the list is complete.
    auto& rows = StaticDataManager::GetInstance().TaskMap;
    rows.list.clear();
    for (int i = 0; i + 1 < done; ++i) {
      ITownTaskVO row;
      row.TaskID = 101 + i;
      row.Area = 1;
      rows.list.push_back(row);
    }
    ITownTaskVO next;
    next.TaskID = 201;
    next.Area = 2;
    rows.list.push_back(next);
    rows.InitMap();
    Models().townTaskModel->ReceiveTaskDic.reset();
  }
  // A level cloth of character 89 given for passing level 3, and the slot machine started with it among
  // its rewards (reward 2, drawn by prob row 2; row 1 shares its group), not yet owned.
  static SlotMachineModel& SlotMachineWithLevelCloth() {
    StaticDataManager& tables = StaticDataManager::GetInstance();
    ClothConfigVO cloth;
    cloth.characterID = 89;
    cloth.id = 3002;
    cloth.sourceType = 2;
    cloth.sourceCondition = 3;
    tables.ClothConfigMap.list = {cloth};
    // The reward names the cloth by two fields: itemId 89 is its characterID and num 3002 its id.
    // Both must match, or unlocking the cloth finds no reward to take out of play.
    SlotMachineRewardVO coins, suit;
    coins.id = 1;
    coins.type = SlotMachineRewardType::Currency;
    coins.itemId = 1001;
    coins.num = 5;
    suit.id = 2;
    suit.type = SlotMachineRewardType::Character;
    suit.itemId = 89;
    suit.num = 3002;
    for (SlotMachineRewardVO* r : {&coins, &suit}) r->weight = 10;
    tables.SlotMachineRewardMap.list = {coins, suit};
    SlotMachineProbVO first, second;
    first.id = 1;
    second.id = 2;
    // Equal grade and type put both rows in one group, which is what lets row 2's weight pass to
    // row 1.
    for (SlotMachineProbVO* p : {&first, &second}) p->grade = p->type = 2;
    first.rewardId = 1;
    second.rewardId = 2;
    first.weight0 = 3;
    second.weight0 = 9;
    tables.SlotMachineProbList.list = {first, second};
    SlotMachineModel& slots = *Models().slotMachineModel;
    // The model takes rewardDic and probList from the tables, so it is started only after they are
    // filled.
    slots.InitModel();
    return slots;
  }
  static std::vector<int32_t> ProbIds(const SlotMachineModel& slots) {
    std::vector<int32_t> ids;
    for (const SlotMachineProbVO* p : slots.probList) ids.push_back(p->id);
    return ids;
  }
  // The analytics step indexes of the rebuild, in order.
  static std::vector<int> InfoSteps() {
    std::vector<int> out;
    // The argument is cut from the first brace to the last, so a call ending in
    // {"g_dateOverlays_index":3}) gives 3. Text that does not parse becomes a discarded value and
    // is skipped instead of throwing.
    for (const auto& call : Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_dataOverlays_info,")) {
      Json j = Json::parse(call.substr(call.find('{'), call.rfind('}') - call.find('{') + 1), nullptr, false);
      if (j.is_object()) out.push_back(j["g_dateOverlays_index"].get<int>());
    }
    return out;
  }
};

// Eight steps are fixed (1 and 3 to 9), and every tasks entry adds its own chunks, rounded up: 6
// tasks need 2 chunks, so 10 steps; 12 need 3, so 11. Two entries repeat the 3 chunks, giving 14,
// and no entry leaves 8.
TEST_F(ServerRebuildTest, TheCompletedTownTasksAreTakenInChunksOfFive) {
  struct Case {
    int done;
    int tasksEntries;
    float steps;  // 1, the task chunks, then 3 to 9
  } cases[] = {{1, 1, 9}, {5, 1, 9}, {6, 1, 10}, {12, 1, 11}, {12, 2, 14}, {12, 0, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE("done " + std::to_string(c.done) + ", tasks entries " + std::to_string(c.tasksEntries));
    TownWithCompletedTasks(c.done);
    ServerDataVO save = Server().ParseServerData(R"({"increment":40,"stage":4,"items":{"1001":50}})");
    // The added entries take the ids 41 and 42, following the save's increment of 40.
    for (int e = 0; e < c.tasksEntries; ++e) save.ServerVos.push_back(ServerVO{41 + e, 7, 1, {{"tasks", R"({"201":1})"}}});
    Server().serverModel.SetServerDataVo(save);
    Server().serverModel.SetSyncArchive(40);
    Server().SyncServerDataByLoadingView();
    ASSERT_TRUE(Server().rebuild);
    // Without a tasks entry nothing in the save marks task 201 as done, so the count is checked
    // only when there is one.
    if (c.tasksEntries > 0) {
      ASSERT_EQ(TownTaskManager::Instance().GetAllCompleteTaskIdList().size(), static_cast<size_t>(c.done));
    }
    EXPECT_EQ(Server().rebuild->proMax, c.steps);
    // The longest case, 14 steps of three frames and three more for the end, needs about 45
    // frames.
    Frames(200);
    EXPECT_FALSE(Server().rebuild);
    EXPECT_FALSE(Server().IsSyncServerData);
  }
}

TEST_F(ServerRebuildTest, OneStepEveryThirdFrameWithItsProgressAndTheEndThreeFramesLater) {
  TownWithCompletedTasks(12);
  Server().serverModel.SetServerDataVo(Server().ParseServerData(R"({"increment":40,"stage":4,"tasks":{"201":1}})"));
  Server().SyncServerDataByLoadingView();
  ASSERT_TRUE(Server().rebuild);
  // This plain pointer is good only while Server().rebuild owns the queue, so it is not read after
  // the closing Frames(3).
  ServerDataSync* queue = Server().rebuild.get();
  ASSERT_EQ(queue->proMax, 11.0f);
  std::vector<float> progress;
  for (int frame = 0; frame < 33 && Server().rebuild; ++frame) {
    Frames(1);
    progress.push_back(queue->pro);
  }
  ASSERT_EQ(progress.size(), 33u);
  // Frames 0 to 2 read 1, frames 3 to 5 read 2 and frames 30 to 32 read 11: a step runs in the
  // first frame of its three, and the other two wait.
  for (int frame = 0; frame < 33; ++frame) EXPECT_EQ(progress[frame], static_cast<float>(frame / 3 + 1)) << frame;
  EXPECT_NEAR(queue->Progress(), 1.0f, 1e-6);
  EXPECT_TRUE(Server().rebuild) << "the end comes three frames after the last step";
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_dataOverlays_final").empty());
  Frames(3);
  EXPECT_FALSE(Server().rebuild);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_dataOverlays_final").size(), 1u);
  EXPECT_EQ(InfoSteps(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9})) << "the task chunks send no analytics";
}

TEST_F(ServerRebuildTest, TheStepsCallTheModelsInOrderAndTheTeardownFollowsTheRecordedEnd) {
  // The slot machine is started before the rebuild, so the hand-over has to change a model already
  // holding the reward. The two checks below fix that starting state.
  SlotMachineModel& slots = SlotMachineWithLevelCloth();
  ASSERT_EQ((*slots.rewardDic.get(2))->weight, 10);
  ASSERT_EQ(ProbIds(slots), (std::vector<int32_t>{1, 2}));
  // Stage 4 means that level 3 is passed, which meets the cloth's sourceCondition of 3.
  Server().serverModel.SetServerDataVo(Server().ParseServerData(R"({"increment":40,"stage":4})"));
  Server().serverModel.SetSyncArchive(40);
  Server().SyncServerDataByLoadingView();
  Frames(60);
  ASSERT_FALSE(Server().rebuild);
  std::vector<std::string> seen;
  const std::vector<std::string> wanted = {
      "AnalyticInit.OnEvent(g_dataOverlays_info,{\"g_dateOverlays_index\":3})",
      "NpcModel.SyncNpcUnlockList",
      "MailModel.ReInstallRecordMailID",
      "ShopDataMode.ResetReload",
      "ExchangeModel.SyncNoviceExchangeByServer",
      "MonthCardModel.parseDataFromServer",
      "ChallengeLevelModel.SyncChallengeByServer",
      "RoleClothModel.PassLevelUnlockCloth(False)",
      "NpcManager.InitNpc",
      "AnalyticInit.OnEvent(g_dataOverlays_info,{\"g_dateOverlays_index\":4})",
      "NpcManager.RemoveEventListener",
      "AnalyticInit.OnEvent(g_dataOverlays_info,{\"g_dateOverlays_index\":8})",
      "PolygonTouchMrg.InitPolygonTouch",
      "AnalyticInit.OnEvent(g_dataOverlays_info,{\"g_dateOverlays_index\":9})",
  };
  // Only calls equal to a wanted text, arguments included, are kept, with their order and repeats.
  // Other calls may come between them, but a wanted call made twice fails the comparison.
  for (const auto& call : Orv::CallTrace::Calls())
    if (std::find(wanted.begin(), wanted.end(), call) != wanted.end()) seen.push_back(call);
  EXPECT_EQ(seen, wanted);
  // The slot machine's hand-over follows the cloth step: the level cloth that step unlocked (level 3
  // passed on the server) leaves play, and its row's weight goes to the other row of its group.
  EXPECT_TRUE(Models().roleClothModel->IsUnlockOfCloth(89, 3002));
  EXPECT_EQ((*slots.rewardDic.get(2))->weight, 0);
  EXPECT_EQ(ProbIds(slots), (std::vector<int32_t>{1}));
  // Row 1 now weighs 3 + 9 = 12 in the static table itself.
  EXPECT_FLOAT_EQ(StaticDataManager::GetInstance().SlotMachineProbList.list[0].weight0, 12);
  EXPECT_EQ(Server().serverModel.ArchiveID(), 40);
  EXPECT_EQ(Server().serverModel.LastSyncID(), 40);
  EXPECT_TRUE(Server().serverModel.SyncServerFinish());
}

}  // namespace
}  // namespace yelvo::test
