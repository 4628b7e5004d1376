// Where the town's camera is left when a story that moves it ends: the town comes back inside the map's
// ground and the player's own zoom range, whatever shot the story ended on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "core/StaticDataManager.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/render/Camera.h"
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

}  // namespace
}  // namespace yelvo::test
