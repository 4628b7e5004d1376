// One frame of a canvas with 1,000 UI objects (images in 50 panels of 20) and 200 running tweens
// (moves, scales and fades, looping back and forth), headless, at 60 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;
using namespace engine::tween;

// The counter made runs on across panels, so the tweens go to the first images created rather than
// being spread evenly. With 50 panels of 20 and 200 tweens, panels 0 to 9 are fully animated and
// the other 40 stay still. Asking for more tweens than there are images simply gives each image
// one.
void BuildCanvas(int panels, int perPanel, int tweens) {
  GameObject& canvas = GameObject::Create("Canvas", nullptr, true);
  canvas.AddComponent<Canvas>();
  canvas.rectTransform()->set_sizeDelta({640, 1136});
  int made = 0;
  for (int p = 0; p < panels; ++p) {
    GameObject& panel = GameObject::Create("Panel" + std::to_string(p), &canvas.transform(), true);
    // Panels step by their own height of 20, from -500 for panel 0 to 480 for panel 49, so they
    // touch but do not overlap.
    panel.rectTransform()->set_anchoredPosition({0, static_cast<float>(p * 20 - 500)});
    panel.rectTransform()->set_sizeDelta({600, 20});
    for (int i = 0; i < perPanel; ++i) {
      GameObject& go = GameObject::Create("Img" + std::to_string(i), &panel.transform(), true);
      RectTransform& rt = *go.rectTransform();
      rt.set_anchoredPosition({static_cast<float>(i * 30 - 300), 0});
      rt.set_sizeDelta({24, 16});
      Image& img = go.AddComponent<Image>();
      if (made < tweens) {
        // The remainder shares the kinds out 2:1:1, so 200 tweens make 100 moves, 50 scales and 50
        // fades.
        switch (made % 4) {
          case 0:
          case 1:
            // The target is relative to where the image was just placed: the first one goes from
            // (-300, 0) to (-290, 5). Durations run from 0.50 to 0.56 seconds, which keeps the
            // moves from all turning round on the same frame.
            DOAnchorPos(rt, rt.anchoredPosition() + Vector2{10, 5}, 0.5f + 0.01f * static_cast<float>(made % 7))
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
            break;
          case 2: DOScale(go.transform(), 1.2f, 0.7f).SetLoops(-1, LoopType::Yoyo); break;
          case 3: DOFade(img, 0.2f, 0.6f).SetLoops(-1, LoopType::Yoyo); break;
        }
        ++made;
      }
    }
  }
}

// The benchmark library may call this function several times while it settles on an iteration
// count, so each call resets the engine and builds its own canvas instead of adding to the last
// one.
void BM_UiFrame(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  BuildCanvas(50, 20, 200);
  Application& app = Application::Get();
  for (int i = 0; i < 10; ++i) app.Tick(1.0f / 60.0f);  // starts and first renders out of the way
  for (auto _ : state) app.Tick(1.0f / 60.0f);
  // Read before ResetEngine, while the scene and its tweens still exist.
  state.counters["tweens"] = TotalPlayingTweens();
  ResetEngine();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// The tween pass alone, for the share of the frame that tweens take.
void BM_TweenPassOnly(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  BuildCanvas(50, 20, 200);
  TweenManager& m = TweenManager::Get();
  // Only the tween manager is stepped, with no application tick around it. There is no warm-up, so
  // the first timed pass is also the tweens' first.
  for (auto _ : state) m.Update(1.0f / 60.0f, 1.0f / 60.0f);
  ResetEngine();
}
BENCHMARK(BM_TweenPassOnly)->Unit(benchmark::kMicrosecond);

// 50 horizontal layout groups of 20 cells (19 images and a label), sizes controlled by the groups.
RectTransform& BuildLayoutRows() {
  GameObject& canvas = GameObject::Create("Canvas", nullptr, true);
  canvas.AddComponent<Canvas>();
  canvas.rectTransform()->set_sizeDelta({640, 1136});
  for (int p = 0; p < 50; ++p) {
    GameObject& row = GameObject::Create("Row" + std::to_string(p), &canvas.transform(), true);
    row.rectTransform()->set_anchoredPosition({0, static_cast<float>(p * 20 - 500)});
    row.rectTransform()->set_sizeDelta({600, 20});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // Twenty cells have 19 gaps, so spacing takes 38 of the row's 600 units.
    group.spacing = 2;
    group.childControlWidth = true;
    group.childControlHeight = true;
    for (int i = 0; i < 20; ++i) {
      GameObject& cell = GameObject::Create("Cell" + std::to_string(i), &row.transform(), true);
      // The label's text differs in length between rows ("Row 0", "Row 49"), so the groups do not
      // all measure identical content.
      if (i == 0) {
        cell.AddComponent<Text>().text = "Row " + std::to_string(p);
      } else {
        cell.AddComponent<Image>();
      }
    }
  }
  return *canvas.rectTransform();
}

// The layout pass on a frame in which nothing changed: fingerprints only.
void BM_LayoutPassIdle(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  BuildLayoutRows();
  // These untimed passes absorb the work of the newly built rows; without them the first timed
  // passes would not be idle ones.
  for (int i = 0; i < 3; ++i) LayoutRebuilder::UpdateAll();
  for (auto _ : state) LayoutRebuilder::UpdateAll();
  state.counters["checked"] = LayoutRebuilder::lastPass().checked;
  ResetEngine();
}
BENCHMARK(BM_LayoutPassIdle)->Unit(benchmark::kMicrosecond);

// The same 50 groups laid out from scratch.
void BM_LayoutPassForced(benchmark::State& state) {
  RegisterEngine();
  ResetEngine();
  RectTransform& root = BuildLayoutRows();
  LayoutRebuilder::UpdateAll();
  // Nothing changes between iterations, so an ordinary UpdateAll would measure the idle case
  // again; the forced call is what makes each iteration lay the rows out.
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  state.counters["checked"] = LayoutRebuilder::lastPass().checked;
  ResetEngine();
}
BENCHMARK(BM_LayoutPassForced)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
