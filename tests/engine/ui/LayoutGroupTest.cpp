// Layout groups and content size fitters: where children land, and when the pass rewrites them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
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
// Adds the child's pivot position to its own rectangle, then measures from the parent's left and
// top edges. In a 400 x 200 parent with a central pivot, a 100 x 50 child at (-140, 70) gives left
// = -140 - 50 + 200 = 10 and top = 100 - (70 + 25) = 5. Scale and rotation are not taken into
// account.
Box BoxOf(const RectTransform& child) {
  Rect pr = child.ParentRect();
  Rect r = child.rect();
  Vector3 p = child.localPosition();
  return {p.x + r.xMin() - pr.xMin(), pr.yMax() - (p.y + r.yMax()), r.width, r.height};
}
// Checks each edge on its own, so a failure names both the case and the side that is off.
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
  // Creates the children in list order, which is also their sibling order and so the order in
  // which a group places them. All start at the same position, so any spread comes from the
  // layout.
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
    // Takes the common base class, so one kind of setter serves rows and columns alike.
    std::function<void(HorizontalOrVerticalLayoutGroup&)> set;
    std::vector<Box> boxes;
  } cases[] = {
      {"row keeping sizes, upper left", false,
       [](HorizontalOrVerticalLayoutGroup& g) {
         // Without size control or forced expansion the group only positions its children. The
         // second one starts at 10 + 100 + 4 = 114, after the left padding, the first child and
         // the spacing.
         g.childControlWidth = g.childControlHeight = false;
         g.childForceExpandWidth = g.childForceExpandHeight = false;
         g.padding = {10, 0, 5, 0};
         g.spacing = 4;
       },
       {{10, 5, 100, 50}, {114, 5, 60, 30}}},
      {"row centred in the middle", false,
       [](HorizontalOrVerticalLayoutGroup& g) {
         // The row is 100 + 10 + 60 = 170 wide, so it starts at (400 - 170) / 2 = 115. Each child
         // is centred vertically by itself: (200 - 50) / 2 = 75 and (200 - 30) / 2 = 85.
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
         // Padding is given as left, right, top, bottom. The right edges end at 400 - 20 = 380,
         // hence lefts of 280 and 320; the 80-high column ends at 180, so it starts at 100.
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
    // Each case builds its own panel, so the old one goes before the next is laid out.
    DestroyImmediate(&panel);
  }
}

TEST_F(LayoutGroupTest, LayoutElementsAndInactiveOrIgnoredChildren) {
  GameObject& panel = Panel({300, 100});
  auto& g = panel.AddComponent<HorizontalLayoutGroup>();
  // With forced expansion off, spare width goes only to children that ask for it through a
  // flexible width.
  g.childForceExpandWidth = false;
  auto kids = Children(panel, {{10, 10}, {10, 10}, {10, 10}, {10, 10}});
  auto& fixed = kids[0]->gameObject().AddComponent<LayoutElement>();
  fixed.set_preferredWidth(80);
  // No preferred width is set on this child, so it starts from nothing and takes all that remains:
  // 300 - 80 = 220.
  kids[1]->gameObject().AddComponent<LayoutElement>().set_flexibleWidth(1);
  // An inactive child takes no slot, and neither does the next one, which ignores layout. Both
  // would otherwise change the widths checked below.
  kids[2]->gameObject().SetActive(false);
  kids[3]->gameObject().AddComponent<LayoutElement>().set_ignoreLayout(true);
  Step(1, kDt);
  ExpectBox(*kids[0], {0, 0, 80, 100}, "preferred width");
  ExpectBox(*kids[1], {80, 0, 220, 100}, "takes the rest");
  EXPECT_EQ(kids[3]->sizeDelta(), (Vector2{10, 10}));  // left alone
  // The flexible child adds nothing to the preferred width, although it was given 220.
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
  // The panel's width fits two columns exactly: 5 + 100 + 10 + 100 + 5 = 220. That puts columns at
  // 5 and 115, and rows at 5, 115 and 225.
  for (const Case& c : cases) {
    GameObject& panel = Panel({220, 400});
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.padding = {5, 5, 5, 5};
    // The corner changes only the order in which cells are filled. Five cells in two columns need
    // 330 of the panel's 400 in height, and the lower-left case still uses rows 225, 115 and 5
    // instead of moving the block to the panel's bottom.
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    // The fixed count applies to the direction that fills first: two columns when going across,
    // three rows when going down. Going down, the fourth child therefore opens the second column
    // at 115.
    grid.constraint = c.axis == GridLayoutGroup::Axis::Horizontal ? GridLayoutGroup::Constraint::FixedColumnCount
                                                                  : GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = c.axis == GridLayoutGroup::Axis::Horizontal ? 2 : 3;
    // The tiny sizes show that the grid imposes its cell size on every child.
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
  // With the pivot on the top edge, the panel grows downwards as the fitter changes its height.
  panel.rectTransform()->set_pivot({0.5f, 1});
  auto& col = panel.AddComponent<VerticalLayoutGroup>();
  // The group leaves the heights alone, so the children's own 100, 50 and 70 count towards the
  // preferred height.
  col.childControlHeight = false;
  col.childForceExpandHeight = false;
  col.spacing = 10;
  col.padding = {0, 0, 20, 30};
  panel.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Children(panel, {{0, 100}, {0, 50}, {0, 70}});
  Step(1, kDt);
  // Top padding, three children with two gaps, and bottom padding: 290 in all.
  EXPECT_FLOAT_EQ(panel.rectTransform()->rect().height, 20 + 100 + 10 + 50 + 10 + 70 + 30);
  // A fourth child is laid out in the frame it appears.
  RectTransform* extra = MakeRect("C3", panel, {0, 0}, {0, 40}).rectTransform();
  Step(1, kDt);
  // The new child adds one gap and its own height: 290 + 10 + 40 = 340.
  EXPECT_FLOAT_EQ(panel.rectTransform()->rect().height, 340);
  // Its top is the old height without the bottom padding, plus one gap: 290 - 30 + 10 = 270.
  ExpectBox(*extra, {0, 270, 300, 40}, "new child");
}

TEST_F(LayoutGroupTest, TextInARowIsSizedByItsPreferredWidth) {
  GameObject& panel = Panel({600, 60});
  auto& row = panel.AddComponent<HorizontalLayoutGroup>();
  // Forced expansion would share out the spare width and hide the preferred widths this test is
  // about.
  row.childForceExpandWidth = false;
  row.spacing = 8;
  Text& a = MakeRect("A", panel, {0, 0}, {0, 0}).AddComponent<Text>();
  a.text = "Hello";
  a.fontSize = 30;
  Text& b = MakeRect("B", panel, {0, 0}, {0, 0}).AddComponent<Text>();
  b.text = "Hello world";
  b.fontSize = 30;
  Step(1, kDt);
  // The widths depend on the font, so the expected boxes are built from measured values instead of
  // fixed numbers.
  float wa = a.preferredWidth(), wb = b.preferredWidth();
  EXPECT_GT(wb, wa);
  // The height of 60 comes from the row, which still controls and expands its children vertically.
  ExpectBox(*a.rectTransform(), {0, 0, wa, 60}, "first text");
  ExpectBox(*b.rectTransform(), {wa + 8, 0, wb, 60}, "second text");
}

TEST_F(LayoutGroupTest, AChildMovedByATweenStaysUntilTheLayoutChanges) {
  GameObject& panel = Panel({400, 100});
  auto& row = panel.AddComponent<HorizontalLayoutGroup>();
  // The group sets positions but not sizes, so the second child sits directly after the first at
  // 100.
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  auto kids = Children(panel, {{100, 100}, {100, 100}});
  Step(1, kDt);
  Vector2 home = kids[1]->anchoredPosition();
  // A child's position is a result of the layout and not an input to it, so this move alone must
  // not start another one.
  kids[1]->set_anchoredPosition(home + Vector2{0, 40});
  Step(3, kDt);
  EXPECT_EQ(kids[1]->anchoredPosition(), (home + Vector2{0, 40}));
  // Changing the group's settings, or its children, lays them out again.
  row.spacing = 5;
  Step(1, kDt);
  // The new layout writes both axes: x moves by the added spacing and the 40 of vertical offset is
  // gone.
  EXPECT_EQ(kids[1]->anchoredPosition(), (home + Vector2{5, 0}));
  kids[1]->set_anchoredPosition({0, 0});
  // Sibling order is an input, so this is what triggers the layout; the position written just
  // above is simply overwritten.
  kids[0]->transform().SetAsLastSibling();
  Step(1, kDt);
  ExpectBox(*kids[1], {0, 0, 100, 100}, "now first");
  // The child that is now second starts at 100 + 5 = 105.
  ExpectBox(*kids[0], {105, 0, 100, 100}, "now second");
  // Disabled, the group leaves its children where they are.
  row.set_enabled(false);
  kids[0]->set_anchoredPosition({7, 7});
  // A spacing change on an enabled group would move the children, as it did earlier in this test.
  row.spacing = 50;
  Step(1, kDt);
  EXPECT_EQ(kids[0]->anchoredPosition(), (Vector2{7, 7}));
}

// The pass lays out only what changed since the last frame, and then exactly as a full layout would.
class LayoutPassTest : public LayoutGroupTest {
 protected:
  // A row of a text and two sized elements, plus an untouched second row.
  void Build() {
    GameObject& a = Panel({600, 60});
    // The second row is there to be left alone: if a change in the first one makes the pass look
    // at it too, the checked count gives that away.
    GameObject& b = MakeRect("Other", canvas->gameObject(), {0, 200}, {600, 60});
    for (GameObject* p : {&a, &b}) {
      auto& g = p->AddComponent<HorizontalLayoutGroup>();
      g.childControlWidth = true;
      g.childControlHeight = false;
      g.childForceExpandWidth = false;
      g.childAlignment = TextAnchor::MiddleLeft;
      g.spacing = 4;
    }
    panel = &a;
    other = &b;
    row = panel->GetComponent<HorizontalLayoutGroup>();
    label = &MakeRect("Label", *panel, {0, 0}, {0, 30}).AddComponent<Text>();
    label->text = "Hi";
    label->fontSize = 20;
    // Their preferred widths differ, so swapping the two elements moves them visibly.
    for (float w : {50.0f, 70.0f}) {
      auto& e = MakeRect("E", *panel, {0, 0}, {0, 20}).AddComponent<LayoutElement>();
      e.set_preferredWidth(w);
      // Appends without clearing, so a caller that builds again must empty the list first.
      elements.push_back(&e);
    }
    MakeRect("O", *other, {0, 0}, {0, 20}).AddComponent<LayoutElement>().set_preferredWidth(40);
  }
  // Reads the group's own list of laid-out children, so a child that was removed, switched off or
  // ignored drops out and the list gets shorter.
  std::vector<Box> Boxes() const {
    std::vector<Box> out;
    for (RectTransform* c : row->rectChildren()) out.push_back(BoxOf(*c));
    return out;
  }
  // A different number of boxes counts as a difference straight away, which also keeps the loop
  // within both lists.
  static bool Same(const std::vector<Box>& x, const std::vector<Box>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (std::abs(x[i].left - y[i].left) > 1e-3f || std::abs(x[i].top - y[i].top) > 1e-3f ||
          std::abs(x[i].width - y[i].width) > 1e-3f || std::abs(x[i].height - y[i].height) > 1e-3f)
        return false;
    return true;
  }
  // Runs a frame of its own and expects the pass to find nothing to do. The count of 2 is the two
  // rows from Build, so this helper suits only scenes without further controllers.
  void ExpectIdle() {
    Step(1, kDt);
    EXPECT_EQ(LayoutRebuilder::lastPass().changed, 0);
    EXPECT_EQ(LayoutRebuilder::lastPass().checked, 0);
    EXPECT_EQ(LayoutRebuilder::lastPass().controllers, 2);
  }

 public:  // the case table's changes reach in
  // These point into the scene and own nothing: they are valid from Build until the rows are
  // destroyed.
  GameObject* panel = nullptr;
  GameObject* other = nullptr;
  HorizontalLayoutGroup* row = nullptr;
  Text* label = nullptr;
  std::vector<LayoutElement*> elements;
};

TEST_F(LayoutPassTest, EachKindOfChangeIsLaidOutOnTheNextFrameAndOnlyThen) {
  struct Case {
    const char* what;
    std::function<void(LayoutPassTest&)> change;
    // One row for a change within the first row, and two for the re-parented child, since one row
    // loses it and the other gains it.
    int checked;  // controllers whose inputs were looked at again
  } cases[] = {
      {"add a child", [](LayoutPassTest& t) { MakeRect("New", *t.panel, {0, 0}, {0, 10}); }, 1},
      {"remove a child", [](LayoutPassTest& t) { DestroyImmediate(&t.elements[0]->gameObject()); }, 1},
      {"deactivate a child", [](LayoutPassTest& t) { t.elements[0]->gameObject().SetActive(false); }, 1},
      {"resize a child", [](LayoutPassTest& t) { t.elements[1]->rectTransform()->set_sizeDelta({0, 44}); }, 1},
      {"change the text", [](LayoutPassTest& t) { t.label->text = "Hello there"; }, 1},
      {"change the font size", [](LayoutPassTest& t) { t.label->fontSize = 36; }, 1},
      {"change the padding", [](LayoutPassTest& t) { t.row->padding.left = 12; }, 1},
      {"change the spacing", [](LayoutPassTest& t) { t.row->spacing = 20; }, 1},
      {"reorder", [](LayoutPassTest& t) { t.elements[1]->gameObject().SetAsFirstSibling(); }, 1},
      {"layout element value", [](LayoutPassTest& t) { t.elements[0]->set_preferredWidth(90); }, 1},
      {"ignore layout", [](LayoutPassTest& t) { t.elements[0]->set_ignoreLayout(true); }, 1},
      {"disable a layout element", [](LayoutPassTest& t) { t.elements[0]->set_enabled(false); }, 1},
      {"resize the group", [](LayoutPassTest& t) { t.panel->rectTransform()->set_sizeDelta({600, 100}); }, 1},
      {"re-parent a child to the other row",
       [](LayoutPassTest& t) { t.elements[0]->gameObject().SetParent(t.other, false); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Step(2, kDt);  // laid out, then the echo of its own writes
    ExpectIdle();
    // Taken once the layout is idle, so any difference later comes from the change under test.
    std::vector<Box> before = Boxes();
    c.change(*this);
    // Just one frame is allowed, so a change that needed a second pass to show up would fail here.
    Step(1, kDt);
    EXPECT_GE(LayoutRebuilder::lastPass().changed, 1);
    EXPECT_EQ(LayoutRebuilder::lastPass().checked, c.checked);
    EXPECT_GE(LayoutRebuilder::lastPass().laidOut, 1);
    std::vector<Box> got = Boxes();
    EXPECT_FALSE(Same(before, got)) << "the change should move something";
    // A forced full rebuild serves as the reference: if the partial pass had missed something, the
    // boxes would move now.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->rectTransform());
    EXPECT_TRUE(Same(got, Boxes())) << "the pass should match a full layout";
    // The change and the forced rebuild both wrote to the children, so the pass gets time to
    // settle before it must be idle again.
    Step(2, kDt);
    ExpectIdle();
    // Both rows go and the list is emptied, or the next case would reach destroyed elements
    // through elements[0].
    DestroyImmediate(panel);
    DestroyImmediate(other);
    elements.clear();
  }
}

TEST_F(LayoutPassTest, NestedGroupsAndFittersFollowAChangeInside) {
  // A column fitted to two rows; a text in the first row grows.
  GameObject& colGo = Panel({300, 10});
  auto& col = colGo.AddComponent<VerticalLayoutGroup>();
  // The column takes its rows' preferred heights, and each row takes its text's, so a larger font
  // has to travel up through both levels to the fitter.
  col.childControlHeight = true;
  col.childForceExpandHeight = false;
  colGo.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<Text*> texts;
  for (int r = 0; r < 2; ++r) {
    GameObject& rowGo = MakeRect("Row", colGo, {0, 0}, {0, 0});
    auto& rowGroup = rowGo.AddComponent<HorizontalLayoutGroup>();
    rowGroup.childControlHeight = true;
    Text& t = MakeRect("T", rowGo, {0, 0}, {0, 0}).AddComponent<Text>();
    t.text = "Row";
    t.fontSize = 20;
    texts.push_back(&t);
  }
  // A text sized by its own fitter, elsewhere.
  Text& solo = MakeRect("Solo", canvas->gameObject(), {0, 300}, {0, 0}).AddComponent<Text>();
  solo.text = "Short";
  solo.fontSize = 20;
  // Without wrapping the text stays on one line, so its preferred width follows its length.
  solo.horizontalOverflow = HorizontalWrapMode::Overflow;
  solo.gameObject().AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Nested groups react to each other's writes, so several frames pass before the one whose counts
  // are read.
  Step(3, kDt);
  Step(1, kDt);
  EXPECT_EQ(LayoutRebuilder::lastPass().checked, 0);
  float height = colGo.rectTransform()->rect().height;
  float soloWidth = solo.rectTransform()->rect().width;

  texts[0]->fontSize = 40;
  Step(1, kDt);
  // The other row is looked at although its own text is unchanged, while the fitter of the
  // separate text is left out.
  EXPECT_EQ(LayoutRebuilder::lastPass().checked, 4) << "the column, its fitter and both rows";
  EXPECT_GT(colGo.rectTransform()->rect().height, height);
  // The new size reaches the text itself in the same frame: its rectangle already has the
  // preferred height.
  EXPECT_FLOAT_EQ(texts[0]->rectTransform()->rect().height, texts[0]->preferredHeight());
  float grown = colGo.rectTransform()->rect().height;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->rectTransform());
  EXPECT_FLOAT_EQ(colGo.rectTransform()->rect().height, grown);
  // Neither the change in the column nor the full rebuild may alter the separate text.
  EXPECT_FLOAT_EQ(solo.rectTransform()->rect().width, soloWidth);

  solo.text = "A good deal longer";
  Step(1, kDt);
  EXPECT_GT(solo.rectTransform()->rect().width, soloWidth);
  EXPECT_FLOAT_EQ(solo.rectTransform()->rect().width, solo.preferredWidth());
  Step(3, kDt);
  Step(1, kDt);
  // After both changes the pass must come to rest, or the controllers would keep triggering one
  // another.
  EXPECT_EQ(LayoutRebuilder::lastPass().checked, 0);
}

TEST_F(LayoutPassTest, MarkingForRebuildLaysOutAnUnchangedGroup) {
  Build();
  Step(3, kDt);
  ExpectIdle();
  elements[0]->rectTransform()->set_anchoredPosition({-200, 0});  // not an input: stays
  // Also runs a frame, in which the moved child would be put back if its position counted as a
  // change.
  ExpectIdle();
  EXPECT_EQ(elements[0]->rectTransform()->anchoredPosition().x, -200);
  // The child is marked, not its group, and the row that places it is laid out.
  LayoutRebuilder::MarkLayoutForRebuild(*elements[0]->rectTransform());
  Step(1, kDt);
  // Exactly one group is redone, so the mark does not spread to the other row.
  EXPECT_EQ(LayoutRebuilder::lastPass().changed, 1);
  EXPECT_EQ(LayoutRebuilder::lastPass().laidOut, 1);
  // The row has computed the child's place again, which replaces the -200 written by hand.
  EXPECT_NE(elements[0]->rectTransform()->anchoredPosition().x, -200);
}

}  // namespace
