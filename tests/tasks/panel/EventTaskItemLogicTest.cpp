// The panel's row objects: one sub-object per kind, the prosperity digits, and the glint.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "tasks/TaskLineTest.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "engine/ui/Text.h"
#include "sceneevents/SceneEventItemLogic.h"
#include "tasks/panel/Glinting.h"
#include "tasks/panel/TaskItemLogic.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

// Each test gets a fresh panel and one row wired by hand. The tests call Init on that row several
// times, as a pool would, so whatever an earlier call left behind shows up in the later
// expectations.
class EventTaskItemLogicTest : public TaskLineTest {
 protected:
  void SetUp() override {
    TaskLineTest::SetUp();
    // Task 102 is held as not yet complete, and the tests below look it up by that id to build
    // their task rows.
    Hold({{101, S::COMPLETE}, {102, S::STOP}});
    panel = &engine::GameObject::Create("TaskView").AddComponent<TaskViewLogic>();
    engine::GameObject& obj = engine::GameObject::Create("EventTaskItem");
    row = &obj.AddComponent<EventTaskItemLogic>();
    // Every sub-object starts out with the same name, "sub", so a test can tell from the name
    // alone whether Init renamed it.
    for (auto* h : {&row->taskItem, &row->eventTaskItem, &row->HotUpdateItem, &row->BoomingLiveItem, &row->AllTaskCompleteItem})
      *h = &engine::GameObject::Create("sub", &obj.transform());
    row->BoomingLvNode = &engine::GameObject::Create("BoomingLvNode", &obj.transform());
  }
  // The order is task, event, hot update, prosperity, all complete. The expected vectors below are
  // read by position, so a new kind has to be added here and in each of them.
  std::vector<bool> Shown() const {
    return {row->taskItem->activeSelf(), row->eventTaskItem->activeSelf(), row->HotUpdateItem->activeSelf(),
            row->BoomingLiveItem->activeSelf(), row->AllTaskCompleteItem->activeSelf()};
  }
  TaskViewLogic* panel = nullptr;
  EventTaskItemLogic* row = nullptr;
};

TEST_F(EventTaskItemLogicTest, APooledRowShowsOnlyItsKind) {
  EventTaskVO event;
  event.InitEventTaskVO(ISceneEventVO{}, true, EventTaskType::EVENT);
  // The true passed to InitEventTaskVO marks the first event row, which is what gives the
  // sub-object its new name.
  row->Init(event, panel);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(row->eventTaskItem->name(), "SceneEventItem1");

  EventTaskVO task;
  task.InitTaskVo(Tasks().GetTownTaskVO(102), EventTaskType::TASK);
  row->Init(task, panel);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
  // SetUp puts no TaskItemLogic on the sub-object, so finding one here means Init attached it.
  auto* taskRow = row->taskItem->GetComponent<TaskItemLogic>();
  ASSERT_NE(taskRow, nullptr);
  EXPECT_EQ(taskRow->taskId, 102);
  EXPECT_EQ(taskRow->parentLogic.Get(), panel);

  EventTaskVO done;
  done.SetEventTaskType(EventTaskType::ALL_TASK_COMPLETE);
  row->Init(done, panel);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true}));

  EventTaskVO empty;  // a task row without its task leaves the object as it was
  row->Init(empty, panel);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true}));
}

