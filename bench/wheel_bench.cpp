// One frame of the level screen while a word is being swiped on a seven-letter wheel: the finger
// circles over the letters, so every frame runs the hit test, changes or keeps the selection, redraws
// the swipe line and the preview, while the letters' pop-in tweens of a freshly built wheel restart
// every 300 frames. Headless, at 60 frames a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/RegisterGame.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/GameUIViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {

// Answers null when the view does not open or has no GameUIViewLogic. cam is filled in before that
// can happen, and the scene owns the camera, so the caller must not delete it.
GameUIViewLogic* BuildLevelScreen(engine::Camera*& cam) {
  engine::Screen::SetSize(640, 1136);
  auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(built.table);
  // The group's dictionary is built before the group is handed over; after the move this pointer
  // is null. The table has to be registered before ShowView asks for a view by name.
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  GameConst::GAME_TYPE = GameConstType::SUB;
  CrossTools::InitLetterNumberTap();
  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  cam = &camObj.AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5.68f;
  camObj.transform().set_position({0, 0, -100});
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& scaler = canvasObj.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {640, 1136};
  // With 1 the scaler follows the height alone; at the reference size the factor is 1 either way.
  scaler.matchWidthOrHeight = 1;
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = cam;
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
  engine::GameObject* go =
      Orv::ViewManager::Instance().ShowView("GameUIView", nullptr, Orv::ViewManager::ViewLayer::NORMAL, false, {});
  GameUIViewLogic* view = go ? go->GetComponent<GameUIViewLogic>() : nullptr;
  // Sounds are replaced by an empty function, so letter selection does not include the cost of
  // playing them.
  if (view) view->playSound = [](const std::string&) {};
  return view;
}

// Both clocks advance by the same 1/60 second, the game's timers before the engine's tick.
void Frame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

void BM_SwipeFrameSevenLetters(benchmark::State& state) {
  engine::RegisterEngine();
  Orv::RegisterGame();
  engine::ResetEngine();
  // Preferences are kept in memory from before the view opens, so the run neither depends on saved
  // settings nor writes any.
  engine::PlayerPrefs::UseMemory(true);
  engine::Camera* cam = nullptr;
  GameUIViewLogic* view = BuildLevelScreen(cam);
  if (!view) {
    state.SkipWithError("the level screen did not open");
    return;
  }
  auto row = std::make_shared<GameCsvData>();
  row->word = "cartoon";
  row->height = 6;
  auto& stage = *GameViewLogicData::Instance().m_stageData;
  // The level data must be in place before the update event is dispatched, because the view builds
  // its wheel of seven letters in answer to it. The frame that follows lets the wheel settle
  // before its centre is read.
  stage.m_NowPlaneData = std::make_shared<PlaneLogicData>(row, 0);
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::GAMEUIVIEW_UPDATE);
  Frame();
  const engine::Vector3 centre = view->LetterPanel->transform().position();
  // Touches are queued in screen pixels, so the panel's world position is converted with the same
  // camera that the canvas uses.
  const engine::Vector2 c = engine::RectTransformUtility::WorldToScreenPoint(cam, centre);
  const float r = 125;  // screen pixels: over the letters
  // This is the loop's circle at angle 0, where sin is 0 and cos is 1, so the first moves continue
  // smoothly from the press.
  engine::Input::QueueTouch(0, {c.x, c.y + r}, engine::TouchPhase::Began);
  Frame();
  int frame = 0;
  for (auto _ : state) {
    // The counter is raised first, so 1200 iterations rebuild the wheel at frames 300, 600, 900
    // and 1200.
    if (++frame % 300 == 0)
      Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::GAMEUIVIEW_UPDATE);
    // At 0.05 radians a frame a full circle takes about 126 frames, or about 18 frames for each of
    // seven letters; 1200 frames make roughly nine and a half circles.
    const float a = static_cast<float>(frame) * 0.05f;
    engine::Input::QueueTouch(0, {c.x + std::sin(a) * r, c.y + std::cos(a) * r}, engine::TouchPhase::Moved);
    Frame();
  }
  state.counters["selected"] = static_cast<double>(view->LetterList.size());
  engine::ResetEngine();
  // GAME_TYPE is static and was changed in BuildLevelScreen, so the constants are reset separately
  // from the engine.
  GameConst::Reset();
}
// The fixed count gives each repetition the same four wheel rebuilds; a count chosen by the
// library could change that mix between runs.
BENCHMARK(BM_SwipeFrameSevenLetters)->Iterations(1200)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
