// The first task in the whole game, on a prepared home (tests/e2e/task_line_home.json: a new player
// just back from the first level, with its one star): the home screen's task button opens the panel,
// the first task's start is tapped, the star goes, the story plays with a tap per line and reveals the
// task's slot, the slot is stored as built and the panel lists the next tasks, also after a restart. An
// area chest left waiting opens from the panel the button opened, and the panel is back after its claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/LoadingMainViewLogic.h"
#include "boot/StartUpTest.h"
#include "core/ObjectManager.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Files.h"
#include "engine/ui/Button.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "player/ItemDataModel.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/StoryScreenViews.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownCamera.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"

namespace yelvo::test {
namespace {

template <class T>
T* OpenView() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed() && v->gameObject().activeInHierarchy() &&
                                             v->gameObject().parent() != TaskViewLogic::cacheObjectParent.Get())
      return v;
  return nullptr;
}

class TaskPanelRunTest : public StartUpTest {
 protected:
  static void WritePreparedHome() {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/tests/e2e/task_line_home.json", text));
    const auto home = nlohmann::json::parse(text);
    for (auto it = home.begin(); it != home.end(); ++it) engine::PlayerPrefs::SetString(it.key(), it->get<std::string>());
  }
  static engine::Camera* UICamera() {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    return cam ? cam->GetComponent<engine::Camera>() : nullptr;
  }
  // A tap through the input queue at an object's place on the screen.
  static void Tap(const engine::GameObject& obj) {
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), obj.transform().position());
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Frames(1);
  }
  static bool StoryPlays() { return VxStoryManager::Instance().isStorying; }
  // Plays the running story to its end, tapping each dialog line once it waits; the taps made.
  static int TapThroughStory() {
    int taps = 0;
    for (int frame = 0; frame < 60 * 120 && StoryPlays(); ++frame) {
      Frames(1);
      DialogViewLogic* dialog = VxStoryManager::Instance().Dialog();
      if (!dialog || dialog->GetProgress() != DialogProgress::WAIT) continue;
      engine::GameObject* area = dialog->gameObject().FindDeep("ClickArea");
      if (!area || !area->activeInHierarchy()) continue;
      Tap(*area);
      ++taps;
      // The line's close takes a moment; one tap per line.
      FramesUntil([dialog] { return dialog->GetProgress() != DialogProgress::WAIT || !StoryPlays(); }, 120);
    }
    return taps;
  }
  // From the title to the home screen with nothing in the way.
  MainUIViewLogic* ToHome() {
    Start();
    FramesUntil([] { return TitleScreen() && TitleScreen()->loginBtn->activeSelf(); }, 60 * 20);
    LoadingMainViewLogic* title = TitleScreen();
    if (!title) return nullptr;
    Tap(*title->loginBtn);
    FramesUntil([] { return OpenView<MainUIViewLogic>() != nullptr && !Orv::ViewManager::Instance().GetTouchMaskVisible(); },
                60 * 30);
    Frames(60);
    return OpenView<MainUIViewLogic>();
  }
  // Through the home screen's task button, or (pressed) its handler when the button is not shown.
  TaskViewLogic* OpenPanel(MainUIViewLogic& home, bool pressButton = true) {
    if (!home.TaskBtn.Get()) return nullptr;
    if (pressButton)
      Tap(home.TaskBtn->gameObject());
    else
      home.showTaskView();
    FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
    Frames(90);  // the entry animation
    return OpenView<TaskViewLogic>();
  }
  // The listed row of a task; null when the panel does not list it.
  static TaskItemLogic* TaskRow(TaskViewLogic& panel, int taskId) {
    Orv::ListView* list = panel.scrollView.Get();
    for (int i = 0; list && i < list->ItemCount(); ++i)
      if (auto* row = list->GetItem(i)->GetComponent<EventTaskItemLogic>())
        if (auto* t = row->taskItem.Get() ? row->taskItem->GetComponent<TaskItemLogic>() : nullptr; t && t->taskId == taskId)
          return t;
    return nullptr;
  }
  static std::vector<int> ListedTasks(const TaskViewLogic& panel) {
    std::vector<int> ids;
    for (const EventTaskVO& row : panel.rows)
      if (row.type == EventTaskType::TASK && row.TaskVo) ids.push_back(row.TaskVo->TaskID);
    return ids;
  }
  static std::string Look(int slot) {
    engine::GameObject* anchor = TownSlotManager::Instance().GetSlotTransformBySlotID(slot);
    if (!anchor) return {};
    for (const auto& c : anchor->children())
      if (c->name() != "CosplayPosImage" && c->name() != "CosplayBuildInfo") return c->name();
    return {};
  }
};

