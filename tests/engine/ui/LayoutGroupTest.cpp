// Layout groups and content size fitters: where children land, and when the pass rewrites them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;

// A child's rectangle as (left, top, width, height) from its parent's top-left corner, y down.
struct Box {
  float left, top, width, height;
};
Box BoxOf(const RectTransform& child) {
  Rect pr = child.ParentRect();
  Rect r = child.rect();
  Vector3 p = child.localPosition();
  return {p.x + r.xMin() - pr.xMin(), pr.yMax() - (p.y + r.yMax()), r.width, r.height};
}
void ExpectBox(const RectTransform& child, Box want, const std::string& what) {
  Box got = BoxOf(child);
  EXPECT_NEAR(got.left, want.left, 1e-3f) << what << " left";
  EXPECT_NEAR(got.top, want.top, 1e-3f) << what << " top";
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what << " width";
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what << " height";
}

class LayoutGroupTest : public yelvo::test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    canvas = &MakeCanvas(&MakeUiCamera());
  }
  GameObject& Panel(Vector2 size) { return MakeRect("Panel", canvas->gameObject(), {0, 0}, size); }
  std::vector<RectTransform*> Children(GameObject& parent, std::vector<Vector2> sizes) {
    std::vector<RectTransform*> out;
    for (size_t i = 0; i < sizes.size(); ++i)
      out.push_back(MakeRect("C" + std::to_string(i), parent, {0, 0}, sizes[i]).rectTransform());
    return out;
  }
  Canvas* canvas = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalAndVerticalPlacement) {
  struct Case {
    const char* what;
    bool vertical;
    std::function<void(HorizontalOrVerticalLayoutGroup&)> set;
    std::vector<Box> boxes;
  } cases[] = {
      {"row keeping sizes, upper left", false,
       [](HorizontalOrVerticalLayoutGroup& g) {
         g.childControlWidth = g.childControlHeight = false;
         g.childForceExpandWidth = g.childForceExpandHeight = false;
         g.padding = {10, 0, 5, 0};
         g.spacing = 4;
       },
       {{10, 5, 100, 50}, {114, 5, 60, 30}}},
      {"row centred in the middle", false,
       [](HorizontalOrVerticalLayoutGroup& g) {
         g.childControlWidth = g.childControlHeight = false;
         g.childForceExpandWidth = g.childForceExpandHeight = false;
         g.childAlignment = TextAnchor::MiddleCenter;
         g.spacing = 10;
       },
       {{115, 75, 100, 50}, {225, 85, 60, 30}}},
      {"row sharing the width (controls and force-expands)", false, [](HorizontalOrVerticalLayoutGroup&) {},
       {{0, 0, 200, 200}, {200, 0, 200, 200}}},
      {"column from the bottom right", true,
       [](HorizontalOrVerticalLayoutGroup& g) {
         g.childControlWidth = g.childControlHeight = false;
         g.childForceExpandWidth = g.childForceExpandHeight = false;
         g.childAlignment = TextAnchor::LowerRight;
         g.padding = {0, 20, 0, 20};
       },
       {{280, 100, 100, 50}, {320, 150, 60, 30}}},
  };
  for (const Case& c : cases) {
    GameObject& panel = Panel({400, 200});
    HorizontalOrVerticalLayoutGroup* g = nullptr;
    if (c.vertical) {
      g = &panel.AddComponent<VerticalLayoutGroup>();
    } else {
      g = &panel.AddComponent<HorizontalLayoutGroup>();
    }
    c.set(*g);
    auto kids = Children(panel, {{100, 50}, {60, 30}});
    Step(1, kDt);
    for (size_t i = 0; i < kids.size(); ++i) ExpectBox(*kids[i], c.boxes[i], std::string(c.what) + " #" + std::to_string(i));
    DestroyImmediate(&panel);
  }
}

TEST_F(LayoutGroupTest, LayoutElementsAndInactiveOrIgnoredChildren) {
  GameObject& panel = Panel({300, 100});
  auto& g = panel.AddComponent<HorizontalLayoutGroup>();
  g.childForceExpandWidth = false;
  auto kids = Children(panel, {{10, 10}, {10, 10}, {10, 10}, {10, 10}});
  auto& fixed = kids[0]->gameObject().AddComponent<LayoutElement>();
  fixed.set_preferredWidth(80);
  kids[1]->gameObject().AddComponent<LayoutElement>().set_flexibleWidth(1);
  kids[2]->gameObject().SetActive(false);
  kids[3]->gameObject().AddComponent<LayoutElement>().set_ignoreLayout(true);
  Step(1, kDt);
  ExpectBox(*kids[0], {0, 0, 80, 100}, "preferred width");
  ExpectBox(*kids[1], {80, 0, 220, 100}, "takes the rest");
  EXPECT_EQ(kids[3]->sizeDelta(), (Vector2{10, 10}));  // left alone
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*panel.rectTransform()), 80.0f);
}

