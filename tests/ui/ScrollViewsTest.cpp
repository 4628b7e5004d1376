// Scroll views: a fixed set of grid items recycled line by line as the content scrolls, with the rows
// handed to the owner's fill callback.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollViewHorizontal.h"
#include "ui/ScrollViewVertical.h"
#include "ui/WidgetTest.h"

namespace yelvo::test {
namespace {
using engine::GameObject;
using engine::Vector2;

// Names of the objects that were disabled, in order. The list is static and outlives a test, so
// SetUp has to empty it.
std::vector<std::string>& Disabled() {
  static std::vector<std::string> d;  // test-only recorder, cleared per test
  return d;
}
// Put on each grid item so that a test can see which items get hidden and in what order, not
// merely the final state.
class DisableProbe : public engine::Component {
 protected:
  void OnDisable() override { Disabled().push_back(gameObject().name()); }
};

// Fixture that builds the scroll area, lets the grid place its items once and then moves the
// content by hand. `rowOf` holds the latest row given to each object; `calls` lists the rows in
// the order they were handed out.
class ScrollViewsTest : public WidgetTest {
 protected:
  // A 400 x 200 scroll area whose content holds `items` grid items of 190 x 90 with spacing 10
  // (lines 200 apart), `perLine` to a line, filled along the other axis first.
  GameObject& MakeArea(bool horizontal, int items, int perLine) {
    GameObject& root = MakeRect("Area", *canvasObj, {0, 0}, horizontal ? Vector2{400, 200} : Vector2{600, 400});
    scroll = &root.AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    // Without inertia or limits the content stays where a test puts it, even past its end. The
    // 15-row vertical list is 500 tall in a 400 view, so it could normally scroll by 100, yet its
    // test goes to 301.
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    // The content is stretched across the scroll direction, so its sizeDelta there is 0. That is
    // why the tests expect sizes such as (2000, 0) and (0, 1000).
    GameObject& content = horizontal ? MakeRect("Content", root, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1})
                                     : MakeRect("Content", root, {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0, 1});
    scroll->content = content.rectTransform();
    grid = &content.AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = horizontal ? Vector2{190, 90} : Vector2{190, 90};
    grid->spacing = {10, 10};
    grid->constraint = horizontal ? engine::GridLayoutGroup::Constraint::FixedRowCount
                                  : engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = perLine;
    grid->startAxis = horizontal ? engine::GridLayoutGroup::Axis::Vertical : engine::GridLayoutGroup::Axis::Horizontal;
    // The grid must not stay active while lines are recycled, since a running layout would put the
    // items back in sibling order over the positions the view gives them.
    grid->set_enabled(false);
    for (int i = 0; i < items; ++i) {
      GameObject& item = MakeRect("item", content, {0, 0}, {190, 90});
      item.AddComponent<DisableProbe>();
    }
    return content;
  }
  Orv::ScrollViewBase::UpdateItem Recorder() {
    return Orv::ScrollViewBase::UpdateItem::Forever([this](int row, GameObject* go) {
      rowOf[go] = row;
      calls.push_back(row);
    });
  }
  // Lets the grid lay the items out once, as the owner runs the routine.
  void LayOut(Orv::ScrollViewBase& view) {
    // The routine from Wait needs a frame to do its work. Item positions are meaningful only after
    // this call, so tests read them afterwards.
    scroll->StartRoutine(view.Wait());
    Step(1, 0.1f);
  }
  // Scrolls the content to anchored `pos` along the axis; the scroll area reports it in the frame.
  void ScrollTo(float pos, bool horizontal = true) {
    // Only the scrolled coordinate changes. Forward is negative x for a horizontal view and
    // positive y for a vertical one.
    Vector2 p = scroll->content->anchoredPosition();
    (horizontal ? p.x : p.y) = pos;
    scroll->content->set_anchoredPosition(p);
    Step(1, 0.1f);
  }
  // Looks up by sibling order, which changes whenever a line is recycled. Keep the pointer to
  // follow one object.
  GameObject* Child(size_t i) const { return &scroll->content->transform().GetChild(i)->gameObject(); }
  Vector2 Pos(GameObject* go) const { return go->rectTransform()->anchoredPosition(); }

  void SetUp() override {
    WidgetTest::SetUp();
    Disabled().clear();
  }

