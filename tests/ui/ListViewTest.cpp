/*
 * Tests three lists that fill a scroll area with copies of an item template: one creates and
 * destroys items, one pools removed items, and one keeps items just for the rows in view. MakeList
 * builds the list on an inactive area, the test sets its options, Activate wakes it, and
 * UpdateList then binds the rows. That order matters because a list sets itself up on waking.
 * TestListItem writes to the shared Trace when it is bound or destroyed, which is how the tests
 * see the order of the work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "ui/CircularListView.h"
#include "ui/ExtendTableViewLogic.h"
#include "ui/ListView.h"
#include "ui/ListsTest.h"

namespace yelvo::test {
namespace {
using Strings = std::vector<std::string>;

// The end is not included: Range(10, 13) gives 10, 11, 12, and `from` equal to `to` gives an empty
// list.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i < to; ++i) v.push_back(i);
  return v;
}

// Warnings logged while it lives.
class WarningLog {
 public:
  WarningLog() {
    // The listener captures this object, so the id is kept and the destructor removes the listener
    // before `lines` is gone.
    id_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Warning) lines.push_back(m);
    });
  }
  ~WarningLog() { engine::Debug::RemoveListener(id_); }
  Strings lines;

 private:
  uint64_t id_;
};

class ListViewTest : public ListsTest {
 protected:
  template <class L, class Item = TestListItem>
  L& MakeList(engine::Vector2 size, engine::Vector2 itemSize, bool withLayoutGroup, bool itemComponent = true) {
    // The area comes back inactive and stays so here. That lets the template be assigned after the
    // list is added, and lets callers set more fields, before the list wakes.
    engine::GameObject& area = MakeScrollArea(size, itemSize, withLayoutGroup);
    engine::GameObject* tpl = area.Find("Item");
    // Put on the template so that the copies made from it have it too. Leaving it out gives the
    // broken set-up where an item has nothing to bind to.
    if (itemComponent) tpl->AddComponent<Item>();
    auto& list = area.AddComponent<L>();
    list.itemTemplate = tpl;
    return list;
  }
  static void Activate(engine::Component& list) { list.gameObject().SetActive(true); }
  // Gives the bound value, or -1 when there is no item or it has no TestListItem. The tests bind
  // no negative values, so -1 cannot be mistaken for a row. Items of type TestExtendItem also give
  // -1.
  static int RowOf(engine::GameObject* item) {
    auto* c = item ? item->GetComponent<TestListItem>() : nullptr;
    return c ? c->data() : -1;
  }
};

// ---------------------------------------------------------------- ListView

TEST_F(ListViewTest, UpdateListBindsRowsAddsWhatIsMissingAndDestroysTheSurplusFromTheEnd) {
  auto& list = MakeList<Orv::ListView>({600, 500}, {600, 100}, true);
  Activate(list);
  list.UpdateList(Range(0, 5), ListOwner(owner));
  EXPECT_EQ(list.ItemCount(), 5);
  EXPECT_EQ(Trace(), (Strings{"0", "1", "2", "3", "4"}));
  engine::GameObject* first = list.GetItem(0);
  Trace().clear();

  list.UpdateList(Range(10, 13), ListOwner(owner));
  // A frame is run before the trace is read, so that the destruction of the surplus items has
  // taken place.
  Step(1);
  EXPECT_EQ(list.ItemCount(), 3);
  EXPECT_EQ(list.GetItem(0), first) << "existing items are rebound, not remade";
  // The first three items take the new values. The destroyed two still report their old ones, 4
  // before 3, which shows that removal starts at the end.
  EXPECT_EQ(Trace(), (Strings{"10", "11", "12", "destroyed 4", "destroyed 3"}));
  EXPECT_EQ(list.GetItem(1)->GetComponent<TestListItem>()->parentLogic(), ListOwner(owner));

  Trace().clear();
  // Growing from 3 to 5 rebinds three items and creates two. Their sibling positions must again
  // run from 0 to 4, with no gap left by the destroyed ones.
  list.UpdateList(Range(20, 25), ListOwner(owner));
  EXPECT_EQ(list.ItemCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(RowOf(list.GetItem(i)), 20 + i);
    EXPECT_EQ(list.GetItem(i)->GetSiblingIndex(), i) << "list order is sibling order";
  }
}

TEST_F(ListViewTest, AddItemClipsAnIndexPastTheEndWithAWarning) {
  auto& list = MakeList<Orv::ListView>({600, 500}, {600, 100}, true);
  Activate(list);
  list.UpdateList(Range(0, 4), ListOwner(owner));
  WarningLog warnings;
  // With four items, index 10 is clipped to 4, so the new item is appended; the warning contains
  // that 4.
  engine::GameObject* added = list.AddItem(10);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("【4】"), std::string::npos) << warnings.lines[0];
  EXPECT_EQ(list.ItemCount(), 5);
  EXPECT_EQ(list.GetItem(4), added);
  EXPECT_EQ(added->GetSiblingIndex(), 4);

  // An index inside the list inserts there and raises no warning, which the total of two warnings
  // below confirms.
  engine::GameObject* middle = list.AddItem(1);
  EXPECT_EQ(list.GetItem(1), middle);
  EXPECT_EQ(middle->GetSiblingIndex(), 1);
  // An index equal to the count is past the end for ListView.
  list.AddItem(list.ItemCount());
  EXPECT_EQ(warnings.lines.size(), 2u);

  EXPECT_FALSE(list.RemoveItem(9));
  EXPECT_NE(warnings.lines.back().find("【9】"), std::string::npos);
  EXPECT_EQ(list.GetItem(9), nullptr);
  // The same item can be removed once; the second call no longer finds it and returns false.
  EXPECT_TRUE(list.RemoveItem(middle));
  EXPECT_FALSE(list.RemoveItem(middle));
  // Four rows plus three added items less the one removed leaves 6, the number RemoveAllItems
  // reports.
  EXPECT_EQ(list.RemoveAllItems(), 6);
  EXPECT_EQ(list.ItemCount(), 0);
}

TEST_F(ListViewTest, NewItemsGoOnTopWhenAsked) {
  auto& list = MakeList<Orv::ListView>({600, 500}, {600, 100}, true);
  list.NewElementOnTop = true;
  Activate(list);
  // Without an index, each new item goes in at position 0, so adding a and then b gives the order
  // b, a.
  engine::GameObject* a = list.AddItem();
  engine::GameObject* b = list.AddItem();
  EXPECT_EQ(list.GetItem(0), b);
  EXPECT_EQ(list.GetItem(1), a);
  EXPECT_EQ(b->GetSiblingIndex(), 0);
}

TEST_F(ListViewTest, BrokenSetUpsAndItemsLogErrors) {
  {
    ExpectErrors errors;
    auto& list = MakeList<Orv::ListView>({600, 500}, {600, 100}, true, false);
    Activate(list);
    list.UpdateList(Range(0, 2), ListOwner(owner));
    // Two rows were asked for and neither item can be bound, which makes one error per row.
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_EQ(engine::Debug::LastError(), "item 没有实现 IListItem 接口");
  }
  {
    ExpectErrors errors;
    auto& list = MakeList<Orv::ListView>({600, 500}, {600, 100}, false);
    Activate(list);
    // The error comes from waking the list without a layout group, before an item is asked for.
    // AddItem afterwards returns null instead of making an item with no place to go.
    EXPECT_EQ(engine::Debug::LastError(), "找不到Layout 或者找不到 scrollRect");
    EXPECT_EQ(list.AddItem(), nullptr);
    EXPECT_GE(errors.Count(), 1);
  }
}

TEST_F(ListViewTest, FirstAndLastItemsInViewBySummedHeights) {
  auto& list = MakeList<Orv::ListView>({600, 500}, {600, 100}, true);
  Activate(list);
  list.UpdateList(Range(0, 3), ListOwner(owner));
  // Three items of 100 fit in the 500 high view, so the last index is the last item and not the
  // end of the view.
  EXPECT_EQ(list.getScreenFirstAndLastIndex(), (std::vector<int>{0, 2}));
  list.UpdateList(Range(0, 10), ListOwner(owner));
  list._content->rectTransform()->set_anchoredPosition({0, 150});
  // Scrolled by 150, the view covers 150 to 650. Item 1 (100 to 200) and item 6 (600 to 700) are
  // each half visible, and both count as in view.
  EXPECT_EQ(list.getScreenFirstAndLastIndex(), (std::vector<int>{1, 6}));
}

// ---------------------------------------------------------------- ExtendTableViewLogic

TEST_F(ListViewTest, TheExtendedListPoolsRemovedItemsAndReusesThem) {
  auto& list = MakeList<Orv::ExtendTableViewLogic, TestExtendItem>({600, 500}, {600, 100}, true);
  Activate(list);
  list.UpdateList(Range(0, 4), ListOwner(owner));
  engine::GameObject* third = list.GetItem(2);
  engine::GameObject* fourth = list.GetItem(3);
  // Shrinks from the end, so the fourth item enters the pool before the third. The pool hands back
  // the latest arrival first, which puts both in their old places when the list grows again.
  list.UpdateList(Range(0, 2), ListOwner(owner));
  Step(1);
  EXPECT_EQ(list.ItemCount(), 2);
  ASSERT_NE(engine::Handle<engine::GameObject>(fourth).Get(), nullptr) << "pooled, not destroyed";
  EXPECT_FALSE(fourth->activeSelf());
  EXPECT_EQ(fourth->parent(), &list.gameObject()) << "idle items wait under the scroll area";

  list.UpdateList(Range(0, 4), ListOwner(owner));
  EXPECT_EQ(list.GetItem(2), third) << "the most recently returned item comes back first";
  EXPECT_EQ(list.GetItem(3), fourth);
  EXPECT_EQ(fourth->parent(), &list._content->gameObject());
  EXPECT_TRUE(fourth->activeSelf());

  WarningLog warnings;
  list.AddItem(list.ItemCount());
  EXPECT_TRUE(warnings.lines.empty()) << "an index equal to the count appends quietly";
  // Five items are in the list now, so index 8 is past the end. It warns and appends at 5, which
  // makes six.
  list.AddItem(list.ItemCount() + 3);
  EXPECT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(list.ItemCount(), 6);

  ExpectErrors errors;
  EXPECT_EQ(list.GetItem(6), nullptr);
  EXPECT_EQ(errors.Count(), 1);
}

// ---------------------------------------------------------------- CircularListView

class CircularListTest : public ListViewTest {
 protected:
  // `perLine` is the number of items across the scrolling direction: per row in a vertical list,
  // per column in a horizontal one. No layout group is added because this list positions its items
  // itself.
  Orv::CircularListView& MakeCircular(engine::Vector2 view, engine::Vector2 item, int perLine, int spacing,
                                      bool horizontal = false) {
    auto& list = MakeList<Orv::CircularListView>(view, item, false);
    list.m_RowOrColumn = perLine;
    list.m_Spacing = spacing;
    if (horizontal) {
      list.Direction = Orv::CircularListView::ScrollDirection::Horizontal;
      // The scroll area's axes have to be switched along with the list's direction, as the area
      // was built for vertical scrolling.
      auto* scroll = list.GetComponent<engine::ScrollRect>();
      scroll->horizontal = true;
      scroll->vertical = false;
    }
    Activate(list);
    return list;
  }
  static engine::RectTransform& Content(Orv::CircularListView& list) { return *list.m_ContentRectTrans.Get(); }
  // Every row with an item has the item at its place, bound to it; the count of such rows.
  static int CheckBound(Orv::CircularListView& list) {
    int bound = 0;
    for (size_t i = 0; i < list.m_ItemInfos.size(); ++i) {
      engine::GameObject* obj = list.m_ItemInfos[i].obj.Get();
      if (!obj) continue;
      ++bound;
      // Compares the bound value with the row index, so this check suits lists filled from
      // Range(0, n) and not ones that start elsewhere.
      EXPECT_EQ(RowOf(obj), static_cast<int>(i));
      EXPECT_EQ(obj->rectTransform()->anchoredPosition(),
                (engine::Vector2{list.m_ItemInfos[i].pos.x, list.m_ItemInfos[i].pos.y}));
      EXPECT_TRUE(obj->activeSelf());
    }
    // The list's own item count must match, or it would hold items that belong to no row.
    EXPECT_EQ(bound, static_cast<int>(list.GetItemList().size()));
    return bound;
  }
};

TEST_F(CircularListTest, LaysOutAGridAndSizesTheContent) {
  auto& list = MakeCircular({330, 500}, {100, 80}, 3, 10);
  list.UpdateList(Range(0, 7), ListOwner(owner));
  EXPECT_EQ(list.m_ItemInfos[4].pos, (engine::Vector3{110, -90, 0}));
  EXPECT_EQ(list.m_ItemInfos[6].pos, (engine::Vector3{0, -180, 0}));
  // Seven items take three lines of 90, spacing included, which is 270.
  EXPECT_FLOAT_EQ(list.m_ContentHeight, 270);
  EXPECT_FLOAT_EQ(Content(list).sizeDelta().y, 500) << "never shorter than the viewport";
  EXPECT_EQ(CheckBound(list), 7);

  auto& wide = MakeCircular({500, 330}, {100, 80}, 3, 10, true);
  wide.UpdateList(Range(0, 7), ListOwner(owner));
  // In a horizontal list the index runs down a column first: index 4 is column 1, place 1, and
  // index 2 is column 0, place 2. Three columns of 110 make the width 330.
  EXPECT_EQ(wide.m_ItemInfos[4].pos, (engine::Vector3{110, -90, 0}));
  EXPECT_EQ(wide.m_ItemInfos[2].pos, (engine::Vector3{0, -180, 0}));
  EXPECT_FLOAT_EQ(wide.m_ContentWidth, 330);
}

TEST_F(CircularListTest, ARowIsOutWhenLessThanTheSpacingOfItWouldShow) {
  auto& list = MakeCircular({300, 500}, {300, 80}, 1, 10);
  // A row's place in the view is its y plus the scroll. Scrolled by 75, the row at 0 shows 80 - 75
  // = 5, less than the spacing of 10, so it is out; the row at -540 lies at -465, inside the 500,
  // and the one at -630 lies at -555, beyond it.
  struct Case {
    float scrolled, rowY;
    bool out;
  } cases[] = {
      {0, -450, false}, {0, -540, true}, {0, 0, false}, {75, 0, true}, {75, -540, false}, {75, -630, true},
  };
  for (const Case& c : cases) {
    Content(list).set_anchoredPosition({0, c.scrolled});
    EXPECT_EQ(list.IsOutRange(c.rowY), c.out) << "scrolled " << c.scrolled << ", row at " << c.rowY;
  }
}

TEST_F(CircularListTest, KeepsItemsOnlyForRowsInViewWhileScrolling) {
  auto& list = MakeCircular({300, 500}, {300, 80}, 1, 10);
  list.UpdateList(Range(0, 1000), ListOwner(owner));
  EXPECT_EQ(CheckBound(list), 6) << "rows at 0 to -450";
  Step(1);
  Trace().clear();
  Content(list).set_anchoredPosition({0, 75});
  Step(1);
  EXPECT_EQ(list.m_ItemInfos[0].obj.Get(), nullptr);
  ASSERT_NE(list.m_ItemInfos[6].obj.Get(), nullptr);
  // Row 0 has left and row 6, now at -465, has come in. Nothing else is in the trace, so rows that
  // stayed in view were not bound again.
  EXPECT_EQ(Trace(), (Strings{"6"}));
  // A step of 337 passes more than three rows of 90 at once. The end stays below the furthest
  // scroll, 1000 * 90 - 500 = 89500.
  for (float y = 75; y < 89000; y += 337) {
    Content(list).set_anchoredPosition({0, y});
    Step(1, 1.0f / 60);
  }
  const int bound = CheckBound(list);
  EXPECT_GE(bound, 5);
  EXPECT_LE(bound, 7);
  EXPECT_LE(list.PooledItemCount(), 8) << "items are reused, never one per row";
}

TEST_F(CircularListTest, MoveToIndexBringsTheLineOfTheIndexFirst) {
  auto& list = MakeCircular({330, 500}, {100, 80}, 3, 10);
  list.UpdateList(Range(0, 30), ListOwner(owner));  // 10 lines, 900 long: at most 400 down
  Step(1);
  struct Case {
    int index;
    float target;
  } cases[] = {{0, 0}, {2, 0}, {3, 90}, {4, 90}, {5, 90}, {6, 180}, {29, 400}, {-3, 0}};
  for (const Case& c : cases) {
    list.MoveToIndex(c.index, false);
    EXPECT_FLOAT_EQ(Content(list).anchoredPosition().y, c.target) << "index " << c.index;
  }
  // The items follow when the scroll area next reports the move.
  list.MoveToIndex(12, false);
  Step(1);
  EXPECT_NE(list.m_ItemInfos[12].obj.Get(), nullptr);
  EXPECT_EQ(list.m_ItemInfos[0].obj.Get(), nullptr);

  auto& wide = MakeCircular({500, 330}, {100, 80}, 3, 10, true);
  wide.UpdateList(Range(0, 30), ListOwner(owner));  // 10 columns of 110: 1100 long, at most 600
  wide.MoveToIndex(7, false);
  // Index 7 is in column 2, at 220. The content moves left to show it, so x is negative. Index 100
  // is past the end and stops at the limit.
  EXPECT_FLOAT_EQ(Content(wide).anchoredPosition().x, -220);
  wide.MoveToIndex(100, false);
  EXPECT_FLOAT_EQ(Content(wide).anchoredPosition().x, -600);
}

TEST_F(CircularListTest, ANewListKeepsTheScrollPositionOnlyForTheSameRowCount) {
  auto& list = MakeCircular({300, 500}, {300, 80}, 1, 10);
  list.UpdateList(Range(0, 50), ListOwner(owner));
  Content(list).set_anchoredPosition({0, 300});
  list.UpdateList(Range(100, 150), ListOwner(owner));
  EXPECT_FLOAT_EQ(Content(list).anchoredPosition().y, 300);
  // At a scroll of 300, row 4 (360 down) is in view. Its value of 104 shows that keeping the
  // position does not keep the old data.
  EXPECT_EQ(RowOf(list.m_ItemInfos[4].obj.Get()), 104) << "rows are bound from the new list";
  list.UpdateList(Range(0, 40), ListOwner(owner));
  EXPECT_FLOAT_EQ(Content(list).anchoredPosition().y, 0);
  EXPECT_LE(list.PooledItemCount(), 8);
}

TEST_F(CircularListTest, BadIndexesAndBrokenSetUpsAreLogged) {
  auto& list = MakeCircular({300, 500}, {300, 80}, 1, 10);
  list.UpdateList(Range(0, 3), ListOwner(owner));
  {
    ExpectErrors errors;
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(errors.Count(), 2);
  }
  WarningLog warnings;
  EXPECT_FALSE(list.RemoveItem(5));
  EXPECT_EQ(warnings.lines.size(), 1u);
  engine::GameObject* item = list.GetItem(0);
  // The item is switched off, not destroyed, so the pointer is still good for the next line.
  EXPECT_TRUE(list.RemoveItem(item));
  EXPECT_FALSE(item->activeSelf());
  Step(1);
  EXPECT_EQ(list.PooledItemCount(), 3) << "removing returns to the pool; nothing is made twice";

  {
    ExpectErrors errors;
    // Zero items per line would mean dividing by zero in the layout. An error is logged and one
    // per line is used, so row 3 lies at -3 * 80 = -240.
    auto& zero = MakeCircular({300, 500}, {300, 80}, 0, 0);
    zero.UpdateList(Range(0, 4), ListOwner(owner));
    EXPECT_GE(errors.Count(), 1);
    EXPECT_EQ(zero.m_ItemInfos[3].pos, (engine::Vector3{0, -240, 0})) << "one per line";
  }
  {
    ExpectErrors errors;
    engine::GameObject& bare = engine::GameObject::Create("Bare", &owner->transform(), true);
    // The object is active, so the list wakes as soon as it is added and logs the missing scroll
    // area at once. UpdateList then has to return with at least one more error.
    auto& noScroll = bare.AddComponent<Orv::CircularListView>();
    EXPECT_EQ(engine::Debug::LastError(), "找不到 scrollRect");
    noScroll.UpdateList(Range(0, 4), ListOwner(owner));
    EXPECT_GE(errors.Count(), 2);
  }
}

}  // namespace
}  // namespace yelvo::test
