// Paged lists: page values, dots, turning and snapping pages, the glide at its frame times, cells
// given only to rows in view, arrows, and nested drags split by angle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "ui/FlipPageListView.h"
#include "ui/IListItem.h"
#include "ui/NestPageListView.h"
#include "ui/UICircularScrollView.h"
#include "ui/WidgetTest.h"

namespace yelvo::test {
namespace {
using engine::GameObject;
using engine::Vector2;

// A cell showing one number of its owner's list.
class PageCell : public engine::Component, public Orv::IListItem<int, std::string> {
 public:
  // Counts the calls, so a test can tell a cell set up once from one set up again with each new
  // binding.
  void Init() override { ++inits; }
  int inits = 0;
};

// Fixture for one list at a time. MakeList points scroll at the newest list's scroll area, and the
// page callbacks of all lists land in the one announced vector. A test that loops over cases and
// checks announcements therefore has to clear the vector between rounds.
class PagedListsTest : public WidgetTest {
 protected:
  // A horizontal paged list 100 x 100 on the canvas whose cells are 100 x 100: one row per page.
  template <class List = Orv::FlipPageListView>
  List& MakeList(GameObject& parent, bool withCellItem = true, Vector2 cellSize = {100, 100}) {
    GameObject& root = MakeRect("Pages", parent, {0, 0}, {100, 100});
    scroll = &root.AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Without inertia the positions read by the tests come from the list's own glide or from
    // values written by the test, not from leftover scroll speed.
    scroll->inertia = false;
    GameObject& content = MakeRect("Content", root, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1});
    scroll->content = content.rectTransform();
    GameObject& cell = MakeRect("Cell", root, {0, 0}, cellSize);
    cell.AddComponent<engine::Image>();
    // Leaving the item component out gives a cell the list cannot bind, which is the error case
    // tested further down.
    if (withCellItem) cell.AddComponent<PageCell>();
    cell.SetActive(false);
    MakeRect("m_PointParent", root, {0, -70}, {100, 20});
    List& list = root.AddComponent<List>();
    list.m_CellGameObject = &cell;
    list.m_SelectIcon = engine::Sprite("dot_on");
    list.m_NormalIcon = engine::Sprite("dot_off");
    // Installed before any UpdateList call, because that call already announces the first page.
    list.SetOnClickCallBack(Orv::FlipPageListView::PageCallback::Forever([this](int p) { announced.push_back(p); }));
    return list;
  }
  // Row i holds i * 10, so a cell's data cannot be mistaken for its index: row 3 holds 30.
  static std::vector<int> Rows(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i * 10);
    return v;
  }
  // Runs from 0 on the first page to 1 on the last, and reads the list made last.
  float T() const { return scroll->horizontalNormalizedPosition(); }

  // Belongs to the list made last. After that list is destroyed the pointer must not be used until
  // MakeList sets it again.
  engine::ScrollRect* scroll = nullptr;
  // Page numbers in order of arrival, counted from 1, whereas m_NowIndex and GetCurPageIndex count
  // from 0.
  std::vector<int> announced;
};

// The stops divide the range 0 to 1 by rows minus rows per page, so one page turn moves by a
// single row. 4 rows with 2 a page give 4 - 2 = 2 steps, hence 0, 0.5 and 1, and m_AllPageCount is
// that difference. When it is 0 or -1, one stop at 0 remains, and even an empty list announces
// page 1.
TEST_F(PagedListsTest, PageValuesFollowRowsAndPageSize) {
  struct Case {
    int rows, onePage;
    std::vector<float> values;
    int allPages;
  } cases[] = {
      {5, 1, {0, 0.25f, 0.5f, 0.75f, 1}, 4}, {4, 2, {0, 0.5f, 1}, 2}, {3, 3, {0}, 0},
      {1, 1, {0}, 0},                         {0, 1, {0}, -1},
  };
  for (const Case& c : cases) {
    auto& list = MakeList(*canvasObj);
    list.m_OnePageCount = c.onePage;
    list.UpdateList(Rows(c.rows), std::string("owner"));
    // Exact comparison works here because quarters and halves have exact float values.
    EXPECT_EQ(list.m_ListPageValue, c.values) << c.rows << " rows, " << c.onePage << " a page";
    EXPECT_EQ(list.m_AllPageCount, c.allPages);
    EXPECT_EQ(announced, std::vector<int>{1}) << "the first page is announced once";
    announced.clear();
    // Destroyed at once instead of at the end of a frame, so the next case starts with its own
    // list as the only one on the canvas.
    engine::DestroyImmediate(&list.gameObject());
  }
}

