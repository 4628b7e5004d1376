// One headless frame of the skin carousel scrolling over 100 skins: a 600-unit wide horizontal scroll
// area under the main canvas with the data pack's card layout ("CommonTableCell"); each iteration moves
// the normalised position on by 1/150 (turning back at the ends), lets the carousel update its window
// (cards leaving it are reused for those entering) and runs one frame at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "DataPackBench.h"
#include "boot/res/AssetDataGroup.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "boot/res/ResLoader.h"
#include "core/ObjectManager.h"
#include "core/RegisterGame.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownCosplayItem.h"

namespace {

// What the carousel uses for as long as it scrolls. The table is given pointers to the elements of
// skins and a raw pointer to the loader, so both have to stay in place while it is in use; table
// itself is not owned here.
struct CarouselScene {
  std::vector<ITownCosplayItem> skins;
  std::unique_ptr<ResLoader> loader;
  CommonTableViewLogic* table = nullptr;
};

// Both clocks get the same step of 1/60 second, the game's time first and the engine's frame after
// it.
void CarouselFrame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

// Runs again for each repetition and refills the same static scene, so the reference it returns
// shows the latest set-up.
CarouselScene& SetUpCarousel(int count) {
  static CarouselScene scene;
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  ObjectManager::GetInstance().cosplayDataModel->InitModel();

  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& camera = camObj.AddComponent<engine::Camera>();
  camera.orthographic = true;
  // 1136 / 200 gives 5.68. The height is the one in the reference resolution below, so the two
  // belong together.
  camera.orthographicSize = 1136.0f / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& scaler = canvasObj.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {640, 1136};
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;

  scene.loader = std::make_unique<ResLoader>();
  // Sized once to its final length and only written by index afterwards. Growing it later could
  // move the elements and leave the table's pointers dangling.
  scene.skins.assign(static_cast<size_t>(count), ITownCosplayItem{});
  for (int i = 0; i < count; ++i) {
    ITownCosplayItem& s = scene.skins[static_cast<size_t>(i)];
    s.id = i + 1;
    s.slotID = 2003;
    // Cycles through the values 1 to 4: i = 0 gives 1, i = 3 gives 4 and i = 4 gives 1 again. The
    // price grows by 10 a skin, and with 100 skins 15 carry the new tag (i = 0, 7, up to 98).
    s.consumeType = static_cast<CosplayConsumeType>(i % 4 + 1);
    s.consumeNum = 10 * i;
    s.tagType = i % 7 == 0 ? CosplayTagType::CTT_NEW : CosplayTagType::CTT_NONE;
  }
  engine::GameObject& area = engine::GameObject::Create("Carousel", &canvasObj.transform(), true);
  area.rectTransform()->set_sizeDelta({600, 240});
  auto& scroll = area.AddComponent<engine::ScrollRect>();
  scroll.vertical = false;
  engine::GameObject& content = engine::GameObject::Create("Content", &area.transform(), true);
  content.rectTransform()->set_sizeDelta({600, 240});
  scroll.content = content.rectTransform();
  auto& table = area.AddComponent<CommonTableViewLogic>();
  table.m_cell = scene.loader->LoadSync<engine::GameObject>("CommonTableCell");
  std::vector<const ITownCosplayItem*> data;
  // Collects addresses, not copies. The vector of pointers is moved into InitData, but the rows it
  // points to stay in scene.skins.
  for (const ITownCosplayItem& s : scene.skins) data.push_back(&s);
  table.InitData(std::move(data), scene.loader.get());
  scene.table = &table;
  // One frame before the caller starts timing, so that work left over from building the scene is
  // not counted in the first measured frame.
  CarouselFrame();
  return scene;
}

void BM_ScrollCarousel(benchmark::State& state) {
  CarouselScene& scene = SetUpCarousel(static_cast<int>(state.range(0)));
  engine::ScrollRect* scroll = scene.table->m_scrollRect;
  float x = 0, step = 1.0f / 150;
  for (auto _ : state) {
    x += step;
    // Past an end, the step changes sign and is added twice: once to undo the overshoot and once
    // to move back. From 1 the next value would be 151/150, which becomes 149/150, so the position
    // handed on stays between 0 and 1.
    if (x > 1 || x < 0) {
      step = -step;
      x += 2 * step;
    }
    scroll->set_horizontalNormalizedPosition(x);
    scene.table->OnScrollValueChanged({x, 0});
    CarouselFrame();
  }
  // Read after the loop, so both counters show the state at the last position. Cards in use plus
  // those waiting for reuse give the cards that exist, which shows whether reuse keeps their
  // number well below the skin count.
  state.counters["live cards"] = static_cast<double>(scene.table->m_cells.size());
  state.counters["cards made"] =
      static_cast<double>(scene.table->m_cells.size() + scene.table->m_reUseCellList.size());
}
// A fixed 600 frames at 1/150 each cover the whole range about four times, so every repetition
// does the same scrolling, turns included.
BENCHMARK(BM_ScrollCarousel)->Arg(100)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
