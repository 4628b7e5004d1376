#pragma once
// Scrolls a long run of data rows with a small fixed set of item objects, the children of a scroll
// area's content laid out once by the content's grid layout. When one grid line scrolls past the start
// of the viewport, its objects move to the far end, become the last siblings and get the next rows;
// scrolling back does the reverse, at most one line per scroll change. The owner fills an object for
// a row through the callback.
//
// A plain object owned by a view. Call Init, then run the routine of Wait; after a change of the row
// count call UpdateMaxCount (ScrollViewHorizontal::ShowItem first) and Wait again, and rebind the
// objects yourself. The subscription to the scroll area ends with this object or with the content.
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Orv {

class ScrollViewBase {
 public:
  using UpdateItem = engine::Callback<void(int, engine::GameObject*)>;

  ScrollViewBase() = default;
  ScrollViewBase(const ScrollViewBase&) = delete;
  ScrollViewBase& operator=(const ScrollViewBase&) = delete;
  virtual ~ScrollViewBase();

  virtual void Init(engine::Transform* content, int initialCount, int maxCount, UpdateItem updateItem,
                    bool createInitialItem);
  // Lets the grid arrange the objects once in sibling order, then switches it off at the end of the
  // frame so that it does not undo the moves.
  virtual engine::Routine Wait();
  virtual void CreateObj();
  virtual void UpdateMaxCount(int initialCount, int maxCount);
  virtual void SetContentRectPos() {}
  virtual void ValueChanged(engine::Vector2) {}
  virtual void StartScrollView(bool, int) {}

  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::Transform> content;
  engine::Handle<engine::RectTransform> contentRect;
  engine::Handle<engine::GridLayoutGroup> gridLayoutGroup;
  engine::Handle<engine::GameObject> itemTemplate;
  float spaceBetweenX = 0;
  float spaceBetweenY = 0;
  float tempRecordFoward = 0;
  int childCount = 0;
  int currentindex = 0;
  int maxChildCount = 0;
  int recordCount = 1;
  bool isStopScroll = false;
  bool isCreateInitialItem = false;
  UpdateItem updateItemAction;

 protected:
  // Items per grid line (at least 1).
  int ConstraintCount() const;
  // Grid lines for maxChildCount rows.
  int LineCount() const;
  // One line of objects to the far end (forward) or back to the front, along x (axis 0) or y (axis 1).
  void MoveOneLine(bool forward, int startIndex, int axis, float lineSpace);

 private:
  static engine::Routine LayOutOnce(engine::Handle<engine::GridLayoutGroup> grid);
  void Unsubscribe();

  engine::Callback<void(engine::Vector2)> listener_;
};

}  // namespace Orv