// Dots stand 5 units apart around 0, at (i - (n - 1) / 2) * 5: for 4 rows the first is at -1.5 * 5
// = -7.5. A single row gets no dots at all.
TEST_F(PagedListsTest, DotsAreCentredOnePerRowWithTheCurrentOneSelected) {
  struct Case {
    int rows;
    std::vector<float> xs;
  } cases[] = {{4, {-7.5f, -2.5f, 2.5f, 7.5f}}, {3, {-5, 0, 5}}, {5, {-10, -5, 0, 5, 10}}, {1, {}}};
  for (const Case& c : cases) {
    auto& list = MakeList(*canvasObj);
    list.m_IsOpenNavIcon = true;
    list.UpdateList(Rows(c.rows), std::string("owner"));
    ASSERT_EQ(list.m_NavigationList.size(), c.xs.size()) << c.rows << " rows";
    for (size_t i = 0; i < c.xs.size(); ++i) {
      GameObject* dot = list.m_NavigationList[i].Get();
      ASSERT_NE(dot, nullptr);
      EXPECT_EQ(dot->name(), "icon" + std::to_string(i));
      EXPECT_FLOAT_EQ(dot->transform().localPosition().x, c.xs[i]) << "dot " << i << " of " << c.rows;
      EXPECT_EQ(dot->GetComponent<engine::Image>()->sprite.name(), i == 0 ? "dot_on" : "dot_off");
    }
    if (!c.xs.empty()) {
      // SetToPageIndex counts from 1, so page 2 lights dot 1. The one-row case is skipped because
      // it has neither dots nor a second page.
      list.SetToPageIndex(2);
      EXPECT_EQ(list.m_NavigationList[0]->GetComponent<engine::Image>()->sprite.name(), "dot_off");
      EXPECT_EQ(list.m_NavigationList[1]->GetComponent<engine::Image>()->sprite.name(), "dot_on");
    }
    engine::DestroyImmediate(&list.gameObject());
  }
}

// Page -1 means one step in the given direction, and at either end that step changes and announces
// nothing. A page number of 0 or more is a target counted from 0 and is held to the last page: 9
// of 5 rows becomes index 4, announced as 5.
TEST_F(PagedListsTest, FlipPageLeftRightClampsAndGlidesAtItsSpeed) {
  struct Case {
    int fromPage;  // counted from 0
    bool isLeft;
    int page;
    float target;
    std::vector<int> announced;
    int frames;  // 0.1 s frames until the glide stops at 1.5 a second; 0: nothing moves
  } cases[] = {
      {0, false, -1, 0.25f, {2}, 2}, {4, false, -1, 1, {}, 0}, {0, true, -1, 0, {}, 0},
      {2, true, -1, 0.25f, {2}, 2},  {3, true, -1, 0.5f, {3}, 2},
      // A page given by number keeps the glide's direction: pointing away, it lands in one frame.
      {0, false, 9, 1, {5}, 1},
  };
  for (const Case& c : cases) {
    auto& list = MakeList(*canvasObj);
    list.UpdateList(Rows(5), std::string("owner"));
    list.SetToPageIndex(c.fromPage + 1);
    // Written by hand so that the measured glide starts exactly on the stop of the starting page,
    // whatever SetToPageIndex did to the position.
    scroll->set_horizontalNormalizedPosition(list.m_ListPageValue[c.fromPage]);
    // UpdateList and SetToPageIndex have both announced pages by now, and only those of the flip
    // should be compared.
    announced.clear();
    list.FlipPageLeftRight(c.isLeft, c.page);
    EXPECT_EQ(announced, c.announced) << "from " << c.fromPage << " page " << c.page;
    EXPECT_FLOAT_EQ(list.m_TargetPos, c.target);
    EXPECT_EQ(list.isMoving, c.frames > 0);
    const float start = list.m_ListPageValue[c.fromPage];
    const float way = list.isAdd ? 1.0f : -1.0f;
    for (int f = 1; f <= c.frames; ++f) {
      Step(1, 0.1f);
      EXPECT_EQ(list.isMoving, f < c.frames) << "frame " << f << " from " << c.fromPage << " page " << c.page;
      // The last frame is left out because it lands on the target instead of covering a full step:
      // from 0 to 0.25 the position goes to 0.15, then to 0.25 and not to 0.3.
      if (f < c.frames) {
        EXPECT_NEAR(T(), start + way * 0.15f * f, 1e-5f) << "1.5 units a second";
      }
    }
    EXPECT_NEAR(T(), c.target, 1e-5f);
    engine::DestroyImmediate(&list.gameObject());
  }
}