  engine::ScrollRect* scroll = nullptr;
  engine::GridLayoutGroup* grid = nullptr;
  std::map<GameObject*, int> rowOf;
  std::vector<int> calls;
};

TEST_F(ScrollViewsTest, ForwardScrollsMoveTheFirstLineToTheFarEnd) {
  GameObject& content = MakeArea(true, 8, 2);
  Orv::ScrollViewHorizontal view;
  view.Init(&content.transform(), 8, 20, Recorder(), false);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FLOAT_EQ(view.spaceBetweenX, 200);
  // 20 rows at 2 to a line make 10 lines of 200.
  EXPECT_EQ(content.rectTransform()->sizeDelta(), (Vector2{2000, 0}));
  LayOut(view);
  EXPECT_FALSE(grid->enabled());
  GameObject* first = Child(0);
  GameObject* second = Child(1);
  const Vector2 p0 = Pos(first), p1 = Pos(second);
  EXPECT_EQ(p0.x, Pos(Child(2)).x - 200);

  // This local type hides the fixture's Step for the rest of the body, so frames run through
  // ScrollTo. A line moves once the content is past 200 times recordCount: with a count of 1, -150
  // does nothing and -201 brings rows 8 and 9; with 2, the next limit is -400.
  struct Step {
    float x;
    std::vector<int> rows;  // rows handed out in this change
    int recordCount;
  } steps[] = {{-150, {}, 1}, {-201, {8, 9}, 2}, {-350, {}, 2}, {-401, {10, 11}, 3}};
  for (const auto& s : steps) {
    calls.clear();
    ScrollTo(s.x);
    EXPECT_EQ(calls, s.rows) << "at x " << s.x;
    EXPECT_EQ(view.recordCount, s.recordCount) << "at x " << s.x;
  }
  // Rows 0 and 1's objects moved 800 on and were then the last siblings, until rows 10 and 11 came.
  EXPECT_EQ(rowOf[first], 8);
  EXPECT_EQ(rowOf[second], 9);
  // The 8 items form 4 lines, so going from the front to the far end is a shift of 4 x 200.
  EXPECT_EQ(Pos(first), (Vector2{p0.x + 800, p0.y}));
  EXPECT_EQ(Pos(second), (Vector2{p1.x + 800, p1.y}));
  // Its line first went to indexes 6 and 7. The line for rows 10 and 11 was then put behind it,
  // which moved it up by two.
  EXPECT_EQ(first->transform().GetSiblingIndex(), 4);
  EXPECT_EQ(view.currentindex, 11);
}

TEST_F(ScrollViewsTest, TheFirstStepBackFromAShortLastLineMovesOneObject) {
  GameObject& content = MakeArea(true, 8, 2);
  Orv::ScrollViewHorizontal view;
  view.Init(&content.transform(), 8, 21, Recorder(), false);
  EXPECT_EQ(content.rectTransform()->sizeDelta().x, 2200);  // 11 lines
  LayOut(view);
  // Each scroll crosses one more limit and brings one more line. Six bring rows 8 to 19 in pairs;
  // the seventh has only row 20 left and moves a single object.
  for (int k = 1; k <= 7; ++k) ScrollTo(-(200.0f * k + 1));
  ASSERT_EQ(view.currentindex, 20);
  ASSERT_EQ(view.recordCount, 8);
  GameObject* last = Child(7);
  ASSERT_EQ(rowOf[last], 20);
  const Vector2 before = Pos(last);

  // Further on at the last row: nothing moves and the position is not recorded.
  const float recorded = view.tempRecordFoward;
  calls.clear();
  ScrollTo(-1500);
  EXPECT_TRUE(calls.empty());
  EXPECT_FLOAT_EQ(view.tempRecordFoward, recorded);

  calls.clear();
  ScrollTo(-1300);
  EXPECT_EQ(calls, std::vector<int>{12});
  EXPECT_EQ(rowOf[last], 12);
  EXPECT_EQ(Child(0), last);
  EXPECT_EQ(Pos(last), (Vector2{before.x - 800, before.y}));
  EXPECT_EQ(view.currentindex, 19);
  EXPECT_EQ(view.recordCount, 7);

  // The next step back moves a whole line.
  calls.clear();
  ScrollTo(-1199);
  // Rows come in falling order on the way back because each object is put in front of the others:
  // 11 first, then 10 before it.
  EXPECT_EQ(calls, (std::vector<int>{11, 10}));
  EXPECT_EQ(view.recordCount, 6);
}

TEST_F(ScrollViewsTest, ResettingTheCountResizesAndReturnsToTheStart) {
  GameObject& content = MakeArea(true, 8, 2);
  Orv::ScrollViewHorizontal view;
  view.Init(&content.transform(), 8, 20, Recorder(), false);
  LayOut(view);
  ScrollTo(-201);
  calls.clear();
  view.UpdateMaxCount(8, 13);
  // 13 rows at 2 to a line need 7 lines, the last one half full: 7 x 200.
  EXPECT_EQ(content.rectTransform()->sizeDelta(), (Vector2{1400, 0}));
  EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition().x, 0);
  // Back to the last of the 8 rows the items show at the start, with the next limit at one line
  // again.
  EXPECT_EQ(view.currentindex, 7);
  EXPECT_EQ(view.recordCount, 1);
  EXPECT_TRUE(calls.empty()) << "rebinding is the owner's";
}