// The event row fills its event object's entry with the row, the panel and level 1 (the staff and
// decoration bonuses of the row's town are 0 here).
TEST_F(EventTaskItemLogicTest, AnEventRowFillsItsSceneEventEntry) {
  // The entry and its labels have to be in place under the event object before Init runs, because
  // Init fills the entry it finds there.
  engine::GameObject& holder = engine::GameObject::Create("SceneEventItem", &row->eventTaskItem->transform());
  auto& entry = holder.AddComponent<SceneEventItemLogic>();
  for (auto* t : {&entry.lbTitle, &entry.lbTime2, &entry.lbBtnStarNum})
    *t = &engine::GameObject::Create("text", &holder.transform()).AddComponent<engine::Text>();
  ISceneEventVO eventRow;
  eventRow.id = 7;
  // The duration is in seconds: 1800 / 60 = 30 minutes, shown as "00:30:00" while no bonus changes
  // it.
  eventRow.duration = 1800;
  eventRow.starNums = 4;
  EventTaskVO event;
  event.InitEventTaskVO(eventRow, false, EventTaskType::EVENT);
  row->Init(event, panel);
  ASSERT_TRUE(entry.senceEventVO);
  EXPECT_EQ(entry.senceEventVO->id, 7);
  EXPECT_EQ(entry.parentLogic.Get(), panel);
  EXPECT_EQ(entry.eventLevel, 1);
  EXPECT_EQ(entry.lbTime2->text, "00:30:00");
  EXPECT_EQ(row->eventTaskItem->name(), "sub") << "only the first event row is renamed";
}

TEST_F(EventTaskItemLogicTest, ProsperityDigits) {
  row->_boomingLevel(305);
  EXPECT_EQ(row->boomingLvSprites, (std::vector<std::string>{"ui_num_booming_3", "ui_num_booming_0", "ui_num_booming_5"}));
  EXPECT_EQ(row->boomingLvArr.size(), 3u);
  // A shorter number reuses the digits already made. 7 writes only index 0, so indexes 1 and 2
  // keep the 0 and 5 of 305 and the array stays at three entries.
  row->_boomingLevel(7);
  EXPECT_EQ(row->boomingLvSprites, (std::vector<std::string>{"ui_num_booming_7", "ui_num_booming_0", "ui_num_booming_5"}));
  EXPECT_EQ(row->boomingLvArr.size(), 3u);
  EXPECT_EQ(row->boomingLvArr[0]->parent(), row->BoomingLvNode.Get());

  // A prosperity row draws the panel's level.
  panel->confit_BoomingLevel = 42;
  EventTaskVO notice;
  notice.SetEventTaskType(EventTaskType::BOOM_LEVEL);
  // 42 overwrites indexes 0 and 1, and the trailing 5 is still the one drawn for 305.
  row->Init(notice, panel);
  EXPECT_EQ(row->boomingLvSprites, (std::vector<std::string>{"ui_num_booming_4", "ui_num_booming_2", "ui_num_booming_5"}));
}

TEST_F(EventTaskItemLogicTest, TheChosenTasksRowGlintsUntilThePanelCloses) {
  EventTaskVO task;
  task.InitTaskVo(Tasks().GetTownTaskVO(102), EventTaskType::TASK);
  row->Init(task, panel);
  // The id is static and shared by all rows, so it is set to this row's task before the glint
  // wakes.
  Glinting::taskID = 102;
  engine::GameObject& holder = engine::GameObject::Create("Glint", nullptr, false);
  holder.SetActive(false);
  auto& anim = holder.AddComponent<engine::Animation>();
  auto& glint = holder.AddComponent<Glinting>();
  glint.eventTaskItemLogic = row;
  glint.animation = &anim;
  // Activation comes last, so that whatever runs on enabling finds the row and the animation
  // already assigned.
  holder.SetActive(true);
  // Four frames of 0.5 s make 2 s, after which the glint has no timer left pending.
  for (int i = 0; i < 4; ++i) Orv::TimeManager::Instance().Update(0.5f);
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(&glint), 0) << "the glint started";
  // The stop event must both reset the shared id to -1 and drop the listener, or a later glint
  // would start from stale state.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TASK_ITEM_GLINTING_STOP);
  EXPECT_EQ(Glinting::taskID, -1);
  EXPECT_EQ(Orv::EventManager::Instance().ListenerCount(static_cast<int>(UserEventType::TASK_ITEM_GLINTING_STOP)), 0);
}

}  // namespace
}  // namespace yelvo::test
