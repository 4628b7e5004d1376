/*
 * Supplies what the table and list tests share. SetUp registers the test cells, mounts a bundle
 * made from the JSON layouts here and opens a plain view as `owner`. The helpers build tables and
 * scroll areas under that owner, so they work only after SetUp. The cells report to the common
 * Trace, which SetUp leaves empty for the test.
 */
#include "ui/ListsTest.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "boot/res/AssetDatas.h"
#include "boot/res/ResType.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ViewRegistry.h"

namespace yelvo::test {
namespace {

// The component type has to match the name registered in SetUp. Anchors and pivot at the top left
// let a cell be placed by its offset from the content's corner.
const char* kRowCellLayout = R"({
  "name": "TestRowCell", "layer": "UI",
  "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [600, 130]},
  "components": [{"type": "TestRowCell"}, {"type": "Image", "fields": {"color": "#F0E0C0FF"}}],
  "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "row", "fontSize": 28}}]}]
})";

// Differs from the row cell in class and height, 200 against 130, so a table can mix two kinds of
// cell.
const char* kWideCellLayout = R"({
  "name": "TestWideCell", "layer": "UI",
  "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [600, 200]},
  "components": [{"type": "TestWideCell"}, {"type": "Image", "fields": {"color": "#C0E0F0FF"}}]
})";

// A table the way feature layouts carry one: the scroll area and the table on one object, the
// content pivoted at its top-left corner, the scroll area's changes bound to the table.
const char* kTableLayout = R"({
  "name": "TestTable", "layer": "UI",
  "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [600, 500]},
  "components": [
    {"type": "NoDrawingImage"},
    {"type": "RectMask2D"},
    {"type": "ScrollRect", "fields": {"content": {"ref": "Content"}, "horizontal": false, "vertical": true,
      "inertia": false, "movementType": 2,
      "onValueChanged": [{"target": "", "comp": "BaseTableView", "method": "onEventScroll"}]}},
    {"type": "BaseTableView", "fields": {"m_parentItem": {"ref": "Content"}, "m_itemTemplate": {"ref": "Template"}}}],
  "children": [
    {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [600, 0]}},
    {"name": "Template", "active": false, "rect": {"size": [10, 10]}}
  ]
})";

// The static makes the first call write the zip and later ones return the same path, so it is
// written once per process. The file stays on disk because each SetUp opens it again.
std::string BundleFile() {
  static const std::string file = [] {
    std::string f =
        (std::filesystem::temp_directory_path() / ("yelvo-lists-test-" + std::to_string(::getpid()) + ".zip")).string();
    engine::Bundle::Write(f, {{"Prefab/Test/TestRowCell.json", kRowCellLayout},
                              {"Prefab/Test/TestWideCell.json", kWideCellLayout},
                              {"Prefab/Test/TestTable.json", kTableLayout}});
    return f;
  }();
  return file;
}
}  // namespace

void TestRowCell::updateView(int index, const std::shared_ptr<Orv::TableCellData>&) {
  // TestWideCell inherits this method, so the cast finds out which class is running: row 3 gives
  // "wide:3" or "row:3".
  Trace().push_back(std::string(dynamic_cast<TestWideCell*>(this) ? "wide" : "row") + ":" + std::to_string(index));
}

void TestListItem::Init() {
  ++inits;
  // Records the bound value, not the position: the first item of a list holding 10, 11 and 12
  // writes "10".
  Trace().push_back(std::to_string(data()));
}

void TestListItem::OnDestroy() { Trace().push_back("destroyed " + std::to_string(data())); }

void ListsTest::SetUp() {
  // The base fixture comes first, as opening the owner below needs the view framework it sets up.
  UiTest::SetUp();
  Orv::RegisterView<TestRowCell>("TestRowCell");
  Orv::RegisterView<TestWideCell>("TestWideCell");
  engine::RegisterComponent<TestListItem>("TestListItem");
  engine::RegisterComponent<TestExtendItem>("TestExtendItem");
  engine::Assets::Mount(engine::Bundle::Open(BundleFile()));
  auto group = std::make_unique<AssetDataGroup>("listsTestWrap");
  for (const char* name : {"TestRowCell", "TestWideCell", "TestTable"})
    group->AddAssetData(name, ResType::Internal, {}, std::string("Prefab/Test/") + name + ".json");
  // Called once the three names are in and before the group is handed over, because `group` is
  // empty after the move.
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  owner = Open(kPlain, Orv::ViewManager::ViewLayer::NORMAL, "owner");
  // Comes last, so that neither an earlier test nor opening the owner leaves entries behind.
  Trace().clear();
}

Orv::BaseTableView& ListsTest::MakeTable(float viewHeight, bool horizontal) {
  engine::GameObject* made = engine::Layout::Instantiate("Prefab/Test/TestTable", &owner->transform());
  EXPECT_NE(made, nullptr);
  engine::GameObject& go = *made;
  auto* table = go.GetComponent<Orv::BaseTableView>();
  EXPECT_NE(table, nullptr);
  // Sized before the table is opened, so that the table starts out with the final view height.
  go.rectTransform()->set_sizeDelta({600, viewHeight});
  if (horizontal) {
    auto* scroll = go.GetComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // A horizontal table grows in width, so its content starts with width 0 and the full height,
    // the reverse of the layout's default.
    go.Find("Content")->rectTransform()->set_sizeDelta({0, viewHeight});
  }
  table->openViewLogic(*owner);
  return *table;
}

std::vector<int> ListsTest::ShownRows(const Orv::BaseTableView& table) {
  std::vector<int> rows;
  // A row may stay in the map after its cell is gone, so empty handles are skipped. The sort makes
  // the result independent of the map's order.
  for (const auto& [row, cell] : table.m_cellNodeMap)
    if (cell.Get()) rows.push_back(row);
  std::sort(rows.begin(), rows.end());
  return rows;
}

engine::GameObject& ListsTest::MakeScrollArea(engine::Vector2 size, engine::Vector2 itemSize, bool withLayoutGroup) {
  engine::GameObject& area = engine::GameObject::Create("List", &owner->transform(), true);
  // Switched off before components are added, so that a list added later does not wake before its
  // template is set.
  area.SetActive(false);
  area.rectTransform()->set_sizeDelta(size);
  engine::GameObject& content = engine::GameObject::Create("Content", &area.transform(), true);
  engine::RectTransform* crt = content.rectTransform();
  // The anchors span the top edge, so a width delta of 0 means as wide as the area, while the
  // height is taken as given and starts at 0.
  crt->set_anchorMin({0, 1});
  crt->set_anchorMax({1, 1});
  crt->set_pivot({0, 1});
  crt->set_sizeDelta({0, 0});
  if (withLayoutGroup) content.AddComponent<engine::VerticalLayoutGroup>();
  auto& scroll = area.AddComponent<engine::ScrollRect>();
  scroll.content = crt;
  scroll.horizontal = false;
  // Without inertia, the content stays where a test puts it.
  scroll.inertia = false;
  // The template hangs under the area and not under the content, so it takes no place among the
  // items.
  engine::GameObject& tpl = engine::GameObject::Create("Item", &area.transform(), true);
  engine::RectTransform* trt = tpl.rectTransform();
  trt->set_anchorMin({0, 1});
  trt->set_anchorMax({0, 1});
  trt->set_pivot({0, 1});
  trt->set_sizeDelta(itemSize);
  tpl.SetActive(false);
  return area;
}

}  // namespace yelvo::test
