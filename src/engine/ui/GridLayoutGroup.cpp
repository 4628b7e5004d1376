/*
 * Works out how many columns and rows a grid of equal cells needs, reports the resulting size,
 * then sizes and places the children. The horizontal input pass gathers the children and the later
 * passes reuse that list, so it has to run first. The vertical input pass of a flexible grid reads
 * the rectangle's own width, so the width must be settled by then. In the set passes, axis 0 only
 * anchors and sizes the children, and axis 1 places them on both axes, since the cell counts may
 * depend on both width and height.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {
namespace {
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
}  // namespace

// Flattens the settings declared by this class to numbers in a fixed order, enums by their value;
// padding is used by the layout too but is not appended here.
void GridLayoutGroup::AppendSettings(std::vector<double>& out) const {
  out.push_back(static_cast<int>(startCorner));
  out.push_back(static_cast<int>(startAxis));
  out.push_back(cellSize.x);
  out.push_back(cellSize.y);
  out.push_back(spacing.x);
  out.push_back(spacing.y);
  out.push_back(static_cast<int>(constraint));
  out.push_back(constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  GatherChildren();
  int count = static_cast<int>(GatheredChildren().size());
  // A constraintCount of zero or less counts as 1, which keeps the divisions below valid.
  int cc = std::max(1, constraintCount);
  int minColumns, preferredColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = cc;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows give 2.333 and so 3. The small subtraction
    // keeps a quotient that lands a hair above a whole number from adding a column.
    minColumns = preferredColumns = CeilToInt(static_cast<float>(count) / static_cast<float>(cc) - 0.001f);
  } else {
    minColumns = 1;
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
    // give a root of 3.16 and so 4 columns.
    preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
  }
  float ph = static_cast<float>(padding.horizontal());
  // n cells have n - 1 gaps, so one spacing comes off: 3 columns of 100 with spacing 10 take 330 -
  // 10 = 320, plus padding.
  SetLayoutInputForAxis(ph + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                        ph + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(GatheredChildren().size());
  int cc = std::max(1, constraintCount);
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(cc) - 0.001f);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = cc;
  } else {
    float width = OwnRect().width;
    // The last cell needs no gap after it, so one spacing is added to the width before dividing:
    // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an
    // exact fit from rounding down to 2.
    int cellCountX = std::max(1, FloorToInt((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                            (cellSize.x + spacing.x)));
    minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
  }
  float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<RectTransform*>& children = GatheredChildren();
  int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Cells are anchored top-left and sized first; positions follow in the vertical pass.
    for (RectTransform* c : children) {
      c->set_anchorMin({0, 1});
      c->set_anchorMax({0, 1});
      c->set_sizeDelta(cellSize);
    }
    return;
  }
  // Besides saving work, this keeps count at 1 or more for the clamps below, whose upper limit
  // must not fall under 1.
  if (count == 0) return;
  Rect r = OwnRect();
  int cellCountX = 1, cellCountY = 1;
  int cc = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = cc;
    // Whole-number division rounded up: 7 children in 3 columns give 2 full rows and 1 more for
    // the remainder. When the children fit in one row, the count stays 1.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = cc;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // A step of zero or less cannot be divided by, so the count becomes unlimited and is cut to
    // the number of children further down.
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, FloorToInt((r.width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                              (cellSize.x + spacing.x)));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, FloorToInt((r.height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                              (cellSize.y + spacing.y)));
  }
  // The corner's value holds two flags: the remainder by 2 means right and the half means lower.
  // LowerRight is 3, which gives 1 and 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // The size of the block really used, not the room there is: if 5 columns fit but there are 3
    // children, actualX is 3. Alignment and the mirroring below then work on the used block, while
    // cellsPerMainAxis keeps the uncut count for wrapping.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  }
  Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    // With 3 cells per main axis, child 5 lands in column 2, row 1 when filling horizontally, and
    // in column 1, row 2 when filling vertically.
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Starting from the right or the bottom mirrors the index within the used block: with 3
    // columns, column 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px),
                      cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py),
                      cellSize.y);
  }
}

}  // namespace engine
