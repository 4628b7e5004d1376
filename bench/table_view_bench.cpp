// Scrolling long tables and lists headless at 60 frames a second: each benchmark iteration is one frame
// in which the content moves on by 37 canvas units (bouncing at the ends) and the frame runs, so the
// scroll area reports the move and the list updates its window. The table must cost the same per frame
// for 100 and for 10,000 rows (only the rows in view have cells); the recycling list walks its row
// layout on every scroll event, as designed, so it grows with the row count. Reloading is measured
// apart: it lays out every row once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "boot/res/AssetDataGroup.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "boot/res/ResType.h"
#include "core/RegisterGame.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/BaseTableItem.h"
#include "ui/BaseTableView.h"
#include "ui/CircularListView.h"
#include "ui/IListItem.h"
#include "ui/ViewManager.h"
#include "ui/ViewRegistry.h"

namespace {

// A cell that writes its row into its label, as feature cells do.
class BenchCell : public Orv::BaseTableItem {
 public:
  // The same path, with .json added, names the layout in the bundle and in the asset group built
  // by SetUpScene, so the three must change together.
  YELVO_PREFAB_PATH("Prefab/Bench/BenchCell")
  void updateView(int index, const std::shared_ptr<Orv::TableCellData>&) override {
    // A layout without a label is left as it is; the cell then shows no row number.
    if (auto* label = GetComponentInChildren<engine::Text>(true)) label->text = std::to_string(index);
  }
  YELVO_NO_FIELDS(BenchCell, Orv::BaseTableItem)
};

// Has no behaviour of its own. It lets the view manager open the layout that holds both scroll
// areas, and it is the view logic handed to the table's openViewLogic.
class BenchHostViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Bench/BenchHost")
  YELVO_NO_FIELDS(BenchHostViewLogic, Orv::BaseViewLogic)
};

// The recycling list's counterpart to BenchCell. It is handed no index and writes its data value,
// which the benchmark sets to the row number.
class BenchItem : public engine::Component, public Orv::IListItem<int, int> {
 public:
  void Init() override {
    if (auto* label = GetComponentInChildren<engine::Text>(true)) label->text = std::to_string(data());
  }
};

// The type names must match those registered in SetUpScene. The height of 130 appears again in
// Rows and in the scroll length of BM_ScrollTable.
const char* kCell = R"({"name": "BenchCell", "layer": "UI",
  "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [600, 130]},
  "components": [{"type": "BenchCell"}, {"type": "Image"}],
  "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"fontSize": 28}}]}]})";

// Two separate scroll areas, each 500 high, the figure both scroll benchmarks subtract to get
// their scroll length. Inertia is off, so the content keeps no speed of its own between the
// benchmark's moves. Table is wired to its BaseTableView through onValueChanged, while List gets
// its CircularListView in code. Both contents start with no height.
const char* kHost = R"({"name": "BenchHost", "layer": "UI",
  "components": [{"type": "BenchHostViewLogic"}],
  "children": [
    {"name": "Table",
     "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [600, 500]},
     "components": [
       {"type": "RectMask2D"},
       {"type": "ScrollRect", "fields": {"content": {"ref": "Table/Content"}, "horizontal": false, "inertia": false,
         "movementType": 2, "onValueChanged": [{"target": "Table", "comp": "BaseTableView", "method": "onEventScroll"}]}},
       {"type": "BaseTableView", "fields": {"m_parentItem": {"ref": "Table/Content"}, "m_itemTemplate": {"ref": "Table/Template"}}}],
     "children": [
       {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [600, 0]}},
       {"name": "Template", "active": false}]},
    {"name": "List",
     "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [600, 500]},
     "components": [
       {"type": "RectMask2D"},
       {"type": "ScrollRect", "fields": {"content": {"ref": "List/Content"}, "horizontal": false, "inertia": false, "movementType": 2}}],
     "children": [
       {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "size": [0, 0]}},
       {"name": "Item", "active": false,
        "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [600, 120]},
        "components": [{"type": "BenchItem"}, {"type": "Image"}],
        "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"fontSize": 28}}]}]}]}
  ]})";

// The static is filled on the first call, so the bundle is written once per process and later
// set-ups open the same file.
std::string BundleFile() {
  static const std::string file = [] {
    std::string f =
        (std::filesystem::temp_directory_path() / ("yelvo-table-bench-" + std::to_string(::getpid()) + ".zip")).string();
    engine::Bundle::Write(f, {{"Prefab/Bench/BenchCell.json", kCell}, {"Prefab/Bench/BenchHost.json", kHost}});
    return f;
  }();
  return file;
}

// A fresh engine with the main canvas, the view manager and the bench layouts; the opened host view.
BenchHostViewLogic& SetUpScene() {
  // The components are registered under the names the layouts use, before the host is opened from
  // them. The screen size, bundle, asset group and scene follow the reset, so that each benchmark
  // run sets them up anew.
  engine::RegisterEngine();
  Orv::RegisterGame();
  Orv::RegisterView<BenchCell>("BenchCell");
  Orv::RegisterView<BenchHostViewLogic>("BenchHostViewLogic");
  engine::RegisterComponent<BenchItem>("BenchItem");
  engine::ResetEngine();
  engine::Screen::SetSize(640, 1136);
  engine::Assets::Mount(engine::Bundle::Open(BundleFile()));
  auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(built.table);
  group->AddAssetData("BenchCell", ResType::Internal, {}, "Prefab/Bench/BenchCell.json");
  group->AddAssetData("BenchHost", ResType::Internal, {}, "Prefab/Bench/BenchHost.json");
  // Refreshed once both bench layouts are in, and before the group is moved away; the local
  // pointer is empty after the next line.
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));

  engine::GameObject& camObj = engine::GameObject::Create("UICamera");
  auto& camera = camObj.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 1136.0f / 200.0f;
  engine::GameObject& canvasObj = engine::GameObject::Create("Canvas", nullptr, true);
  auto& scaler = canvasObj.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {640, 1136};
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  // The view manager gets its canvas and root before ShowView, which opens the host through it.
  Orv::ViewManager::Instance().InitViewManager(&canvas, &engine::GameObject::Create("GameRoot"));
  engine::GameObject* host = Orv::ViewManager::Instance().ShowView<BenchHostViewLogic>();
  return *host->GetComponent<BenchHostViewLogic>();
}

