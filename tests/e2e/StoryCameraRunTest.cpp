// Where the town's camera goes while a story or a task without one moves it, and where it is left: every
// frame of the move shows the town's ground and nothing past it (a task's build shows the letterbox's bars
// and no other black), the town comes back inside the map's ground and the player's own zoom range,
// whatever shot the story ended on, and a task's story hands the town back with what the task built in
// clear view of the home.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "e2e/StoreRunTestFixture.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/MainPopManager.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "server/views/AccountViews.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "story/views/StoryScreenViews.h"
#include "story/views/StoryViewLogic.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownCamera.h"

namespace yelvo::test {
namespace {

// Where the home leaves the town in clear view: its buttons and icons (the play-through's task panel puts
// them away; they come back to the same places), the band between its two side columns and the foot of
// the top bar, in screen pixels from the window's foot.
struct HomeLayout {
  std::vector<engine::Rect> buttons;
  float left = 0, right = 0, top = 0, w = 0, h = 0;
  static HomeLayout Now(const engine::Camera& cam) {
    HomeLayout l;
    l.w = static_cast<float>(cam.pixelWidth());
    l.h = static_cast<float>(cam.pixelHeight());
    l.buttons = MainUIViewLogic::ButtonScreenAreas();
    l.right = l.w;
    for (const engine::Rect& b : l.buttons) {
      if (b.xMax() < l.w / 2) l.left = std::max(l.left, b.xMax());
      if (b.xMin() > l.w / 2) l.right = std::min(l.right, b.xMin());
    }
    l.top = l.h;
    if (const TopUIViewLogic* bar = OpenView<TopUIViewLogic>()) {
      const TopUIViewLogic::Nodes& n = bar->nodes;
      for (const engine::Button* node : {n.SetNode.Get(), n.GoldNode.Get(), n.MoneyNode.Get(), n.StarNode.Get(),
                                         n.MenuNode.Get(), n.HeadPortraitNode.Get()}) {
        const auto* rt = node && node->gameObject().activeInHierarchy()
                             ? dynamic_cast<const engine::RectTransform*>(&node->transform())
                             : nullptr;
        const engine::Canvas* canvas = rt ? engine::Canvas::Of(node->gameObject()) : nullptr;
        if (!canvas) continue;
        engine::Vector3 corners[4];
        rt->GetWorldCorners(corners);
        for (const engine::Vector3& c : corners)
          l.top = std::min(l.top, engine::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->eventCamera(), c).y);
      }
    }
    return l;
  }
  // What covers a box of the town (empty when it is in clear view).
  std::string Covered(const engine::Rect& box, bool inTheBand) const {
    std::ostringstream out;
    out << "box " << box.xMin() << ".." << box.xMax() << " x " << box.yMin() << ".." << box.yMax() << " under ";
    if (box.xMin() < 0 || box.xMax() > w || box.yMin() < 0 || box.yMax() > h) return out.str() + "the window's edge";
    if (box.yMax() > top) return out.str() + "the top bar (from " + std::to_string(top) + ")";
    if (inTheBand && (box.xMin() < left || box.xMax() > right)) return out.str() + "a column of icons";
    for (const engine::Rect& b : buttons)
      if (box.xMin() < b.xMax() && b.xMin() < box.xMax() && box.yMin() < b.yMax() && b.yMin() < box.yMax()) {
        out << "the button at (" << b.x << ", " << b.y << ") " << b.width << " x " << b.height;
        return out.str();
      }
    return "";
  }
};

template <class Base>
class ClearViewRunTest : public Base {
 protected:
  // The task line's home, its main line at `stage`.
  static void WriteTaskLineHomeAt(int stage) {
    nlohmann::json home = Base::ReadHome("task_line_home.json");
    nlohmann::json line = nlohmann::json::parse(home["GAME_STAGE_DATA"].template get<std::string>());
    line["stage"] = stage;
    line["level_id"] = stage;
    home["GAME_STAGE_DATA"] = line.dump();
    Base::WriteHome(home);
  }
  // A box standing up from a point of the town (a building's foot, a figure's feet), in screen pixels.
  static engine::Rect BoxAt(const HomeLayout& home, engine::Vector3 world, float up) {
    const engine::Vector2 s = Base::ScreenOf(world);
    return engine::Rect{s.x - home.w * 0.06f, s.y, home.w * 0.12f, home.h * up};
  }
  // Her round goes on from where the story left her: in view for most of the next five seconds, her feet's
  // box clear of the home's buttons and the top of her drawn figure (her hair) below the top bar.
  static void ExpectTheHeroineInView(const HomeLayout& home) {
    CharacterBase* heroine = VxStoryManager::Instance().Character()->GetCharacterById(89);
    ASSERT_NE(heroine, nullptr);
    int hidden = 0;
    std::string first;
    for (int i = 0; i < 60 * 5; ++i) {
      Base::Frames(1);
      const engine::Vector3 feet = heroine->transform().position();
      std::string by = home.Covered(BoxAt(home, feet, 0.08f), false);
      float head = feet.y;
      for (engine::Renderer* r : heroine->gameObject().GetComponentsInChildren<engine::Renderer>())
        if (r && r->enabled() && r->gameObject().activeInHierarchy()) head = std::max(head, r->bounds().max().y);
      if (by.empty() && Base::ScreenOf({feet.x, head, 0}).y > home.top)
        by = "her head at " + std::to_string(Base::ScreenOf({feet.x, head, 0}).y) + " under the top bar (from " +
             std::to_string(home.top) + ")";
      if (!by.empty() && hidden++ == 0) first = by;
    }
    EXPECT_LT(hidden, 60) << "frames of 300 with the heroine out of clear view, the first " << first;
  }
};

class StoryCameraRunTest : public ClearViewRunTest<TownRunTestFixture> {
 protected:
  // What the camera shows past the town's ground (the picture under the whole of the shown map, "Land")
  // on this frame: empty when the whole view is on it, or while no town is shown.
  static std::string OffTheGround() {
    const engine::GameObject* land = engine::GameObject::FindGlobal("Land");
    const auto* ground = land ? land->GetComponent<engine::SpriteRenderer>() : nullptr;
    const TownCamera& c = TownCamera::Instance();
    const engine::Camera* cam = c.m_camera();
    if (!ground || !cam) return {};
    const engine::Vector3 p = c.transform().position();
    const float halfH = cam->orthographicSize;
    const float halfW = halfH * cam->aspect();
    const engine::Bounds g = ground->bounds();
    constexpr float eps = 1e-3f;
    if (p.x - halfW >= g.min().x - eps && p.x + halfW <= g.max().x + eps && p.y - halfH >= g.min().y - eps &&
        p.y + halfH <= g.max().y + eps)
      return {};
    std::ostringstream at;
    at << "view " << p.x - halfW << ".." << p.x + halfW << " x " << p.y - halfH << ".." << p.y + halfH << " (scale "
       << c.GetCameraScale() << ") past the ground " << g.min().x << ".." << g.max().x << " x " << g.min().y << ".."
       << g.max().y;
    return at.str();
  }
  // The first row of a drawn window between the letterbox's bars that is black across its whole width (a
  // bar's own rows aside); empty when there is none.
  static std::string BlackBetweenTheBars(const StoryViewLogic& letterbox, const engine::Texture2D& shot) {
    const engine::Canvas* canvas = letterbox.top_block->canvas();
    const engine::Camera* ui = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    // Screen rows from the window's foot: the bottom bar's top edge and the top bar's bottom edge.
    float above = 0, below = static_cast<float>(shot.height);
    for (const engine::Image* bar : {letterbox.bottom_block.Get(), letterbox.top_block.Get()}) {
      engine::Vector3 corners[4];
      dynamic_cast<const engine::RectTransform&>(bar->transform()).GetWorldCorners(corners);
      float lo = 1e9f, hi = -1e9f;
      for (const engine::Vector3& k : corners) {
        const float y = engine::RectTransformUtility::WorldToScreenPoint(ui, k).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
      }
      if (bar == letterbox.bottom_block.Get())
        above = hi;
      else
        below = lo;
    }
    for (int y = static_cast<int>(above) + 1; y < static_cast<int>(below) - 1; ++y) {
      bool black = true;
      for (int x = 16; x < shot.width && black; x += 32) {
        const engine::Color32 px = shot.GetPixel32(x, y);
        black = px.r < 8 && px.g < 8 && px.b < 8;
      }
      if (black) {
        std::ostringstream at;
        at << "row " << y << " of the window is bare black between the bars (" << above << ".." << below << ")";
        return at.str();
      }
    }
    return {};
  }
  // The story view's letterbox (none before the story view is made), and whether its bars are in.
  static StoryViewLogic* Letterbox() {
    engine::GameObject* view = VxStoryManager::Instance().mStoryView.Get();
    return view ? view->GetComponent<StoryViewLogic>() : nullptr;
  }
  static bool BarsIn(const StoryViewLogic& letterbox) {
    const auto* bottom = dynamic_cast<const engine::RectTransform*>(&letterbox.bottom_block->transform());
    return bottom && bottom->anchoredPosition().y > 0.5f;
  }
  // The row of task `id` in the open task panel (none when the panel does not list it).
  static TaskItemLogic* RowOf(TaskViewLogic& panel, int id) {
    for (int i = 0; panel.scrollView.Get() && i < panel.scrollView->ItemCount(); ++i) {
      const auto* cell = panel.scrollView->GetItem(i)->GetComponent<EventTaskItemLogic>();
      if (cell && cell->data.TaskVo && cell->data.TaskVo->TaskID == id && cell->taskItem.Get())
        return cell->taskItem->GetComponent<TaskItemLogic>();
    }
    return nullptr;
  }
  // The town's tasks received (where they are not yet) and completed, in this order, as if played.
  static void CompleteTasks(std::initializer_list<int> ids) {
    TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
    for (const int id : ids) {
      if (!tasks.GetTownTaskVO(id)) {
        ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
      }
      TownTaskManager::Instance().CompleteToTask(*tasks.GetTownTaskVO(id));
    }
  }
  // Runs frames until `done` (at most `limit`), checking every one of them shows only the town's ground.
  template <class F>
  static void FramesOnTheGround(F done, int limit, const std::string& what) {
    for (int frame = 0; frame < limit && !done(); ++frame) {
      Frames(1);
      const std::string off = OffTheGround();
      ASSERT_TRUE(off.empty()) << what << ", frame " << frame << ": " << off;
    }
  }
  // Plays a story to its end with its lines answered, every frame on the ground, then lets the town settle.
  static void PlayToTheEnd(const std::function<void(const std::function<void()>&)>& start) {
    bool ended = false;
    start([&] { ended = true; });
    FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 5);
    ASSERT_TRUE(VxStoryManager::Instance().isStorying);
    VxStoryAutoRun::Instance().StartAuto();
    FramesOnTheGround([&] { return ended && !VxStoryManager::Instance().isStorying; }, 60 * 90, "while the story plays");
    VxStoryAutoRun::Instance().StopAuto();
    ASSERT_TRUE(ended);
    Frames(180);  // what follows the story (the build's reveal) plays out
  }
  // The camera at rest inside its range: the centre in the move rectangle, the zoom within its limits,
  // and the view drawn on the map's ground.
  static void ExpectWithinTheTown(const std::string& what) {
    TownCamera& c = TownCamera::Instance();
    engine::Camera* cam = c.m_camera();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 p = c.transform().position();
    const engine::Rect range = c.GetMoveRect();
    const engine::Rect map = c.m_mapRect;
    const float halfH = cam->orthographicSize;
    const float halfW = halfH * static_cast<float>(cam->pixelWidth()) / std::max(1.0f, static_cast<float>(cam->pixelHeight()));
    std::ostringstream at;
    at << what << ": camera (" << p.x << ", " << p.y << ") scale " << c.GetCameraScale() << " [" << c._minCameraScale
       << ", " << c._maxCameraScale << "], range x " << range.xMin() << ".." << range.xMax() << " y " << range.yMin() << ".."
       << range.yMax() << ", view " << p.x - halfW << ".." << p.x + halfW << " x " << p.y - halfH << ".." << p.y + halfH
       << " on the map " << map.xMin() << ".." << map.xMax() << " x " << map.yMin() << ".." << map.yMax();
    constexpr float eps = 1e-3f;
    EXPECT_GE(c.GetCameraScale(), c._minCameraScale - eps) << at.str();
    EXPECT_LE(c.GetCameraScale(), c._maxCameraScale + eps) << at.str();
    EXPECT_TRUE(p.x >= range.xMin() - eps && p.x <= range.xMax() + eps && p.y >= range.yMin() - eps && p.y <= range.yMax() + eps)
        << at.str();
    EXPECT_TRUE(p.x - halfW >= map.xMin() - eps && p.x + halfW <= map.xMax() + eps && p.y - halfH >= map.yMin() - eps &&
                p.y + halfH <= map.yMax() + eps)
        << at.str();
  }
};