TEST_F(PagedListsTest, TheCarouselReturnsToPageOneInOneFrame) {
  auto& list = MakeList(*canvasObj);
  list.UpdateList(Rows(5), std::string("owner"));
  // Each turn covers 0.25 and needs two frames of 0.15, so three frames bring it to rest before
  // the next turn.
  for (int turn = 0; turn < 4; ++turn) {
    list.FlipPageLeftRight(false, -1);
    Step(3, 0.1f);
  }
  ASSERT_EQ(list.m_NowIndex, 4);
  EXPECT_NEAR(T(), 1.0f, 1e-5f);
  // The shop's turn on the last page asks for page 1; the turns before left the glide going up.
  list.FlipPageLeftRight(false, 1);
  // The direction still points up although the target 0 lies below the position 1, and this is
  // what makes the glide end in its first frame. Travelling back at 1.5 a second would take 1 /
  // 0.15, about seven frames.
  EXPECT_TRUE(list.isAdd);
  Step(1, 0.1f);
  EXPECT_FALSE(list.isMoving);
  EXPECT_NEAR(T(), 0.0f, 1e-5f);
  // The first 1 comes from UpdateList, 2 to 5 from the four turns and the last 1 from the return.
  EXPECT_EQ(announced, (std::vector<int>{1, 2, 3, 4, 5, 1}));
}

// Without m_IsMaxRange a release moves at most one page in the direction of the drag, however far
// it went: 0.9 from page 0 gives page 1. With it the nearest stop wins. Three rows have stops at
// 0, 0.5 and 1, so 0.76 goes to page 2, while 0.75, exactly halfway, stays with the lower page 1.
// A release that ends on the starting page is not announced.
TEST_F(PagedListsTest, ReleaseTurnsOnePageOrSnapsToTheNearest) {
  struct Case {
    int rows;
    bool maxRange;
    int fromPage;
    float releasedAt;
    int page;
    bool announces;
  } cases[] = {
      {5, false, 1, 0.2525f, 2, true}, {5, false, 1, 0.25f, 1, false}, {5, false, 1, 0.2f, 0, true},
      {5, false, 4, 1.0f, 4, false},   {5, false, 0, 0.9f, 1, true},    {3, true, 0, 0.6f, 1, true},
      {3, true, 0, 0.75f, 1, true},    {3, true, 0, 0.76f, 2, true},    {3, true, 1, 0.2f, 0, true},
  };
  // The event carries no movement. The drag is imitated by writing the scroll position between
  // begin and end.
  engine::PointerEventData e;
  for (const Case& c : cases) {
    auto& list = MakeList(*canvasObj);
    list.m_IsMaxRange = c.maxRange;
    list.UpdateList(Rows(c.rows), std::string("owner"));
    list.SetToPageIndex(c.fromPage + 1);
    announced.clear();
    list.OnBeginDrag(e);
    EXPECT_TRUE(list.GetDragStatus());
    scroll->set_horizontalNormalizedPosition(c.releasedAt);
    list.OnEndDrag(e);
    EXPECT_FALSE(list.GetDragStatus());
    EXPECT_EQ(list.GetCurPageIndex(), c.page) << "released at " << c.releasedAt << " from " << c.fromPage;
    EXPECT_FLOAT_EQ(list.m_TargetPos, list.m_ListPageValue[c.page]);
    EXPECT_EQ(announced, c.announces ? std::vector<int>{c.page + 1} : std::vector<int>{});
    // Ten frames cover 1.5 units, more than the whole range of 1, so the glide is over whatever
    // its length.
    Step(10, 0.1f);
    EXPECT_NEAR(T(), list.m_TargetPos, 1e-5f);
    engine::DestroyImmediate(&list.gameObject());
  }
}

