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
  engine::Singleton<TownTaskManager>::Destroy();
  Tasks().ReceiveTaskDic.reset();
  Models().userDataModel->userDataVo.isFinishEnterGame = true;
  Tasks().InitModel();
  EXPECT_EQ(Open(), open);
  EXPECT_EQ(TownTaskManager::Instance().GetAllCompleteTaskIdList(), area1);
}

}  // namespace
}  // namespace yelvo::test