// The bakery door's task, as the player plays it: its story (which ends on a shot low on the street)
// and the door's reveal after it leave the town framed inside its ground.
TEST_F(StoryCameraRunTest, TheBakeryDoorsTaskLeavesTheTownInsideItsGround) {
  StartToTitle();
  ShowTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskManager& manager = TownTaskManager::Instance();
  CompleteTasks({1001, 1, 1002, 1003, 1004, 78});
  if (!tasks.GetTownTaskVO(1101)) {
    ASSERT_TRUE(tasks.AddTask(1101));
  }
  const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(1101);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->StoryID, 103);
  manager.CompleteToTask(*tasks.GetTownTaskVO(1101));
  PlayToTheEnd([&](const std::function<void()>& onEnd) { manager.PlayTaskStory(*row, onEnd); });
  ExpectWithinTheTown("after the bakery door's task");
  if (TaskViewLogic* panel = OpenView<TaskViewLogic>()) panel->CloseView();  // the play-through's panel
  Frames(30);
  Snapshot("after_bakery_door_story.png");
}

// Every story of the pack that moves or zooms the camera, replayed from the story list.
TEST_F(StoryCameraRunTest, EveryStoryThatMovesTheCameraEndsWithTheTownInsideItsGround) {
  StartToTitle();
  ShowTown();
  VxStoryManager& stories = VxStoryManager::Instance();
  for (const int story : {103, 105, 107, 201, 202, 203}) {
    SCOPED_TRACE("story " + std::to_string(story));
    PlayToTheEnd([&](const std::function<void()>& onEnd) {
      stories.StartStoryById(story, engine::Action::Forever(onEnd), -1, StorySource::STORY);
    });
    ExpectWithinTheTown("after story " + std::to_string(story));
  }
}