TEST_F(PagedListsTest, TheGlideWaitsWhileDragging) {
  auto& list = MakeList(*canvasObj);
  list.UpdateList(Rows(5), std::string("owner"));
  list.FlipPageLeftRight(false, -1);
  engine::PointerEventData e;
  list.OnBeginDrag(e);
  Step(3, 0.1f);
  // Three frames would have been enough for this 0.25 glide. A position still at 0 with isMoving
  // set shows that the drag holds the glide back without cancelling it.
  EXPECT_NEAR(T(), 0.0f, 1e-5f);
  EXPECT_TRUE(list.isMoving);
}

// Five rows have pages 1 to 5 here. A refused number logs one error and must leave the current
// page, the target and the announcements untouched.
TEST_F(PagedListsTest, PagesOutsideTheRangeAreRefused) {
  auto& list = MakeList(*canvasObj);
  list.UpdateList(Rows(5), std::string("owner"));
  list.SetToPageIndex(3);
  announced.clear();
  for (int page : {0, 6, -1}) {
    // Cleared for each number, so the count of 1 below belongs to that number alone.
    errors.clear();
    list.SetToPageIndex(page);
    EXPECT_EQ(list.m_NowIndex, 2) << page;
    EXPECT_FLOAT_EQ(list.m_TargetPos, 0.5f);
    EXPECT_EQ(errors.size(), 1u) << page;
  }
  EXPECT_TRUE(announced.empty());
  // Going to the current page again still announces it.
  list.SetToPageIndex(3);
  EXPECT_EQ(announced, std::vector<int>{3});
}

// The initial page counts from 0, unlike SetToPageIndex, so 2 opens the page announced as 3. -1
// opens the first page with its announcement, while an index past the end shows the first page
// silently. The position is read without stepping a frame, which proves that no glide is involved.
TEST_F(PagedListsTest, TheInitialPageOpensWithoutAGlideOrIsIgnoredOutOfRange) {
  struct Case {
    int initPage;
    int page;
    float t;
    std::vector<int> announced;
  } cases[] = {{2, 2, 0.5f, {3}}, {4, 4, 1, {5}}, {0, 0, 0, {1}}, {-1, 0, 0, {1}}, {5, 0, 0, {}}, {7, 0, 0, {}}};
  for (const Case& c : cases) {
    auto& list = MakeList(*canvasObj);
    list.UpdateList(Rows(5), std::string("owner"), c.initPage);
    EXPECT_EQ(list.m_NowIndex, c.page) << "initial page " << c.initPage;
    EXPECT_NEAR(T(), c.t, 1e-5f) << "initial page " << c.initPage;
    EXPECT_FALSE(list.isMoving);
    EXPECT_EQ(announced, c.announced) << "initial page " << c.initPage;
    announced.clear();
    engine::DestroyImmediate(&list.gameObject());
  }
}

TEST_F(PagedListsTest, CellsAreGivenOnlyToRowsInViewAndReused) {
  auto& list = MakeList(*canvasObj);
  list.UpdateList(Rows(5), std::string("owner"));
  Step(1, 0.1f);  // the scroll area reports changes from its first frame on
  // Rows at x 0 and 100 touch the 100-wide viewport; the row at 200 is out.
  ASSERT_EQ(list.GetItemList().size(), 2u);
  std::vector<std::string> names;
  // A cell is named after the row it shows, and a row without a cell is written as a dash.
  for (const auto& info : list.m_CellInfos) names.push_back(info.obj.Get() ? info.obj->name() : "-");
  EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "-", "-", "-"}));
  auto* cell1 = list.m_CellInfos[1].obj->GetComponent<PageCell>();
  EXPECT_EQ(cell1->data(), 10);
  EXPECT_EQ(cell1->parentLogic(), "owner");
  EXPECT_EQ(cell1->inits, 1);

  // Two pages on: rows 1 to 3 are in view, row 0's cell went idle and came back for row 3.
  scroll->set_horizontalNormalizedPosition(0.5f);
  // The content is 500 wide in a 100-wide viewport, so 0.5 of the 400 units to scroll is an offset
  // of 200. Rows 1 and 3 only touch the edges of the view at 100 and 300, yet they count as in
  // view.
  Step(1, 0.1f);
  names.clear();
  for (const auto& info : list.m_CellInfos) names.push_back(info.obj.Get() ? info.obj->name() : "-");
  EXPECT_EQ(names, (std::vector<std::string>{"-", "1", "2", "3", "-"}));
  EXPECT_EQ(list.GetItemList().size(), 3u);
  EXPECT_EQ(list.m_CellInfos[3].obj->GetComponent<PageCell>()->data(), 30);
  // Three rows are served by the two earlier cells and one new one, which leaves nothing idle.
  EXPECT_EQ(list.IdleCount(), 0);

  // Showing again with the same count keeps the scroll position; with another count it starts over.
  list.UpdateList(Rows(5), std::string("owner"));
  EXPECT_NEAR(T(), 0.5f, 1e-5f);
  list.UpdateList(Rows(6), std::string("owner"));
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, 0);
}

