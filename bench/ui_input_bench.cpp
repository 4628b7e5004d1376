// The UI's own per-frame work at the size of a busy screen: 1,000 images in 50 horizontal layout groups
// under a camera-space canvas with an event system. Headless, at 60 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"

namespace {
using namespace engine;

void BuildScreen() {
  // The screen size is set before the camera, canvas and scaler are made, and the touch positions
  // used below are pixels of this size.
  Screen::SetSize(640, 1136);
  GameObject& camGo = GameObject::Create("UICamera");
  camGo.transform().set_position({0, 0, -100});
  Camera& cam = camGo.AddComponent<Camera>();
  cam.orthographic = true;
  // Half the screen height at 100 pixels a world unit: 1136 / 2 / 100 = 5.68.
  cam.orthographicSize = 5.68f;
  GameObject& canvasGo = GameObject::Create("Canvas", nullptr, true);
  Canvas& canvas = canvasGo.AddComponent<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &cam;
  auto& scaler = canvasGo.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The reference equals the screen size, so the scaler works out a factor of 1 and layout units
  // match screen pixels.
  scaler.referenceResolution = {640, 1136};
  canvasGo.AddComponent<GraphicRaycaster>();
  // BM_RaycastAll takes EventSystem::current() and uses it without a null check, so this object
  // has to be part of the screen.
  GameObject::Create("EventSystem").AddComponent<EventSystem>();
  for (int p = 0; p < 50; ++p) {
    GameObject& row = GameObject::Create("Row" + std::to_string(p), &canvasGo.transform(), true);
    row.rectTransform()->set_anchoredPosition({0, static_cast<float>(p * 20 - 500)});
    row.rectTransform()->set_sizeDelta({600, 20});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 2;
    for (int i = 0; i < 20; ++i) {
      GameObject& cell = GameObject::Create("Cell" + std::to_string(i), &row.transform(), true);
      cell.AddComponent<Image>();
      // Cells 0, 4, 8, 12 and 16 become buttons: five a row, 250 in total. The other 750 images
      // have no click handler of their own.
      if (i % 4 == 0) cell.AddComponent<Button>();
    }
  }
}

// An idle frame: canvases, the layout pass finding nothing changed, no input.
void BM_UiIdleFrame(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  BuildScreen();
  Application& app = Application::Get();
  // The first ticks carry the start-up and first layout of the new objects, so they are kept out
  // of the timed loop.
  for (int i = 0; i < 5; ++i) app.Tick(1.0f / 60.0f);
  for (auto _ : state) app.Tick(1.0f / 60.0f);
  ResetEngine();
}
BENCHMARK(BM_UiIdleFrame)->Unit(benchmark::kMicrosecond);

// One raycast through all 1,000 graphics.
void BM_RaycastAll(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  BuildScreen();
  // One frame has to run before the raycast so that the canvas and rows are laid out and the event
  // system has started.
  Application::Get().Tick(1.0f / 60.0f);
  EventSystem* es = EventSystem::current();
  PointerEventData data(es);
  data.position = {320, 568};
  // Kept outside the loop so that the vector's storage can be reused from one raycast to the next.
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    es->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  ResetEngine();
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

// Frames with a finger down and moving: a raycast and the pointer events every frame.
void BM_UiFrameWithTouch(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  BuildScreen();
  Application& app = Application::Get();
  // The press is queued and ticked before timing starts, so the loop measures only the drag. The
  // moves use the same finger id, 0, and so continue this touch.
  Input::QueueTouch(0, {320, 568}, TouchPhase::Began);
  app.Tick(1.0f / 60.0f);
  float x = 320;
  for (auto _ : state) {
    // The finger advances 3 pixels a frame and wraps to 40 once it has passed 600: from 320 it
    // reaches 602 after 94 frames, and the next frame is at 40. It stays on the 640-pixel screen,
    // and the jump back is sent as a move, without lifting the finger.
    x = x > 600 ? 40 : x + 3;
    Input::QueueTouch(0, {x, 568}, TouchPhase::Moved);
    app.Tick(1.0f / 60.0f);
  }
  ResetEngine();
}
BENCHMARK(BM_UiFrameWithTouch)->Unit(benchmark::kMicrosecond);

// Laying out all 50 rows from scratch.
void BM_ForcedLayout(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  BuildScreen();
  Application::Get().Tick(1.0f / 60.0f);
  // BuildScreen creates a single canvas, so the front entry is its root; the list must not be
  // empty here.
  RectTransform& root = *Canvas::AllCanvases().front()->rectTransform();
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  ResetEngine();
}
BENCHMARK(BM_ForcedLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