// The first town's task stories as a player plays them from the home: when each story has handed the town
// back (and "Area complete!" has been answered), what its task built stands in clear view on the home,
// within the window and clear of the home's buttons and of the columns of icons down its sides, from
// whatever view the player left the town in (as the home enters it, the closest, the widest). Where the
// heroine's round goes on by the build, she is in clear view too. The area stories replayed from the task
// panel's story page hand the town back the same way.
TEST_F(StoryCameraRunTest, EachTaskStoryHandsBackItsBuildInClearViewOfTheHome) {
  WriteTaskLineHomeAt(9);  // where the task line meets these tasks: the home's icons are up
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  for (int i = 0; i < 3; ++i) {  // the home's queue offers the log-in window at this stage; the player closes it
    if (auto* login = OpenView<FacebookLoginViewLogic>()) login->CloseView();
    Frames(90);
  }
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskManager& manager = TownTaskManager::Instance();
  CharacterViewLogic* people = VxStoryManager::Instance().Character();
  ASSERT_NE(people, nullptr);
  TownCamera& camera = TownCamera::Instance();
  engine::Camera* cam = camera.m_camera();
  ASSERT_NE(cam, nullptr);
  const engine::Vector3 homeAt = camera.transform().position();  // the view the home enters the town in
  const float homeScale = camera.GetCameraScale();
  const HomeLayout layout = HomeLayout::Now(*cam);
  ASSERT_GE(layout.buttons.size(), 8u) << "the home's buttons and icons";
  ASSERT_LT(layout.top, layout.h) << "the top bar";
  struct Case {
    int task, slot;
    std::vector<int> before;  // the tasks done before it, without stories
    bool heroineBy;           // her round passes by the build
  };
  const Case cases[] = {{1001, 2001, {}, false},
                        {1004, 2003, {1, 1002, 1003}, true},
                        {1101, 2040, {78}, true},
                        {1103, 2041, {1102}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("task " + std::to_string(c.task));
    for (const int id : c.before) {
      if (!tasks.GetTownTaskVO(id)) {
        ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
      }
      manager.CompleteToTask(*tasks.GetTownTaskVO(id));
    }
    if (!tasks.GetTownTaskVO(c.task)) {
      ASSERT_TRUE(tasks.AddTask(c.task));
    }
    const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(c.task);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->BuildID, c.slot);
    manager.CompleteToTask(*tasks.GetTownTaskVO(c.task));
    // The first time as the task is started, then replayed.
    for (const float scale : {homeScale, camera._minCameraScale, camera._maxCameraScale}) {
      SCOPED_TRACE("from the scale " + std::to_string(scale) + (scale == homeScale ? " where the home enters" : ""));
      camera.SetCameraScale(1 / scale);
      camera.SetCameraPos({homeAt.x, homeAt.y});
      Frames(2);
      PlayToTheEnd([&](const std::function<void()>& onEnd) { manager.PlayTaskStory(*row, onEnd); });
      if (TaskViewLogic* panel = OpenView<TaskViewLogic>()) panel->CloseView();  // the play-through's panel
      Frames(60);
      ASSERT_NE(Anchor(c.slot), nullptr);
      EXPECT_EQ(layout.Covered(BoxAt(layout, AnchorPos(c.slot), 0.1f), true), "") << "slot " << c.slot;
      if (scale == homeScale) Snapshot(("after_task_" + std::to_string(c.task) + ".png").c_str());
      if (c.heroineBy) ExpectTheHeroineInView(layout);
    }
  }
  // An area's story replayed from the task panel's story page stands the people on the square and hands the
  // town back as a task's story does: the square's build (the tree) and the heroine's round in clear view.
  for (const int story : {201, 202, 203}) {
    SCOPED_TRACE("replay " + std::to_string(story));
    for (const float scale : {homeScale, camera._minCameraScale, camera._maxCameraScale}) {
      SCOPED_TRACE("from the scale " + std::to_string(scale));
      camera.SetCameraScale(1 / scale);
      camera.SetCameraPos({homeAt.x, homeAt.y});
      Frames(2);
      PlayToTheEnd([&](const std::function<void()>& onEnd) {
        VxStoryManager::Instance().StartStoryById(story, engine::Action::Forever(onEnd), -1, StorySource::STORY);
      });
      if (TaskViewLogic* panel = OpenView<TaskViewLogic>()) panel->CloseView();  // a play-through's panel
      Frames(60);
      EXPECT_EQ(layout.Covered(BoxAt(layout, AnchorPos(2003), 0.1f), true), "") << "the tree";
      ExpectTheHeroineInView(layout);
      if (scale == homeScale) Snapshot(("after_replay_" + std::to_string(story) + ".png").c_str());
    }
  }
}