// Uses the circular list without pages. A second Init must forget the first callback and the cells
// handed out under it, even though those cells still exist until the next frame.
TEST_F(PagedListsTest, SettingUpAgainDropsEveryCellAndItsCallback) {
  GameObject& root = MakeRect("Plain", *canvasObj, {0, 0}, {100, 300});
  auto& area = root.AddComponent<engine::ScrollRect>();
  area.horizontal = false;
  GameObject& content = MakeRect("Content", root, {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0, 1});
  area.content = content.rectTransform();
  GameObject& cell = MakeRect("Cell", root, {0, 0}, {100, 100});
  cell.SetActive(false);
  auto& list = root.AddComponent<Orv::UICircularScrollView>();
  list.m_Direction = Orv::e_Direction::Vertical;
  list.m_CellGameObject = &cell;
  std::vector<int> first, second;
  list.Init(Orv::UICircularScrollView::CellCallback::Forever([&](GameObject*, int i) { first.push_back(i); }));
  list.ShowList(10);
  // Rows at y 0, -100, -200 and -300 reach into the 300-high viewport.
  EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(content.rectTransform()->sizeDelta().y, 1000);
  // Handles are kept instead of raw pointers because these objects are destroyed later in the
  // test, and a handle then reads as null.
  std::vector<engine::Handle<GameObject>> old(list.GetItemList().begin(), list.GetItemList().end());
  list.Init(Orv::UICircularScrollView::CellCallback::Forever([&](GameObject*, int i) { second.push_back(i); }));
  EXPECT_TRUE(list.GetItemList().empty());
  list.ShowList(10);
  EXPECT_EQ(first.size(), 4u) << "the old callback is dropped";
  EXPECT_EQ(second, (std::vector<int>{0, 1, 2, 3}));
  // Compared before the next frame, while the old cells are still alive. Reusing one here would
  // put a cell on screen that vanishes a frame later.
  for (const auto& h : list.GetItemList())
    for (const auto& o : old) EXPECT_NE(h.Get(), o.Get()) << "a cell on its way out was handed out again";
  // The destruction requested by the second Init takes effect in this frame, and the four new
  // cells must survive it.
  Step(1, 0.1f);
  for (const auto& o : old) EXPECT_FALSE(o.Get());
  EXPECT_EQ(list.GetItemList().size(), 4u);
}

TEST_F(PagedListsTest, ACellWithoutTheItemInterfaceIsLeftUnbound) {
  auto& list = MakeList(*canvasObj, false);
  list.UpdateList(Rows(3), std::string("owner"));
  // One error for each row in view: of the three rows only those at 0 and 100 get a cell, hence
  // two messages and not three.
  EXPECT_EQ(errors, (std::vector<std::string>{"item 没有实现 IListItem 接口", "item 没有实现 IListItem 接口"}));
}