TEST_F(TaskPanelRunTest, TheFirstTaskIsStartedFromThePanelAndItsStoryRevealsItsSlot) {
  engine::PlayerPrefs::UseMemory(false);
  WritePreparedHome();
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr) << "the home screen after the title";
  ASSERT_FALSE(StoryPlays());
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  ASSERT_EQ(items.GetItemNum(TaskItemLogic::kStar), 1) << "the first level's star";
  EXPECT_EQ(Look(2001), "Litter") << "the terrace under its leaves and crates";

  TaskViewLogic* panel = OpenPanel(*home);
  ASSERT_NE(panel, nullptr) << "the task button opens the panel";
  ASSERT_EQ(ListedTasks(*panel), std::vector<int>{1001});
  Orv::ListView* list = panel->scrollView.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->ItemCount(), 1);
  auto* row = list->GetItem(0)->GetComponent<EventTaskItemLogic>();
  ASSERT_NE(row, nullptr);
  auto* task = row->taskItem.Get() ? row->taskItem->GetComponent<TaskItemLogic>() : nullptr;
  ASSERT_NE(task, nullptr);
  ASSERT_NE(task->startNode_starBtn.Get(), nullptr);
  ASSERT_TRUE(task->startNode_starBtn->activeInHierarchy()) << "a star price";

  Tap(*task->startNode_starBtn);
  EXPECT_EQ(items.GetItemNum(TaskItemLogic::kStar), 0) << "the star is paid";
  FramesUntil([] { return StoryPlays(); }, 60 * 5);
  ASSERT_TRUE(StoryPlays()) << "the task's story follows the star's flight";
  EXPECT_EQ(OpenView<TaskViewLogic>(), nullptr) << "the panel makes way for the story (kept aside)";
  ASSERT_NE(CurtainViewLogic::Current(), nullptr) << "the story's set-up placed its curtain";
  ASSERT_NE(EffectViewLogic::Current(), nullptr);
  const int taps = TapThroughStory();
  EXPECT_FALSE(StoryPlays()) << "the story ends";
  EXPECT_EQ(taps, 3) << "one tap per line";
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the input is given back";
  EXPECT_EQ(Look(2001), "r2_cafe_1") << "the story revealed the cafe";
  const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2001)));
  EXPECT_EQ(saved["BuildStatus"], 3) << "stored as built";

  // The home screen keeps its buttons hidden after a task's story (its own matter): the button's handler.
  panel = OpenPanel(*home, false);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ListedTasks(*panel), (std::vector<int>{1002, 1003, 1})) << "the next tasks";
  engine::PlayerPrefs::Save();

  RestartEngine();
  home = ToHome();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Look(2001), "r2_cafe_1") << "the built slot after a restart";
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(TaskItemLogic::kStar), 0);
  panel = OpenPanel(*home);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ListedTasks(*panel), (std::vector<int>{1002, 1003, 1})) << "the same tasks after a restart";
  engine::PlayerPrefs::UseMemory(true);
}