// The town's tasks that build without a story, each started from the panel as a player starts it: the
// camera's move to the slot, past the player's own range as a slot focus may go, keeps the view on the
// town's ground on every frame; the bars the build slides in are the only black the window shows, and they
// leave with the camera at rest.
TEST_F(StoryCameraRunTest, ATaskWithoutAStoryMovesTheCameraOverTheGroundOnly) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskManager& manager = TownTaskManager::Instance();
  StoryViewLogic* letterbox = Letterbox();
  ASSERT_NE(letterbox, nullptr);
  const auto barsIn = [letterbox] { return BarsIn(*letterbox); };
  int built = 0;
  for (int id : {1001, 1, 1002, 1003, 1004, 78}) {
    if (!tasks.GetTownTaskVO(id)) {
      ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
    }
    const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(id);
    ASSERT_NE(row, nullptr);
    if (row->StoryID > 0 || row->BuildID <= 0) {
      manager.CompleteToTask(*tasks.GetTownTaskVO(id));
      Frames(30);
      continue;
    }
    const std::string what = "task " + std::to_string(id);
    ObjectManager::GetInstance().itemDataModel->ChangeItemNum(TaskItemLogic::kStar, row->PropNum);
    home->showTaskView();
    FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
    Frames(90);  // the entry animation
    TaskViewLogic* panel = OpenView<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << what;
    TaskItemLogic* start = RowOf(*panel, id);
    ASSERT_NE(start, nullptr) << what << " in the panel";
    start->OnStartTaskClick_Star();
    // The star's flight, the camera's move and the build (the bars in over a reveal until they have left, a
    // timed build's scaffold without them): every frame on the ground, and on the frames drawn while the bars
    // are in, no row of the window black across its width outside them.
    bool barsCame = false;
    for (int frame = 0; frame < 60 * 7 && !(barsCame && !barsIn()) && (barsCame || frame < 60 * 3); ++frame) {
      Frames(1);
      const std::string off = OffTheGround();
      ASSERT_TRUE(off.empty()) << what << ", frame " << frame << " of the build: " << off;
      if (!barsIn()) continue;
      barsCame = true;
      if (frame % 15 != 0) continue;
      // Drawn by a renderer of its own each time: one kept alive would draw every frame in between.
      std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Offscreen(640, 1136);
      if (!renderer) continue;
      engine::Canvas::ForceUpdateCanvases();
      renderer->RenderFrame();
      const std::shared_ptr<engine::Texture2D> shot = renderer->CaptureFrame();
      ASSERT_NE(shot, nullptr);
      const std::string black = BlackBetweenTheBars(*letterbox, *shot);
      ASSERT_TRUE(black.empty()) << what << ", frame " << frame << ": " << black;
    }
    if (barsCame) ++built;
    EXPECT_FALSE(barsIn()) << what << ": the bars leave after the build";
    const std::string off = OffTheGround();
    EXPECT_TRUE(off.empty()) << what << " at rest: " << off;
    Frames(60);
    if (TaskViewLogic* open = OpenView<TaskViewLogic>()) open->CloseView();
    Frames(30);
  }
  EXPECT_EQ(built, 2) << "the rubbish by the cafe and the bakery street show their reveals under the bars";
}