void Frame() {
  Orv::TimeManager::Instance().Update(1.0f / 60.0f);
  engine::Application::Get().Tick(1.0f / 60.0f);
}

// Builds row descriptions only; no cell is made here. Each row names its cell class and its size,
// so the table can lay out rows that have no cell. The result is shared, so BM_ReloadTable can
// hand over the same list again and again.
std::shared_ptr<Orv::BaseTableView::RowList> Rows(int count) {
  auto rows = std::make_shared<Orv::BaseTableView::RowList>();
  rows->reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto row = std::make_shared<Orv::TableCellData>();
    row->idx = i;
    row->type = Orv::TableItemClass::Of<BenchCell>();
    row->size = {600, 130};
    rows->push_back(row);
  }
  return rows;
}

// The next scroll position: 37 units on, turning back at either end.
float NextPos(float pos, float& step, float length) {
  // The caller keeps the direction in step between calls. With 100 table rows the length is
  // 12,500: from 12,469 the next position would be 12,506, so the step turns to -37 and the result
  // is 12,432. At the start, -37 becomes 37 in the same way. The result stays in range as long as
  // the length is at least one step.
  pos += step;
  if (pos > length || pos < 0) {
    step = -step;
    pos += 2 * step;
  }
  return pos;
}

void BM_ScrollTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  BenchHostViewLogic& host = SetUpScene();
  auto* table = host.gameObject().Find("Table")->GetComponent<Orv::BaseTableView>();
  // The view, the cell class and the rows are handed over in this order, so the table knows
  // BenchCell before it gets rows that ask for it.
  table->openViewLogic(host);
  table->addItemType<BenchCell>();
  table->reloadData(Rows(rows));
  // A few frames outside the timing let the first layout settle.
  for (int i = 0; i < 5; ++i) Frame();
  // Content height less the visible 500: 100 rows give 12,500 and 10,000 rows give 1,299,500.
  const float length = static_cast<float>(rows) * 130 - 500;
  float pos = 0, step = 37;
  for (auto _ : state) {
    pos = NextPos(pos, step, length);
    // The table takes the position with a minus sign, while the recycling list below moves its
    // content by the positive value.
    table->setScrollPosY(-pos);
    Frame();
  }
  state.counters["rows"] = rows;
  // Cells made so far, against the rows that have one now. Both should stay close to what fits in
  // the view, whatever the row count. They are read before the reset, since the table belongs to
  // the scene.
  state.counters["cells"] = table->CreatedCellCount();
  state.counters["shown"] = static_cast<double>(table->m_cellNodeMap.size());
  engine::ResetEngine();
}
// The fixed 600 frames move 22,200 units at either size. With 100 rows the scroll turns back once;
// with 10,000 it never reaches the end.
BENCHMARK(BM_ScrollTable)->Arg(100)->Arg(10000)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_ReloadTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  BenchHostViewLogic& host = SetUpScene();
  auto* table = host.gameObject().Find("Table")->GetComponent<Orv::BaseTableView>();
  table->openViewLogic(host);
  table->addItemType<BenchCell>();
  auto list = Rows(rows);
  // The list is built before the loop and no frame runs inside it, so only the reload itself is
  // timed.
  for (auto _ : state) table->reloadData(list);
  state.counters["rows"] = rows;
  engine::ResetEngine();
}
BENCHMARK(BM_ReloadTable)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ScrollCircularList(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  BenchHostViewLogic& host = SetUpScene();
  engine::GameObject* area = host.gameObject().Find("List");
  // Switched off while the component is added, so that the item template is set before the list
  // becomes active.
  area->SetActive(false);
  auto& list = area->AddComponent<Orv::CircularListView>();
  list.itemTemplate = area->Find("Item");
  area->SetActive(true);
  std::vector<int> data(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) data[static_cast<size_t>(i)] = i;
  list.UpdateList(data, 0);
  for (int i = 0; i < 5; ++i) Frame();
  engine::RectTransform* content = list.m_ContentRectTrans.Get();
  // The list's items are 120 high, not 130 as in the table, so 100 rows give a length of 11,500.
  const float length = static_cast<float>(rows) * 120 - 500;
  float pos = 0, step = 37;
  for (auto _ : state) {
    pos = NextPos(pos, step, length);
    // Moves the content itself and does not call the list; the frame that follows lets the scroll
    // area notice the change and pass it on.
    content->set_anchoredPosition({0, pos});
    Frame();
  }
  state.counters["rows"] = rows;
  state.counters["items"] = list.PooledItemCount();
  engine::ResetEngine();
}
BENCHMARK(BM_ScrollCircularList)->Arg(100)->Arg(10000)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