// A task without a story that clears a spot of the town (the rubbish by the cafe), started from the panel while
// the spot lies out of the view: the camera brings the spot the clearing plays on into the view, clear of every
// button of the home screen, and it stays there.
TEST_F(TaskPanelRunTest, ACleaningTaskStartedFromThePanelBringsItsSpotIntoTheFreeView) {
  WritePreparedHome();
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  // The first task, with its story, as a player starts it.
  {
    TaskViewLogic* first = OpenPanel(*home);
    ASSERT_NE(first, nullptr);
    TaskItemLogic* t = TaskRow(*first, 1001);
    ASSERT_TRUE(t && t->startNode_starBtn.Get());
    Tap(*t->startNode_starBtn);
    FramesUntil([] { return StoryPlays(); }, 60 * 5);
    TapThroughStory();
    FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    Frames(60 * 4);
  }
  GuideManager::Instance().FinishAllGuide();  // a player meets this task after the next levels and their guides
  GuideManager::Instance().HasOpenGuide = false;
  Frames(10);
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  items.ChangeItemNum(TaskItemLogic::kStar, 1 - items.GetItemNum(TaskItemLogic::kStar), EItemChgReason::None, true);
  engine::GameObject* spot = TownSlotManager::Instance().GetSlotTransformBySlotID(2901);
  ASSERT_NE(spot, nullptr);
  engine::Camera& town = *VxStoryManager::Instance().mCamera;
  const auto spotOnScreen = [&] {
    const engine::Vector3 s = town.WorldToScreenPoint(spot->transform().position());
    return engine::Vector2{s.x, s.y};
  };
  // The camera parked on the cafe's far side, the spot out of the view.
  engine::GameObject* cafe = TownSlotManager::Instance().GetSlotTransformBySlotID(2001);
  ASSERT_NE(cafe, nullptr);
  const engine::Vector3 far = cafe->transform().position() * 2 - spot->transform().position();
  TownCamera::Instance().SetCameraPos({far.x, far.y});
  Frames(2);
  ASSERT_LT(spotOnScreen().y, 0) << "the spot starts out of the view";

  // The home's buttons on screen (low and high corners), taken while they are shown.
  struct Box {
    std::string name;
    engine::Vector2 low, high;
  };
  std::vector<Box> buttons;
  for (engine::Button* b : home->gameObject().GetComponentsInChildren<engine::Button>()) {
    if (!b->gameObject().activeInHierarchy() || !b->gameObject().rectTransform()) continue;
    engine::Vector3 c[4];
    b->gameObject().rectTransform()->GetWorldCorners(c);
    Box box{b->gameObject().name(), {1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const engine::Vector3& w : c) {
      const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), w);
      box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
      box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
    }
    buttons.push_back(box);
  }
  ASSERT_GE(buttons.size(), 3u) << "the play, task and dress buttons at least";

  TaskViewLogic* panel = OpenPanel(*home, false);
  ASSERT_NE(panel, nullptr);
  TaskItemLogic* task = TaskRow(*panel, 1);
  ASSERT_NE(task, nullptr) << "the cleaning task is listed";
  ASSERT_TRUE(task->startNode_starBtn.Get() && task->startNode_starBtn->activeInHierarchy());
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  Tap(*task->startNode_starBtn);
  EXPECT_EQ(items.GetItemNum(TaskItemLogic::kStar), 0) << "the task starts: its star is paid";
  FramesUntil([] { return OpenView<TaskViewLogic>() == nullptr; }, 60 * 5);
  for (int step = 0; step < 2; ++step) {
    Frames(step == 0 ? 150 : 300);  // the clearing under way, then long after
    SCOPED_TRACE(step == 0 ? "as the spot is cleared" : "afterwards");
    const engine::Vector2 at = spotOnScreen();
    EXPECT_TRUE(at.x > 0 && at.x < engine::Screen::width() && at.y > 0 && at.y < engine::Screen::height())
        << "the spot at " << at.x << "," << at.y << " is out of the view";
    for (const Box& b : buttons)
      EXPECT_FALSE(at.x >= b.low.x && at.x <= b.high.x && at.y >= b.low.y && at.y <= b.high.y)
          << "the spot at " << at.x << "," << at.y << " lies under " << b.name;
  }
}

// The open panel stands under the top bar: none of the bar's buttons shown with it (the back button, the
// counters) reaches down over the panel's frame.
TEST_F(TaskPanelRunTest, ThePanelStandsClearBelowTheTopBarsButtons) {
  WritePreparedHome();
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TaskViewLogic* panel = OpenPanel(*home);
  ASSERT_NE(panel, nullptr);
  engine::Transform* frame = panel->transform().Find("Panel");
  ASSERT_TRUE(frame && frame->gameObject().rectTransform());
  engine::Vector3 c[4];
  frame->gameObject().rectTransform()->GetWorldCorners(c);
  const float panelTop = std::max(c[1].y, c[2].y);
  TopUIViewLogic* bar = OpenView<TopUIViewLogic>();
  ASSERT_NE(bar, nullptr);
  int shown = 0;
  for (const auto& button : {bar->nodes.BackNode, bar->nodes.StarNode, bar->nodes.MoneyNode, bar->nodes.GoldNode}) {
    const engine::Button* b = button.Get();
    if (!b || !b->gameObject().activeInHierarchy()) continue;
    ++shown;
    b->gameObject().rectTransform()->GetWorldCorners(c);
    EXPECT_GT(std::min(c[0].y, c[3].y), panelTop) << b->gameObject().name() << " reaches down over the panel";
  }
  EXPECT_EQ(shown, 4) << "the back button and the three counters stand over the open panel";
}

