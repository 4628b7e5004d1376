// A new player's task line over the shipped data pack: the first task after the first start, the first
// area completed through the manager, its gift and chest, the next area, and the same tasks after a
// restart.
#include <gtest/gtest.h>

#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Singleton.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "support/UiCanvas.h"
#include "support/WordGameModels.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class TaskLineRunTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    StartWordGameModels();
    Orv::ViewManager::Instance().InitViewManager(CreateMainUiSpace().canvas, nullptr);
    Models().areaStoryModel->InitModel();
    Models().townTaskModel->InitModel();
    Models().albumCollectionModel->InitModel();
  }
  static ObjectManager& Models() { return ObjectManager::GetInstance(); }
  static TownTaskModel& Tasks() { return *Models().townTaskModel; }
  static std::vector<int> Open() {
    std::vector<int> ids;
    for (TownTaskVO* vo : Tasks().GetReceivedTaskList()) ids.push_back(vo->TaskID);
    return ids;
  }
  static std::vector<int> AreaRows(int area) {
    std::vector<int> ids;
    for (const ITownTaskVO* row : StaticDataManager::GetInstance().GetAreaTask(area)) ids.push_back(row->TaskID);
    return ids;
  }
  // A quit and a new start of the task line over the same save.
  static void Restart() {
    engine::Singleton<TownTaskManager>::Destroy();
    Tasks().ReceiveTaskDic.reset();
    Models().userDataModel->userDataVo.isFinishEnterGame = true;
    Tasks().InitModel();
  }
  // What the task row does: pay the stars, complete, play the story.
  static void Start(int id) {
    TownTaskVO* vo = Tasks().GetTownTaskVO(id);
    ASSERT_NE(vo, nullptr) << id;
    auto& manager = TownTaskManager::Instance();
    ASSERT_TRUE(manager.IsConsumerProps(1002, vo->PropNum)) << id;
    vo->Spend_type = 0;
    manager.CompleteToTask(*vo);
    manager.PlayTaskStory(*StaticDataManager::GetInstance().TaskMap.GetItem(id), [] { TownTaskManager::Instance().SetPlayTaskStory(TaskState::STOP); });
  }
};

TEST_F(TaskLineRunTest, ANewPlayerCompletesTheFirstAreaAndKeepsItsTasks) {
  const int first = StaticDataManager::GetInstance().TaskMap.list.front().TaskID;
  ASSERT_EQ(Open(), (std::vector<int>{first}));
  ASSERT_EQ(engine::PlayerPrefs::GetString("TOWN_TASK_KEY").rfind("{\"keys\":[" + std::to_string(first) + "]", 0), 0u);

  ItemDataModel& items = *Models().itemDataModel;
  items.ChangeItemNum(1002, 100);
  const int coins = items.GetItemNum(1001);
  Orv::CallTrace::Clear();
  const auto area1 = AreaRows(1);
  for (int guard = 0; guard < 20 && !Open().empty() && TownTaskManager::Instance().TaskGift_Area < 0; ++guard) Start(Open().front());
  for (int id : area1) EXPECT_TRUE(Tasks().IsTaskCompleteById(id)) << id;

  int builds = 0;
  for (const ITownTaskVO* row : StaticDataManager::GetInstance().GetAreaTask(1))
    if (row->BuildID > 0) {
      ++builds;
      EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotLogic(" + std::to_string(row->BuildID) + ",").size(), 1u);
    }
  EXPECT_GT(builds, 0);
  EXPECT_EQ(TownTaskManager::Instance().TaskGift_Area, 1);
  EXPECT_GT(items.GetItemNum(1001), coins) << "the area gift is paid";
  const int paid = items.GetItemNum(1001);
  EXPECT_TRUE(TownTaskManager::Instance().OpenTaskGiftView(nullptr));
  Step(20);  // the chest has come in, seen
  EXPECT_EQ(items.GetItemNum(1001), paid) << "the chest shows the gift without paying it again";
  // The area gift is the box-less chest (box style 0).
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(0,5,").size(), 1u);
  EXPECT_EQ(TownTaskManager::Instance().GetTaskInArea(), 2);
  const auto open = Open();
  ASSERT_FALSE(open.empty());
  for (int id : open) EXPECT_EQ(StaticDataManager::GetInstance().TaskMap.GetItem(id)->Area, 2);
  EXPECT_NE(Models().areaStoryModel->GetStory(201), nullptr) << "the first area's story is unlocked";
  // The album collected the area's photo and character.
  for (const ITownTaskVO* row : StaticDataManager::GetInstance().GetAreaTask(1)) {
    if (row->PhotoID > 0) {
      EXPECT_EQ(Models().albumCollectionModel->photoDic.get(row->PhotoID)->state, PhotoState::New);
    }
    if (row->CharacterID > 0) {
      EXPECT_EQ(Models().albumCollectionModel->characterDic.get(row->CharacterID)->state, PhotoState::New);
    }
  }

  // A restart reads the same tasks back.
  Restart();
  EXPECT_EQ(Open(), open);
  EXPECT_EQ(TownTaskManager::Instance().GetAllCompleteTaskIdList(), area1);
  EXPECT_FALSE(TownTaskManager::Instance().IsCanOpenTaskGiftView()) << "the chest was shown";
}

// The game is left after the area's last task and before its chest showed: the next start still has the
// chest to show, the top bar leaves its gift out until then, and the gift is paid once.
TEST_F(TaskLineRunTest, AQuitBeforeTheAreaChestKeepsTheChestForTheNextStart) {
  ItemDataModel& items = *Models().itemDataModel;
  items.ChangeItemNum(1002, 100);
  auto& first = TownTaskManager::Instance();
  for (int guard = 0; guard < 20 && !Open().empty() && first.TaskGift_Area < 0; ++guard) Start(Open().front());
  ASSERT_EQ(first.TaskGift_Area, 1);
  const int coins = items.GetItemNum(1001), stars = items.GetItemNum(1002);
  const int giftCoins = first.WaitingGiftAmount(1001);
  ASSERT_GT(giftCoins, 0);

  Restart();
  auto& manager = TownTaskManager::Instance();
  EXPECT_EQ(manager.TaskGift_Area, 1) << "the chest still waits";
  EXPECT_EQ(manager.WaitingGiftAmount(1001), giftCoins) << "the top bar shows the gift only with its chest";
  EXPECT_EQ(manager.GetTaskInArea(), 2);
  Orv::CallTrace::Clear();
  EXPECT_TRUE(manager.OpenTaskGiftView(nullptr));
  Step(20);  // the chest has come in, seen
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskView_openbox_nodeLogic.OnEnter(0,5,").size(), 1u);
  EXPECT_EQ(items.GetItemNum(1001), coins) << "paid once, when the area finished";
  EXPECT_EQ(items.GetItemNum(1002), stars);
  EXPECT_EQ(manager.WaitingGiftAmount(1001), 0);

  Restart();
  EXPECT_FALSE(TownTaskManager::Instance().OpenTaskGiftView(nullptr)) << "shown once";
  for (int id : AreaRows(1)) EXPECT_EQ(Tasks().GetTownTaskVO(id), nullptr) << "the finished area left the map: " << id;
  EXPECT_EQ(TownTaskManager::Instance().GetTaskInArea(), 2);
}

}  // namespace
}  // namespace yelvo::test