// The bakery street's clean-up (a task without story) with a window due from the home's queue, as the
// dice board's is after a won level: the street's reveal plays out under the bars and they leave before the
// window opens, so the cleared street is seen, however often the home is asked meanwhile; the window then
// comes by itself.
TEST_F(StoryCameraRunTest, AWindowDueFromTheHomesQueueWaitsForTheCleanUpsRevealToEnd) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  CompleteTasks({1001, 1, 1002, 1003, 1004});
  // The recipes those tasks paid are made, as the player makes them when the recipe book comes up.
  for (const CookBookVO* vo : ObjectManager::GetInstance().cookBookModel->GetCookBookList())
    if (vo && vo->Status == CookBookStatus::OWN_NOT_LEARN) CookBookManager::Instance().MakeCookBookById(vo->CookBookId);
  ASSERT_FALSE(CookBookManager::Instance().IsHaveCompleteCookBook());
  Frames(60);
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  if (!tasks.GetTownTaskVO(78)) {
    ASSERT_TRUE(tasks.AddTask(78));
  }
  StoryViewLogic* letterbox = Letterbox();
  ASSERT_NE(letterbox, nullptr);
  const auto barsIn = [letterbox] { return BarsIn(*letterbox); };
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(TaskItemLogic::kStar, 3);
  home->showTaskView();
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  Frames(90);
  TaskViewLogic* panel = OpenView<TaskViewLogic>();
  ASSERT_NE(panel, nullptr);
  TaskItemLogic* start = RowOf(*panel, 78);
  ASSERT_NE(start, nullptr) << "the bakery street's task in the panel";
  MainPopCheckData due(MainPopId::DINING_CAR);
  due.isForcePop = true;
  MainPopManager::Instance().AddMainPop(due, 0);
  int frame = 0, unlockAt = -1, barsAt = -1, barsLeftAt = -1, windowAt = -1;
  const auto unlocked = Orv::EventListener::Forever([&](int, const engine::EventData&) { if (unlockAt < 0) unlockAt = frame; },
                                                    "AWindowDueFromTheHomesQueueWaitsForTheCleanUpsRevealToEnd");
  Orv::EventManager::Instance().AddEventListener(UserEventType::SLOT_UNLOCK_COMPLETE, unlocked);
  start->OnStartTaskClick_Star();
  for (; frame < 60 * 15 && windowAt < 0; ++frame) {
    Frames(1);
    if (barsIn() && barsAt < 0) barsAt = frame;
    if (!barsIn() && barsAt >= 0 && barsLeftAt < 0) barsLeftAt = frame;
    // Meanwhile the home is asked for its next pop-up (as when another window closes or the event list comes).
    if (barsAt >= 0 && barsLeftAt < 0 && frame % 30 == 0) {
      Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
      Orv::EventManager::Instance().DispatchEvent(UserEventType::REQUEST_ACTIVITY_LIST_UPDATE);
    }
    if (OpenView<DiningCarViewLogic>() != nullptr) windowAt = frame;
  }
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::SLOT_UNLOCK_COMPLETE, unlocked);
  ASSERT_GE(barsAt, 0) << "the reveal came under the bars";
  ASSERT_GE(windowAt, 0) << "the window due came by itself; the bars came at frame " << barsAt << " and left at frame "
                         << barsLeftAt << ", the reveal ended at frame " << unlockAt << "; open windows "
                         << Orv::ViewManager::Instance().GetOpenViewIdx() << ", the queue free "
                         << MainPopManager::Instance().CanPop;
  EXPECT_TRUE(unlockAt >= 0 && windowAt > unlockAt)
      << "the window opened at frame " << windowAt << ", over the reveal (it ended at frame " << unlockAt << ")";
  EXPECT_TRUE(barsLeftAt >= 0 && windowAt >= barsLeftAt)
      << "the window opened at frame " << windowAt << " under the bars (they left at frame " << barsLeftAt << ")";
}

