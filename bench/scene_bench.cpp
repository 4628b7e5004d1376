// Object model costs: instantiating a 500-object layout, and one frame of 5,000 objects that each
// have an Update.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layout.h"

namespace {
using namespace engine;

struct Spinner : Component {
  float angle = 0;
  float speed = 90;
  // Update never reads it; the layout fills it with a reference to the cell's row, so the template
  // carries 25 * 19 = 475 references between its objects.
  Handle<Transform> target;
  YELVO_FIELDS(Spinner, Component, angle, speed, target)
  void Update() override { angle += speed * 0.016f; }
};

// Both benchmarks call this on every run. The flag is never cleared, so the registrations have to
// outlive the ResetEngine calls that come after it.
void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterEngine();
  RegisterComponent<Spinner>("Spinner");
}

// 500 objects: 25 rows of 1 + 19 children, each with a Spinner referring to its row.
std::string FiveHundredObjectLayout() {
  std::string s = R"({"name":"Root","children":[)";
  // The comma goes before each element but the first, since JSON takes none after the last.
  for (int r = 0; r < 25; ++r) {
    if (r) s += ",";
    s += R"({"name":"Row)" + std::to_string(r) + R"(","rect":{"size":[600,40]},"children":[)";
    for (int c = 0; c < 19; ++c) {
      if (c) s += ",";
      s += R"({"name":"Cell)" + std::to_string(c) +
           R"(","rect":{"pos":[10,0],"size":[30,30]},"components":[{"type":"Spinner","fields":{"speed":45,"target":{"ref":"Row)" +
           std::to_string(r) + R"("}}}]})";
    }
    s += "]}";
  }
  return s + "]}";
}

void BM_InstantiateLayout500(benchmark::State& state) {
  RegisterOnce();
  ResetEngine();
  // Loaded once before the loop, so the timing covers Instantiate and not the parsing of the text.
  GameObject* tpl = Layout::LoadFromText(FiveHundredObjectLayout(), "Bench/FiveHundred");
  for (auto _ : state) {
    GameObject& g = Instantiate(*tpl);
    benchmark::DoNotOptimize(&g);
    // Each copy is destroyed outside the timing, so the scene does not grow from one pass to the
    // next.
    state.PauseTiming();
    DestroyImmediate(&g);
    state.ResumeTiming();
  }
  ResetEngine();
}
BENCHMARK(BM_InstantiateLayout500)->Unit(benchmark::kMicrosecond);

void BM_Frame5000Updates(benchmark::State& state) {
  RegisterOnce();
  ResetEngine();
  GameObject& root = GameObject::Create("Root");
  for (int i = 0; i < 5000; ++i) GameObject::Create("O", &root.transform()).AddComponent<Spinner>();
  // One frame outside the timing, so that work done only on the components' first frame is not
  // counted.
  Application::Get().Tick(1.0f / 60);
  for (auto _ : state) Application::Get().Tick(1.0f / 60);
  ResetEngine();
}
BENCHMARK(BM_Frame5000Updates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
