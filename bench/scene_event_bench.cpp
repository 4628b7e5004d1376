// A town frame with the scene events' bubbles: three event bubbles and eight spot bubbles of the data
// pack's layout over way points, each following its point through the story camera onto the main canvas
// after the frame's updates, while the camera pans; and the same frame with the camera at rest.
#include <benchmark/benchmark.h>

#include "DataPackBench.h"

#include <memory>
#include <vector>

#include "characters/BubbleViewLogic.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventModel.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryCamera.h"
#include "town/ITownMapPathPoint.h"

namespace {

// Keeps alive what the bubbles are given. They get the way points as raw pointers, so each point
// sits in its own allocation and keeps its address while the vector grows. The camera is not owned
// here; it is a component of the town_camera object.
struct SceneEventTown {
  engine::Camera* camera = nullptr;
  std::vector<std::unique_ptr<ITownMapPathPoint>> points;
  std::vector<std::shared_ptr<CookieSenceSubEvent>> subEvents;
};

SceneEventTown& Setup() {
  static SceneEventTown town;
  StartOnTheDataPack();
  // The tables come first, then the model's InitModel, and only then the GetRandomSubEvent call
  // below, which asks the model for a row.
  StaticDataManager::GetInstance().LoadAllStaticData();
  ObjectManager::GetInstance().sceneEventModel->InitModel();
  engine::GameObject& ui = engine::GameObject::Create("UICamera");
  ui.transform().set_position({0, 0, -100});
  auto& uiCam = ui.AddComponent<engine::Camera>();
  uiCam.orthographic = true;
  // The float divisor matters: this gives 5.68, where integers would give 5.
  uiCam.orthographicSize = 1136 / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &uiCam;
  engine::GameObject& cam = engine::GameObject::Create("town_camera");
  town.camera = &cam.AddComponent<engine::Camera>();
  town.camera->orthographic = true;
  town.camera->orthographicSize = 6;
  cam.transform().set_position({0, 0, -20});
  VxStoryManager::Instance().m_storyCamera = &cam.AddComponent<StoryCamera>();
  VxStoryManager::Instance().mCamera = town.camera;
  engine::GameObject& bubbles = engine::GameObject::Create("BubbleView", &canvasObj.transform(), true);
  auto& layer = bubbles.AddComponent<BubbleViewLogic>();
  // The layer is added by hand and not shown by the view manager, so its OnEnter is called here,
  // before the first bubble is created.
  layer.OnEnter();
  VxStoryManager::Instance().mBubble = &bubbles;
  const ISceneSubEventVO* spot = SceneEventModel::GetRandomSubEvent(4);
  for (int i = 0; i < 11; ++i) {
    auto p = std::make_unique<ITownMapPathPoint>();
    p->id = 900 + i;
    // A grid four wide: i = 0 lands at (-1.5, -1), i = 5 at (-0.5, 0) and i = 10 at (0.5, 1), so
    // the last row has three points.
    p->Point = {static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.0f, 0};
    SceneEventBubbleData data;
    data.TownPoint = p.get();
    // Bubbles 0 to 2 are the event bubbles, for areas 201 to 203; the other eight are spot
    // bubbles, each with a sub event of its own over the one shared table row.
    if (i < 3) {
      data.SceneEventType = 0;
      data.AreaId = 201 + i;
    } else {
      auto sub = std::make_shared<CookieSenceSubEvent>();
      sub->SubEventId = i;
      sub->SubEventVo = spot;
      sub->TownPoint = p.get();
      data.SceneEventType = 1;
      data.SubEvent = sub;
      town.subEvents.push_back(sub);
    }
    if (SceneEventBubbleLogic* b = layer.CreateSceneBubble()) b->SetData(data);
    // Moving the pointer leaves the point itself in place, so the address handed to the bubble
    // still holds.
    town.points.push_back(std::move(p));
  }
  // Half a second of frames outside the timing, to let the new bubbles settle.
  for (int i = 0; i < 30; ++i) {
    Orv::TimeManager::Instance().Update(1.0f / 60);
    engine::Application::Get().Tick(1.0f / 60);
  }
  return town;
}

void Frame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

void BM_SceneEventBubblesCameraMoving(benchmark::State& state) {
  SceneEventTown& town = Setup();
  float x = 0;
  for (auto _ : state) {
    // Rises by 0.01 a frame and jumps back to -2 once past 2, about 400 frames a sweep, so the
    // camera has a new position in every timed frame.
    x = x > 2 ? -2 : x + 0.01f;
    town.camera->transform().set_position({x, 0, -20});
    Frame();
  }
}
BENCHMARK(BM_SceneEventBubblesCameraMoving)->Unit(benchmark::kMicrosecond);

void BM_SceneEventBubblesAtRest(benchmark::State& state) {
  Setup();
  // The camera stays at x = 0, so the difference from the moving case is what the pan costs.
  for (auto _ : state) Frame();
}
BENCHMARK(BM_SceneEventBubblesAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