// The home of a player at stage 15, logged in to the stand-in server as scripts/run starts it: every event
// the server lists puts its icon up beside the home's own (the pizza delivery, the weekend levels, the slot
// machine, the dice board, the lucky wheel ...), more than a home of the first levels shows.
class StoryCameraEventsRunTest : public ClearViewRunTest<StoreRunTestFixture> {
 protected:
  std::vector<std::string> ServerArgs() const override { return RunScriptSeedArgs(); }
};

// The bakery door's and the pier lamps' stories, played from that home with every icon up: each hands the
// town back with its build clear of all of them and the heroine's round in clear view.
TEST_F(StoryCameraEventsRunTest, TheBakeryStreetsStoriesHandBackTheirBuildsAndTheHeroineClearOfEveryIcon) {
  WriteTaskLineHomeAt(15);
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  Town().IsCanOpenTownMapFunByCondition();
  Frames(120);
  CloseQueuedViews({}, 12);
  MainUIViewLogic* shown = Showing<MainUIViewLogic>();
  ASSERT_NE(shown, nullptr);
  shown->CheckRightTopPopShow(true);
  Frames(60);
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskManager& manager = TownTaskManager::Instance();
  const auto complete = [&](int id) {
    if (!tasks.GetTownTaskVO(id)) {
      ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
    }
    manager.CompleteToTask(*tasks.GetTownTaskVO(id));
  };
  for (int id : {1001, 1, 1002, 1003, 1004, 78}) complete(id);
  Frames(60);
  CloseQueuedViews({}, 6);
  engine::Camera* cam = TownCamera::Instance().m_camera();
  ASSERT_NE(cam, nullptr);
  const HomeLayout layout = HomeLayout::Now(*cam);
  ASSERT_GE(layout.buttons.size(), 13u) << "the home's buttons and the events' icons";
  struct Case {
    int task, slot;
    std::vector<int> before;
  };
  for (const Case& c : {Case{1101, 2040, {}}, Case{1103, 2041, {1102}}}) {
    SCOPED_TRACE("task " + std::to_string(c.task));
    for (int id : c.before) complete(id);
    complete(c.task);
    const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(c.task);
    ASSERT_NE(row, nullptr);
    bool ended = false;
    manager.PlayTaskStory(*row, [&] { ended = true; });
    FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 5);
    ASSERT_TRUE(VxStoryManager::Instance().isStorying);
    VxStoryAutoRun::Instance().StartAuto();
    FramesUntil([&] { return ended && !VxStoryManager::Instance().isStorying; }, 60 * 90);
    VxStoryAutoRun::Instance().StopAuto();
    ASSERT_TRUE(ended);
    Frames(180);
    if (TaskViewLogic* panel = OpenView<TaskViewLogic>()) panel->CloseView();  // the play-through's panel
    Frames(60);
    EXPECT_EQ(layout.Covered(BoxAt(layout, AnchorPos(c.slot), 0.1f), true), "") << "slot " << c.slot;
    Snapshot(("after_task_" + std::to_string(c.task) + "_at_stage_15.png").c_str());
    ExpectTheHeroineInView(layout);
  }
}