// The Tasks button pressed while an area's chest still waits (the game was left before it showed): the
// panel fills its bar and makes way for the chest, and once the chest's rewards have landed the panel the
// player asked for is back, without a second press.
TEST_F(TaskPanelRunTest, TheTasksButtonOpeningAWaitingChestShowsThePanelAfterItsClaim) {
  engine::PlayerPrefs::UseMemory(false);
  WritePreparedHome();
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr) << "the home screen after the title";
  struct Case {
    const char* name;
    bool seenBefore;  // the panel was open and closed before (kept aside), as after a task's story
  };
  for (const Case& c : {Case{"the panel's first entry", false}, Case{"a later entry", true}}) {
    SCOPED_TRACE(c.name);
    if (c.seenBefore) {
      TaskViewLogic* first = OpenPanel(*home);
      ASSERT_NE(first, nullptr);
      engine::GameObject* close = first->gameObject().FindDeep("CloseBtn");
      ASSERT_TRUE(close && close->activeInHierarchy());
      Tap(*close);
      FramesUntil([] { return OpenView<TaskViewLogic>() == nullptr; }, 60 * 3);
      Frames(60);
    }
    TownTaskManager::Instance().SetWaitingGift(1);  // as a start reads a chest left waiting back
    ASSERT_TRUE(home->TaskBtn.Get());
    Tap(home->TaskBtn->gameObject());
    FramesUntil([] { return OpenView<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 5);
    TaskView_openbox_nodeLogic* chest = OpenView<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr) << "the panel the button opened makes way for the waiting chest";
    EXPECT_EQ(OpenView<TaskViewLogic>(), nullptr) << "the panel made way for the chest";
    Frames(120);  // the chest opens and its rewards come out
    engine::GameObject* claim = chest->gameObject().FindDeep("ButtonCanvasGroup");
    ASSERT_TRUE(claim && claim->activeInHierarchy());
    Tap(*claim);
    FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 8);
    EXPECT_NE(OpenView<TaskViewLogic>(), nullptr) << "the panel the button asked for is back after the chest";
    FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
    if (TaskViewLogic* panel = OpenView<TaskViewLogic>())
      if (engine::GameObject* close = panel->gameObject().FindDeep("CloseBtn")) Tap(*close);
    FramesUntil([] { return OpenView<TaskViewLogic>() == nullptr; }, 60 * 3);
    Frames(60);
  }
  engine::PlayerPrefs::UseMemory(true);
}

// The area's chest withdrawn unseen by a tap on the Tasks button in its first moment: the gift still waits
// (off the counters) and the panel the tap opened opens no second chest; once that panel has closed the
// chest comes again, and that showing, seen, brings the gift in. The panel with the next area follows its
// Claim.
TEST_F(TaskPanelRunTest, AnAreaChestWithdrawnUnseenPaysNothingUntilItComesAgain) {
  engine::PlayerPrefs::UseMemory(false);
  WritePreparedHome();
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr) << "the home screen after the title";
  TownTaskManager& tasks = TownTaskManager::Instance();
  tasks.SetWaitingGift(1);
  MainPopManager& queue = MainPopManager::Instance();
  queue.ExitUpdatePopList();
  queue.CanPop = false;
  queue.AddMainPop(MainPopCheckData(MainPopId::TASK), 0);
  queue.CanPop = true;
  queue.PopShowUpdate(false);
  FramesUntil([] { return OpenView<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 5);
  ASSERT_NE(OpenView<TaskView_openbox_nodeLogic>(), nullptr) << "the panel made way for the chest";
  Tap(home->TaskBtn->gameObject());
  EXPECT_EQ(OpenView<TaskView_openbox_nodeLogic>(), nullptr) << "the tap withdrew the chest";
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  TaskViewLogic* panel = OpenView<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the tap went on to the Tasks button";
  Frames(60 * 3);
  EXPECT_TRUE(tasks.IsCanOpenTaskGiftView()) << "the gift still waits for its chest";
  EXPECT_EQ(OpenView<TaskView_openbox_nodeLogic>(), nullptr) << "the panel opened no second chest";
  if ((panel = OpenView<TaskViewLogic>()))
    if (engine::GameObject* close = panel->gameObject().FindDeep("CloseBtn")) Tap(*close);
  FramesUntil([] { return OpenView<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 8);
  TaskView_openbox_nodeLogic* chest = OpenView<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr) << "the chest comes again once the panel has closed";
  EXPECT_TRUE(tasks.IsCanOpenTaskGiftView()) << "not paid as it comes";
  FramesUntil([&tasks] { return !tasks.IsCanOpenTaskGiftView(); }, 60 * 5);
  EXPECT_FALSE(tasks.IsCanOpenTaskGiftView()) << "seen, the chest brought the gift in";
  EXPECT_EQ(OpenView<TaskView_openbox_nodeLogic>(), chest) << "the chest stays for its Claim";
  FramesUntil([chest] { return chest->isEnableClick; }, 60 * 5);
  engine::GameObject* claim = chest->gameObject().FindDeep("ButtonCanvasGroup");
  ASSERT_TRUE(claim && claim->activeInHierarchy());
  Tap(*claim);
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 8);
  EXPECT_NE(OpenView<TaskViewLogic>(), nullptr) << "the panel with the next area follows the Claim";
  engine::PlayerPrefs::UseMemory(true);
}