// The first arrow is expected near the start of the range, the end arrow near its end, and both in
// between. The ends have a margin: of 400 units, 0.1 is 40 past the start and still hides the end
// arrow, and 0.95 leaves 20, which hides the first.
TEST_F(PagedListsTest, ArrowsShowWhetherThereIsMoreToScroll) {
  struct Case {
    int rows;
    float cellWidth;
    float t;
    bool first, end;
  } cases[] = {
      {1, 105, 0, false, false},  // only 5 units to scroll
      {5, 100, 0, true, false},   {5, 100, 0.5f, true, true}, {5, 100, 0.95f, false, true},
      {5, 100, 0.1f, true, false},
  };
  for (const Case& c : cases) {
    // Holds the arrows beside the list, so that destroying it removes all of them together.
    GameObject& holder = MakeRect("Holder", *canvasObj, {0, 0}, {100, 100});
    GameObject& first = MakeRect("First", holder, {-60, 0}, {10, 10});
    GameObject& end = MakeRect("End", holder, {60, 0}, {10, 10});
    auto& list = MakeList(holder, true, {c.cellWidth, 100});
    list.m_PointingFirstArrow = &first;
    list.m_PointingEndArrow = &end;
    list.UpdateList(Rows(c.rows), std::string("owner"));
    // The scroll area starts reporting in its first frame, so it gets one before the position
    // changes and another to pass the change on.
    Step(1, 0.1f);
    scroll->set_horizontalNormalizedPosition(c.t);
    Step(1, 0.1f);
    EXPECT_EQ(first.activeSelf(), c.first) << c.rows << " rows at " << c.t;
    EXPECT_EQ(end.activeSelf(), c.end) << c.rows << " rows at " << c.t;
    engine::DestroyImmediate(&holder);
  }
}

// Each drag step belongs to one area, chosen by its angle. (10, 3) and (-10, -9), about 17 and 42
// degrees off the horizontal, go to the paged list, and (2, 12), about 81 degrees, goes to the
// outer one. In the sideways cases the outer content still takes the vertical part, although its
// area ends up disabled.
TEST_F(PagedListsTest, NestedDragStepsAreSplitByAngle) {
  // The outer area scrolls vertically; the paged list inside it horizontally.
  GameObject& outerRoot = MakeRect("Outer", *canvasObj, {0, 0}, {300, 300});
  auto& outer = outerRoot.AddComponent<engine::ScrollRect>();
  outer.horizontal = false;
  outer.inertia = false;
  // Unrestricted movement keeps the areas from holding the content at their edges, so content
  // moves can be compared with the drag one to one.
  outer.movementType = engine::ScrollRect::MovementType::Unrestricted;
  GameObject& outerContent = MakeRect("OuterContent", outerRoot, {0, 0}, {300, 900}, {0, 1}, {0, 1}, {0, 1});
  outer.content = outerContent.rectTransform();
  auto& list = MakeList<Orv::NestPageListView>(outerContent);
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
  list.SetParentScrollRect(&outer);
  list.UpdateList(Rows(5), std::string("owner"));

  struct Case {
    Vector2 delta;
    bool innerEnabled, outerEnabled;
    Vector2 passedDelta;
    float innerX, outerY;  // content moves
  } cases[] = {
      {{10, 3}, true, false, {10, 0}, 10, 3},   // sideways: the paged list follows
      {{2, 12}, false, true, {0, 12}, 0, 12},   // upwards: the outer list follows
      {{-10, -9}, true, false, {-10, 0}, -10, -9},
  };
  for (const Case& c : cases) {
    // Both contents go back to 0, so the expected values are the moves of this case alone.
    scroll->content->set_anchoredPosition({0, 0});
    outer.content->set_anchoredPosition({0, 0});
    engine::PointerEventData e;
    e.position = {320, 568};
    e.pressPosition = e.position;
    // The event system starts the drag on every handler of the object: the list's own area too.
    scroll->OnBeginDrag(e);
    list.OnBeginDrag(e);
    // Position and delta have to describe the same movement, as they would in an event from the
    // event system.
    e.position = e.position + c.delta;
    e.delta = c.delta;
    list.OnDrag(e);
    EXPECT_EQ(scroll->enabled(), c.innerEnabled) << c.delta.x << "," << c.delta.y;
    EXPECT_EQ(outer.enabled(), c.outerEnabled);
    // The list changes the event itself: the part of the delta across the chosen direction is set
    // to 0.
    EXPECT_EQ(e.delta, c.passedDelta);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, c.innerX);
    EXPECT_FLOAT_EQ(outer.content->anchoredPosition().y, c.outerY);
    list.OnEndDrag(e);
    // The release enables both areas again, whichever was switched off. Otherwise that one would
    // stay dead for the next drag.
    EXPECT_TRUE(scroll->enabled());
    EXPECT_TRUE(outer.enabled());
  }
}

}  // namespace
}  // namespace yelvo::test