// The pier lamps' task, as the player plays it after the fifteenth level: its story closes on the end-of-story
// blackout (the curtain fades in, holds, and fades out again over the town); every frame drawn from the start
// of the story until the home is back shows something of the town or of the story unless that curtain stands
// opaque over it: no frame of bare black before or after the curtain.
TEST_F(StoryCameraRunTest, ThePierLampsStoryShowsNoBareBlackFrameOnItsWayBackHome) {
  WriteTaskLineHomeAt(15);
  MainUIViewLogic* main = ToHomeFromTitle();
  ASSERT_NE(main, nullptr);
  for (int i = 0; i < 3; ++i) {  // the home's queue offers the log-in window at this stage; the player closes it
    if (auto* login = OpenView<FacebookLoginViewLogic>()) login->CloseView();
    Frames(90);
  }
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  CompleteTasks({1001, 1, 1002, 1003, 1004, 78, 1101, 1102});
  if (!tasks.GetTownTaskVO(1103)) {
    ASSERT_TRUE(tasks.AddTask(1103));
  }
  const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(1103);
  ASSERT_NE(row, nullptr);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(TaskItemLogic::kStar, row->PropNum);
  main->showTaskView();
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  Frames(90);  // the entry animation
  TaskViewLogic* panel = OpenView<TaskViewLogic>();
  ASSERT_NE(panel, nullptr);
  TaskItemLogic* start = nullptr;
  for (int i = 0; panel->scrollView.Get() && i < panel->scrollView->ItemCount(); ++i) {
    const auto* cell = panel->scrollView->GetItem(i)->GetComponent<EventTaskItemLogic>();
    if (cell && cell->data.TaskVo && cell->data.TaskVo->TaskID == 1103 && cell->taskItem.Get())
      start = cell->taskItem->GetComponent<TaskItemLogic>();
  }
  ASSERT_NE(start, nullptr) << "the lamps' row in the panel";
  // The whole window black: every sampled point of it.
  const auto bareBlack = [](const engine::Texture2D& shot) {
    for (int y = 4; y < shot.height; y += 12)
      for (int x = 4; x < shot.width; x += 12) {
        const engine::Color32 px = shot.GetPixel32(x, y);
        if (px.r > 8 || px.g > 8 || px.b > 8) return false;
      }
    return true;
  };
  const auto underTheCurtain = [] {
    const CurtainViewLogic* c = CurtainViewLogic::Current();
    const engine::Image* black = c ? c->curtain.Get() : nullptr;
    return black && black->gameObject().activeInHierarchy() && black->color.a > 0.9f;
  };
  // Small: only whether anything but black is drawn matters.
  std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Offscreen(160, 284);
  if (!renderer) GTEST_SKIP() << "no renderer on this machine";
  start->OnStartTaskClick_Star();
  VxStoryAutoRun::Instance().StartAuto();
  bool storied = false;
  int afterTheEnd = -1, blackUnderTheCurtain = 0;
  std::string bare;
  // From the tap to four seconds after the story's end: the star's flight, the story, its curtain, the
  // build's scaffold and the home coming back.
  for (int frame = 0; frame < 60 * 90 && afterTheEnd < 60 * 4; ++frame) {
    Frames(1);
    const bool storying = VxStoryManager::Instance().isStorying;
    storied = storied || storying;
    if (afterTheEnd >= 0) ++afterTheEnd;
    else if (storied && !storying) afterTheEnd = 0;
    if (frame % 2 != 0) continue;  // every other frame: a black the eye catches lasts longer than one
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    const std::shared_ptr<engine::Texture2D> shot = renderer->CaptureFrame();
    ASSERT_NE(shot, nullptr);
    if (!bareBlack(*shot)) continue;
    if (underTheCurtain()) ++blackUnderTheCurtain;
    else if (bare.empty())
      bare = "frame " + std::to_string(frame) +
             (afterTheEnd >= 0 ? ", " + std::to_string(afterTheEnd) + " after the story's end" : storied ? ", in the story" : ", before the story");
  }
  VxStoryAutoRun::Instance().StopAuto();
  ASSERT_TRUE(storied);
  ASSERT_GE(afterTheEnd, 0) << "the story ended";
  EXPECT_EQ(bare, "") << "a bare black window";
  EXPECT_GT(blackUnderTheCurtain, 0) << "the story's own blackout";
}

}  // namespace
}  // namespace yelvo::test