// The queue brings the task panel by itself after a level while an area's chest waits, and the player taps
// Play at some moment of that (the home looked idle, a toast had just gone): the tap either starts the level,
// the chest staying owed for a later showing, or it comes too late for the home and the chest comes, is
// seen and is claimed before its gift reaches the counters and the next area's panel comes back.
class TaskChestPlayTapTest : public TaskPanelRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(TaskChestPlayTapTest, APlayTapStartsTheLevelOrTheChestIsSeenBeforeItsGiftCounts) {
  const int delayFrames = GetParam();
  engine::PlayerPrefs::UseMemory(false);
  WritePreparedHome();
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr) << "the home screen after the title";
  ASSERT_TRUE(home->PlayGameBtn.Get());
  TownTaskManager& tasks = TownTaskManager::Instance();
  tasks.SetWaitingGift(1);  // the area's last task done: its gift paid, its chest still to show
  MainPopManager& queue = MainPopManager::Instance();
  queue.ExitUpdatePopList();
  queue.CanPop = false;
  queue.AddMainPop(MainPopCheckData(MainPopId::TASK), 0);  // as a won level's results ask for it
  queue.CanPop = true;
  queue.PopShowUpdate(false);
  ASSERT_NE(OpenView<TaskViewLogic>(), nullptr) << "the queue opened the task panel";
  Frames(delayFrames);
  const engine::GameObject& play = home->PlayGameBtn->gameObject();
  Tap(play);
  const bool levelStarted = queue.GetCurrentSceneType() != CurrentSceneType::MAIN;
  // Frame by frame: the gift reaches the counters (the chest no longer waits) only with the chest up,
  // and the chest stays up until its Claim is tapped.
  int chestFrames = 0;
  bool claimed = false, releasedUnseen = false, closedUnclaimed = false;
  for (int frame = 0; frame < 60 * 10 && !claimed; ++frame) {
    Frames(1);
    TaskView_openbox_nodeLogic* chest = OpenView<TaskView_openbox_nodeLogic>();
    if (chest) ++chestFrames;
    if (!chest && chestFrames > 0) closedUnclaimed = true;
    if (!tasks.IsCanOpenTaskGiftView() && chestFrames < 15) releasedUnseen = true;
    if (chest && chest->isEnableClick && chestFrames > 120) {
      engine::GameObject* claim = chest->gameObject().FindDeep("ButtonCanvasGroup");
      ASSERT_TRUE(claim && claim->activeInHierarchy());
      Tap(*claim);
      claimed = true;
    }
    if (closedUnclaimed) break;
  }
  EXPECT_FALSE(releasedUnseen) << "the area's gift reached the counters with its chest unseen";
  EXPECT_FALSE(closedUnclaimed) << "the chest went without its Claim";
  if (levelStarted) {
    EXPECT_EQ(chestFrames, 0) << "the chest came over the way to the level";
    EXPECT_TRUE(tasks.IsCanOpenTaskGiftView()) << "the chest stays owed for a later showing";
  } else {
    EXPECT_TRUE(claimed) << "the tap did not start the level: the chest comes and is claimed";
  }
  engine::PlayerPrefs::UseMemory(true);
}

// Frames after the queue opened the panel: in its first moment, as it fills the bar, as it makes way for the
// chest, while the chest comes.
INSTANTIATE_TEST_SUITE_P(Moments, TaskChestPlayTapTest, ::testing::Values(0, 10, 30, 60, 80, 90, 95, 100, 110, 130));

}  // namespace
}  // namespace yelvo::test