TEST_F(ScrollViewsTest, ShowItemHidesFromTheLastChildDown) {
  GameObject& content = MakeArea(true, 5, 1);
  Orv::ScrollViewHorizontal view;
  view.Init(&content.transform(), 5, 5, Recorder(), false);
  view.ShowItem(3);
  // The items were all created as "item", so these names also show that Init renames them to their
  // index.
  EXPECT_EQ(Disabled(), (std::vector<std::string>{"4", "3"}));
  // The smaller row count of 3 does not limit ShowItem, which brings all five items back.
  view.UpdateMaxCount(5, 3);
  view.ShowItem(5);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(Child(i)->activeSelf()) << i;
}

TEST_F(ScrollViewsTest, CreatedItemsReplaceTheTemplate) {
  GameObject& content = MakeArea(true, 1, 2);
  GameObject* tpl = Child(0);
  Orv::ScrollViewHorizontal view;
  view.Init(&content.transform(), 4, 10, Recorder(), true);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_EQ(content.transform().childCount(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Child(i)->name(), std::to_string(i));
    // `tpl` is only compared as an address and must not be dereferenced, as the template may no
    // longer exist.
    EXPECT_NE(Child(i), tpl);
  }
  Step(1, 0.1f);
  EXPECT_EQ(content.transform().childCount(), 4u);
}

TEST_F(ScrollViewsTest, VerticalViewsMoveLinesDownward) {
  GameObject& content = MakeArea(false, 9, 3);
  Orv::ScrollViewVertical view;
  view.Init(&content.transform(), 9, 30, Recorder(), false);
  EXPECT_EQ(content.rectTransform()->sizeDelta(), (Vector2{0, 1000}));  // 10 lines of 100
  LayOut(view);
  std::vector<GameObject*> firstLine = {Child(0), Child(1), Child(2)};
  std::vector<Vector2> before;
  for (GameObject* g : firstLine) before.push_back(Pos(g));
  // The first change only records where the list is: it starts at the top, 1.
  ScrollTo(1, false);
  calls.clear();
  ScrollTo(101, false);
  EXPECT_EQ(calls, (std::vector<int>{9, 10, 11}));
  // The 9 items form 3 lines of 90 + 10, so a recycled line goes down by 300.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Pos(firstLine[i]), (Vector2{before[i].x, before[i].y - 300})) << i;
  calls.clear();
  // Going back above 100 returns the line to rows 0 to 2, again handed out from the highest down.
  ScrollTo(50, false);
  EXPECT_EQ(calls, (std::vector<int>{2, 1, 0}));
  view.UpdateMaxCount(9, 60);
  EXPECT_EQ(content.rectTransform()->sizeDelta(), (Vector2{0, 2000}));
  EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition().y, 0);
}

TEST_F(ScrollViewsTest, AVerticalViewAtItsLastRowDoesNotRecordFurtherScrolling) {
  GameObject& content = MakeArea(false, 9, 3);
  Orv::ScrollViewVertical view;
  view.Init(&content.transform(), 9, 15, Recorder(), false);
  LayOut(view);
  ScrollTo(1, false);
  ScrollTo(101, false);
  ScrollTo(201, false);
  // The scrolls to 101 and 201 brought rows 9 to 11 and 12 to 14, so the 15 rows are used up and
  // 301 has no line to bring.
  ASSERT_EQ(view.currentindex, 14);
  const float recorded = view.tempRecordFoward;
  calls.clear();
  ScrollTo(301, false);
  EXPECT_TRUE(calls.empty());
  EXPECT_FLOAT_EQ(view.tempRecordFoward, recorded);
}

TEST_F(ScrollViewsTest, TheSubscriptionEndsWithTheView) {
  GameObject& content = MakeArea(true, 8, 2);
  {
    // The view dies at the end of this block while the scroll area and its items live on. A scroll
    // to -201 would hand out rows 8 and 9 if the view were still subscribed.
    Orv::ScrollViewHorizontal view;
    view.Init(&content.transform(), 8, 20, Recorder(), false);
    LayOut(view);
  }
  calls.clear();
  ScrollTo(-201);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace yelvo::test