TEST_F(LayoutGroupTest, GridCellsFromEachCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<Vector2> cells;  // (left, top) of children 0..4
  } cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {{5, 5}, {115, 5}, {5, 115}, {115, 115}, {5, 225}}},
      {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {{115, 5}, {5, 5}, {115, 115}, {5, 115}, {115, 225}}},
      {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, {{5, 225}, {115, 225}, {5, 115}, {115, 115}, {5, 5}}},
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {{5, 5}, {5, 115}, {5, 225}, {115, 5}, {115, 115}}},
  };
  for (const Case& c : cases) {
    GameObject& panel = Panel({220, 400});
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.padding = {5, 5, 5, 5};
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    grid.constraint = c.axis == GridLayoutGroup::Axis::Horizontal ? GridLayoutGroup::Constraint::FixedColumnCount
                                                                  : GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = c.axis == GridLayoutGroup::Axis::Horizontal ? 2 : 3;
    auto kids = Children(panel, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Step(1, kDt);
    for (size_t i = 0; i < kids.size(); ++i)
      ExpectBox(*kids[i], {c.cells[i].x, c.cells[i].y, 100, 100},
                "corner " + std::to_string(static_cast<int>(c.corner)) + " axis " +
                    std::to_string(static_cast<int>(c.axis)) + " #" + std::to_string(i));
    DestroyImmediate(&panel);
  }
}

TEST_F(LayoutGroupTest, FitterGrowsAColumnToItsChildren) {
  GameObject& panel = Panel({300, 10});
  panel.rectTransform()->set_pivot({0.5f, 1});
  auto& col = panel.AddComponent<VerticalLayoutGroup>();
  col.childControlHeight = false;
  col.childForceExpandHeight = false;
  col.spacing = 10;
  col.padding = {0, 0, 20, 30};
  panel.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Children(panel, {{0, 100}, {0, 50}, {0, 70}});
  Step(1, kDt);
  EXPECT_FLOAT_EQ(panel.rectTransform()->rect().height, 20 + 100 + 10 + 50 + 10 + 70 + 30);
  // A fourth child is laid out in the frame it appears.
  RectTransform* extra = MakeRect("C3", panel, {0, 0}, {0, 40}).rectTransform();
  Step(1, kDt);
  EXPECT_FLOAT_EQ(panel.rectTransform()->rect().height, 340);
  ExpectBox(*extra, {0, 270, 300, 40}, "new child");
}

TEST_F(LayoutGroupTest, TextInARowIsSizedByItsPreferredWidth) {
  GameObject& panel = Panel({600, 60});
  auto& row = panel.AddComponent<HorizontalLayoutGroup>();
  row.childForceExpandWidth = false;
  row.spacing = 8;
  Text& a = MakeRect("A", panel, {0, 0}, {0, 0}).AddComponent<Text>();
  a.text = "Hello";
  a.fontSize = 30;
  Text& b = MakeRect("B", panel, {0, 0}, {0, 0}).AddComponent<Text>();
  b.text = "Hello world";
  b.fontSize = 30;
  Step(1, kDt);
  float wa = a.preferredWidth(), wb = b.preferredWidth();
  EXPECT_GT(wb, wa);
  ExpectBox(*a.rectTransform(), {0, 0, wa, 60}, "first text");
  ExpectBox(*b.rectTransform(), {wa + 8, 0, wb, 60}, "second text");
}

TEST_F(LayoutGroupTest, AChildMovedByATweenStaysUntilTheLayoutChanges) {
  GameObject& panel = Panel({400, 100});
  auto& row = panel.AddComponent<HorizontalLayoutGroup>();
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  auto kids = Children(panel, {{100, 100}, {100, 100}});
  Step(1, kDt);
  Vector2 home = kids[1]->anchoredPosition();
  kids[1]->set_anchoredPosition(home + Vector2{0, 40});
  Step(3, kDt);
  EXPECT_EQ(kids[1]->anchoredPosition(), (home + Vector2{0, 40}));
  // Changing the group's settings, or its children, lays them out again.
  row.spacing = 5;
  Step(1, kDt);
  EXPECT_EQ(kids[1]->anchoredPosition(), (home + Vector2{5, 0}));
  kids[1]->set_anchoredPosition({0, 0});
  kids[0]->transform().SetAsLastSibling();
  Step(1, kDt);
  ExpectBox(*kids[1], {0, 0, 100, 100}, "now first");
  ExpectBox(*kids[0], {105, 0, 100, 100}, "now second");
  // Disabled, the group leaves its children where they are.
  row.set_enabled(false);
  kids[0]->set_anchoredPosition({7, 7});
  row.spacing = 50;
  Step(1, kDt);
  EXPECT_EQ(kids[0]->anchoredPosition(), (Vector2{7, 7}));
}

}  // namespace
