// Where the town's camera is left when a story that moves it ends: the town comes back inside the map's
// ground and the player's own zoom range, whatever shot the story ended on, and a task's story hands the
// town back with what the task built in clear view of the home.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "core/StaticDataManager.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/render/Camera.h"
#include "home/MainUIViewLogic.h"
#include "server/views/AccountViews.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownCamera.h"

namespace yelvo::test {
namespace {

class StoryCameraRunTest : public TownRunTestFixture {
 protected:
  // Plays a story to its end with its lines answered, then lets the town settle.
  static void PlayToTheEnd(const std::function<void(const std::function<void()>&)>& start) {
    bool ended = false;
    start([&] { ended = true; });
    FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 5);
    ASSERT_TRUE(VxStoryManager::Instance().isStorying);
    VxStoryAutoRun::Instance().StartAuto();
    FramesUntil([&] { return ended && !VxStoryManager::Instance().isStorying; }, 60 * 90);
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
  for (int id : {1001, 1, 1002, 1003, 1004, 78}) {
    if (!tasks.GetTownTaskVO(id)) {
      ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
    }
    manager.CompleteToTask(*tasks.GetTownTaskVO(id));
  }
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
// heroine's round goes on by the build, she is in clear view too.
TEST_F(StoryCameraRunTest, EachTaskStoryHandsBackItsBuildInClearViewOfTheHome) {
  nlohmann::json home = ReadHome("task_line_home.json");
  nlohmann::json stage = nlohmann::json::parse(home["GAME_STAGE_DATA"].get<std::string>());
  stage["stage"] = 9;  // where the task line meets these tasks: the home's icons are up
  stage["level_id"] = 9;
  home["GAME_STAGE_DATA"] = stage.dump();
  WriteHome(home);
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
  const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
  // The home's buttons and icons where the home shows them (the play-through below puts them away under
  // its task panel; they come back to the same places), and the band between its two side columns.
  const std::vector<engine::Rect> buttons = MainUIViewLogic::ButtonScreenAreas();
  ASSERT_GE(buttons.size(), 8u) << "the home's buttons and icons";
  float left = 0, right = w;
  for (const engine::Rect& b : buttons) {
    if (b.xMax() < w / 2) left = std::max(left, b.xMax());
    if (b.xMin() > w / 2) right = std::min(right, b.xMin());
  }
  // A box standing up from a point of the town (a building's foot, a figure's feet), in screen pixels.
  const auto boxAt = [&](engine::Vector3 world, float up) {
    const engine::Vector2 s = ScreenOf(world);
    return engine::Rect{s.x - w * 0.06f, s.y, w * 0.12f, h * up};
  };
  // What covers the box (empty when it is in clear view).
  const auto covered = [&](const engine::Rect& box, bool inTheBand) -> std::string {
    std::ostringstream out;
    out << "box " << box.xMin() << ".." << box.xMax() << " x " << box.yMin() << ".." << box.yMax() << " under ";
    if (box.xMin() < 0 || box.xMax() > w || box.yMin() < 0 || box.yMax() > h) return out.str() + "the window's edge";
    if (inTheBand && (box.xMin() < left || box.xMax() > right)) return out.str() + "a column of icons";
    for (const engine::Rect& b : buttons)
      if (box.xMin() < b.xMax() && b.xMin() < box.xMax() && box.yMin() < b.yMax() && b.yMin() < box.yMax()) {
        out << "the button at (" << b.x << ", " << b.y << ") " << b.width << " x " << b.height;
        return out.str();
      }
    return "";
  };
  struct Case {
    int task, slot;
    std::vector<int> before;  // the tasks done before it, without stories
    bool heroineBy;           // her round passes by the build
  };
  const Case cases[] = {{1001, 2001, {}, false},
                        {1004, 2003, {1, 1002, 1003}, true},
                        {1101, 2040, {78}, false},
                        {1103, 2041, {1102}, false}};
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
      EXPECT_EQ(covered(boxAt(AnchorPos(c.slot), 0.1f), true), "") << "slot " << c.slot;
      if (scale == homeScale) Snapshot(("after_task_" + std::to_string(c.task) + ".png").c_str());
      if (!c.heroineBy) continue;
      CharacterBase* heroine = people->GetCharacterById(89);
      ASSERT_NE(heroine, nullptr);
      // Her round goes on from where the story left her: in view for most of the next five seconds.
      int hidden = 0;
      std::string first;
      for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        const std::string by = covered(boxAt(heroine->transform().position(), 0.08f), false);
        if (!by.empty() && hidden++ == 0) first = by;
      }
      EXPECT_LT(hidden, 60) << "frames of 300 with the heroine out of clear view, the first " << first;
    }
  }
}

}  // namespace
}  // namespace yelvo::test
