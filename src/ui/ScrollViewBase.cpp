/*
 * Keeps a fixed set of item objects matched to a moving window of data rows. Init finds the scroll
 * parts, subscribes to scrolling and fills the first rows. ValueChanged is left to subclasses, for
 * which MoveOneLine shifts one grid line of objects and rebinds them. The sibling order follows
 * the row order, and currentindex is the last row shown; both must change together.
 */
#include "ui/ScrollViewBase.h"

#include <string>

#include "engine/base/Log.h"

namespace Orv {

ScrollViewBase::~ScrollViewBase() { Unsubscribe(); }

// Also works when the scroll area is already gone: the handle is then empty and only the stored
// listener is cleared.
void ScrollViewBase::Unsubscribe() {
  if (engine::ScrollRect* s = scrollRect.Get(); s && listener_) s->onValueChanged.RemoveListener(listener_);
  listener_ = {};
}

void ScrollViewBase::Init(engine::Transform* contentT, int initialCount, int maxCount, UpdateItem updateItem,
                          bool createInitialItem) {
  // Without this a second Init would overwrite listener_ and leave the earlier subscription on the
  // old scroll area.
  Unsubscribe();
  content = contentT;
  childCount = initialCount;
  // With 8 objects the rows 0 to 7 are shown, so this starts at 7.
  currentindex = initialCount - 1;
  maxChildCount = maxCount;
  recordCount = 1;
  updateItemAction = std::move(updateItem);
  isCreateInitialItem = createInitialItem;

  // Emptied first, so that a null content or a failed lookup leaves no handle from an earlier
  // Init.
  scrollRect = {};
  gridLayoutGroup = {};
  contentRect = {};
  itemTemplate = {};
  if (contentT) {
    if (engine::Transform* p = contentT->parent()) scrollRect = p->GetComponentInParent<engine::ScrollRect>();
    gridLayoutGroup = contentT->GetComponent<engine::GridLayoutGroup>();
    contentRect = contentT->gameObject().rectTransform();
    if (contentT->childCount() > 0) itemTemplate = &contentT->GetChild(0)->gameObject();
  }
  if (engine::GridLayoutGroup* g = gridLayoutGroup.Get()) {
    // The distance from one cell to the next: a width of 100 with spacing 10 gives 110.
    spaceBetweenX = g->cellSize.x + g->spacing.x;
    spaceBetweenY = g->cellSize.y + g->spacing.y;
  } else {
    engine::Debug::LogError("ScrollViewBase: the content has no grid layout");
  }
  if (engine::ScrollRect* s = scrollRect.Get()) {
    // Owned by the content, removed by this object's destructor: neither outlives the other here.
    listener_ = engine::Callback<void(engine::Vector2)>(engine::OwnerRef::Of(&contentT->gameObject()),
                                                       {this, "ScrollViewBase.ValueChanged"},
                                                       [this](engine::Vector2 v) { ValueChanged(v); });
    s->onValueChanged.AddListener(listener_);
  }
  CreateObj();
}

engine::Routine ScrollViewBase::Wait() { return LayOutOnce(gridLayoutGroup); }

// Static and given the handle by value, so the routine never uses this object after the wait; the
// grid is looked up again because it may be destroyed meanwhile.
engine::Routine ScrollViewBase::LayOutOnce(engine::Handle<engine::GridLayoutGroup> grid) {
  if (engine::GridLayoutGroup* g = grid.Get()) g->set_enabled(true);
  co_await engine::WaitForEndOfFrame{};
  if (engine::GridLayoutGroup* g = grid.Get()) g->set_enabled(false);
}

// Either clones the first child childCount times or takes the children already there. In both
// cases the objects are named by index and bound to the row of the same number.
void ScrollViewBase::CreateObj() {
  engine::GameObject* tpl = itemTemplate.Get();
  engine::Transform* c = content.Get();
  if (!tpl || !c) return;
  if (isCreateInitialItem) {
    for (int i = 0; i < childCount; ++i) {
      engine::GameObject& go = engine::Instantiate(*tpl, c, true);
      go.transform().set_localPosition({0, 0, 0});
      go.transform().set_localScale({1, 1, 1});
      go.set_name(std::to_string(i));
      updateItemAction(i, &go);
    }
    // Detached so that it no longer takes a place among the content's children, where it would
    // shift the sibling indices.
    tpl->transform().SetParent(nullptr);
    engine::Destroy(tpl);
    itemTemplate = {};
  } else {
    for (size_t j = 0; j < c->childCount(); ++j) {
      engine::GameObject& go = c->GetChild(j)->gameObject();
      go.set_name(std::to_string(j));
      updateItemAction(static_cast<int>(j), &go);
    }
  }
  SetContentRectPos();
}

// Resets the counters only; no object is moved or rebound.
void ScrollViewBase::UpdateMaxCount(int initialCount, int maxCount) {
  childCount = initialCount;
  currentindex = initialCount - 1;
  maxChildCount = maxCount;
  recordCount = 1;
}

int ScrollViewBase::ConstraintCount() const {
  const engine::GridLayoutGroup* g = gridLayoutGroup.Get();
  return g && g->constraintCount > 0 ? g->constraintCount : 1;
}

int ScrollViewBase::LineCount() const {
  const int per = ConstraintCount();
  // Rounds up: 7 rows with 3 per line give 3 lines.
  return maxChildCount > 0 ? (maxChildCount + per - 1) / per : 0;
}

void ScrollViewBase::MoveOneLine(bool forward, int startIndex, int axis, float lineSpace) {
  engine::Transform* c = content.Get();
  if (!c || !contentRect.Get()) {
    engine::Debug::Log("content==null || contentRect ==null");
    return;
  }
  const int per = ConstraintCount();
  // The length of all object lines together: 12 objects at 3 per line with a lineSpace of 110 move
  // by 440, just past the other end.
  const float shift = lineSpace * static_cast<float>(childCount) / static_cast<float>(per);
  // Forward moves +x horizontally and −y vertically; backward the opposite.
  const float sign = (axis == 0) == forward ? 1.0f : -1.0f;
  for (int slot = 0; slot < per; ++slot) {
    if (forward) {
      ++currentindex;
      if (currentindex < maxChildCount) {
        engine::Transform* t = c->GetChild(static_cast<size_t>(startIndex));
        if (!t) break;
        auto* rt = t->gameObject().rectTransform();
        if (rt) {
          engine::Vector2 p = rt->anchoredPosition();
          (axis == 0 ? p.x : p.y) += sign * shift;
          rt->set_anchoredPosition(p);
        }
        updateItemAction(currentindex, &t->gameObject());
        // Reordering brings the next object to the front, so the same startIndex serves the
        // following slot.
        t->SetAsLastSibling();
      } else {
        // Past the last row the index is held there and the object stays put, so a partly filled
        // last line moves fewer objects.
        currentindex = maxChildCount - 1;
      }
    } else {
      // The first rows are already shown, so nothing moves back.
      if (currentindex < childCount) {
        currentindex = childCount - 1;
        continue;
      }
      // True when the last row shown is the first of its line. With 2 per line and 6 objects, row
      // 6 is alone in its line: its object goes back to row 0 and the loop stops, so that no
      // object of the line before is taken.
      if ((currentindex + 1) % per == 1) isStopScroll = true;
      engine::Transform* t = startIndex >= 0 ? c->GetChild(static_cast<size_t>(startIndex)) : nullptr;
      if (!t) break;
      if (auto* rt = t->gameObject().rectTransform()) {
        engine::Vector2 p = rt->anchoredPosition();
        (axis == 0 ? p.x : p.y) += sign * shift;
        rt->set_anchoredPosition(p);
      }
      // The row just before the window: the last row shown minus the number of objects.
      updateItemAction(currentindex - childCount, &t->gameObject());
      t->SetAsFirstSibling();
      --currentindex;
      if (isStopScroll) {
        isStopScroll = false;
        break;
      }
    }
  }
  // Counts the line steps taken, starting at 1 and never going below it.
  if (forward) ++recordCount;
  else if (recordCount > 1) --recordCount;
}

}  // namespace Orv
